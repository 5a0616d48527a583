#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace velkaro {

namespace detail {

/// Whether `F` can be called with some prefix of `Args`.
template <class F, class... Args> struct TakesPrefix : std::bool_constant<std::is_invocable_v<F&>> {};

template <class F, class First, class... Rest> struct TakesPrefix<F, First, Rest...> {
    template <class... Taken> struct After {
        template <class Next, class... Later> static constexpr bool test() {
            if constexpr (std::is_invocable_v<F&, Taken&..., Next&>)
                return true;
            else if constexpr (sizeof...(Later) > 0)
                return After<Taken..., Next>::template test<Later...>();
            else
                return false;
        }
    };
    static constexpr bool value = After<>::template test<First, Rest...>() || std::is_invocable_v<F&>;
};

template <std::size_t Index, class First, class... Rest> auto& nth(First& first, Rest&... rest) {
    if constexpr (Index == 0)
        return first;
    else
        return nth<Index - 1>(rest...);
}

/// Calls `callable` with the longest prefix of `args` that it takes.
template <class F, class... Args> void callWithPrefix(F& callable, Args&... args) {
    if constexpr (std::is_invocable_v<F&, Args&...>)
        callable(args...);
    else if constexpr (sizeof...(Args) == 1)
        callable();
    else
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            callWithPrefix(callable, nth<Index>(args...)...);
        }
    (std::make_index_sequence<sizeof...(Args) - 1>());
}

} // namespace detail

/// A continuation. It accepts any callable that takes a prefix of `Args`, does nothing when empty, and keeps its
/// callable alive while that runs, so the callable may replace the callback. It belongs to the frame thread.
template <class... Args> class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && detail::TakesPrefix<F, Args...>::value) Callback(F callable) {
        // An empty callback of another signature stays empty.
        if constexpr (requires { callable.operator bool(); })
            if (!callable)
                return;
        _shared = new Holder<F>(std::move(callable));
    }

    Callback(const Callback& other) : _shared(other._shared) {
        if (_shared)
            ++_shared->count;
    }
    Callback(Callback&& other) noexcept : _shared(std::exchange(other._shared, nullptr)) {}
    ~Callback() {
        if (_shared)
            _shared->release();
    }

    Callback& operator=(Callback other) noexcept {
        std::swap(_shared, other._shared);
        return *this;
    }

    void operator()(Args... args) const {
        if (const Callback running = *this)
            running._shared->call(args...);
    }

    explicit operator bool() const { return _shared != nullptr; }

private:
    struct Shared {
        virtual ~Shared() = default;
        virtual void call(Args&... args) = 0;
        // Out of line, or the optimiser takes a shared count for a use after free.
        [[gnu::noinline]] void release() {
            if (--count == 0)
                delete this;
        }
        int count = 1;
    };

    template <class F> struct Holder final : Shared {
        explicit Holder(F&& held) : callable(std::move(held)) {}
        void call(Args&... args) override { detail::callWithPrefix(callable, args...); }
        F callable;
    };

    Shared* _shared = nullptr;
};

/// The short code or message with which asynchronous work fails.
using ErrorText = std::string;
using ErrorCallback = Callback<ErrorText>;

} // namespace velkaro

#pragma once

#include "platform/core/Object.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

namespace detail {

template <class T> inline constexpr bool IS_REF = false;
template <class T> inline constexpr bool IS_REF<Ref<T>> = true;
template <class T> inline constexpr bool IS_OPTIONAL = false;
template <class T> inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;
template <class T> inline constexpr bool IS_NUMBER = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

[[noreturn]] void throwWrongValue(const std::type_info& held, const std::type_info& wanted);

} // namespace detail

/// Event data or an extra parameter: none, or one copyable value of any type. Every number is kept as a double, every
/// text as a `std::string` and every object as a `Ref<Object>`, so it can be read back as any type that fits.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    Value(const char* text) : _held(std::string(text)) {}
    Value(std::string_view text) : _held(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, Value>) Value(T value) {
        if constexpr (detail::IS_NUMBER<T>)
            _held = static_cast<double>(value);
        else if constexpr (detail::IS_OPTIONAL<T>)
            *this = value ? Value(std::move(*value)) : Value();
        else if constexpr (detail::IS_REF<T>)
            hold(value.object());
        else if constexpr (std::is_pointer_v<T>)
            hold(value);
        else
            _held = std::move(value);
    }

    bool isNone() const { return !_held.has_value(); }

    /// The value as a `T`, or nothing when it is none or something else. An integer `T` cuts a number toward zero.
    template <class T> std::optional<T> find() const {
        if constexpr (detail::IS_NUMBER<T>) {
            if (const auto* number = std::any_cast<double>(&_held))
                return std::is_integral_v<T> ? static_cast<T>(whole(*number)) : static_cast<T>(*number);
        } else if constexpr (detail::IS_REF<T>) {
            if (const auto* object = std::any_cast<Ref<Object>>(&_held))
                if (T ref = object->as<std::remove_pointer_t<decltype(T().get())>>())
                    return ref;
        } else if (const auto* held = std::any_cast<T>(&_held)) {
            return *held;
        }
        return std::nullopt;
    }

    template <class T> bool is() const { return find<T>().has_value(); }

    /// The value as a `T`. Throws when it is something else; none gives an empty `Ref`, and throws for other types.
    template <class T> T as() const {
        if (auto found = find<T>())
            return std::move(*found);
        if constexpr (detail::IS_REF<T>)
            if (isNone())
                return nullptr;
        detail::throwWrongValue(_held.type(), typeid(T));
    }

private:
    void hold(Object* object);
    static long long whole(double number);

    std::any _held;
};

/// Values by name, such as the extra parameters that one screen hands to the next.
using ValueMap = std::map<std::string, Value, std::less<>>;

/// The value under `key`, or none.
const Value& valueAt(const ValueMap& values, std::string_view key);

} // namespace velkaro

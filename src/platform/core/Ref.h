#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace velkaro {

class Object;
template <class T> class Weak;

namespace detail {

/// Outlives its object for as long as a `Weak` points at it.
struct Anchor {
    Object* object = nullptr;
    int count = 0;
};

void retain(Object* object) noexcept;
void release(Object* object) noexcept;
Anchor* anchorOf(Object* object);
void releaseAnchor(Anchor* anchor) noexcept;
[[noreturn]] void throwEmptyReference();

} // namespace detail

/// Keeps an `Object` alive. `T` may be forward-declared, or an interface that the object implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : Ref(const_cast<Object*>(static_cast<const Object*>(object)), object) {}
    Ref(const Ref& other) : Ref(other._object, other._pointer) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other._object, other._pointer) {}
    ~Ref() { detail::release(_object); }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Throws when empty.
    T* operator->() const {
        if (!_pointer)
            detail::throwEmptyReference();
        return _pointer;
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return _pointer; }
    Object* object() const { return _object; }
    explicit operator bool() const { return _pointer != nullptr; }

    /// The same object as a `U`, or empty when it is something else.
    template <class U> Ref<U> as() const {
        U* pointer = dynamic_cast<U*>(_object);
        return pointer ? Ref<U>(_object, pointer) : Ref<U>();
    }

    template <class U> bool operator==(const Ref<U>& other) const { return _object == other.object(); }
    bool operator==(const T* other) const { return _pointer == other; }

private:
    template <class> friend class Ref;
    template <class> friend class Weak;

    Ref(Object* object, T* pointer) : _object(object), _pointer(pointer) { detail::retain(_object); }

    void swap(Ref& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_pointer, other._pointer);
    }

    Object* _object = nullptr;
    T* _pointer = nullptr;
};

template <class T> Ref(T*) -> Ref<T>;

/// Points up or sideways without keeping anything alive. It empties when its object is freed, not when it is disposed.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* object)
        : _anchor(detail::anchorOf(const_cast<Object*>(static_cast<const Object*>(object)))), _pointer(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref)
        : _anchor(detail::anchorOf(ref.object())), _pointer(ref.get()) {}
    Weak(const Weak& other) : _anchor(detail::anchorOf(other.object())), _pointer(other._pointer) {}
    Weak(Weak&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)), _pointer(other._pointer) {}
    ~Weak() { detail::releaseAnchor(_anchor); }

    Weak& operator=(Weak other) noexcept {
        std::swap(_anchor, other._anchor);
        std::swap(_pointer, other._pointer);
        return *this;
    }

    Ref<T> lock() const { return object() ? Ref<T>(object(), _pointer) : Ref<T>(); }

    /// Throws when empty. The pointer stays valid until the end of the frame.
    T* operator->() const {
        if (!object())
            detail::throwEmptyReference();
        return _pointer;
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return object() ? _pointer : nullptr; }
    Object* object() const { return _anchor ? _anchor->object : nullptr; }
    explicit operator bool() const { return object() != nullptr; }

private:
    detail::Anchor* _anchor = nullptr;
    T* _pointer = nullptr;
};

template <class T> Weak(T*) -> Weak<T>;
template <class T> Weak(const Ref<T>&) -> Weak<T>;

} // namespace velkaro

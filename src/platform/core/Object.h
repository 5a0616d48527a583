#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace velkaro {

template <class T, class... Args> Ref<T> make(Args&&... args);

/// The base of everything with identity: made by `make`, held by `Ref` or `Weak`, and freed at the end of the frame
/// in which its last `Ref` goes. Objects belong to the frame thread.
class Object {
public:
    /// A bare object serves as an owner: disposing it ends whatever was started in its name.
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Ends the object's life for good, without freeing it: it stays safe to read, and the listeners, guards, timers
    /// and tweens that it owns never run again. A second call does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

    /// Keeps an object that nobody holds, such as one that only listens, until it is disposed.
    void keepUntilDisposed();

    /// The name of the object's class, without its namespace.
    std::string className() const;

    /// Wraps `callable` so that calls are dropped once this object is disposed or freed.
    template <class F> auto guard(F callable) {
        return [ owner = Weak<Object>(this), callable = std::move(callable) ]<class... Args>
        requires std::invocable<F&, Args...>(Args && ... args)
        mutable {
            if (owner && !owner->isDisposed())
                callable(std::forward<Args>(args)...);
        };
    }

    /// The same for one of this object's own methods.
    template <class T, class Result, class... Params> auto guard(Result (T::*method)(Params...)) {
        return guard([self = static_cast<T*>(this), method](Params... args) { (self->*method)(args...); });
    }

    /// Frees the objects that nobody holds any more. The frame loop calls it between callbacks.
    static void freeUnreferenced();
    /// Disposes everything that called `keepUntilDisposed`.
    static void disposeKept();
    static std::size_t liveCount();
    /// The class of every object that has not been freed, oldest first, for finding a cycle.
    static std::vector<std::string> liveClassNames();

protected:
    virtual ~Object();

    /// Runs once the whole object stands, so virtual hooks dispatch. An override calls its base first.
    virtual void construct() {}
    /// Runs once, at the start of `dispose`. An override calls its base last.
    virtual void onDispose() {}
    /// Runs after `onDispose`. It is for the platform's base classes, which let go of children and listeners here.
    virtual void releaseOwned() {}

private:
    template <class T, class... Args> friend Ref<T> make(Args&&... args);
    friend void detail::retain(Object*) noexcept;
    friend void detail::release(Object*) noexcept;
    friend detail::Anchor* detail::anchorOf(Object*);

    void finishMaking();

    detail::Anchor* _anchor = nullptr;
    Object* _older = nullptr;
    Object* _newer = nullptr;
    int _count = 1;
    bool _disposed = false;
    bool _queued = false;
    bool _kept = false;
};

/// Makes an object and runs its `construct()`. When that throws, the object is disposed.
template <class T, class... Args> Ref<T> make(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    made.object()->finishMaking();
    return made;
}

/// Disposes what `ref` holds, if anything, and empties it.
template <class T> void disposeAndClear(Ref<T>& ref) {
    if (Ref<T> held = std::exchange(ref, nullptr))
        held.object()->dispose();
}

/// Whoever a callback belongs to, held weakly. Made from null it is nobody, and never ends.
class Owner {
public:
    Owner(Object* object) : _object(object), _isNobody(object == nullptr) {}
    template <class T> Owner(const Ref<T>& ref) : Owner(ref.object()) {}

    bool hasEnded() const { return !_isNobody && (!_object || _object->isDisposed()); }
    Object* object() const { return _object.get(); }

private:
    Weak<Object> _object;
    bool _isNobody;
};

} // namespace velkaro

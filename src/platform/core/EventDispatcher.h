#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <array>
#include <bit>
#include <memory>
#include <string_view>
#include <vector>

namespace velkaro {

/// Sends events to listeners, synchronously and in order of registration. A listener keeps nothing alive and lapses
/// with its owner. A dispatch walks the listeners and ancestors as they stood when it began.
class EventDispatcher : public Object {
public:
    /// Listens with a method that takes nothing, or a reference to `Event` or to a class derived from it. Adding the
    /// same owner and method twice adds them once.
    template <class O, class T, class Result, class... Param>
    void addEventListener(std::string_view type, O* owner, Result (T::*method)(Param...)) {
        static_assert(sizeof...(Param) <= 1 && (std::is_reference_v<Param> && ...),
                      "A listener takes an event by reference");
        addListener(type, owner, identify(method),
                    [self = static_cast<T*>(owner), method]([[maybe_unused]] Event& event) {
                        (self->*method)(dynamic_cast<Param>(event)...);
                    });
    }

    /// Listens with a closure, which takes an `Event&` or nothing.
    void addEventListener(std::string_view type, Owner owner, Callback<Event&> listener);

    template <class T, class Result, class... Param>
    void removeEventListener(std::string_view type, const Object* owner, Result (T::*method)(Param...)) {
        removeListener(type, owner, identify(method));
    }

    /// Removes every listener of `owner` for this type, closures too.
    void removeEventListeners(std::string_view type, const Object* owner);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, bool bubbles = false, Value data = {});

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubblingParent() const { return nullptr; }
    virtual void onListenerAdded(std::string_view /*type*/) {}
    void releaseOwned() override;

private:
    /// The bytes of a pointer to a method; all zero for a closure.
    using MethodId = std::array<std::byte, sizeof(void (Object::*)())>;

    struct Listener {
        std::string type;
        Owner owner;
        MethodId method;
        Callback<Event&> call;
    };
    using Listeners = std::vector<Listener>;

    template <class Method> static MethodId identify(Method method) { return std::bit_cast<MethodId>(method); }

    void addListener(std::string_view type, Owner owner, MethodId method, Callback<Event&> call);
    void removeListener(std::string_view type, const Object* owner, MethodId method);
    Listeners& editableListeners();
    void notify(Event& event);

    /// Shared with the dispatches under way, and copied before a change while there are any.
    std::shared_ptr<Listeners> _listeners;
};

} // namespace velkaro

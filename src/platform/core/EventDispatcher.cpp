/*
 * Keeps one list of listeners for all event types and walks it for each event, first on the sender
 * and then on its ancestors if the event bubbles. The list is shared with running dispatches and
 * copied on write: changes go through editableListeners, while notify holds a snapshot. Listeners
 * may therefore add or remove others in the middle of a dispatch, and the change counts from the
 * next walk of that dispatcher.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace velkaro {

void EventDispatcher::addEventListener(std::string_view type, Owner owner, Callback<Event&> listener) {
    addListener(type, std::move(owner), MethodId{}, std::move(listener));
}

void EventDispatcher::addListener(std::string_view type, Owner owner, MethodId method, Callback<Event&> call) {
    if (isDisposed())
        return;
    Listeners& listeners = editableListeners();
    const auto isSame = [&](const Listener& listener) {
        return listener.method == method && listener.owner.object() == owner.object() && listener.type == type;
    };
    // Closures all carry the zero id and cannot be told apart, so they are added each time; a
    // method is added once per type and owner.
    if (method == MethodId{} || std::ranges::none_of(listeners, isSame))
        listeners.push_back({std::string(type), std::move(owner), method, std::move(call)});
    // The hook runs even when the listener was already there.
    onListenerAdded(type);
}

void EventDispatcher::removeListener(std::string_view type, const Object* owner, MethodId method) {
    std::erase_if(editableListeners(), [&](const Listener& listener) {
        return listener.method == method && listener.owner.object() == owner && listener.type == type;
    });
}

void EventDispatcher::removeEventListeners(std::string_view type, const Object* owner) {
    std::erase_if(editableListeners(),
                  [&](const Listener& listener) { return listener.owner.object() == owner && listener.type == type; });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(editableListeners(), [&](const Listener& listener) { return listener.type == type; });
}

void EventDispatcher::removeEventListeners() {
    // This drops only the dispatcher's own hold on the list; a dispatch under way keeps its
    // snapshot and finishes with it.
    _listeners.reset();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _listeners && std::ranges::any_of(*_listeners, [&](const Listener& listener) {
               return listener.type == type && !listener.owner.hasEnded();
           });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A listener may pass the event on to another dispatcher; the first dispatch then goes on where it was.
    const auto outerTarget = std::exchange(event._target, this);
    const auto outerCurrentTarget = event._currentTarget;

    // The chain is gathered before any listener runs, since a listener may move the sender to
    // another parent.
    std::vector<EventDispatcher*> ancestors;
    if (event.bubbles())
        for (auto* ancestor = bubblingParent(); ancestor; ancestor = ancestor->bubblingParent())
            ancestors.push_back(ancestor);

    notify(event);
    for (auto* ancestor : ancestors) {
        // Checked between objects only, so stopPropagation lets the current object finish its own
        // listeners.
        if (event._stopped)
            break;
        ancestor->notify(event);
    }

    // Set only when the event already had a target. After a first dispatch the event keeps its
    // target, which the sender can still read.
    if (outerTarget) {
        event._target = outerTarget;
        event._currentTarget = outerCurrentTarget;
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, Value data) {
    // An event that bubbles is sent even without listeners here, because an ancestor may have
    // some.
    if (bubbles || hasEventListener(type))
        dispatchEvent(Event(type, bubbles, std::move(data)));
}

void EventDispatcher::releaseOwned() {
    removeEventListeners();
}

EventDispatcher::Listeners& EventDispatcher::editableListeners() {
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    else if (_listeners.use_count() > 1)
        _listeners = std::make_shared<Listeners>(*_listeners);
    // Listeners whose owner has ended are cleared out here, at the next change, and until then are
    // merely skipped.
    std::erase_if(*_listeners, [](const Listener& listener) { return listener.owner.hasEnded(); });
    return *_listeners;
}

void EventDispatcher::notify(Event& event) {
    const std::shared_ptr<const Listeners> snapshot = _listeners;
    if (!snapshot)
        return;
    for (const Listener& listener : *snapshot) {
        // The owner is asked again before each call, because an earlier listener may have ended it
        // since the snapshot was taken.
        if (listener.type != event.type() || listener.owner.hasEnded())
            continue;
        event._currentTarget = this;
        listener.call(event);
        if (event._stoppedAtOnce)
            return;
    }
}

} // namespace velkaro

#pragma once

#include "platform/core/Value.h"

#include <string>

namespace velkaro {

class EventDispatcher;

/// Something that happened. It lives on its sender's stack, so a listener copies what it wants to keep.
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SELECT = "select";
    static constexpr const char* TRIGGERED = "triggered";

    explicit Event(std::string_view type, bool bubbles = false, Value data = {})
        : _type(type), _data(std::move(data)), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    const Value& data() const { return _data; }
    bool bubbles() const { return _bubbles; }

    /// The sender, and the object whose listeners are running. Both are valid until the end of the frame.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    template <class T> Ref<T> targetAs() const { return dynamic_cast<T*>(_target); }
    template <class T> Ref<T> currentTargetAs() const { return dynamic_cast<T*>(_currentTarget); }

    /// Lets the current object's other listeners run, but no ancestor's.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

private:
    friend class EventDispatcher;

    std::string _type;
    Value _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
};

} // namespace velkaro

/*
 * Records the touched object and its ancestors, innermost first, then sends the touch's steps to
 * the stage and after that to the innermost recorded object still on a stage.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace velkaro {

void TouchRouter::route(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        cancel();
        _start = position;
        for (DisplayObject* object = _stage.objectAt(position); object; object = object->parent())
            _path.emplace_back(object);
    }
    if (_path.empty())
        return;
    _position = position;
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // The local copy keeps the objects alive while listeners run. On the last step the member is
    // emptied before dispatch, so a listener that calls `cancel` finds no touch left to end.
    const std::vector<Ref<DisplayObject>> path = ends ? std::exchange(_path, {}) : _path;

    _stage.dispatchEvent(TouchEvent(TouchEvent::ANY_TOUCH, phase, position, _start, path.front()));
    const auto receiver = std::ranges::find_if(path, [](const auto& object) { return object->stage() != nullptr; });
    (*receiver)->dispatchEvent(TouchEvent(TouchEvent::TOUCH, phase, position, _start, path.front()));
}

} // namespace velkaro

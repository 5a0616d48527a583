#pragma once

#include "platform/display/TouchEvent.h"

namespace velkaro {

/// Follows the one touch from the object that it began on to its end.
class TouchRouter {
public:
    /// The stage owns the router.
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// A step without a touch under way is dropped, unless it begins one.
    void route(TouchPhase phase, Point position);
    void cancel() { route(TouchPhase::Cancelled, _position); }
    void forget() { _path.clear(); }

private:
    Stage& _stage;
    /// The touched object and its ancestors, as they were when the touch began. Empty between touches.
    std::vector<Ref<DisplayObject>> _path;
    Point _start;
    Point _position;
};

} // namespace velkaro

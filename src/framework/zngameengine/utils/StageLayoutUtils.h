#pragma once

#include "platform/display/DisplayObject.h"

namespace velkaro {

struct StageLayoutUtils {
    StageLayoutUtils() = delete;

    /// None while the application has no stage.
    static std::optional<Point> stageSize();
    static std::optional<Point> stageCenter();
    /// For code that only runs on a stage: these throw without one.
    static double stageWidth() { return stageSize().value().x; }
    static double stageHeight() { return stageSize().value().y; }

    static void setPosition(const Ref<DisplayObject>& object, Point point) { object->setPosition(point); }
    static Point getPosition(const Ref<DisplayObject>& object) { return object->position(); }
    /// Goes by the scaled size, so call it before scaling.
    static void pivotMe(const Ref<DisplayObject>& object) {
        object->setPivot(object->width() / 2, object->height() / 2);
    }
};

} // namespace velkaro

/*
 * Wraps one display object and a rectangle in a chain of calls, each of which acts at once and
 * returns the helper. `align` starts the chain, with the stage as the default rectangle. The
 * centring calls read the object's size when they run, so whatever changes its size must come
 * before them.
 */
#include "framework/zngameengine/utils/DisplayUtilHelper.h"

#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "platform/core/Numbers.h"
#include "platform/text/TextField.h"

namespace velkaro {

namespace {

// Whole pixels, rounded down: 101 gives 50 and -5 gives -3.
int half(double length) {
    return toInt(length) >> 1;
}

} // namespace

DisplayUtilHelper DisplayUtilHelper::align(Ref<DisplayObject> object, const std::optional<Rectangle>& rect) {
    // The stage's size is read once here, so a later resize is not followed.
    return {std::move(object),
            rect ? *rect : Rectangle{0, 0, StageLayoutUtils::stageWidth(), StageLayoutUtils::stageHeight()}};
}

DisplayUtilHelper& DisplayUtilHelper::addToParent(const Ref<Sprite>& parent) {
    parent->addChild(_object);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::alpha(double value) {
    _object->setAlpha(value);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::px(double x) {
    _object->setX(x);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::py(double y) {
    _object->setY(y);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::pivotX(double value) {
    _object->setPivotX(value);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::pivotY(double value) {
    _object->setPivotY(value);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::blendMode(BlendMode mode) {
    _object->setBlendMode(mode);
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::addEventListener(std::string_view type, Owner owner, Callback<Event&> listener) {
    _object->addEventListener(type, std::move(owner), std::move(listener));
    return *this;
}

DisplayUtilHelper& DisplayUtilHelper::centerHorizontal() {
    // In a rectangle at 10 and 800 wide, an object 200 wide goes to 10 + 300 = 310. The pivot is
    // not considered.
    return px(_rect.x + half(_rect.width - _object->width()));
}

DisplayUtilHelper& DisplayUtilHelper::centerVertical() {
    return py(_rect.y + half(_rect.height - _object->height()));
}

DisplayUtilHelper& DisplayUtilHelper::centerPivot() {
    return pivotX(half(_object->width())).pivotY(half(_object->height()));
}

DisplayUtilHelper& DisplayUtilHelper::centerFull() {
    // Puts the object's middle, now its pivot, on the rectangle's middle; `centerHorizontal` or
    // `centerVertical` afterwards would move it off centre.
    return centerPivot().px(_rect.x + half(_rect.width)).py(_rect.y + half(_rect.height));
}

DisplayUtilHelper& DisplayUtilHelper::centerText() {
    // Anything but a text field is left as it is.
    if (const auto field = _object.as<TextField>()) {
        field->setHAlign(HAlign::Center);
        field->setVAlign(VAlign::Center);
    }
    return *this;
}

} // namespace velkaro

/*
 * Each method names one getter and setter pair of DisplayObject and hands it to `to` with the end
 * value. All return the tween, so calls can be chained.
 */
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace velkaro {

Tween& Tween::x(double end) {
    return to(&DisplayObject::x, &DisplayObject::setX, end);
}

Tween& Tween::y(double end) {
    return to(&DisplayObject::y, &DisplayObject::setY, end);
}

Tween& Tween::scaleX(double end) {
    return to(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

Tween& Tween::scaleY(double end) {
    return to(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

Tween& Tween::rotation(double end) {
    return to(&DisplayObject::rotation, &DisplayObject::setRotation, end);
}

Tween& Tween::alpha(double end) {
    return to(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

Tween& Tween::width(double end) {
    return to(&DisplayObject::width, &DisplayObject::setWidth, end);
}

Tween& Tween::height(double end) {
    return to(&DisplayObject::height, &DisplayObject::setHeight, end);
}

// Adds x and y as two separate entries, then `namedTogether(2)` covers both. The count must match
// the number of properties chained before it.
Tween& Tween::position(Point end) {
    return x(end.x).y(end.y).namedTogether(2);
}

Tween& Tween::scale(double end) {
    return scaleX(end).scaleY(end).namedTogether(2);
}

} // namespace velkaro

/*
 * Fills a rectangle with one colour, and gives a side of length 0 a real length before the base
 * class sets the scale.
 */
#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace velkaro {

void Quad::setWidth(double width) {
    if (_size.width == 0)
        setUnscaledSize({width, _size.height});
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height) {
    if (_size.height == 0)
        setUnscaledSize({_size.width, height});
    DisplayObject::setHeight(height);
}

void Quad::paint(Painter& painter) {
    painter.fill(localBounds(), _color);
}

} // namespace velkaro

#pragma once

#include "platform/display/DisplayObject.h"

namespace velkaro {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = Colors::WHITE) : _size{width, height}, _color(color) {}

    /// In a picture it is a tint, multiplied in.
    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// These scale; but a side of length 0, which no scale would stretch, takes the length itself.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rectangle localBounds() const override { return {0, 0, _size.width, _size.height}; }

protected:
    void paint(Painter& painter) override;
    Size unscaledSize() const { return _size; }
    void setUnscaledSize(Size size) { change(_size, size); }

private:
    Size _size;
    Color _color;
};

} // namespace velkaro

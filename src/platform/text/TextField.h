#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextDisplay.h"

namespace velkaro {

/// The sides of a text field that follow its text.
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

/// Text aligned in a box, and wrapped unless the box grows sideways. Setting width and height resizes the box; reading
/// them includes the scale. It sends `RESIZE` when the box may have changed. Children are drawn over the text.
class TextField : public Sprite, public TextDisplay {
public:
    explicit TextField(double width = 300, double height = 50, std::string text = {}, TextStyle style = {})
        : TextDisplay(std::move(text), std::move(style)), _size{width, height} {}

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Where the lines lie in the box, at their full size.
    Rectangle textBounds() const;

    Rectangle localBounds() const override;
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(localBounds()); }

protected:
    void paint(Painter& painter) override;
    // Its parts are one surface to a touch: the whole object is hit, never a piece of it.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    DisplayObject* hitContent(Point point) override { return DisplayObject::hitContent(point); }
    void onTextChanged() override;
    void onDispose() override;

private:
    bool wraps() const { return _autoSize == AutoSize::None || _autoSize == AutoSize::Vertical; }
    Size linesSize() const;
    void resized();

    Size _size;
    AutoSize _autoSize = AutoSize::None;
};

} // namespace velkaro

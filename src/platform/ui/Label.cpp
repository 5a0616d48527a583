/*
 * Sizes and paints a control by its text, and answers changed text or wrapping with a redraw and a
 * new layout.
 */
#include "platform/ui/Label.h"

namespace velkaro {

void Label::setWordWrap(bool wraps) {
    if (std::exchange(_wraps, wraps) != wraps)
        onTextChanged();
}

Size Label::measure() {
    // Unwrapped text is measured without a width limit.
    return measureText(_wraps ? sizeFor({UNBOUNDED, 0}).width : UNBOUNDED);
}

void Label::paint(Painter& painter) {
    paintText(painter, {actualWidth(), actualHeight()}, _wraps);
    Control::paint(painter);
}

void Label::onTextChanged() {
    requestRedraw();
    requestLayout();
}

void Label::onDispose() {
    releaseTexture();
    Control::onDispose();
}

} // namespace velkaro

/*
 * Works out a text field's box from its set size and its text. A new size or mode is stored first
 * and then announced with a redraw and `RESIZE`, so that a listener reads the new bounds; setting
 * the same value again does nothing.
 */
#include "platform/text/TextField.h"

#include "platform/core/Numbers.h"

namespace velkaro {

void TextField::setAutoSize(AutoSize autoSize) {
    if (std::exchange(_autoSize, autoSize) != autoSize)
        resized();
}

void TextField::setWidth(double width) {
    if (std::exchange(_size.width, width) != width)
        resized();
}

void TextField::setHeight(double height) {
    if (std::exchange(_size.height, height) != height)
        resized();
}

Size TextField::linesSize() const {
    return measureText(wraps() ? _size.width : UNBOUNDED);
}

Rectangle TextField::localBounds() const {
    const bool growsDown = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::BothDirections;
    // A side that follows the text ignores the size set for it, which is kept for when the mode
    // changes back.
    return {0, 0, wraps() ? _size.width : linesSize().width, growsDown ? linesSize().height : _size.height};
}

Rectangle TextField::textBounds() const {
    const Rectangle box = localBounds();
    const Size lines = linesSize();
    return {(box.width - lines.width) * shareOf(hAlign()), (box.height - lines.height) * shareOf(vAlign()), lines.width,
            lines.height};
}

void TextField::paint(Painter& painter) {
    const Rectangle box = localBounds();
    paintText(painter, {box.width, box.height}, wraps());
    Sprite::paint(painter);
}

void TextField::onTextChanged() {
    // A fixed box does not depend on its text, so no `RESIZE` is sent.
    if (_autoSize == AutoSize::None)
        requestRedraw();
    else
        resized();
}

void TextField::resized() {
    requestRedraw();
    dispatchEventWith(Event::RESIZE);
}

void TextField::onDispose() {
    releaseTexture();
    Sprite::onDispose();
}

} // namespace velkaro

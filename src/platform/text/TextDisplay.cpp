/*
 * Draws a styled text from a texture that is kept between paints. Measuring keeps the layout that
 * it made, and a first paint at the same wrap width takes that layout over instead of making
 * another. A change of text or style drops both the measurement and the texture at once; a change
 * of box, wrapping or density is noticed at the next paint.
 */
#include "platform/text/TextDisplay.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/render/SharedPages.h"
#include "platform/text/Typesetting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace velkaro {

namespace {

int pixelsAcross(double length, double density) {
    return std::clamp(toInt(std::ceil(length * density)) + 1, 1, Picture::MAX_SIDE);
}

} // namespace

void TextDisplay::setText(const std::string& text) {
    if (_text == text)
        return;
    _text = text;
    changed();
}

void TextDisplay::setStyle(const TextStyle& style) {
    if (_style == style)
        return;
    _style = style;
    changed();
}

void TextDisplay::changed() {
    // Both go before the hook runs, since an override may lead to a new measurement at once.
    _measurement.reset();
    releaseTexture();
    onTextChanged();
}

void TextDisplay::releaseTexture() {
    disposeAndClear(_texture);
}

Size TextDisplay::measureText(double wrapWidth) const {
    // One width is remembered at a time, and measuring at another replaces it.
    if (!_measurement || _measurement->wrapWidth != wrapWidth) {
        auto lines = std::make_shared<const Typesetting>(_text, _style, wrapWidth);
        _measurement = Measurement{wrapWidth, lines->size(), lines};
    }
    return _measurement->size;
}

void TextDisplay::paintText(Painter& painter, Size box, bool wraps) {
    if (_text.empty())
        return;
    const double density = Stage::contentScaleFactor();
    // Text and style are not part of `Fit`, because `changed` has already released the texture for
    // those.
    if (const Fit fit{box, wraps, density}; !_texture || fit != _fit) {
        _fit = fit;
        // Each layout adds to the frame that first draws a screen. A text is often measured before it is drawn, so
        // drawing starts from the lines that were measured, and then only their size is kept.
        std::shared_ptr<const Typesetting> measured;
        if (_measurement && _measurement->wrapWidth == (wraps ? box.width : UNBOUNDED))
            measured = std::exchange(_measurement->lines, nullptr);
        const Typesetting first = measured ? *measured : Typesetting(_text, _style, wraps ? box.width : UNBOUNDED);
        const Typesetting lines = Typesetting::within(_text, _style, box, wraps, first);
        const Size size = lines.size();
        // A line that has shrunk keeps its middle. One line is as high at the width that it wraps at as unwrapped.
        const double slot = lines.lineCount() != 1   ? size.height
                            : first.lineCount() == 1 ? first.size().height
                                                     : measureText(UNBOUNDED).height;
        const Point corner{(box.width - size.width) * shareOf(_style.hAlign),
                           (box.height - slot) * shareOf(_style.vAlign) + (slot - size.height) / 2};
        const Rectangle ink = lines.inkBounds();
        // The texture starts on a whole pixel, and the fraction left over goes to `rasterize` as
        // part of its origin.
        const Point firstPixel{std::floor((corner.x + ink.x) * density), std::floor((corner.y + ink.y) * density)};
        const int columns = pixelsAcross(ink.width, density);
        const int rows = pixelsAcross(ink.height, density);
        releaseTexture();
        _textureCorner = firstPixel * (1 / density);
        // It captures copies of the layout and the numbers, so it does not depend on this object
        // or on the locals here.
        _texture = SharedPages::add(columns, rows, density, [=] {
            return lines.rasterize(columns, rows, corner * density - firstPixel, density);
        });
    }
    const Painter::Scope scope(painter);
    painter.transform(Matrix::translation(_textureCorner.x, _textureCorner.y));
    painter.snapToPixels();
    painter.draw(*_texture, Matrix{});
}

} // namespace velkaro

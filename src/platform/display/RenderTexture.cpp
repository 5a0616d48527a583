/*
 * Records what is drawn into it as a list instead of filling pixels at once. The list belongs to a
 * part of a shared page or to a page of its own, and `drawing` finds the right one. Each change
 * then marks that part or page, so that it is brought up to date.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace velkaro {

namespace {

/// On a shared page when it is small enough, or else on a page of its own.
SharedPages::Drawing placeFor(int columns, int rows) {
    if (auto shared = SharedPages::reserveDrawing(columns, rows))
        return std::move(*shared);
    const auto page = std::make_shared<TexturePage>(columns, rows);
    // An empty list, not a missing one: without it `drawing` returns null and nothing could be
    // recorded.
    page->drawing.emplace();
    return {.page = page,
            .region = {0, 0, 1, 1},
            .pixels = {0, 0, static_cast<double>(columns), static_cast<double>(rows)}};
}

} // namespace

RenderTexture::RenderTexture(double width, double height)
    : RenderTexture(Size{width, height}, Stage::contentScaleFactor()) {}

RenderTexture::RenderTexture(Size size, double scale)
    : RenderTexture(size, scale, placeFor(pixelsFor(size.width, scale), pixelsFor(size.height, scale))) {}

// Each move takes a different member of `place`, so `part` and `pixels` are still intact after the
// base is built.
RenderTexture::RenderTexture(Size size, double scale, SharedPages::Drawing place)
    : Texture(std::move(place.page), place.region, size, scale, std::move(place.place)), _part(std::move(place.part)),
      _pixels(place.pixels) {}

void RenderTexture::draw(const Ref<DisplayObject>& object) {
    record(*object, true);
}

void RenderTexture::drawUnplaced(const Ref<DisplayObject>& object) {
    record(*object, false);
}

void RenderTexture::clear() {
    if (DrawList* notes = drawing()) {
        notes->clear();
        drawingChanged();
    }
}

void RenderTexture::flatten() {
    if (_part || !page() || !page()->drawing)
        return;
    // Where nothing has been drawn yet, nothing will be seen of it either.
    if (Renderer& renderer = Renderer::current(); renderer.hasContext())
        renderer.prepare(*page());
    // From here on `drawing` returns null, which turns `draw` and `clear` into calls without
    // effect.
    page()->drawing.reset();
}

void RenderTexture::onDispose() {
    _part.reset();
    Texture::onDispose();
}

DrawList* RenderTexture::drawing() const {
    if (!page())
        return nullptr;
    if (_part)
        return &_part->drawing;
    return page()->drawing ? &*page()->drawing : nullptr;
}

void RenderTexture::record(DisplayObject& object, bool placed) {
    DrawList* notes = drawing();
    if (!notes || !(width() > 0 && height() > 0))
        return;
    Painter painter(*notes, Size{static_cast<double>(page()->width), static_cast<double>(page()->height)});
    // The painter spans the whole page, so the clip keeps the object off its neighbours. Units are
    // then scaled and moved to the reserved pixels: with 50 units on 100 pixels starting at x =
    // 300, a point at 10 lands on 300 + 10 * 2 = 320.
    painter.clip(_pixels);
    painter.transform(Matrix::translation(_pixels.x, _pixels.y));
    painter.transform(Matrix::scaling(_pixels.width / width(), _pixels.height / height()));
    placed ? object.render(painter) : object.renderContent(painter);
    drawingChanged();
}

void RenderTexture::drawingChanged() {
    if (!_part)
        return pageChanged();
    _part->stale = true;
    Stage::redrawCurrent();
}

} // namespace velkaro

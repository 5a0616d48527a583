#include "platform/display/RenderTexture.h"

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/render/TexturePage.h"

namespace velkaro {

RenderTexture::RenderTexture(double width, double height)
    : RenderTexture(Size{width, height}, Stage::contentScaleFactor()) {}

RenderTexture::RenderTexture(Size size, double scale)
    : Texture(std::make_shared<TexturePage>(pixelsFor(size.width, scale), pixelsFor(size.height, scale)), size, scale) {
    page()->drawing.emplace();
}

void RenderTexture::draw(const Ref<DisplayObject>& object) {
    record(*object, true);
}

void RenderTexture::drawUnplaced(const Ref<DisplayObject>& object) {
    record(*object, false);
}

void RenderTexture::clear() {
    if (!page())
        return;
    page()->drawing->clear();
    pageChanged();
}

void RenderTexture::record(DisplayObject& object, bool placed) {
    if (!page() || !(width() > 0 && height() > 0))
        return;
    const Size pixels{static_cast<double>(page()->width), static_cast<double>(page()->height)};
    Painter painter(*page()->drawing, pixels, Painter::Notes::Kept);
    painter.transform(Matrix::scaling(pixels.width / width(), pixels.height / height()));
    placed ? object.render(painter) : object.renderContent(painter);
    pageChanged();
}

} // namespace velkaro

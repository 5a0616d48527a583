/*
 * Draws a texture over the quad's rectangle, tinted by its colour, at a size that need not be the
 * texture's own.
 */
#include "platform/display/Image.h"

#include "platform/render/Painter.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

Image::Image(Ref<Texture> texture) : Quad(0, 0), _texture(std::move(texture)) {
    if (!_texture)
        runtime().reportUncaughtError("An image was made from a missing texture");
    readjustSize();
}

void Image::setTexture(const Ref<Texture>& texture) {
    change(_texture, texture);
    // Both sides must be 0; a length set on one side alone is kept.
    if (unscaledSize() == Size{})
        readjustSize();
}

void Image::readjustSize() {
    setUnscaledSize(_texture ? _texture->size() : Size{});
}

void Image::paint(Painter& painter) {
    if (_texture)
        painter.draw(*_texture, localBounds(), color());
}

} // namespace velkaro

#pragma once

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

namespace velkaro {

/// Shows a texture.
class Image : public Quad {
public:
    /// Empty until it is given a texture.
    Image() : Quad(0, 0) {}
    /// A missing texture is reported as an uncaught error, and the image stays empty.
    explicit Image(Ref<Texture> texture);

    const Ref<Texture>& texture() const { return _texture; }
    /// The image keeps its size until `readjustSize`, unless it had none.
    void setTexture(const Ref<Texture>& texture);
    void readjustSize();

protected:
    void paint(Painter& painter) override;

private:
    Ref<Texture> _texture;
};

} // namespace velkaro

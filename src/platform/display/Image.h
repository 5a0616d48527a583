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
    /// For a texture without a transparent pixel: what lies wholly behind it is not drawn while nothing fades it.
    void setOpaque(bool opaque) { change(_isOpaque, opaque); }
    Rectangle coveredArea() const override { return _isOpaque && _texture ? localBounds() : Rectangle{}; }

protected:
    void paint(Painter& painter) override;

private:
    Ref<Texture> _texture;
    bool _isOpaque = false;
};

} // namespace velkaro

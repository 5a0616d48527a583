#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class Quad;
class RenderTexture;

/// A black curtain that closes through a shrinking, turning star. It is hidden until then.
class KTStarFadeAnimation final : public Sprite {
public:
    KTStarFadeAnimation(double width, double height) : _size{width, height} {}

    /// The curtain has disposed itself when it calls back, so the caller covers the stage there.
    void fadeOut(Callback<> completeCallback);

private:
    void construct() override;
    void onDispose() override;
    void redraw();

    Size _size;
    Ref<Quad> _background;
    Ref<Image> _star;
    Ref<RenderTexture> _renderTexture;
    Ref<Image> _canvas;
};

} // namespace velkaro

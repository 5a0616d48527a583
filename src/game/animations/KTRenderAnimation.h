#pragma once

#include "platform/core/Object.h"

namespace velkaro {

class IAnimation;
class Image;
class RenderTexture;

/// Keeps a snapshot, its animation and the picture that shows it, and disposes them together.
class KTRenderAnimation final : public Object {
public:
    explicit KTRenderAnimation(Ref<RenderTexture> snapshot, Ref<IAnimation> running = nullptr,
                               Ref<Image> picture = nullptr)
        : renderTexture(std::move(snapshot)), animation(std::move(running)), image(std::move(picture)) {}

    Ref<RenderTexture> renderTexture;
    Ref<IAnimation> animation;
    /// Left alone when it has no parent.
    Ref<Image> image;

private:
    void onDispose() override;
};

} // namespace velkaro

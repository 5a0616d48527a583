#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class FrameClip;
class Image;
class ParticleSystem;
class ZNGECustomAssetManager;

/// The ball, which is struck, hops along the pitch and catches fire near a goal. Its origin stays on the centre spot.
class KTBall final : public Sprite {
public:
    explicit KTBall(Ref<ZNGECustomAssetManager> assetManager);

    /// Back to the centre spot, at once.
    void reset();
    void animateBy(int delta);
    void animateTo(int x);
    /// How far right of the centre spot it is now.
    double ballX() const { return _holder->x(); }

private:
    void onDispose() override;

    void roll();
    void trailParticles(double distance);
    void checkDanger();
    /// Gives false when there are no such frames.
    bool showEffect(const char* framesPrefix, double frameRate);
    void removeEffect();

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<Image> _shadow;
    Ref<ParticleSystem> _particles;
    Ref<Sprite> _holder;
    Ref<Sprite> _effects;
    Ref<Image> _ball;
    Ref<FrameClip> _effect;
    Ref<Object> _dangerCheck;
    bool _isInDanger = false;
    int _targetX = 0;
};

} // namespace velkaro

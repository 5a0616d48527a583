#pragma once

#include "framework/animations/IAnimation.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ZNGECustomAssetManager;

/// One coloured bar of the duel's gauge. It slides out of its origin, to the right.
class KTAttackBar final : public Sprite {
public:
    static constexpr Size MAX_SIZE{188, 20};

    KTAttackBar(Ref<ZNGECustomAssetManager> assetManager, Color color, bool glow = true);

    /// `percent` is the share of the full length, from 0 to 1.
    void update(double percent, double duration = 0, Transition transition = Transition::EASE_OUT);
    void contract(double duration = 0);
    /// The length that it has or is growing to.
    int size() const { return _size; }

private:
    void onDispose() override;
    void slideTo(int length, double duration, Transition transition);
    void burst();

    Ref<ZNGECustomAssetManager> _assetManager;
    bool _glows;
    int _size = 0;
    int _startOffset = 0;
    Ref<Sprite> _holder;
    Ref<Image> _flash;
    Ref<IAnimation> _pulse;
};

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class IAnimation;
class ZNGECustomAssetManager;

/// A damage that slams in, centred on its origin. Unless it persists, it soon makes way for the next.
class KTAttackDamageAnimation final : public Sprite {
public:
    explicit KTAttackDamageAnimation(int damage, bool persist = false);

    int damage() const { return _damage; }

private:
    Ref<DisplayObject> addNumber();
    void echo();

    int _damage;
};

/// The flash and the sparks where the two damages meet.
class KTAttackResolveAnimation final : public Sprite {
public:
    explicit KTAttackResolveAnimation(const Ref<ZNGECustomAssetManager>& assetManager);

private:
    void onDispose() override;

    Ref<IAnimation> _pulse;
};

/// The duel's numbers, on either side of its origin.
class KTAttackImpactsContainer final : public Sprite {
public:
    explicit KTAttackImpactsContainer(Ref<ZNGECustomAssetManager> assetManager);

    /// `dir` is 1 for the right and -1 for the left.
    void startImpact(int damage, int dir, bool persist = false);
    /// The numbers that persist fly together into a burst.
    void resolve();

private:
    Ref<ZNGECustomAssetManager> _assetManager;
    std::vector<Ref<KTAttackDamageAnimation>> _lastingNumbers;
};

} // namespace velkaro

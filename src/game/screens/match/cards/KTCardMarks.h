#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Texture;
class ZNGETextField;

// What lies over a card's portrait, around its origin. Disposing a mark ends all that it has under way.

/// Three letters that drift up from a sleeping hero.
class KTTiredMark final : public Sprite {
public:
    explicit KTTiredMark(const AssetManager& assets);
};

/// Closes in on the hero, then strikes with a burst and shows the turns that are left.
class KTParalysisMark final : public Sprite {
public:
    KTParalysisMark(const AssetManager& assets, Callback<> onStruck);

    bool hasStruck() const { return static_cast<bool>(_count); }
    /// Does nothing before it has struck.
    void showTurns(int turns);

private:
    void strike(const std::vector<Ref<Texture>>& burstFrames);

    Ref<ZNGETextField> _count;
};

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Image;
class ProgressBar;
class ZNGEHeroVO;

/// A circle for each evolution of a hero's tier, over the level that it allows, lit as far as the hero has come.
class KTEvolutionsBar final : public Sprite {
public:
    explicit KTEvolutionsBar(Ref<AssetManager> assets);

    void show(const ZNGEHeroVO& hero);
    /// Fills up to the next circle, which lights and pulses.
    void advance(Callback<> onEnd);

private:
    void lightCircle(std::size_t index, Callback<> onEnd);

    Ref<AssetManager> _assets;
    Ref<ProgressBar> _bar;
    Ref<Sprite> _stops;
    std::vector<Ref<Image>> _circles;
};

} // namespace velkaro

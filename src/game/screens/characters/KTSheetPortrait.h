#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class FrameClip;
class Image;
class ZNGEHeroVO;

/// The hero in a hexagonal frame around the origin; a powered one gets a golden frame and an aura.
class KTSheetPortrait final : public Sprite {
public:
    KTSheetPortrait(Ref<AssetManager> assets, bool compact);

    void show(const ZNGEHeroVO& hero);
    /// A white copy of the hero flares up.
    void highlight();

private:
    void showPowered(bool isPowered);

    Ref<AssetManager> _assets;
    Ref<Sprite> _setting;
    Ref<DisplayObject> _backdrop;
    Ref<Image> _frame;
    Ref<FrameClip> _aura;
    Ref<Sprite> _figure;
    Ref<Image> _body;
};

} // namespace velkaro

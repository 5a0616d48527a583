#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class IAnimation;
class Image;
class ZNGECustomAssetManager;
class ZNGETextField;

/// A word and a swaying arrow that say whether the user attacks or defends. Its origin is the middle of the gem bar's
/// top edge.
class KTPosessionIndicator final : public Sprite {
public:
    static constexpr const char* ATTACKING_LBL = "attackMode";
    static constexpr const char* DEFENDING_LBL = "defenseMode";

    explicit KTPosessionIndicator(Ref<ZNGECustomAssetManager> assetManager);

    void updatePossession(bool playerAttacking);

private:
    void onDispose() override;
    void removeArrow();

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<Sprite> _line;
    Ref<ZNGETextField> _label;
    Ref<Image> _arrow;
    Ref<IAnimation> _sway;
};

} // namespace velkaro

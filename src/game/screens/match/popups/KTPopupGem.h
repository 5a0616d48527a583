#pragma once

#include "game/screens/common/popup/KTPopupBase.h"

namespace velkaro {

class Image;
class ImageLoader;
class KTGem;
class ZNGECustomAssetManager;
class ZNGEHeroVO;

/// Who plays a gem, what it is worth, and what its marker does. It needs its asset manager before it is first shown.
class KTPopupGem final : public KTPopupBase {
public:
    /// It shows from the next `setHero` or `setFactor` on.
    void setGem(Ref<KTGem> gem) { _gem = std::move(gem); }
    /// Empty without a gem.
    std::string gemType() const;
    /// None may be given.
    void setHero(Ref<ZNGEHeroVO> hero);
    /// 0 counts as 1.
    void setFactor(double factor);
    void setAssetManager(Ref<ZNGECustomAssetManager> manager) { _assetManager = std::move(manager); }

private:
    struct ValueGroup {
        Ref<Image> icon;
        Ref<ZNGETextField> number;
    };

    void initializeContent() override;
    ValueGroup addValueGroup(const char* titleKey, double y);
    void refreshView();
    void drawModifierInfoView();

    Ref<KTGem> _gem;
    Ref<ZNGEHeroVO> _data;
    double _moveFactor = NOT_A_NUMBER;
    Ref<ZNGECustomAssetManager> _assetManager;

    Ref<ZNGETextField> _nameLabel;
    Ref<ImageLoader> _image;
    ValueGroup _baseValue;
    ValueGroup _moveValue;
    Ref<Sprite> _modifierContainer;
};

} // namespace velkaro

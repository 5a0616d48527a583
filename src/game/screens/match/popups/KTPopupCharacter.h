#pragma once

#include "game/screens/common/popup/KTPopupInfo.h"

namespace velkaro {

class PageIndicator;
class ScrollContainer;
class ZNGECustomAssetManager;
class ZNGEHeroVO;

/// A hero in full: a page of properties and, with an active power, a page of abilities. A tap outside closes it.
class KTPopupCharacter final : public KTPopupInfo {
public:
    void setAssetManager(Ref<ZNGECustomAssetManager> manager) { _assetManager = std::move(manager); }
    void setData(Ref<ZNGEHeroVO> hero);

private:
    void construct() override;
    void initializeContent() override;
    void addPager();
    void addHeader();
    void refreshView();
    void addAbilitiesPage();

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<ZNGEHeroVO> _data;
    Ref<ScrollContainer> _container;
    Ref<PageIndicator> _pageIndicator;
    Ref<ZNGETextField> _nameLabel;
    Ref<Sprite> _starsContainer;
};

} // namespace velkaro

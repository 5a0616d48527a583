#pragma once

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "platform/assets/AssetManager.h"

namespace velkaro {

// Each gives a tile its hero, and the picture that suits its size.

inline void showHero(KTHeroListItemBig& item, const Ref<ZNGEHeroVO>& hero, const AssetManager& assets) {
    item.setData(hero);
    item.setImageTexture(assets.getTexture(
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_FACE_PATH, hero->templateID())));
}

inline void showHero(KTHeroListItemSmall& item, const Ref<ZNGEHeroVO>& hero, const AssetManager& assets) {
    item.setData(hero);
    item.setImageTexture(assets.getTexture(
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_CARD_PATH, hero->templateID())));
}

} // namespace velkaro

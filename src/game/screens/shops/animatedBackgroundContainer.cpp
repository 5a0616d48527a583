#include "game/screens/shops/animatedBackgroundContainer.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/gui/Pieces.h"
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

animatedBackgroundContainer::animatedBackgroundContainer(const Ref<ZNGECustomAssetManager>& assetManager,
                                                         const TemplateList<ZNGESectionPackTemplate>& sections)
    : _currentPicture(add<Image>()), _neighbourPicture(add<Image>()) {
    for (const auto& section : sections)
        _textures.push_back(textureOf(
            assetManager.get(),
            ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_SECTION_PACK_BG_PATH, section->id)));
    showCurrent();
}

void animatedBackgroundContainer::onTransition(const Event& event) {
    const auto pager = event.currentTargetAs<Scroller>();
    const double pagesAway = pager->scrollPosition().x / pager->width() - _current;
    if (const int direction = pagesAway > 0 ? 1 : -1; direction != _direction) {
        _direction = direction;
        showNeighbour();
    }
    _neighbourPicture->setAlpha(std::abs(pagesAway));
}

void animatedBackgroundContainer::onTransitionFinished(const Event& event) {
    _current = event.currentTargetAs<Scroller>()->pageIndex();
    showCurrent();
}

void animatedBackgroundContainer::showCurrent() {
    if (_current >= countOf(_textures))
        return;
    show(*_currentPicture, _current);
    showNeighbour();
}

void animatedBackgroundContainer::showNeighbour() {
    if (_textures.empty())
        return;
    const int last = countOf(_textures) - 1;
    const int step = _current == 0 ? 1 : _current == last ? -1 : _direction;
    show(*_neighbourPicture, std::clamp(_current + step, 0, last));
    _neighbourPicture->setAlpha(0);
}

void animatedBackgroundContainer::show(Image& picture, int section) const {
    showTexture(picture, _textures[section]);
    picture.setSize(StageLayoutUtils::stageWidth(), StageLayoutUtils::stageHeight());
}

} // namespace velkaro

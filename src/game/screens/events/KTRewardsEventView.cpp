#include "game/screens/events/KTRewardsEventView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/screens/common/views/component/KTRewardListRenderer.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "game/screens/events/EventPieces.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// The footer's buttons reach higher than its bar.
constexpr double BOTTOM_MARGIN = 108;

template <class Band> void addPicturePaths(const std::vector<Band>& bands, ZNGEScreenView::Paths& paths) {
    for (const Band& band : bands)
        if (const auto first = band.getFirstElem())
            if (const auto pattern = Prize{Prize::kindOf(first->getType()), first->getValue()}.picturePattern())
                paths.push_back(ZNGEAssetsData::parsePathFromTemplate(*pattern, first->getValue()));
}

} // namespace

ZNGEScreenView::Paths KTRewardsEventView::getGeneralAssetsPaths() const {
    Paths paths{"events_rewards", "events"};
    addPicturePaths(pointsBands, paths);
    addPicturePaths(positionBands, paths);
    return paths;
}

void KTRewardsEventView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo");
    addEventTabs(*this, {.onRanking = RANKING_EVENT});
    addSection(0, "reward_ranking", std::vector<Value>(positionBands.begin(), positionBands.end()));
    addSection(1, "reward_points", std::vector<Value>(pointsBands.begin(), pointsBands.end()));
    onComplete();
}

void KTRewardsEventView::addSection(int place, const char* titleKey, std::vector<Value> bands) {
    const double height = std::floor((stageHeight() - EventTabs::BOTTOM - BOTTOM_MARGIN) / 2);
    const double top = EventTabs::BOTTOM + place * height;
    addTitleBand(*this, top, titleKey);

    const auto list = add<KTRewardsList>(std::move(bands), KTRewardsList::tilesOf<KTRewardListRenderer>());
    // The cards come to rest whole: as many as fit share the stage's width, and a swipe turns to as many more.
    const int shown = std::max(1, static_cast<int>(stageWidth() / KTRewardListItem::WIDTH));
    const double gap = stageWidth() / shown - KTRewardListItem::WIDTH;
    list->setHorizontalLayout({.gap = gap,
                               .hAlign = HAlign::Center,
                               .vAlign = VAlign::Center,
                               .padding = {.right = gap / 2, .left = gap / 2}});
    list->setSnapToPages(true);
    list->assetManager = assetManager();
    list->setY(top + TITLE_BAND_HEIGHT);
    list->setSize(stageWidth(), height - TITLE_BAND_HEIGHT);
    list->init();
}

} // namespace velkaro

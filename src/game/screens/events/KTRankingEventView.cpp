#include "game/screens/events/KTRankingEventView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/events/EventPieces.h"
#include "game/screens/events/KTRankingScoreItem.h"
#include "game/screens/events/KTRankingScoreListRenderer.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/ui/List.h"

namespace velkaro {

namespace {

constexpr Color VEIL_COLOR = 0x10123A;
constexpr double VEIL_ALPHA = 0.7;
constexpr double COLUMNS_TOP = EventTabs::BOTTOM + TITLE_BAND_HEIGHT;
constexpr double COLUMNS_HEIGHT = 52;
constexpr double LIST_TOP = COLUMNS_TOP + COLUMNS_HEIGHT;
constexpr double LIST_BOTTOM_MARGIN = 57;

int ownRowIndex(const std::vector<Value>& entries) {
    for (int index = 0; index < countOf(entries); ++index)
        if (const auto score = entries[index].find<ZNGERankingScoreVO>(); score && score->isCurrentUser)
            return index;
    return -1;
}

} // namespace

void KTRankingEventView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_5");
    // The stadium would glare through the gaps between the rows.
    add<Quad>(stageWidth(), stageHeight(), VEIL_COLOR)->setAlpha(VEIL_ALPHA);
    addEventTabs(*this, {.onRewards = REWARDS_EVENT});
    addTitleBand(*this, EventTabs::BOTTOM, "general_ranking_title");

    const auto columns = add<Sprite>();
    columns->setY(COLUMNS_TOP);
    columns->addChild(makeImage("subcabecero"));
    KTRankingScoreItem::addColumns(
        *columns, KTTextFormatConstants::FORMAT_ID_8_4, COLUMNS_HEIGHT,
        {textOf("rank_column_label"), textOf("player_column_label"), textOf("points_column_label")});

    const auto list = add<List>([assets = assetManager()] { return make<KTRankingScoreListRenderer>(assets); });
    list->setVerticalLayout();
    list->setY(LIST_TOP);
    list->setSize(stageWidth(), stageHeight() - LIST_TOP - LIST_BOTTOM_MARGIN);
    list->setItems(entries());
    // The list runs on under the footer, where the player's own row, often the last, would hide; and a row cut at the
    // top would lie half under the column header.
    if (const int own = ownRowIndex(list->items()); own >= 0)
        list->scrollToDisplayIndex(own, 0, true);
    onComplete();
}

std::vector<Value> KTRankingEventView::entries() const {
    std::vector<Value> all;
    if (!ranking.userIsInTarget() && !ranking.rankingTarget.empty()) {
        all.assign(ranking.rankingTarget.begin(), ranking.rankingTarget.end());
        all.emplace_back(KTRankingScoreListRenderer::SUBTITLE);
    }
    all.insert(all.end(), ranking.actualRanking.ranking.begin(), ranking.actualRanking.ranking.end());
    all.emplace_back();
    return all;
}

} // namespace velkaro

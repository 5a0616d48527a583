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

constexpr double COLUMNS_TOP = EventTabs::BOTTOM + TITLE_BAND_HEIGHT;
constexpr double COLUMNS_HEIGHT = 52;
constexpr double LIST_TOP = COLUMNS_TOP + COLUMNS_HEIGHT;
constexpr double LIST_BOTTOM_MARGIN = 57;

constexpr double MIN_END_ROOM = 100;

int ownRowIndex(const std::vector<Value>& entries) {
    for (int index = 0; index < countOf(entries); ++index)
        if (const auto score = entries[index].find<ZNGERankingScoreVO>(); score && score->isCurrentUser)
            return index;
    return -1;
}

} // namespace

void KTRankingEventView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_5");
    // The stadium would glare through the gaps between the rows: a board hides it, standing on the window's foot.
    addBackdropPart(*this, findTexture("tablero"),
                    {0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())}, 1);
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
    all.emplace_back(endRoom(all));
    return all;
}

// The player's row is often the last, and the list then stops at its end: the room after the rows grows until a row
// begins at the top of the view there, so that none lies cut under the column header.
double KTRankingEventView::endRoom(const std::vector<Value>& rows) const {
    const auto heightOf = [this](const Value& entry, int index) {
        const auto score = entry.find<ZNGERankingScoreVO>();
        const char* picture = !score                 ? "infoentratabla"
                              : score->isCurrentUser ? "CELDA3"
                              : index % 2 == 0       ? "CELDA1"
                                                     : "CELDA2";
        const Ref<Texture> texture = textureOf(assetManager().get(), picture);
        return texture ? texture->height() : 0.0;
    };
    const double end = [&] {
        double length = MIN_END_ROOM;
        for (int index = 0; index < countOf(rows); ++index)
            length += heightOf(rows[index], index);
        return length - (stageHeight() - LIST_TOP - LIST_BOTTOM_MARGIN);
    }();
    double start = 0;
    for (int index = 0; index < countOf(rows) && start < end; ++index)
        start += heightOf(rows[index], index);
    return MIN_END_ROOM + std::max(0.0, start - end);
}

} // namespace velkaro

#include "game/screens/events/KTRankingScoreListRenderer.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

constexpr double WIDTH = KTConstants::STAGE_WIDTH;
constexpr double POSITION_WIDTH = 120;
constexpr double USER_OFFSET = 40;
constexpr double USER_WIDTH = 300;
constexpr double POINTS_WIDTH = 180;
constexpr int MAX_NAME_LENGTH = 18;

constexpr double ARROW_X = 150;
constexpr double ARROW_SCALE = 0.3;
constexpr double END_ROOM = 100;

std::string shownName(const ZNGERankingScoreVO& score) {
    const std::string name = score.isCurrentUser || score.user.empty() ? savegameModel().displayName() : score.user;
    return text::length(name) > MAX_NAME_LENGTH ? text::cut(name, 0, MAX_NAME_LENGTH) + "..." : name;
}

} // namespace

void addRankingColumns(Sprite& row, const char* formatId, double height, const RankingColumns& texts) {
    addText(row, formatId, {0, 0, POSITION_WIDTH, height}, texts.position);
    addText(row, formatId, {POSITION_WIDTH + USER_OFFSET, 0, USER_WIDTH, height}, texts.user, HAlign::Left);
    addText(row, formatId, {POSITION_WIDTH + USER_WIDTH, 0, POINTS_WIDTH, height}, texts.points);
}

void KTRankingScoreListRenderer::commitData() {
    disposeChildren();
    const auto score = data().find<ZNGERankingScoreVO>();
    setSize(WIDTH, score ? showScore(*score) : data().isNone() ? END_ROOM : showMarker());
}

double KTRankingScoreListRenderer::showScore(const ZNGERankingScoreVO& score) {
    const char* picture = score.isCurrentUser ? "CELDA3" : index() % 2 == 0 ? "CELDA1" : "CELDA2";
    const double height = addImage(*this, textureOf(_assetManager.get(), picture))->height();
    addRankingColumns(*this, KTTextFormatConstants::FORMAT_ID_8, height,
                      {score.rank > 0 ? toText(score.rank) : "-", shownName(score), toText(score.points)});
    return height;
}

double KTRankingScoreListRenderer::showMarker() {
    const double height = addImage(*this, textureOf(_assetManager.get(), "infoentratabla"))->height();
    addText(*this, KTTextFormatConstants::FORMAT_ID_13_1, {0, 0, WIDTH, height}, textOf("next_reward"));
    for (const double x : {ARROW_X, WIDTH - ARROW_X})
        addCenteredImage(*this, textureOf(_assetManager.get(), "flecha"), {x, height / 2})->setScale(ARROW_SCALE);
    return height;
}

} // namespace velkaro

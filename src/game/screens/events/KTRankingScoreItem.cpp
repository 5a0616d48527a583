#include "game/screens/events/KTRankingScoreItem.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "game/gui/Pieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

constexpr int MAX_NAME_LENGTH = 18;

std::string shownName(const ZNGERankingScoreVO& score) {
    const std::string name = score.isCurrentUser || score.user.empty() ? savegameModel().displayName() : score.user;
    return text::length(name) > MAX_NAME_LENGTH ? text::cut(name, 0, MAX_NAME_LENGTH) + "..." : name;
}

} // namespace

void KTRankingScoreItem::addColumns(Sprite& row, const char* formatId, double height, const Columns& texts) {
    addText(row, formatId, {0, 0, POSITION_WIDTH, height}, texts.position);
    addText(row, formatId, {POSITION_WIDTH + USER_OFFSET, 0, USER_WIDTH, height}, texts.user, HAlign::Left);
    addText(row, formatId, {POSITION_WIDTH + USER_WIDTH, 0, POINTS_WIDTH, height}, texts.points);
}

void KTRankingScoreItem::setIndex(int index) {
    _index = index;
    redraw();
}

void KTRankingScoreItem::setScore(ZNGERankingScoreVO score) {
    _score = std::move(score);
    redraw();
}

void KTRankingScoreItem::onEnterStage() {
    Sprite::onEnterStage();
    if (!std::exchange(_isMade, true))
        redraw();
}

void KTRankingScoreItem::redraw() {
    if (!_isMade)
        return;
    disposeChildren();
    if (!_score)
        return;
    const char* picture = _score->isCurrentUser ? "CELDA3" : _index % 2 == 0 ? "CELDA1" : "CELDA2";
    const double height = addImage(*this, textureOf(_assetManager.get(), picture))->height();
    addColumns(*this, KTTextFormatConstants::FORMAT_ID_8, height,
               {_score->rank > 0 ? toText(_score->rank) : "-", shownName(*_score), toText(_score->points)});
}

} // namespace velkaro

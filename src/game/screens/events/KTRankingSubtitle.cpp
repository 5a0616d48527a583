#include "game/screens/events/KTRankingSubtitle.h"

#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/assets/AssetManager.h"

namespace velkaro {

namespace {

constexpr double WIDTH = KTConstants::STAGE_WIDTH;
constexpr double ARROW_X = 150;
constexpr double ARROW_SCALE = 0.3;

} // namespace

void KTRankingSubtitle::onEnterStage() {
    Sprite::onEnterStage();
    if (std::exchange(_isMade, true))
        return;
    const double height = addImage(*this, textureOf(_assetManager.get(), "infoentratabla"))->height();
    addText(*this, KTTextFormatConstants::FORMAT_ID_13_1, {0, 0, WIDTH, height}, textOf("next_reward"));
    for (const double x : {ARROW_X, WIDTH - ARROW_X})
        addCenteredImage(*this, textureOf(_assetManager.get(), "flecha"), {x, height / 2})->setScale(ARROW_SCALE);
}

} // namespace velkaro

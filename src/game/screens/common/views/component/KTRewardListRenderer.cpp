/*
 * Turns an event band or a plain prize into the label and prize that the base tile draws, and
 * marks the tile by the player's progress. `getValues` and `applyStyles` each look up the data's
 * type for themselves. Only a points band is ever marked; the other two kinds of data leave
 * `applyStyles` without effect.
 */
#include "game/screens/common/views/component/KTRewardListRenderer.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/templates/ZNGEEventRewardsTemplates.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

/// A band shows its first element only, and one without any shows no coins.
template <class Elem> Prize firstPrizeOf(const ZNGEEventRewardsBand<Elem>& band) {
    const std::optional<Elem> first = band.getFirstElem();
    if (!first)
        return {Prize::Kind::Coins, ZNGEGlobalData::BASIC_COIN_KEY, 0};
    return {Prize::kindOf(first->getType()), first->getValue(), toInt(first->getAmount())};
}

bool isEarned(const ZNGEEventPointsRewardsTemplate& band) {
    const Ref<ZNGEEventProgressVO> progress = currentSavegame().getEventProgressById(band.eventId);
    if (!progress)
        return false;
    // Granted rewards are keyed by the band's end points as text. A key that is absent and one
    // with a falsy value both count as not earned.
    const auto granted = progress->rewards.find(toText(band.endPoints));
    return granted != progress->rewards.end() && json::isTruthy(*granted->second);
}

} // namespace

void KTRewardListRenderer::getValues() {
    if (const auto points = data().find<ZNGEEventPointsRewardsTemplate>()) {
        _label = toText(points->endPoints) + " pts.";
        _prize = firstPrizeOf(*points);
    } else if (const auto places = data().find<ZNGEEventPositionsRewardsTemplate>()) {
        _label = textOf("for") + toText(places->initPosition) + textOf("to") + toText(places->endPosition);
        _prize = firstPrizeOf(*places);
    } else {
        // A plain prize brings no text of its own, so an earlier label must not linger.
        _label.clear();
        _prize = data().as<Prize>();
    }
}

void KTRewardListRenderer::applyStyles() {
    const auto points = data().find<ZNGEEventPointsRewardsTemplate>();
    if (!points)
        return;
    if (isEarned(*points))
        setCheck();
    else
        disableFilter();
}

} // namespace velkaro

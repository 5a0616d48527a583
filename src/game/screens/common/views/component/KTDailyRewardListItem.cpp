/*
 * Shows one calendar day as a reward tile and plays the granting of the latest one. `construct`
 * takes a snapshot of the savegame, `getValues` turns the day into a label and a prize, and
 * `applyStyles` ticks or locks it. After layout, `postLayout` starts the pulse if the day's reward
 * is pending. The end of the timeline reveals a surprise and sends the event.
 */
#include "game/screens/common/views/component/KTDailyRewardListItem.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/templates/ZNGERewardTemplate.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "library/localization/Locale.h"
#include "platform/display/Image.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>

namespace velkaro {

namespace {

/// Each beat begins before the one before it has ended, and takes over from it.
constexpr int BEATS = 8;
constexpr double BEAT_INTERVAL = 0.3;
constexpr double BEAT_SECONDS = 0.4;
constexpr double BEAT_SCALE = 1.2;

constexpr double BURST_TIME = 2.15;
constexpr double BURST_SECONDS = 0.2;
constexpr double BURST_SCALE = 1.5;
constexpr double CHECK_START_SCALE = 1.2;
constexpr double CHECK_SCALE = 1.1;
constexpr double END_TIME = 2.4;

} // namespace

int KTDailyRewardListItem::lastRewardedDay() {
    const auto& progress = currentSavegame().getDailyRewardProgress();
    return progress ? progress->lastReward : 0;
}

void KTDailyRewardListItem::construct() {
    KTRewardListItem::construct();
    _dailyRewardProgress = currentSavegame().getDailyRewardProgress();
    _lastRewardDay = lastRewardedDay();
    _dailyRewards = currentSavegame().getRewardsByType(ZNGERewardsVO::DAILY_TYPE);
}

void KTDailyRewardListItem::getValues() {
    _day = data().as<Day>();
    _label = Locale::getInstance().getText("reward_day", _day->times);
    // A day without items is a surprise, shown as one random prize.
    _prize = _day->items.empty() ? Prize{Prize::Kind::Random, "", 1} : Prize::of(_day->items.front());

    // Only a surprise from before the last rewarded day is looked up in the progress. If that day
    // is 5, day 3 shows what was granted, while day 5 stays a surprise until its pulse ends.
    if (_day->times >= _lastRewardDay || _prize.kind != Prize::Kind::Random || !_dailyRewardProgress)
        return;
    if (const auto granted = _dailyRewardProgress->getRewardByDay(_day->times); granted && granted->hasRewards())
        _prize = Prize::of(granted->rewardItems().front());
}

void KTDailyRewardListItem::applyStyles() {
    // With 5 as the last rewarded day, days 1 to 5 are ticked and day 6 is locked.
    if (_day->times <= lastRewardedDay())
        setCheck();
    else
        disableFilter();
}

void KTDailyRewardListItem::postLayout() {
    // Layout can run again during the animation, and `_isPulsing` then keeps a second timeline
    // from starting.
    if (_animate && !_isPulsing && _day && _day->times == _lastRewardDay && !_dailyRewards.empty())
        pulse();
}

void KTDailyRewardListItem::pulse() {
    _isPulsing = true;
    // The tick is already visible through `applyStyles`, so it is made transparent here and fades
    // in with the burst.
    _checkImage->setAlpha(0);
    _checkImage->setScale(CHECK_START_SCALE);

    TweenTimeline& timeline = tweenTimeline(this);
    // Even beats grow the tile to 1.2 and odd ones bring it back to 1. They start at 0, 0.3, 0.6
    // and so on up to 2.1, just before the burst.
    for (int beat = 0; beat < BEATS; ++beat)
        timeline.at(beat * BEAT_INTERVAL, _element, BEAT_SECONDS).scale(beat % 2 ? 1 : BEAT_SCALE).ease(easing::LINEAR);
    timeline.at(BURST_TIME, _element, BURST_SECONDS).scale(BURST_SCALE).alpha(0).ease(easing::LINEAR);
    timeline.at(BURST_TIME, _checkImage, BURST_SECONDS).scale(CHECK_SCALE).alpha(1).ease(easing::LINEAR);
    // A step without duration puts back the scale and opacity that the burst took away, or the
    // prize would stay invisible.
    timeline.at(END_TIME, _element, 0).scale(1).alpha(1).onComplete([this] { onCompleteAnimation(); });
}

void KTDailyRewardListItem::onCompleteAnimation() {
    _isPulsing = false;
    if (_prize.kind == Prize::Kind::Random) {
        revealSurprise();
        // Cleared before the redraw, whose layout would otherwise meet the same conditions and
        // start the pulse again.
        _animate = false;
        invalidate();
    }
    dispatchEventWith(KTRewardsList::REWARDS_EVENT, true);
}

void KTDailyRewardListItem::revealSurprise() {
    const auto pending = std::ranges::find_if(_dailyRewards, [this](const Ref<ZNGERewardsVO>& reward) {
        // A reward day of 0 belongs to no day and so never matches.
        return reward->info.rewardDay != 0 && reward->info.rewardDay == _day->times;
    });
    if (pending == _dailyRewards.end() || !(*pending)->hasRewards())
        return;
    const ZNGERewardItemVO element = (*pending)->rewardItems().front();
    // The day now has an item, so the redraw's `getValues` finds this prize in place of the
    // surprise.
    _day->items = {{{}, element.numElems, element.type, element.key}};
}

} // namespace velkaro

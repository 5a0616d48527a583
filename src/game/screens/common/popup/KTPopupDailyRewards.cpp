/*
 * Shows a strip of daily rewards under a cup, starting one day before the last rewarded one.
 * `rewards` picks the days, and `addRewardsList` makes the list and loads the pictures for it. The
 * list is started only when that load is done, and its event function then scrolls to the next
 * day.
 */
#include "game/screens/common/popup/KTPopupDailyRewards.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/component/KTDailyRewardListItem.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "game/screens/common/views/component/RewardPictures.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double WIDTH = 580;
constexpr Rectangle SUBTITLE_BOX{30, 124, WIDTH - 60, 50};
constexpr Point CUP_CENTER{WIDTH / 2, 250};
/// Three whole tiles; the rest of the week scrolls in.
constexpr double LIST_WIDTH = 3 * KTRewardListItem::WIDTH;
constexpr double LIST_Y = 322;

constexpr int DAYS_SHOWN = 8;
/// After yesterday and today.
constexpr int NEXT_DAY_INDEX = 2;
constexpr double SCROLL_SECONDS = 1;

/// What the days from `firstDay` on have really given: a surprise shows that once it is revealed.
std::vector<Prize> grantedPrizes(int firstDay) {
    // Rewards still held in the savegame come first, then those in the progress history, if there
    // is any progress.
    RewardList granted = currentSavegame().getRewardsByType(ZNGERewardsVO::DAILY_TYPE);
    if (const auto& progress = currentSavegame().getDailyRewardProgress())
        granted.insert(granted.end(), progress->history.begin(), progress->history.end());

    std::vector<Prize> prizes;
    for (const Ref<ZNGERewardsVO>& reward : granted)
        if (reward->info.rewardDay >= firstDay && reward->hasRewards())
            prizes.push_back(Prize::of(reward->rewardItems().front()));
    return prizes;
}

} // namespace

void KTPopupDailyRewards::construct() {
    KTPopupInfo::construct();
    // Made before any content, as `addRewardsList` loads through it and `onDispose` counts on it.
    _pictures = make<RewardPictures>();
    statsManager().registerScreenEvent("DAILY_REWARD");
}

void KTPopupDailyRewards::onDispose() {
    _pictures->dispose();
    KTPopupInfo::onDispose();
}

std::vector<ZNGERewardTemplate> KTPopupDailyRewards::rewards() const {
    // After day 5 this asks for days 4 to 4 + 8 - 1 = 11. With day 1 or nothing rewarded yet, the
    // lower limit of 1 gives days 1 to 8.
    const int firstDay = std::max(1, KTDailyRewardListItem::lastRewardedDay() - 1);
    return templatesModel().getDailyRewards(firstDay, firstDay + DAYS_SHOWN - 1);
}

void KTPopupDailyRewards::initializeContent() {
    setPopUpWidth(WIDTH);
    KTPopupInfo::initializeContent();
    setTitle(textOf("daily_reward"));
    addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_13_2, SUBTITLE_BOX, textOf("daily_reward_info"));
    for (const char* layer : {"fondocopa", "sombracopa", "copa"})
        addCenteredImage(*_contentContainer, guiTexture(layer), CUP_CENTER);
    addRewardsList();
}

void KTPopupDailyRewards::addRewardsList() {
    std::vector<Value> days;
    // Pictures are needed for what was really granted as well as for what the templates announce,
    // so both go into one load.
    std::vector<Prize> prizes = grantedPrizes(rewards().front().times);
    for (const ZNGERewardTemplate& day : rewards()) {
        // The list gets its own copy, for the vector being looped over is gone after the loop.
        days.emplace_back(std::make_shared<ZNGERewardTemplate>(day));
        if (!day.items.empty())
            prizes.push_back(Prize::of(day.items.front()));
    }

    _list = make<KTRewardsList>(std::move(days), KTRewardsList::tilesOf<KTDailyRewardListItem>());
    _list->setSize(LIST_WIDTH, KTRewardListItem::HEIGHT);
    _list->eventFunction = guard(&KTPopupDailyRewards::showNextDay);
    addCentered(_list, LIST_Y);

    _pictures->load(prizes, guard([this] {
                        // The manager has to be in place before `init`, since tiles keep the one
                        // they were made with.
                        _list->assetManager = _pictures;
                        _list->init();
                    }));
}

void KTPopupDailyRewards::showNextDay() {
    // After day 5 the strip starts at day 4, so index 2 is day 6. Up to day 1 the strip starts at
    // day 1 itself, and there is no day before to scroll past.
    if (KTDailyRewardListItem::lastRewardedDay() > 1)
        _list->scrollToDisplayIndex(NEXT_DAY_INDEX, SCROLL_SECONDS);
}

} // namespace velkaro

/*
 * Drives the popups that depend on the player's own data: event results, the daily calendar and
 * the settings. The fixture first puts its achievements manager, a model loader and a game
 * services manager into the shared ZNGEModelContainer, where the popups can look them up. A test
 * then fills a reward or the current savegame, shows the popup through TestPopups, taps it and
 * lets time run. Results are read from the screen, from ZNGELocalSettings, from the noted
 * achievements or from the events that the app has heard.
 */
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "game/screens/common/popup/KTPopupDailyRewards.h"
#include "game/screens/common/popup/KTPopupEventResults.h"
#include "game/screens/common/popup/KTPopupSettings.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "support/TestPlayer.h"
#include "support/TestPopups.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

using Texts = std::vector<std::string>;

// Notes the keys in the order they arrive, so a test can compare the sequence as well as the set.
class NotedAchievements : public ZNGEAchievementsManager {
public:
    void unlockAchievement(const std::string& key) override { unlocked.push_back(key); }

    Texts unlocked;
};

class PlayerPopups : public testing::Test {
protected:
    // Members are built before this body runs, so the container receives the very object whose
    // list the tests read.
    PlayerPopups() {
        auto& models = ZNGEModelContainer::instance();
        models.setModel(ZNGEModelContainerKeys::ACHIEVEMENTS_MANAGER, achievements);
        models.setModel(ZNGEModelContainerKeys::MODEL_LOADER, make<ZNGEModelLoader>());
        models.setModel(ZNGEModelContainerKeys::GAME_SERVICES_MANAGER,
                        make<ZNGEGameServicesManager>(false, "", nullptr));
    }

    // Both the event data and the prizes go into the reward before the popup receives it, and the
    // popup is shown last. A null Json stands for a part that the event lacks.
    Ref<KTPopupEventResults> showResults(const Json& eventInfo, const Json& eventRank,
                                         const std::vector<ZNGERewardItemVO>& elements = {}) {
        const auto reward = make<ZNGERewardsVO>();
        reward->info.eventInfo = eventInfo;
        reward->info.eventRank = eventRank;
        for (const ZNGERewardItemVO& element : elements)
            reward->addReward(element);
        const auto popup = make<KTPopupEventResults>();
        popup->setRewardEvent(reward);
        return app.show(popup);
    }

    // The order of these members matters: player is built from app, so app must come first, and it
    // is also destroyed after player.
    TestPopups app;
    TestPlayer player{app};
    Ref<NotedAchievements> achievements = make<NotedAchievements>();
};

TEST_F(PlayerPopups, TheFinalPositionUnlocksItsAchievements) {
    // The limits are inclusive: 1 earns three keys, 10 earns two and 100 earns one, even when it
    // arrives as text. 101 is past the last limit, while 0 and null count as no position.
    const std::pair<Json, Texts> cases[] = {
        {1, {"finish_event_100", "finish_event_10", "win_event_"}},
        {10, {"finish_event_100", "finish_event_10"}},
        {"100", {"finish_event_100"}},
        {101, {}},
        {0, {}},
        {nullptr, {}},
    };
    for (const auto& [rank, expected] : cases) {
        showResults(nullptr, {{"rank", rank}})->dispose();
        // The exchange empties the list for the next rank, so keys from one case can't leak into
        // another.
        EXPECT_EQ(std::exchange(achievements->unlocked, {}), expected) << rank;
    }
}

TEST_F(PlayerPopups, TheEventIsNamedInThePlayersLanguageElseInSpanish) {
    Json names = {{"es", {{"name", "Copa"}}}};
    showResults(names, nullptr);
    EXPECT_TRUE(app.field("Copa"));
    // The Spanish name is still in the object, so finding "Cup" shows that the player's language
    // goes before the fallback.
    names["en"]["name"] = "Cup";
    showResults(names, nullptr);
    EXPECT_TRUE(app.field("Cup"));
}

TEST_F(PlayerPopups, EveryEventPrizeGetsItsPictureUnlessItsKeyLeadsElsewhere) {
    // Three prizes give two textures: the key containing "../" is never requested, yet its prize
    // keeps a tile in the list.
    showResults(nullptr, nullptr,
                {{"", "heroes", "H1", 1}, {"", "heroes", "kumo", 1}, {"", "items", "energy_drink/../x", 1}});
    const Ref<AssetManager> pictures = app.find<KTRewardsList>()->assetManager;
    EXPECT_EQ(pictures->getTextures("").size(), 2u);
    EXPECT_FALSE(app.log().contains("../x"));
    EXPECT_EQ(app.findAll<KTRewardListItem>().size(), 3u);

    app.tap(app.button("accept"));
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());
}

TEST_F(PlayerPopups, TheCalendarStartsYesterdayAndMovesOnToTomorrow) {
    const auto pending = make<ZNGERewardsVO>();
    pending->type = ZNGERewardsVO::DAILY_TYPE;
    currentSavegame().rewards = {pending};
    currentSavegame().dailyRewardProgress = make<ZNGEDailyRewardProgressVO>();
    // With 5 as the last reward, the calendar runs from day 4 to day 11, which makes eight tiles.
    currentSavegame().dailyRewardProgress->lastReward = 5;

    app.show(make<KTPopupDailyRewards>());
    EXPECT_TRUE(app.field("Day 4") && app.field("Day 11"));
    EXPECT_EQ(app.findAll<KTRewardListItem>().size(), 8u);
    app.advance(4);
    // By now the list has moved on from today, day 5, and day 6 sits at its centre to within one
    // unit.
    EXPECT_NEAR(app.centerOf(app.field("Day 6")).x, app.centerOf(app.find<KTRewardsList>()).x, 1);
}

TEST_F(PlayerPopups, SettingsStoreTheSwitchesAndOnlyAskForTheRest) {
    // The two switches write straight to the local settings, whereas login and renaming only go
    // out as events for a listener to carry out.
    app.listen(app.show(make<KTPopupSettings>()),
               {KTPopupSettings::LOGIN_REQUEST_EVENT, KTPopupSettings::CHANGE_NAME_EVENT});
    app.tap(app.findNamed("music"));
    app.tap(app.findNamed("notifications"));
    const ZNGELocalSettings& settings = ZNGELocalSettings::instance();
    // Sound was not tapped, so its staying on shows that the switches don't affect one another.
    EXPECT_TRUE(!settings.musicEnabled() && settings.soundEnabled() && !settings.notificationsEnabled());

    app.tap(app.findNamed("fb"));
    app.tap(app.button("change_name"));
    EXPECT_EQ(app.heard, (Texts{"loginRequestEvent:facebook", "changeNameEvent"}));
}

TEST_F(PlayerPopups, TheAchievementsRowComesAndGoesWithTheSignIn) {
    app.show(make<KTPopupSettings>());
    EXPECT_FALSE(app.findNamed("achievements"));

    app.tap(app.findNamed("ggsBtnOff"));
    app.advance(2);
    // Being found is not enough here: the row must also take a touch once it has arrived.
    EXPECT_TRUE(app.canTouch(app.findNamed("achievements")));

    app.tap(app.findNamed("ggsBtn"));
    app.advance(2);
    EXPECT_FALSE(app.findNamed("achievements"));
    EXPECT_FALSE(ZNGELocalSettings::instance().googlePlayEnabled());
}

} // namespace
} // namespace velkaro

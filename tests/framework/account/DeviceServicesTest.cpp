/*
 * Checks the features that lean on services of the device or keep their own records: local
 * settings, notifications, achievements, the rating prompt and the ranking cache. Desktop or
 * recording services stand in for those of a phone, and a test moves the clock itself with
 * advance(), leap() and settle() to let notices and delays come through. The achievement tests
 * share a fixture whose signIn() has to run before achievements are counted, and again after a
 * restart. Several tests look at the result twice, in the running game and in what is left after a
 * restart.
 */
#include "framework/zngameengine/managers/ApplicationRateManager.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/services/ZNGERankingCache.h"
#include "library/localization/Locale.h"
#include "platform/services/desktop/DesktopNotifications.h"
#include "platform/services/desktop/LocalGameServices.h"
#include "platform/services/desktop/SystemDialog.h"
#include "platform/storage/Records.h"
#include "platform/text/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "support/TestGameData.h"
#include "support/TestPlayer.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double DAY_SECONDS = 24 * 3600;

// Matches the whole text, not a part of it. The result tests as false when no field shows the
// text.
Ref<TextField> findText(TestStage& app, const std::string& text) {
    return app.find<TextField>([&](TextField& field) { return field.text() == text; });
}

TEST(LocalSettingsTest, OnlyAnEmptyRecordGetsTheDefaultsAndEveryChangeIsKept) {
    TestRuntime app;
    // Holds the function and not the object, so a call after a restart reaches the new settings.
    const auto settings = ZNGELocalSettings::instance;
    EXPECT_TRUE(settings().soundEnabled() && settings().musicEnabled() && settings().notificationsEnabled() &&
                settings().googlePlayEnabled());
    settings().toggleSoundEnabled();
    settings().setEventStartNotificationSent("r1");
    // A second settings object is refused while one exists.
    EXPECT_THROW(make<ZNGELocalSettings>(), std::logic_error);

    app.restart();
    EXPECT_FALSE(settings().soundEnabled());
    EXPECT_TRUE(settings().getEventStartNotificationSent("r1"));
    EXPECT_FALSE(settings().getEventEndNotificationSent("r1") || settings().getEventStartNotificationSent("r2"));

    // This record holds one entry and says nothing of music. Since it is not empty, no defaults
    // are filled in, and music reads as off although it is on in a fresh record.
    runtime().records().write("local_settings", {{"notificationsToken", "t"}});
    app.restart();
    EXPECT_EQ(settings().notificationsToken(), "t");
    EXPECT_FALSE(settings().musicEnabled());
}

TEST(NotificationsTest, ReportsReachTheLatestHandlersOfTheirId) {
    TestRuntime app;
    const auto device = installDeviceService<NotificationService>(make<DesktopNotifications>());
    const auto manager = make<ZNGENotificationManager>();
    std::vector<std::string> heard;
    const auto note = [&](const std::string& prefix) {
        return [&heard, prefix](const std::string& data) { heard.push_back(prefix + data); };
    };
    runtime().application().addEventListener(ApplicationEvent::ACTIVATE, manager, [&] {
        // Coming back to the game cancels what is still queued, which is why notification 8 is not
        // heard at the end.
        heard.emplace_back("active");
        manager->cancelAllNotifications();
    });

    manager->queueNotification(7, 10, "Old", note("old "), note("old "));
    // The same id replaces the entry above, so nothing with the prefix "old " is heard. Of the
    // five calls, two entries remain: 9 is refused for its time, and 10 is dropped while the
    // manager is disabled, which leaves 7 and 8 in place.
    manager->queueNotification(7, 60, "Rested", note("shown "), note("tapped "), "Come back", "TEAM");
    manager->queueNotification(8, 600, "Later", note("later "));
    manager->queueNotification(9, NOT_A_NUMBER, "Refused");
    manager->setEnabled(false);
    manager->queueNotification(10, 1, "Dropped");
    EXPECT_EQ(device->pending().size(), 2U);
    EXPECT_EQ(make<DesktopNotifications>()->pending().at(0).body, "Come back") << "the schedule is stored";

    runtime().deactivate();
    // At 59 seconds number 7, due at 60, has not been shown and cannot be tapped. Two seconds
    // later it can, and the tap also activates the game.
    app.leap(59);
    EXPECT_FALSE(device->tap(7));
    app.advance(2);
    EXPECT_TRUE(device->tap(7));
    app.leap(600);
    app.settle();
    EXPECT_THAT(heard, ElementsAre("shown TEAM", "tapped TEAM", "active"));
}

/// Notes what it is asked, and has the records that a test gives it.
class RecordingGameServices : public LocalGameServices {
public:
    // Reads a public field, so a test can change the provider in the middle of a session.
    bool supports(Provider wanted) const override { return wanted == provider; }
    void loadAchievements(bool) override { notifyLater(ACHIEVEMENTS_LOADED, records); }
    void unlock(const std::string& id) override { requests.push_back("unlock " + id); }
    void setSteps(const std::string& id, int steps) override { requests.push_back(id + " " + toText(steps)); }

    Provider provider = Provider::PlayGames;
    std::vector<AchievementRecord> records;
    std::vector<std::string> requests;
};

class AchievementsTest : public testing::Test {
protected:
    void signIn() {
        auto& registry = ZNGEModelContainer::instance();
        // The lambda looks the manager up when it runs, as the manager does not exist yet at this
        // point. The records are asked for only after the sign-in has succeeded.
        const auto onInitialized = [] {
            gameServicesManager().signIn([] { gameServicesManager().loadAchievements(); });
        };
        registry.setModel(ZNGEModelContainerKeys::GAME_SERVICES_MANAGER,
                          make<ZNGEGameServicesManager>(false, "", onInitialized));
        registry.setModel(ZNGEModelContainerKeys::ACHIEVEMENTS_MANAGER, make<ZNGEAchievementsManager>());
        app.advance(1.1);
    }

    // Loads the records again before reading them, so the answer is what the service holds now.
    // The ids keep the order of the service's list.
    std::vector<std::string> unlocked() {
        gameServicesManager().loadAchievements();
        app.settle();
        std::vector<std::string> ids;
        for (const AchievementRecord& record : gameServicesManager().achievements())
            if (record.isUnlocked())
                ids.push_back(record.id);
        return ids;
    }

    TestStage app;
    TestPlayer player{app};
};

TEST_F(AchievementsTest, AreEarnedKeptAndListed) {
    signIn();
    // Six wins pass the step at 5 and count towards the one at 25, hence "win_match_5" among the
    // unlocked ids and "6/25" in the list.
    for (int match = 0; match < 6; ++match)
        achievementsManager().increaseAchievementWithPrefix(ZNGEAchievementsManager::WIN_MATCH_PREFIX);
    achievementsManager().unlockAchievement(ZNGEAchievementsManager::WIN_EVENT_ID);
    achievementsManager().unlockAchievement("unknown");

    player.restart();
    signIn();
    EXPECT_THAT(unlocked(), ElementsAre("win_event_", "win_match_5"));
    EXPECT_EQ(currentClientData().achievements.getValuForKey("win_match_"), 6);

    bool isClosed = false;
    app.stage();
    gameServicesManager().displayAchievementsUI([&] { isClosed = true; });
    app.advance(0.1);
    app.saveScreenshot("achievements.png");
    EXPECT_TRUE(findText(app, "Warming Up") && findText(app, "6/25"));
    const double firstRowY = app.centerOf(findText(app, "Number One")).y;
    // The finger moves up by 400, and the row has to follow by more than 300, which leaves room
    // for the part of a drag that does not scroll.
    app.drag({320, 800}, {320, 400});
    EXPECT_LT(app.centerOf(findText(app, "Number One")).y, firstRowY - 300);
    app.tap(findText(app, "OK"));
    app.settle();
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(app.find<SystemDialog>());
}

TEST_F(AchievementsTest, ASignInBeforeTheConfigurationHasArrivedStillGetsTheRecords) {
    // Takes the definitions away for the sign-in and keeps them for later. A win is counted even
    // without them, and once they are back the records turn up within a second, with no new
    // sign-in.
    const auto definitions = std::exchange(globalModel().achievements, {});
    signIn();
    achievementsManager().increaseAchievementWithPrefix("win_match_");
    EXPECT_EQ(currentClientData().achievements.getValuForKey("win_match_"), 1);
    globalModel().achievements = definitions;
    app.advance(1);
    EXPECT_TRUE(gameServicesManager().getAchievement("sell_hero"));
}

TEST_F(AchievementsTest, EachProviderGetsStepsInItsOwnTerms) {
    using Record = AchievementRecord;
    const auto ladder = make<ZNGEAchievementIncremental>("goal_");
    // The first id of a step is the one used with GameCenter, the second the one used with
    // PlayGames. The step at 0 covers a goal by which nothing can be divided.
    ladder->children = {
        {0, "z_0", "z_0", "", ""}, {2, "i_2", "a_2", "", ""}, {3, "i_3", "a_3", "", ""}, {10, "i_10", "a_10", "", ""}};
    globalModel().achievements["goal_"] = ladder;
    const auto stepped = [](const char* id, int steps, int total, Record::State state = Record::State::Revealed) {
        return Record{id, Record::Type::Stepped, state, steps, total};
    };
    const auto service = installDeviceService<GameServices>(make<RecordingGameServices>());
    service->records = {stepped("z_0", 0, 0),   stepped("a_2", 2, 2, Record::State::Unlocked),
                        stepped("a_3", 0, 0),   stepped("a_10", 50, 100),
                        stepped("i_3", 0, 100), stepped("i_10", 0, 100)};
    signIn();
    currentClientData().achievements.setValueForKey("goal_", 1);

    achievementsManager().increaseAchievementWithPrefix("goal_");
    // The count goes from 1 to 2, and a_3 is sent that 2. For a_10 the service is ahead: 50 of 100
    // equals 5 of 10 steps, and one more makes 6. The unlocked a_2 gets no request. Emptying the
    // list here keeps these requests out of the next comparison.
    EXPECT_THAT(std::exchange(service->requests, {}), ElementsAre("a_3 2", "a_10 6"));
    service->provider = GameServices::Provider::GameCenter;
    achievementsManager().increaseAchievementWithPrefix("goal_");
    // GameCenter takes percentages. The count is now 3, so i_3 is complete and gets both an unlock
    // and 100, while i_10 gets 3 of 10, or 30.
    EXPECT_THAT(std::exchange(service->requests, {}), ElementsAre("unlock i_3", "i_3 100", "i_10 30"));

    gameServicesManager().signOut();
    achievementsManager().increaseAchievementWithPrefix("goal_");
    EXPECT_THAT(service->requests, IsEmpty());
    // Signed out, the third step still counts on the device: 1 + 3 = 4.
    EXPECT_EQ(currentClientData().achievements.getValuForKey("goal_"), 4);
}

TEST_F(AchievementsTest, TheCampaignIsCheckedActByAct) {
    signIn();
    const auto acts = templatesModel().getCampaignById("main")->acts;
    // One chapter more than the first act has, so the second act is begun but must not count as
    // finished.
    player.winChapters(countOf(acts[0]->chapters) + 1);
    achievementsManager().checkCampaignAchievements("main");
    EXPECT_THAT(unlocked(), ElementsAre("finish_act_1"));

    player.editSavegame([&](Json& document) {
        for (const auto& act : acts)
            for (const auto& chapter : act->chapters)
                document["campaign"]["main"][act->id][chapter->id]["numCompleted"] = chapter->numRewards();
    });
    achievementsManager().checkCampaignAchievements("main");
    // With all chapters at their highest count there are two achievements for an act and one more
    // on top.
    EXPECT_EQ(unlocked().size(), 2 * acts.size() + 1);
}

TEST(RatePromptTest, AsksOnceEveryThresholdIsReachedAndRespectsTheAnswer) {
    TestStage app;
    app.stage();
    loadShippedGameData();
    Locale::getInstance().setApplicationSupportedLanguages({"en"});
    // Each text equals its key, so the buttons can be found by key.
    for (const char* key : {"rate_title", "rate_message", "rate_label", "remind_label", "no_label"})
        Locale::getInstance().addText("en", key, TextArgument(std::string(key)));
    globalModel().rateAppConfig = Json{{"launchesUntilPrompt", 2},
                                       {"significantEventsUntilPrompt", 2},
                                       {"daysUntilPrompt", 1},
                                       {"daysBeforeReminding", 7}};
    const auto answer = [&](const char* key) { app.tap(findText(app, key)); };
    auto manager = make<ApplicationRateManager>();
    // Counts one event as well as looking for the dialog, so calling it changes the state under
    // test. It reads manager through a reference and follows the replacement below.
    const auto asks = [&] {
        manager->promptOrCountEvent();
        app.advance(0.1);
        return static_cast<bool>(app.find<SystemDialog>());
    };

    // Three events are enough, but no day has passed. A day later the single launch is what holds
    // the prompt back, and the second manager counts as the second launch.
    EXPECT_FALSE(asks() || asks() || asks());
    app.leap(DAY_SECONDS);
    EXPECT_FALSE(asks()) << "one launch is too few";
    manager = make<ApplicationRateManager>();
    ASSERT_TRUE(asks());
    app.saveScreenshot("rate.png");
    answer("remind_label");
    // Six days are short of the seven set for a reminder; the next day completes them. A refusal
    // lasts, even after 30 more days.
    app.leap(6 * DAY_SECONDS);
    EXPECT_FALSE(asks());
    app.leap(DAY_SECONDS);
    ASSERT_TRUE(asks());
    answer("no_label");
    app.leap(30 * DAY_SECONDS);
    EXPECT_FALSE(asks());
}

TEST(RankingCacheTest, OneCallServesFivePages) {
    TestRuntime app;
    TestPlayer player{app};
    const std::string key = templatesModel().getRankings().front()->id;
    const auto cache = make<_ZNGERankingService>();
    // Returns how many requests one page cost. Forgetting the earlier ones makes the count that of
    // this call. Page 5 has to begin at position 5 * 10 - 9 = 41.
    const auto callsFor = [&](int page, bool forceRemote = false) {
        player.backend().forgetRequests();
        std::vector<ZNGERankingItemVO> rows;
        cache->getRanking(
            key, page, [&](const std::vector<ZNGERankingItemVO>& found) { rows = found; }, {}, forceRemote);
        app.settle();
        EXPECT_EQ(countOf(rows), 10);
        EXPECT_EQ(toInt(rows.at(0).position), page * 10 - 9);
        return player.backend().count("leaderboards/ranking");
    };

    EXPECT_EQ(callsFor(1), 1);
    // The call for page 1 brought 50 rows, enough for pages 1 to 5. Page 6 starts at 51 and needs
    // a call of its own.
    EXPECT_EQ(callsFor(5), 0);
    EXPECT_EQ(callsFor(6), 1);
    EXPECT_EQ(callsFor(2, true), 1);
    cache->clearCache();
    EXPECT_EQ(callsFor(2), 1);
    EXPECT_THROW(_ZNGERankingService::setElementsPerPage(51), std::invalid_argument);
}

} // namespace

} // namespace velkaro

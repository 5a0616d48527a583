/*
 * Puts the game into a chosen state, has the game manager schedule its local notifications, and
 * reads back what the desktop notification service holds as pending. The fixture turns that list
 * into a map by id, and tests compare delays in seconds, texts and data strings. Time moves
 * through the test GUI, so a notification can fall due, be tapped or be spent within a test. State
 * lives in global models, and a test changes those before it calls schedule() again.
 */
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"
#include "platform/core/Date.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/desktop/DesktopNotifications.h"
#include "support/TestGui.h"
#include "support/TestPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

struct RecordingScreens : ZNGEScreenManager {
    void showScreen(const std::string& screenTag, bool, ValueMap, bool, bool) override { shown.push_back(screenTag); }

    IdList shown;
};

// The tag has to equal the name under which the test adds and shows the screen.
struct MatchScreen : ZNGEScreenController {
    MatchScreen() {
        tag = "GAME";
        hasHeader = hasFooter = hasBackBtn = false;
    }
};

class NotificationScheduleTest : public testing::Test {
protected:
    /// What one trip to the background schedules, by id.
    std::map<int, LocalNotification> schedule() {
        // Both calls run each time, so a test can change state and compare a fresh schedule; ids
        // that no longer apply are expected to be gone.
        gameManager().unsetLoadNotifications();
        gameManager().setLocalNotifications();
        std::map<int, LocalNotification> byId;
        // Two pending notifications with one id would collapse here, the later one winning.
        for (const LocalNotification& notification : device->pending())
            byId[notification.id] = notification;
        return byId;
    }

    // Finds an event's notifications by their data, which holds the event's ranking, and schedules
    // anew on each call.
    std::vector<double> delaysOf(const ZNGEEventTemplate& event) {
        std::vector<double> delays;
        for (const auto& [id, notification] : schedule())
            if (notification.data == event.ranking)
                delays.push_back(notification.delay);
        // The map runs in order of id, not of delay, so the delays are sorted before the
        // comparison.
        std::ranges::sort(delays);
        return delays;
    }

    TestGui app;
    Ref<DesktopNotifications> device = installDeviceService<NotificationService>(make<DesktopNotifications>());
    TestPlayer player{app};
};

TEST_F(NotificationScheduleTest, RemindsOfTheDailyRewardAndAsksToComeBack) {
    auto scheduled = schedule();
    // The map is ordered, so a first id of 4 also proves that 1, 2 and 3 are absent for a fresh
    // player.
    EXPECT_EQ(scheduled.begin()->first, 4);
    // Ids 5 to 11 stand one day apart: id 5 after one day, id 11 after seven.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(scheduled.at(4 + day).delay, day * DAY);
    // The tolerance makes a window of one hour: id 12 falls 51 to 52 hours ahead, id 4 173 to 174.
    EXPECT_NEAR(scheduled.at(12).delay, 2 * DAY + 3.5 * HOUR, HOUR / 2);
    EXPECT_NEAR(scheduled.at(4).delay, 7 * DAY + 5.5 * HOUR, HOUR / 2);
    for (const auto& [id, notification] : scheduled) {
        EXPECT_NE(notification.title, Locale::MISSING_TEXT) << id;
        EXPECT_NE(notification.body, Locale::MISSING_TEXT) << id;
        EXPECT_NE(notification.title, notification.body) << id;
    }

    ZNGEPlatformUtils::setPlatform(ZNGEPlatformUtils::IOS_ID);
    scheduled = schedule();
    // On iOS ids 4 and 5 use one text as both title and body, while 12 keeps two.
    for (const int id : {4, 5, 12})
        EXPECT_EQ(scheduled.at(id).title == scheduled.at(id).body, id != 12) << id;

    savegameModel().currentSaveGame = nullptr;
    EXPECT_TRUE(schedule().empty());
}

TEST_F(NotificationScheduleTest, AnnouncesFullStaminaAndOpensTheTeam) {
    const auto screens = make<RecordingScreens>();
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SCREEN_MANAGER, screens);
    const auto hero = currentClientData().heroes.at(0);
    player.setStamina(hero->id(), hero->maxHP() - 10);

    const double delay = schedule().at(1).delay;
    EXPECT_EQ(delay, 10 / globalModel().healthIncreasePerSecond);
    // One second past the delay makes the notification due, which has to happen before it is
    // tapped.
    app.leap(delay + 1);
    ASSERT_TRUE(device->tap(1));
    app.settle();
    EXPECT_EQ(screens->shown, IdList{"TEAM"});
}

TEST_F(NotificationScheduleTest, LeavesStaminaOutDuringAMatch) {
    const std::string hero = currentClientData().heroesId().at(0);
    // A stamina of 1 leaves much to recover, so a missing id 1 is due to the match and not to a
    // rested hero.
    player.setStamina(hero, 1);
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SCREEN_MANAGER, make<ZNGEScreenManager>());
    screenManager().init(app.add<Sprite>());
    screenManager().addScreen<MatchScreen>("GAME");
    screenManager().showScreen("GAME", true, {}, false, false);
    ASSERT_TRUE(app.advanceUntil([] { return gameManager().isPlayingAGame(); }));

    EXPECT_FALSE(schedule().contains(1));
    EXPECT_EQ(gameManager().getHeroTimeToRecover(hero), 0);
}

TEST_F(NotificationScheduleTest, WarnsOnlyOfHeroesWhoDoExpire) {
    player.givePendingHero("kumo", 6.5);
    EXPECT_FALSE(schedule().contains(3));

    // The first pending hero stays in place, so the delays below are checked with three heroes
    // pending.
    player.givePendingHero("liv", 5.75);
    player.givePendingHero("mio", 6.25);
    const auto scheduled = schedule();
    EXPECT_EQ(scheduled.at(2).delay, 6 * HOUR);
    EXPECT_EQ(scheduled.at(3).delay, 18 * HOUR);
    EXPECT_EQ(scheduled.at(3).data, "TEAM_RESERVE");
}

TEST_F(NotificationScheduleTest, AnnouncesAnEventsStartAndEndOnce) {
    const auto event = templatesModel().getEvents().at(0);
    // A start is announced 10 seconds ahead and an end one hour ahead. For a start in 8 seconds, 8
    // - 10 is negative and 5 is expected instead; a start in 3 seconds gets nothing, nor does an
    // end in half an hour.
    const std::tuple<double, double, std::vector<double>> cases[] = {
        {3, HOUR / 2, {}},
        {40 * DAY, 41 * DAY, {40 * DAY - 10, 41 * DAY - HOUR}},
        {8, 3 * HOUR, {5, 2 * HOUR}},
    };
    for (const auto& [startsIn, endsIn, delays] : cases) {
        event->initDate = runtime().utcNow() + startsIn * date::SECOND;
        event->endDate = runtime().utcNow() + endsIn * date::SECOND;
        EXPECT_EQ(delaysOf(*event), delays);
    }

    // Six seconds pass the start notice due at 5. Moving the start an hour on puts it in the
    // future again, yet just the end remains, 6 seconds nearer.
    app.leap(6);
    app.settle();
    event->initDate += date::HOUR;
    EXPECT_EQ(delaysOf(*event), std::vector{2 * HOUR - 6});
}

TEST_F(NotificationScheduleTest, RemembersThatTheServiceWasInitialised) {
    gameManager().initializeLocalNotifications();
    // The fixture lets go of its service before the restart; the flag is then read from the client
    // data as it stands afterwards.
    device = nullptr;
    player.restart();
    EXPECT_TRUE(currentClientData().alertsInitialized);
}

} // namespace

} // namespace velkaro

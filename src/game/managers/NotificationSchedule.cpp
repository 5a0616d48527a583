/*
 * Works out when each reminder is due and queues it with the notification manager.
 * setLocalNotifications runs through the kinds in turn: stamina, reserve expiry, daily rewards,
 * come-back messages and events. Delays are in seconds from the moment of queuing, so the set
 * describes the state at that moment and goes stale as the game is played. Nothing is cancelled
 * while queuing; unsetLoadNotifications does that for the whole set.
 */
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/managers/ZNGEPushManager.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/globals/KTNotificationsConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/managers/KTGameManager.h"
#include "library/localization/Locale.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Reminders = KTNotificationsConstants;

// In seconds, as every delay here.
constexpr double HOUR = date::HOUR / date::SECOND;
constexpr double DAY = date::DAY / date::SECOND;
// The extra hours keep the come-back messages off the daily reminders, which fall on whole days:
// this one comes 2 days and 3 to 4 hours after queuing.
constexpr double FIRST_COME_BACK = 2 * DAY + 3 * HOUR;
constexpr double SECOND_COME_BACK = 7 * DAY + 5 * HOUR;
constexpr double EVENT_END_NOTICE = HOUR;
constexpr double EVENT_START_NOTICE = 10;

constexpr int DAILY_REMINDERS = 7;
// How many ids are set aside for each kind of event reminder, counted from its base id.
constexpr int EVENT_IDS = 1000000;

// Gives a whole number from 0 up to, but not including, the limit: a draw of 0.8 with a limit of 4
// makes 3.2, hence 3.
int randomBelow(double limit) {
    return toInt(runtime().random() * limit);
}

std::string localized(std::string_view key) {
    return Locale::getInstance().getText(key);
}

// The variants are numbered from 1, so a count of 3 picks suffix 1, 2 or 3. Each number up to the
// count needs its text in the localization.
std::string anyVariant(const char* keyPrefix, int count) {
    return localized(keyPrefix + toText(1 + randomBelow(count)));
}

/// iOS shows only the title.
std::string titleFor(const char* titleKey, const std::string& body) {
    // The body comes in as finished text, not as a key, because its variant was picked at random
    // and a second pick could differ.
    return ZNGEPlatformUtils::isIOS() ? body : localized(titleKey);
}

// The empty arguments are the callbacks, so these reminders run nothing of their own and lead to
// no particular screen.
void enqueNotification(int id, double delay, const std::string& title, const std::string& body) {
    notificationManager().queueNotification(id, delay, title, {}, {}, body);
}

void scheduleDailyRewards() {
    for (int day = 1; day <= DAILY_REMINDERS; ++day) {
        const auto body =
            anyVariant(Reminders::NOTIFICATION_DAILY_REAWARDS_BODY_TEXT_KEY, Reminders::NUM_TEXTS_DAILY_REWARDS);
        // Each day has its own id, from the base for day 1 to base + 6 for day 7, so the ids after
        // the base must stay free. The delay counts whole days from now, not from midnight.
        enqueNotification(Reminders::NOTIFICATION_DAILY_REWARDS + day - 1, day * DAY,
                          titleFor(Reminders::NOTIFICATION_DAILY_REAWARDS_TITLE_TEXT_KEY, body), body);
    }
}

void scheduleComeBack() {
    constexpr const char* TITLE = Reminders::NOTIFICATION_MISS_YOU_TITLE_TEXT_KEY;
    const auto first = anyVariant(Reminders::NOTIFICATION_MISS_YOU_BODY_TEXT_KEY, Reminders::NUM_TEXTS_MISS_YOU);
    enqueNotification(Reminders::NOTIFICATION_MISS_YOU_2D, FIRST_COME_BACK + randomBelow(HOUR), localized(TITLE),
                      first);
    const auto second = anyVariant(Reminders::NOTIFICATION_MISS_YOU_BODY_TEXT_KEY, Reminders::NUM_TEXTS_MISS_YOU);
    enqueNotification(Reminders::NOTIFICATION_MISS_YOU_7D, SECOND_COME_BACK + randomBelow(HOUR),
                      titleFor(TITLE, second), second);
}

// Turns a moment in the date unit into seconds from now, negative once it has passed.
double secondsUntil(double moment) {
    return (moment - runtime().utcNow()) / date::SECOND;
}

void scheduleEventEnd(const ZNGEEventTemplate& event) {
    const double delay = secondsUntil(event.endDate) - EVENT_END_NOTICE;
    // An event ending in 3 hours gives 10800 - 3600 = 7200 seconds; one ending in 30 minutes gives
    // -1800 and is skipped. Written as a negation, the test also turns away a delay that is not a
    // number.
    if (!(delay > 0) || ZNGELocalSettings::instance().getEventEndNotificationSent(event.ranking))
        return;
    // The flag is set from the notification's callbacks, not at queuing. The lambda captures
    // nothing: the key reaches it as the data queued with the notification. An event without a
    // ranking key is not marked.
    const auto mark = [](const std::string& rankingKey) {
        if (!rankingKey.empty())
            ZNGELocalSettings::instance().setEventEndNotificationSent(rankingKey);
    };
    // The random offset makes it unlikely that two events share an id. The id is not kept, so this
    // reminder can only be withdrawn by cancelling them all.
    const int id = Reminders::NOTIFICATION_EVENT_FINISHING + randomBelow(EVENT_IDS);
    const auto title = event.name + " " + localized(Reminders::NOTIFICATION_EVENT_FINISHING_TITLE_TEXT_KEY);
    const auto body = anyVariant(Reminders::NOTIFICATION_EVENT_FINISHING_BODY_TEXT_KEY, Reminders::NUM_TEXTS_EDVENTS);
    notificationManager().queueNotification(id, delay, title, mark, mark, body, event.ranking);
}

void scheduleEventStart(const ZNGEEventTemplate& event) {
    constexpr double SHORTEST = KTGameManager::MIN_TIME_LAUNCH_NOTIFICATIONS;
    const double left = secondsUntil(event.initDate);
    if (!(left > SHORTEST) || ZNGELocalSettings::instance().getEventStartNotificationSent(event.ranking))
        return;
    const auto mark = [](const std::string& rankingKey) {
        if (!rankingKey.empty())
            ZNGELocalSettings::instance().setEventStartNotificationSent(rankingKey);
    };
    const int id = Reminders::NOTIFICATION_EVENT_STARTING + randomBelow(EVENT_IDS);
    // A start 60 seconds away is announced after 50. One 8 seconds away is too close for the full
    // notice and is announced after 5.
    const double delay = left < EVENT_START_NOTICE ? SHORTEST : left - EVENT_START_NOTICE;
    const auto title = localized(Reminders::NOTIFICATION_EVENT_STARTING_TITLE_TEXT_KEY);
    notificationManager().queueNotification(id, delay, title, mark, mark, "", event.ranking);
}

} // namespace

void KTGameManager::initializeLocalNotifications() {
    if (const auto push = findRegistered<ZNGEPushManager>(ZNGEModelContainerKeys::PUSH_MANAGER))
        push->activatePush();
    else
        log::debug("There is no push service to activate");

    // The flag belongs to the client data and is saved below, so later starts with the same
    // savegame activate the push service but return here.
    if (currentClientData().alertsInitialized)
        return;
    notificationManager().initializeManager();
    currentClientData().alertsInitialized = true;
    updateSavegame({}, {}, false);
}

void KTGameManager::setLocalNotifications() {
    // The reminders are computed from the player's heroes, so without a savegame there is nothing
    // to go by.
    if (!savegameModel().currentSaveGame)
        return;
    scheduleFullStamina();
    scheduleReserveExpiry();
    scheduleDailyRewards();
    scheduleComeBack();
    for (const auto& event : templatesModel().getEvents()) {
        scheduleEventEnd(*event);
        scheduleEventStart(*event);
    }
}

void KTGameManager::unsetLoadNotifications() {
    notificationManager().cancelAllNotifications();
}

// No stamina reminder is queued from a match screen, or when recovery is 5 seconds away or less.
void KTGameManager::scheduleFullStamina() {
    if (isPlayingAGame())
        return;
    if (const double delay = getAllHeroesTimeToRecover(); delay > MIN_TIME_LAUNCH_NOTIFICATIONS)
        enqueScreenNotification(Reminders::NOTIFICATION_ALL_HEROES_HEALTH_RECOVERED, delay,
                                Reminders::NOTIFICATION_ALL_HEROES_HEALTH_RECOVER_TITLE_TEXT_KEY,
                                Reminders::NOTIFICATION_ALL_HEROES_HEALTH_RECOVER_BODY_TEXT_KEY, ZNGEScreensTags::TEAM);
}

void KTGameManager::scheduleReserveExpiry() {
    // The first moment, still worth a notification, at which some hero has `notice` seconds left.
    const auto firstDelay = [](double notice) {
        // Stays unbounded if no hero qualifies, which the callers detect with isfinite and then
        // queue nothing.
        double first = UNBOUNDED;
        for (const auto& hero : currentClientData().pendingHeroes) {
            // Say one hero expires in 30 hours and another in 20. With a day's notice the first
            // gives 108000 - 86400 = 21600 seconds and the second -14400, so the warning follows
            // the first. With no notice the second comes first, at 72000.
            const double delay = (hero->expireTime() - timingService().getTime()) / date::SECOND - notice;
            if (canExpire(*hero) && delay > MIN_TIME_LAUNCH_NOTIFICATIONS)
                first = std::min(first, delay);
        }
        return first;
    };
    if (const double delay = firstDelay(HERO_ALMOST_EXPIRED_TIME); std::isfinite(delay))
        enqueScreenNotification(Reminders::NOTIFICATION_PENDING_HERO_EXPIRE_WARN, delay,
                                Reminders::NOTIFICATION_PENDING_HERO_EXPIRE_WARN_TITLE_TEXT_KEY,
                                Reminders::NOTIFICATION_PENDING_HERO_EXPIRE_WARN_BODY_TEXT_KEY,
                                KTScreenTags::TEAM_RESERVE);
    if (const double delay = firstDelay(0); std::isfinite(delay))
        enqueScreenNotification(Reminders::NOTIFICATION_PENDING_HERO_EXPIRED, delay,
                                Reminders::NOTIFICATION_PENDING_HERO_EXPIRED_TITLE_TEXT_KEY,
                                Reminders::NOTIFICATION_PENDING_HERO_EXPIRED_BODY_TEXT_KEY, KTScreenTags::TEAM_RESERVE);
}

// The screen tag travels as the notification's data and comes back to
// onSelectApplicationFromNotification, which opens that screen. It therefore has to be a
// registered tag.
void KTGameManager::enqueScreenNotification(int id, double delay, const char* titleKey, const char* bodyKey,
                                            const char* screenTag) {
    notificationManager().queueNotification(id, delay, localized(titleKey), {},
                                            guard(&KTGameManager::onSelectApplicationFromNotification),
                                            localized(bodyKey), screenTag);
}

} // namespace velkaro

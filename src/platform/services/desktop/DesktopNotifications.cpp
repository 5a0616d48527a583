/*
 * Keeps the notifications in a list sorted by due time, with a single timer for the first that is
 * not yet displayed. A change to the schedule writes the pending ones to a record and sets the
 * timer anew. When the timer fires, `displayDue` marks and reports whatever is due, then does the
 * same. Displayed entries stay in the list so that `tap` can find them, but leave the record, so
 * they do not outlast the run.
 */
#include "platform/services/desktop/DesktopNotifications.h"

#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

constexpr const char* RECORD = "desktop_notifications";

} // namespace

Ref<NotificationService> NotificationService::makeDefault() {
    return make<DesktopNotifications>();
}

void DesktopNotifications::construct() {
    NotificationService::construct();
    const Json record = runtime().records().read(RECORD);
    // The record was written in list order, so the entries need no sorting here. The fields that
    // are not stored, such as the sound, come back with their defaults. No timer starts yet: that
    // is left to `setUp` or to the first change of the schedule.
    for (const Json& stored : json::elements(record, "pending")) {
        Entry entry;
        entry.dueAt = json::number(stored, "dueAt").value_or(0);
        entry.notification.id = json::integer(stored, "id").value_or(0);
        entry.notification.title = json::text(stored, "title").value_or("");
        entry.notification.body = json::text(stored, "body").value_or("");
        entry.notification.data = json::text(stored, "data").value_or("");
        _entries.push_back(std::move(entry));
    }
}

void DesktopNotifications::setUp() {
    awaitNext();
}

void DesktopNotifications::schedule(const LocalNotification& notification) {
    // A due time that is not a number would break the order that the search below relies on.
    if (!std::isfinite(notification.delay))
        throw std::invalid_argument("A notification needs a finite delay");
    // A displayed notification of this id goes too, and can no longer be tapped.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.notification.id == notification.id; });
    const double dueAt = runtime().utcNow() + notification.delay * date::SECOND;
    // Goes behind entries of the same due time: with 100, 200 and 200 in the list, a new 200
    // becomes the fourth, so equal times keep the order of their requests.
    _entries.insert(std::ranges::upper_bound(_entries, dueAt, {}, &Entry::dueAt), {notification, dueAt});
    scheduleChanged();
}

void DesktopNotifications::cancel(int id) {
    if (std::erase_if(_entries, [id](const Entry& entry) { return entry.notification.id == id; }) > 0)
        scheduleChanged();
}

void DesktopNotifications::cancelAll() {
    if (!std::exchange(_entries, {}).empty())
        scheduleChanged();
}

std::vector<LocalNotification> DesktopNotifications::pending() const {
    std::vector<LocalNotification> notifications;
    for (const Entry& entry : _entries)
        if (!entry.isDisplayed)
            notifications.push_back(entry.notification);
    return notifications;
}

bool DesktopNotifications::tap(int id) {
    const auto found = std::ranges::find_if(
        _entries, [id](const Entry& entry) { return entry.isDisplayed && entry.notification.id == id; });
    if (found == _entries.end())
        return false;
    // Copied first, since erasing ends the life of the entry that the listeners are to receive.
    // The record needs no update, as it holds no displayed entries.
    const LocalNotification notification = found->notification;
    _entries.erase(found);
    dispatchEventWith(SELECTED, false, notification);
    runtime().activate();
    return true;
}

void DesktopNotifications::displayDue() {
    for (Entry& entry : _entries) {
        if (entry.isDisplayed || entry.dueAt > runtime().utcNow())
            continue;
        entry.isDisplayed = true;
        log::info("Notification: {}: {}", entry.notification.title, entry.notification.body);
        notifyLater(DISPLAYED, entry.notification);
    }
    scheduleChanged();
}

void DesktopNotifications::scheduleChanged() {
    Json stored = Json::array();
    for (const auto& [notification, dueAt, isDisplayed] : _entries)
        if (!isDisplayed)
            stored.push_back({{"id", notification.id},
                              {"dueAt", dueAt},
                              {"title", notification.title},
                              {"body", notification.body},
                              {"data", notification.data}});
    runtime().records().write(RECORD, {{"pending", stored}});
    awaitNext();
}

void DesktopNotifications::awaitNext() {
    // Dropping the old timer first keeps it to one, however often the schedule changes.
    disposeAndClear(_timer);
    const auto next = std::ranges::find(_entries, false, &Entry::isDisplayed);
    // A time already past gives a delay of 0, so what fell due while the application was closed is
    // reported soon after `setUp`.
    if (next != _entries.end())
        _timer = Timer::once(this, std::max(0.0, next->dueAt - runtime().utcNow()), [this] { displayDue(); });
}

} // namespace velkaro

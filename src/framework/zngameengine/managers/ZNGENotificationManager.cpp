#include "framework/zngameengine/managers/ZNGENotificationManager.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/core/Log.h"
#include "platform/services/NotificationService.h"

namespace velkaro {

namespace {

/// False when the device has no notifications, or refuses the request.
bool askDevice(std::string_view what, const Callback<NotificationService&>& request) {
    auto& service = deviceService<NotificationService>();
    if (!service.isSupported())
        return false;
    try {
        request(service);
        return true;
    } catch (const std::exception& error) {
        log::error("Could not {}: {}", what, error.what());
        return false;
    }
}

} // namespace

void ZNGENotificationManager::initializeManager() {
    if (!deviceService<NotificationService>().isSupported())
        return log::error("Notifications are not supported on this system");
    _initialized = askDevice("set notifications up", [this](NotificationService& service) {
        service.setUp();
        service.addEventListener(NotificationService::DISPLAYED, this, &ZNGENotificationManager::onReport);
        service.addEventListener(NotificationService::SELECTED, this, &ZNGENotificationManager::onReport);
        log::debug("Notifications version {}", service.version());
    });
}

void ZNGENotificationManager::queueNotification(int id, double delay, const std::string& title,
                                                Handler displayedHandler, Handler selectedHandler,
                                                const std::string& body, const std::string& data) {
    if (!_enabled)
        return log::debug("The notification manager is disabled: {} is not queued", id);
    if (!_initialized)
        initializeManager();
    _items[id] = {id, std::move(displayedHandler), std::move(selectedHandler)};
    const LocalNotification notification{.id = id,
                                         .tickerText = title,
                                         .title = title,
                                         .body = body,
                                         .vibrate = _vibrate,
                                         .playSound = _playSound,
                                         .delay = delay,
                                         .data = data,
                                         .soundName = _soundPlayedPath};
    if (!askDevice("schedule a notification", [&](NotificationService& service) { service.schedule(notification); }))
        _items.erase(id);
}

void ZNGENotificationManager::cancelNotification(int id) {
    _items.erase(id);
    askDevice("cancel a notification", [id](NotificationService& service) { service.cancel(id); });
}

void ZNGENotificationManager::cancelAllNotifications() {
    _items.clear();
    askDevice("cancel the notifications", [](NotificationService& service) { service.cancelAll(); });
}

void ZNGENotificationManager::onReport(Event& event) {
    const auto notification = event.data().as<LocalNotification>();
    const auto found = _items.find(notification.id);
    if (found == _items.end())
        return;
    const ZNGENotificationItem& item = found->second;
    (event.type() == NotificationService::SELECTED ? item.selectedHandler : item.displayedHandler)(notification.data);
}

ZNGENotificationManager& notificationManager() {
    return registered<ZNGENotificationManager>(ZNGEModelContainerKeys::NOTIFICATION_MANAGER);
}

} // namespace velkaro

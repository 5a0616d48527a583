#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <map>

namespace velkaro {

class Event;

struct ZNGENotificationItem {
    /// Takes the notification's data.
    using Handler = Callback<const std::string&>;

    int id = 0;
    Handler displayedHandler;
    Handler selectedHandler;
};

/// Schedules the device's local notifications, and routes its reports to the handlers given for each id. What the
/// device refuses is only logged.
class ZNGENotificationManager : public Object {
public:
    using Handler = ZNGENotificationItem::Handler;

    /// While disabled, every request to schedule is dropped.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    void setSoundPlayedPath(std::string path) { _soundPlayedPath = std::move(path); }
    void setPlaySound(bool playSound) { _playSound = playSound; }
    void setVibrate(bool vibrate) { _vibrate = vibrate; }

    /// Safe to call again.
    void initializeManager();
    /// `delay` is in seconds.
    void queueNotification(int id, double delay, const std::string& title, Handler displayedHandler = {},
                           Handler selectedHandler = {}, const std::string& body = "", const std::string& data = "");
    void cancelNotification(int id);
    void cancelAllNotifications();

private:
    void onReport(Event& event);

    std::map<int, ZNGENotificationItem> _items;
    std::string _soundPlayedPath;
    bool _enabled = true;
    bool _playSound = true;
    bool _vibrate = true;
    bool _initialized = false;
};

ZNGENotificationManager& notificationManager();

} // namespace velkaro

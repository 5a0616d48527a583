#pragma once

#include "platform/services/DeviceService.h"

namespace velkaro {

struct LocalNotification {
    int id = 0;
    std::string tickerText;
    std::string title;
    std::string body;
    int badgeCount = 0;
    bool vibrate = false;
    bool playSound = false;
    /// In seconds.
    double delay = 0;
    /// Comes back with the reports.
    std::string data;
    /// Empty for the device's own sound.
    std::string soundName;
};

/// The device's local notifications. A request that the device refuses throws.
class NotificationService : public DeviceService {
public:
    // The data of both is the `LocalNotification`.
    static constexpr const char* DISPLAYED = "notificationDisplayed";
    static constexpr const char* SELECTED = "notificationSelected";

    static Ref<NotificationService> makeDefault();

    virtual void setUp() = 0;
    /// Replaces the notification of the same id.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace velkaro

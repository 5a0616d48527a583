#pragma once

#include "platform/services/NotificationService.h"

namespace velkaro {

class Timer;

/// Keeps the schedule in a record, and reports each notification when it falls due.
class DesktopNotifications : public NotificationService {
public:
    void setUp() override;
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;

    /// Those not yet displayed, the soonest first.
    std::vector<LocalNotification> pending() const;
    /// Taps a displayed notification, which is reported and then activates the application. False when there is none.
    bool tap(int id);

protected:
    void construct() override;

private:
    struct Entry {
        LocalNotification notification;
        double dueAt = 0;
        bool isDisplayed = false;
    };

    void displayDue();
    void scheduleChanged();
    void awaitNext();

    /// Sorted by `dueAt`.
    std::vector<Entry> _entries;
    Ref<Timer> _timer;
};

} // namespace velkaro

#pragma once

#include "platform/services/DeviceService.h"

namespace velkaro {

/// The device's dialog that asks for a rating, and the counts that decide when it may show.
class RateService : public DeviceService {
public:
    static constexpr const char* SHOWN = "rateDialogShown";
    static constexpr const char* CANCELLED = "rateDialogCancelled";
    static constexpr const char* RATE_CHOSEN = "rateChosen";
    static constexpr const char* LATER_CHOSEN = "laterChosen";
    static constexpr const char* DECLINED = "rateDeclined";

    struct Application {
        std::string id;
        std::string platformName;
        bool promptsByItself = false;
        bool isDebug = false;
    };

    /// A negative threshold sets no condition.
    struct Prompt {
        std::string rateLabel;
        std::string declineLabel;
        std::string remindLabel;
        int launchesUntilPrompt = -1;
        int significantEventsUntilPrompt = -1;
        int daysUntilPrompt = -1;
        int daysBeforeReminding = -1;
        std::string title;
        std::string message;
    };

    static Ref<RateService> makeDefault();

    /// Throws when the device refuses.
    virtual void setUp(const Application& application) = 0;
    virtual void setPrompt(const Prompt& prompt) = 0;
    virtual void countLaunch() = 0;
    virtual void countSignificantEvent() = 0;
    virtual bool hasMetConditions() const = 0;
    virtual void showDialog() = 0;
};

} // namespace velkaro

#pragma once

#include "platform/services/DeviceService.h"

namespace velkaro {

/// The tracker of screen views and events.
class WebAnalyticsService : public DeviceService {
public:
    using Parameters = std::map<std::string, std::string>;

    static Ref<WebAnalyticsService> makeDefault();

    /// False when this run already has its tracker.
    [[nodiscard]] virtual bool createTracker(const std::string& trackingId) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                           const Parameters& extra) = 0;
    virtual void sendScreenView(const std::string& name, const Parameters& extra) = 0;
};

/// The service that ties what players do to the advertisement that brought them.
class AttributionService : public DeviceService {
public:
    struct Configuration {
        std::string applicationToken;
        std::string environment;
        std::string logLevel;
    };

    struct Revenue {
        double amount = 0;
        std::string currencyCode;
    };

    static Ref<AttributionService> makeDefault();

    virtual void start(const Configuration& configuration) = 0;
    virtual void track(const std::string& eventToken, const std::optional<Revenue>& revenue = {}) = 0;
};

} // namespace velkaro

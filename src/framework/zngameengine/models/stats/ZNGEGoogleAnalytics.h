/*
 * Declares a hub listener for web analytics whose sending depends on one flag. The constructor
 * only stores the tracking id; construct() initialises the service and then subscribes. Subclasses
 * can replace the reaction to an install and use the two send methods themselves.
 */
#pragma once

#include "framework/zngameengine/models/stats/ZNGEBaseStatHandler.h"

#include <map>

namespace velkaro {

/// Reports the session's start and each new savegame to the web analytics service.
class ZNGEGoogleAnalytics : public ZNGEBaseStatHandler {
public:
    static constexpr const char* CATEGORY_GENERAL_ID = "General";
    static constexpr const char* ACTION_SESION_START_ID = "SessionStart";
    static constexpr const char* ACTION_INSTALL_ID = "Install";

    explicit ZNGEGoogleAnalytics(std::string trackingID) : _trackingID(std::move(trackingID)) {}

    const std::string& trackingID() const { return _trackingID; }
    bool isInitialized() const { return _isInitialized; }

protected:
    using ExtraParams = std::map<std::string, std::string>;

    void construct() override;
    void initializeListeners() override;
    // Does its work once: after a successful call, further calls return at once and keep the first
    // tracking id.
    void initialize(const std::string& trackingID);
    virtual void onInstall();

    /// These two do nothing until the handler is initialised.
    void sendEvent(const std::string& category, const std::string& action, const std::string& label = "", int value = 0,
                   const ExtraParams& extraParams = {}) const;
    void sendScreenView(const std::string& screenName, const ExtraParams& extraParams = {}) const;

private:
    std::string _trackingID;
    // Stays false on a platform without the service.
    bool _isInitialized = false;
};

} // namespace velkaro

/*
 * Sends a session start and install events to the web analytics service. construct() sets up the
 * tracker before it subscribes, so the session start goes out ahead of any install event. Where
 * the service is not supported, the handler stays subscribed but its send methods return early.
 */
#include "framework/zngameengine/models/stats/ZNGEGoogleAnalytics.h"

#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsServices.h"

namespace velkaro {

void ZNGEGoogleAnalytics::construct() {
    initialize(_trackingID);
    ZNGEBaseStatHandler::construct();
}

void ZNGEGoogleAnalytics::initializeListeners() {
    ZNGEBaseStatHandler::initializeListeners();
    statsManager().addEventListener(ZNGEStatsInstallEvent::STATS_INSTALL_EVENT, this, &ZNGEGoogleAnalytics::onInstall);
}

void ZNGEGoogleAnalytics::initialize(const std::string& trackingID) {
    if (_isInitialized)
        return;
    // construct() passes this very member in, and assigning a std::string to itself leaves it
    // unchanged.
    _trackingID = trackingID;
    auto& service = deviceService<WebAnalyticsService>();
    // Returns with _isInitialized still false, which keeps both send methods silent.
    if (!service.isSupported())
        return log::debug("ERROR - ZNGEGoogleAnalytics.initialize(): Google Analytics not supported on this platform.");
    // A refused tracker is only logged; the set-up goes on and the handler counts as initialised.
    if (!service.createTracker(_trackingID))
        log::debug("WARNING - ZNGEGoogleAnalytics.initialize(): Google Analytics creation has already been called.");
    // Must be set before the screen view below, because sendScreenView() does nothing while it is
    // false.
    _isInitialized = true;
    log::debug("[Google Analytics] Initialized");
    sendScreenView(ACTION_SESION_START_ID);
}

void ZNGEGoogleAnalytics::onInstall() {
    sendEvent(CATEGORY_GENERAL_ID, ACTION_INSTALL_ID);
}

void ZNGEGoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                    int value, const ExtraParams& extraParams) const {
    if (!_isInitialized)
        return;
    deviceService<WebAnalyticsService>().sendEvent(category, action, label, value, extraParams);
    log::debug("[Google Analytics] Event sent: (Category={}, Action={}, Label={}, Value={})", category, action, label,
               value);
}

void ZNGEGoogleAnalytics::sendScreenView(const std::string& screenName, const ExtraParams& extraParams) const {
    if (!_isInitialized)
        return;
    deviceService<WebAnalyticsService>().sendScreenView(screenName, extraParams);
    log::debug("[Google Analytics] Screen viewed: '{}'", screenName);
}

} // namespace velkaro

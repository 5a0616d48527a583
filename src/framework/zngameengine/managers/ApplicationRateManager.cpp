/*
 * Drives the device's rating dialog in two stages. Construction registers the application with the
 * device service, counts the launch and has the dialog's notices logged. Texts and thresholds come
 * from the locale and the game variables, so they are handed over later, by initialize() or on the
 * first prompt. Two flags carry the progress, and on a device without the dialog both stay false.
 */
#include "framework/zngameengine/managers/ApplicationRateManager.h"

#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"
#include "platform/core/Log.h"
#include "platform/services/RateService.h"

namespace velkaro {

void ApplicationRateManager::construct() {
    Object::construct();
    auto& service = deviceService<RateService>();
    if (!service.isSupported())
        return log::debug("The rate dialog is not supported");
    try {
        service.setUp({ZNGEPlatformUtils::appID(), ZNGEPlatformUtils::isIOS() ? "iOS" : "Android"});
        service.countLaunch();
    } catch (const std::exception& error) {
        return log::warning("The rate dialog is not supported: {}", error.what());
    }
    for (const char* notice : {RateService::SHOWN, RateService::CANCELLED, RateService::RATE_CHOSEN,
                               RateService::LATER_CHOSEN, RateService::DECLINED})
        service.addEventListener(notice, this, [](Event& event) { log::debug("Rate dialog: {}", event.type()); });
    // Set last, so that a service which throws during set-up leaves the flag false and
    // initialize() returns at once.
    _isSupported = true;
}

void ApplicationRateManager::initialize() {
    if (!_isSupported)
        return;
    Locale& locale = Locale::getInstance();
    const ZNGEGlobalModel& variables = globalModel();
    deviceService<RateService>().setPrompt({
        .rateLabel = locale.getText("rate_label"),
        .declineLabel = locale.getText("no_label"),
        .remindLabel = locale.getText("remind_label"),
        .launchesUntilPrompt = variables.getRateAppConfigById("launchesUntilPrompt"),
        .significantEventsUntilPrompt = variables.getRateAppConfigById("significantEventsUntilPrompt"),
        .daysUntilPrompt = variables.getRateAppConfigById("daysUntilPrompt"),
        .daysBeforeReminding = variables.getRateAppConfigById("daysBeforeReminding"),
        .title = locale.getText("rate_title"),
        .message = locale.getText("rate_message"),
    });
    _isInitialized = true;
}

void ApplicationRateManager::promptOrCountEvent() {
    if (!_isInitialized)
        initialize();
    // Still false when the device has no dialog, because initialize() then returns without setting
    // the flag.
    if (!_isInitialized)
        return;
    // The conditions are tested before the event is counted. An event that fulfils them therefore
    // brings up the dialog at the next call at the earliest, and a call that shows the dialog
    // counts nothing.
    if (auto& service = deviceService<RateService>(); service.hasMetConditions())
        service.showDialog();
    else
        service.countSignificantEvent();
}

ApplicationRateManager& rateAppManager() {
    return registered<ApplicationRateManager>(ZNGEModelContainerKeys::RATEAPP_MANAGER);
}

} // namespace velkaro

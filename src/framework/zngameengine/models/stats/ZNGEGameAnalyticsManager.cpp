/*
 * Creates and configures the game analytics extension once and hands the same one to each later
 * caller. The manager lives in the application state, so handlers made by a repeated start-up meet
 * the extension that already exists.
 */
#include "framework/zngameengine/models/stats/ZNGEGameAnalyticsManager.h"

#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"

namespace velkaro {

ZNGEGameAnalyticsManager& ZNGEGameAnalyticsManager::instance() {
    return applicationState<ZNGEGameAnalyticsManager>();
}

Ref<GameAnalyticsExtension> ZNGEGameAnalyticsManager::init(const std::string& secretKey, const std::string& gameKey,
                                                           Names customDimensions01, Names customDimensions02,
                                                           Names customDimensions03, Names availableResourceCurrencies,
                                                           Names availableResourceItemTypes) {
    // Later calls end here, so different keys or lists passed then have no effect.
    if (_extension)
        return _extension;
    const bool isDebugger = runtime().device().isDebugger;
    _extension = make<GameAnalyticsExtension>(isDebugger);
    if (isDebugger)
        _extension->setEnableVerboseLog();
    // The lists are declared before init() below, as GameAnalytics expects its configuration ahead
    // of initialisation.
    if (!availableResourceCurrencies.empty())
        _extension->configureAvailableResourceCurrencies(availableResourceCurrencies);
    if (!availableResourceItemTypes.empty())
        _extension->configureAvailableResourceItemTypes(availableResourceItemTypes);
    if (!customDimensions01.empty())
        _extension->configureAvailableCustomDimensions01(customDimensions01);
    if (!customDimensions02.empty())
        _extension->configureAvailableCustomDimensions02(customDimensions02);
    if (!customDimensions03.empty())
        _extension->configureAvailableCustomDimensions03(customDimensions03);
    // The order turns round here: this method takes the secret key first, the extension takes the
    // game key first.
    _extension->init(gameKey, secretKey);
    return _extension;
}

} // namespace velkaro

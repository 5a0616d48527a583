/*
 * Fills the shared model container with the game's services, and clears up after an earlier fill
 * when the start-up chain runs again. retireModels has to come before registerModels, because it
 * finds the old models under the same keys that the new ones will take. initPopups attaches the
 * popups to the display root and sets how their overlay fades. Some values are handed over as
 * functions rather than results, so the game services sign-in and the overlay's opacity are looked
 * up when they are needed.
 */
#include "game/main/KTModelWiring.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ApplicationRateManager.h"
#include "framework/zngameengine/managers/ZNGEAchievementsManager.h"
#include "framework/zngameengine/managers/ZNGEFacebookManager.h"
#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/managers/ZNGEPushManager.h"
#include "framework/zngameengine/models/ZNGEAuthModel.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGEPaymentModel.h"
#include "framework/zngameengine/models/factory/ZNGEPowerFactory.h"
#include "framework/zngameengine/services/ZNGERankingCache.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTModelContainerKeys.h"
#include "game/managers/KTGameManager.h"
#include "game/models/KTEffectModel.h"
#include "game/models/KTModelLoader.h"
#include "game/models/KTSavegameModel.h"
#include "game/models/KTTemplateModel.h"
#include "game/models/factory/KTHeroFactory.h"
#include "game/models/stats/KTAttributionStats.h"
#include "game/models/stats/KTGameAnalyticsV2.h"
#include "game/models/stats/KTGoogleAnalytics.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTScreenManager.h"
#include "game/screens/common/popup/KTPopupInfo.h"
#include "game/server/KTNubrix.h"
#include "platform/runtime/Runtime.h"

namespace velkaro::KTModelWiring {

namespace {

using Keys = ZNGEModelContainerKeys;

constexpr double OVERLAY_FADE_TIME = 0.2;

// The fallback address is optional in the constants. Without one the facade is left with the
// single URL it was built with.
Ref<KTNubrix> makeBackendFacade() {
    auto facade = make<KTNubrix>(KTConstants::NUBRIX_PROYECT, KTConstants::NUBRIX_PRIVATE_KEY(),
                                 KTConstants::nubrixURL(), KTConstants::NUBRIX_VERSION);
    if (const auto fallback = KTConstants::nubrixFallbackURL())
        facade->setFallbackURL(*fallback);
    return facade;
}

// Handed to the game services manager as a callback in registerModels, not called there. The local
// setting is read when the callback runs, so a player who has turned the service off is not signed
// in. The three requests are chained: achievements are asked for once the sign-in has succeeded,
// and leaderboards once the achievements are in.
void signInToGameServices() {
    if (ZNGELocalSettings::instance().googlePlayEnabled())
        gameServicesManager().signIn(
            [] { gameServicesManager().loadAchievements([] { gameServicesManager().loadLeaderboards(); }); });
}

// The trackers are made but not stored here, so making them is the whole step.
void subscribeAnalytics() {
    make<KTGameAnalyticsV2>(KTConstants::GASecretKey(), KTConstants::GAGameKey());
    // Development environments and debugger sessions stop here with the first tracker alone, which
    // keeps test play out of the other two.
    if (KTConstants::developmentEnvironment() || runtime().device().isDebugger)
        return;
    make<KTGoogleAnalytics>(KTConstants::GOOGLE_ANALYTICS());
    make<KTAttributionStats>(KTConstants::attributionAppToken());
}

} // namespace

// The screen manager's presence is the sign that an earlier run filled the container. On the first
// start it is absent and there is nothing to end.
void retireModels() {
    if (!findRegistered<Object>(Keys::SCREEN_MANAGER))
        return;
    ZNGEPopupManager::disposeAll();
    // The payment model is left out on purpose of this list: registerModels keeps the first one,
    // so disposing it would leave a dead model in use. A model added to registerModels needs an
    // entry here only if it has to be ended before it is replaced.
    for (const char* key :
         {Keys::SCREEN_MANAGER, Keys::MODEL_LOADER, Keys::UI_ASSET_MANAGER, Keys::SOUND_MANAGER, Keys::STATS_MANAGER,
          Keys::PUSH_MANAGER, Keys::FACEBOOK_MANAGER, Keys::GAME_SERVICES_MANAGER, Keys::NOTIFICATION_MANAGER})
        registered<Object>(key).dispose();
}

void initPopups(Sprite& root) {
    ZNGEPopupManager::initialize(&root);
    // The opacity is read each time an overlay is shown, so a change to it applies from the next
    // popup on. Hiding fades to 0 over the same time.
    ZNGEPopupManager::setOverlayShowAnimationFunction([](const Ref<DisplayObject>& overlay) {
        make<FadeAnimation>(overlay, OVERLAY_FADE_TIME, ZNGEPopupManager::overlayAlpha());
    });
    ZNGEPopupManager::setOverlayHideAnimationFunction(
        [](const Ref<DisplayObject>& overlay) { make<FadeAnimation>(overlay, OVERLAY_FADE_TIME, 0); });
    ZNGEPopupManager::setLoadingClass<KTPopupLoading>();
}

// A model may look up those above it as it is made.
void registerModels() {
    // On a retry these calls put new models over those of the previous run, so a reference kept
    // from before a retry points to a retired or outdated model.
    ZNGEModelContainer& models = ZNGEModelContainer::instance();
    models.setModel(Keys::NUBRIX, makeBackendFacade());
    models.setModel(Keys::PUSH_MANAGER, make<ZNGEPushManager>(KTConstants::GCM_ID()));
    models.setModel(Keys::AUTH_MODEL, make<ZNGEAuthModel>());
    models.setModel(Keys::SAVEGAME_MODEL, make<KTSavegameModel>());
    models.setModel(Keys::TEMPLATE_MODEL, make<KTTemplateModel>());
    // From here on retireModels takes the container as filled, and looks up each key in its list
    // without checking that it is there.
    models.setModel(Keys::SCREEN_MANAGER, make<KTScreenManager>());
    models.setModel(Keys::MODEL_LOADER, make<KTModelLoader>());
    models.setModel(Keys::UI_ASSET_MANAGER, make<ZNGECustomAssetManager>());
    models.setModel(Keys::RANKING_SERVICE, make<_ZNGERankingService>());
    models.setModel(Keys::EFFECT_MODEL, make<KTEffectModel>());
    models.setModel(Keys::HERO_FACTORY, make<KTHeroFactory>());
    models.setModel(Keys::POWER_FACTORY, make<ZNGEPowerFactory>());
    // Empty until the game variables have been loaded.
    models.setModel(Keys::GLOBAL_MODEL, make<ZNGEGlobalModel>());
    models.setModel(Keys::GAME_MANAGER, make<KTGameManager>());
    models.setModel(Keys::STATS_MANAGER, make<KTStatsManager>());
    models.setModel(Keys::FACEBOOK_MANAGER, make<ZNGEFacebookManager>(KTConstants::FACEBOOK_ID()));
    models.setModel(Keys::RATEAPP_MANAGER, make<ApplicationRateManager>());
    // The sign-in routine is passed as a function, without parentheses. Calling it here would ask
    // for the manager before it is in the container.
    models.setModel(Keys::GAME_SERVICES_MANAGER,
                    make<ZNGEGameServicesManager>(KTConstants::developmentEnvironment(), KTConstants::GGS_CLIENT_ID(),
                                                  signInToGameServices));
    models.setModel(Keys::ACHIEVEMENTS_MANAGER, make<ZNGEAchievementsManager>());
    models.setModel(KTModelContainerKeys::LH_TUTORIAL_MANAGER, make<LHTutorialManager>());
    models.setModel(Keys::NOTIFICATION_MANAGER, make<ZNGENotificationManager>());
    // It may be in the middle of a purchase, so the first one serves every retry.
    if (!models.existModel(Keys::PAYMENT_MODEL))
        models.setModel(Keys::PAYMENT_MODEL, make<ZNGEPaymentModel>(KTConstants::ANDROID_PUBLIC_KEY()));
    models.setModel(
        Keys::ANDROID_EXPANSION_FILES_MANAGER,
        make<APKExpansionFilesManager>(KTConstants::EXPANSION_FILE_VERSION, KTConstants::EXPANSION_FILE_SIZE));
    // Comes last, when the models, the stats manager among them, are already in place.
    subscribeAnalytics();
}

} // namespace velkaro::KTModelWiring

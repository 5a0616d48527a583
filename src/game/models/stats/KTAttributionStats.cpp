/*
 * Listens to the stats hub and passes three kinds of events to the attribution service.
 * `construct` starts the service, and the listeners then send one token for each event. A purchase
 * also carries revenue, which comes from a fixed table of offers and not from the store.
 */
#include "game/models/stats/KTAttributionStats.h"

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "game/globals/KTConstants.h"
#include "game/models/stats/KTStatsManager.h"
#include "platform/services/AnalyticsServices.h"

namespace velkaro {

namespace {

struct Offer {
    const char* name;
    // A function, so the token is only asked for when a purchase is tracked.
    std::string (*eventToken)();
    /// Fixed, whatever the store charged.
    double euros;
};

// Each name is the store id without its platform suffix and must match it letter for letter, so
// correcting a spelling here alone would stop that offer from being tracked.
constexpr std::array<Offer, 10> OFFERS{{
    {"basic", KTConstants::attributionEventBuyBasicPack, 1.39},
    {"junior", KTConstants::attributionEventBuyJuniorPack, 1.39},
    {"trainer", KTConstants::attributionEventBuyTrainerPack, 3.49},
    {"amateur", KTConstants::attributionEventBuyAmateurPack, 3.49},
    {"president", KTConstants::attributionEventBuyPresidentPack, 13.99},
    {"proffessional", KTConstants::attributionEventBuyProfessionalPack, 13.99},
    {"champion", KTConstants::attributionEventBuyChampionPack, 34.99},
    {"manager", KTConstants::attributionEventBuyManagerPack, 34.99},
    {"star", KTConstants::attributionEventBuyStarPack, 69.99},
    {"tycoon", KTConstants::attributionEventBuyTycoonPack, 69.99},
}};

AttributionService& service() {
    return deviceService<AttributionService>();
}

void trackPurchase(const Event& event) {
    // The cast throws on any other event, so this may only listen to purchase events.
    const auto& purchase = dynamic_cast<const ZNGEStatsPurchaseEvent&>(event);
    if (purchase.status != ZNGEStatsPurchaseEvent::COMPLETE)
        return;
    // "manager_ios" and "manager_and" both report 34.99 EUR. An id that fits no offer reports
    // nothing.
    for (const Offer& offer : OFFERS)
        if (const std::string name = offer.name;
            purchase.inapp->id == name + "_and" || purchase.inapp->id == name + "_ios")
            service().track(offer.eventToken(), AttributionService::Revenue{offer.euros, "EUR"});
}

} // namespace

void KTAttributionStats::construct() {
    // The environment is fixed at compile time. A development build reports to the sandbox and
    // logs everything, and any other build reports to production and logs errors only.
    constexpr bool IS_DEVELOPMENT = KTConstants::developmentEnvironment();
    // Started before the base class's `construct`, so that nothing set up there can track an event
    // on a service that is not yet running.
    service().start(
        {_applicationToken, IS_DEVELOPMENT ? "sandbox" : "production", IS_DEVELOPMENT ? "verbose" : "error"});
    ZNGEBaseStatHandler::construct();
}

void KTAttributionStats::initializeListeners() {
    ZNGEBaseStatHandler::initializeListeners();
    ZNGEStatsManager& hub = statsManager();
    hub.addEventListener(ZNGEStatsStartGameEvent::STATS_START_GAME_EVENT, this,
                         [] { service().track(KTConstants::attributionEventStartGame()); });
    hub.addEventListener(ZNGEStatsPurchaseEvent::STATS_PURCHASE_EVENT, this, trackPurchase);
    hub.addEventListener(KTStatsTutorialFinishedEvent::STATS_TUTORIAL_FINISHED_EVENT, this,
                         [] { service().track(KTConstants::attributionEventFinishTutorial()); });
}

} // namespace velkaro

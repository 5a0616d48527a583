/*
 * Hands each controller's service out through `service`, together with the member that holds it,
 * and looks up the registered facade for the rest of the game.
 */
#include "framework/server/ZNGENubrix.h"

#include "framework/server/ZNGEGameService.h"
#include "framework/server/ZNGEPurchaseService.h"
#include "framework/server/ZNGERankingService.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"

namespace velkaro {

ZNGEGameService& ZNGENubrix::game() {
    // Only this service takes an event dispatcher, so only it is given the facade.
    return service(_game, this);
}

ZNGEPurchaseService& ZNGENubrix::purchases() {
    return service(_purchases);
}

ZNGERankingService& ZNGENubrix::rankings() {
    return service(_rankings);
}

ZNGENubrix& nubrix() {
    return registered<ZNGENubrix>(ZNGEModelContainerKeys::NUBRIX);
}

} // namespace velkaro

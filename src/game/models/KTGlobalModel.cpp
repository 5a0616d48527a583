/*
 * Looks up the registered global model and gives it as the soccer type.
 */
#include "game/models/KTGlobalModel.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"

namespace velkaro {

KTGlobalModel& ktGlobalModel() {
    return registered<KTGlobalModel>(ZNGEModelContainerKeys::GLOBAL_MODEL);
}

} // namespace velkaro

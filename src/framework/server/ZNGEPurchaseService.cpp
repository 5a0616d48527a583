/*
 * Sends purchases to the "purchases" controller. The reply's content is not read, so a caller
 * learns only of success or of the backend's error code.
 */
#include "framework/server/ZNGEPurchaseService.h"

#include <nlohmann/json.hpp>

namespace velkaro {

ZNGEPurchaseService::ZNGEPurchaseService(Ref<ServiceRequest> serviceRequest)
    : ZNGEBaseService(std::move(serviceRequest), "purchases") {}

void ZNGEPurchaseService::purchaseInApp(const ZNGEPurchaseInAppRequest& request, Callback<> onSuccess,
                                        ErrorCallback onError) {
    makeRequest("purchaseInApp", passOutcome(onSuccess, onError),
                {{"savegameId", request.savegameId},
                 {"inAppId", request.inAppItemID},
                 {"receipt", request.receipt},
                 {"platform", request.platform}});
}

void ZNGEPurchaseService::purchasePacket(const ZNGEPurchasePacketRequest& request, Callback<> success,
                                         ErrorCallback error) {
    // The action is called "purchase" and the pack's id travels as "keyItem"; these names must
    // match the backend, not the method and the request.
    makeRequest("purchase", passOutcome(success, error),
                withRequestId({{"savegameId", request.savegameId}, {"keyItem", request.itemId}}, request.requestId));
}

} // namespace velkaro

#pragma once

#include "framework/server/ZNGEBaseService.h"
#include "framework/server/ZNGERequests.h"

namespace velkaro {

/// What is bought shows after the next synchronised save.
class ZNGEPurchaseService : public ZNGEBaseService {
public:
    explicit ZNGEPurchaseService(Ref<ServiceRequest> serviceRequest);

    void purchaseInApp(const ZNGEPurchaseInAppRequest& request, Callback<> onSuccess, ErrorCallback onError);
    void purchasePacket(const ZNGEPurchasePacketRequest& request, Callback<> success, ErrorCallback error = {});
};

} // namespace velkaro

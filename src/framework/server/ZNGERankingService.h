#pragma once

#include "framework/server/ZNGEBaseService.h"
#include "framework/zngameengine/models/vo/ZNGERankingVO.h"

namespace velkaro {

class ZNGERankingService : public ZNGEBaseService {
public:
    explicit ZNGERankingService(Ref<ServiceRequest> serviceRequest);

    /// With not-a-number for `numElemsTop` the top rows are not asked for.
    void getRankingWithTarget(const std::string& stageType, const std::string& savegameId, const std::string& eventKey,
                              double numElemsRanking, double numElemsTarget, double numElemsTop,
                              Callback<const ZNGERankingWithTargetVO&> onSuccess, ErrorCallback onError);
};

} // namespace velkaro

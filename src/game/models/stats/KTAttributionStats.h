#pragma once

#include "framework/zngameengine/models/stats/ZNGEBaseStatHandler.h"

namespace velkaro {

/// Reports match starts, the end of the tutorial and store purchases to the attribution service.
class KTAttributionStats : public ZNGEBaseStatHandler {
public:
    explicit KTAttributionStats(std::string applicationToken) : _applicationToken(std::move(applicationToken)) {}

protected:
    void construct() override;
    void initializeListeners() override;

private:
    std::string _applicationToken;
};

} // namespace velkaro

#pragma once

#include "platform/core/Object.h"

#include <string>

namespace velkaro {

class ZNGEPowerVO;

/// The data of the events that say a power has been charged or released.
struct PowerReport {
    /// The id of the hero's template.
    std::string heroId;
    Ref<ZNGEPowerVO> powerVO;
};

} // namespace velkaro

#pragma once

#include "library/utils/time/BaseTimeService.h"

namespace velkaro {

/// The device's own clock. It never fails, and answers before each call returns.
class DeviceDateService : public BaseTimeService {
public:
    /// Throws when it is initialised already.
    void initialize(Callback<> successHandler = {}, Callback<> errorHandler = {}) override;
    void update(Callback<> successHandler = {}, Callback<> errorHandler = {}) override;
    void reset(Callback<> successHandler = {}, Callback<> errorHandler = {}) override;
};

} // namespace velkaro

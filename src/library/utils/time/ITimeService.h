#pragma once

#include "platform/core/Callback.h"

namespace velkaro {

/// A source of the present time, in milliseconds since 1970 in UTC. It tells the time that it read at its last update.
class ITimeService {
public:
    virtual void initialize(Callback<> successHandler = {}, Callback<> errorHandler = {}) = 0;
    virtual void update(Callback<> successHandler = {}, Callback<> errorHandler = {}) = 0;
    virtual void setUpdateTime(double time) = 0;
    /// -1 before the first update.
    virtual double getTimeLastUpdate() const = 0;
    /// Undoes `initialize`, which may then be called again.
    virtual void reset(Callback<> successHandler = {}, Callback<> errorHandler = {}) = 0;

protected:
    ~ITimeService() = default;
};

} // namespace velkaro

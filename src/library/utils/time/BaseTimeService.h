#pragma once

#include "library/utils/time/ITimeService.h"
#include "platform/core/Object.h"

namespace velkaro {

/// Keeps the last update's time. Where the time comes from is left to a subclass.
class BaseTimeService : public Object, public ITimeService {
public:
    double getTimeLastUpdate() const override { return _updateTime; }
    void setUpdateTime(double time) override { _updateTime = time; }

    /// "20516d 12h 0m 0s"
    virtual std::string updateTimeToString() const;

protected:
    bool _isInitialized = false;
    double _updateTime = -1;
};

} // namespace velkaro

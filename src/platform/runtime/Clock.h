#pragma once

namespace velkaro {

/// Where the runtime reads the time, in milliseconds. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// From any origin, and never going back.
    virtual double monotonic() const = 0;
    /// Since 1970 in UTC.
    virtual double utc() const = 0;
};

} // namespace velkaro

#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace velkaro {

/// The speed of a finger over its last moments.
class VelocityTracker {
public:
    void restart(Point position);
    void add(Point position);
    /// In units a second; 0 once the finger has rested.
    Point velocity() const;

private:
    struct Sample {
        double milliseconds;
        Point position;
    };

    std::vector<Sample> _samples;
};

} // namespace velkaro

#include "platform/gestures/VelocityTracker.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double MEMORY_MILLISECONDS = 100;
/// Steps that arrive in one frame have nearly the same time, which must not read as a huge speed.
constexpr double SHORTEST_SPAN_MILLISECONDS = 16;

} // namespace

void VelocityTracker::restart(Point position) {
    _samples.clear();
    add(position);
}

void VelocityTracker::add(Point position) {
    const double now = runtime().uptime();
    std::erase_if(_samples, [now](const Sample& sample) { return now - sample.milliseconds > MEMORY_MILLISECONDS; });
    _samples.push_back({now, position});
}

Point VelocityTracker::velocity() const {
    if (_samples.empty())
        return {};
    const double span =
        std::max(_samples.back().milliseconds - _samples.front().milliseconds, SHORTEST_SPAN_MILLISECONDS);
    return (_samples.back().position - _samples.front().position) * (1000 / span);
}

} // namespace velkaro

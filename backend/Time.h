/*
 * Converts a clock's milliseconds, held as a double, to the time point that the backend stores,
 * and that to ISO text.
 */
#pragma once

#include "platform/core/Date.h"
#include "platform/core/Numbers.h"

#include <chrono>
#include <string>

namespace velkaro::backend {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

inline Time toTime(double moment) {
    return Time(std::chrono::milliseconds(toInt64(moment)));
}

inline std::string toIso(Time time) {
    return date::toIso(static_cast<double>(time.time_since_epoch().count()));
}

} // namespace velkaro::backend

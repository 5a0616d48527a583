/*
 * Splits the last update's time into days, hours, minutes and seconds, each taken from the
 * remainder of the unit above it.
 */
#include "library/utils/time/BaseTimeService.h"

#include "platform/core/Date.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <fmt/core.h>

namespace velkaro {

std::string BaseTimeService::updateTimeToString() const {
    // Before the first update the stored -1 reads as "0d 0h 0m 0s".
    const double time = _updateTime > 0 ? _updateTime : 0;
    return fmt::format("{}d {}h {}m {}s", toInt(time / date::DAY), toInt(std::fmod(time, date::DAY) / date::HOUR),
                       toInt(std::fmod(time, date::HOUR) / date::MINUTE),
                       toInt(std::fmod(time, date::MINUTE) / date::SECOND));
}

} // namespace velkaro

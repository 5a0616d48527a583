#pragma once

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

/// The 0xRRGGBB colour `share` of the way from one to the other, channel by channel.
inline std::uint32_t mixColors(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= toUint(roundHalfUp(std::clamp(channel, 0.0, 255.0))) << shift;
    }
    return mixed;
}

} // namespace velkaro

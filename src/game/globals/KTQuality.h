#pragma once

#include <string>

namespace velkaro {

/// How many effects the board and the match screen draw.
struct KTQuality {
    static constexpr const char* LOW = "LOW";
    static constexpr const char* MID = "MID";
    static constexpr const char* HIGH = "HIGH";

    /// The quality that was set, if it is one of the three; else low on Android and high elsewhere.
    static std::string quality();
    static void setQuality(std::string quality);
    static bool isHigh() { return quality() == HIGH; }
};

} // namespace velkaro

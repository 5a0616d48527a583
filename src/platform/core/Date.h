#pragma once

#include <string>
#include <string_view>

/// Moments are milliseconds since 1970 in UTC.
namespace velkaro::date {

inline constexpr double SECOND = 1000;
inline constexpr double MINUTE = 60 * SECOND;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;

/// The machine's clock. The game asks the runtime instead, whose clock a test can set.
double systemNow();

/// Reads "2026-03-01", or that with "T18:30", seconds, a fraction and "Z" or an offset (UTC without one).
/// Not-a-number for anything else.
double parseIso(std::string_view text);
/// "2026-03-01T18:30:00.000Z"
std::string toIso(double moment);

struct Parts {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;
    int weekday = 4; ///< 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

Parts utcParts(double moment);
Parts localParts(double moment);

} // namespace velkaro::date

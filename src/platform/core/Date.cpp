/*
 * Converts between moments, held as a double, and calendar text or parts. Parsing hands one
 * Scanner from day to time to offset, and each takes its characters off the front, so the calls
 * must follow the order of the text. A part that cannot be read is not checked on the spot: its
 * not-a-number runs through the sum to the result.
 */
#include "platform/core/Date.h"

#include "platform/core/Numbers.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace velkaro::date {

namespace {

/// Reads a text from the left. What it cannot read is not-a-number, which then spoils the whole sum.
struct Scanner {
    std::string_view rest;

    bool skip(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // The search gives npos when digits run to the end, and the minimum turns that into the length
    // left.
    std::size_t digitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    double digits(std::size_t count, double highest = UNBOUNDED) {
        // A count of zero comes from a dot with no digits behind it. Too few digits leave the text
        // as it was, whereas a number above `highest` is consumed and then refused.
        if (count == 0 || digitsAhead() < count)
            return NOT_A_NUMBER;
        const double number = toNumber(rest.substr(0, count));
        rest.remove_prefix(count);
        return number <= highest ? number : NOT_A_NUMBER;
    }

    double digitsAfter(char separator, double highest) { return skip(separator) ? digits(2, highest) : NOT_A_NUMBER; }
};

double readDay(Scanner& scanner) {
    const double year = scanner.digits(4);
    const double month = scanner.digitsAfter('-', 12);
    const double day = scanner.digitsAfter('-', 31);
    const auto date = std::chrono::year(toInt(year)) / toInt(month) / toInt(day);
    // The limits of 12 and 31 let 30 February through; ok() refuses it.
    if (std::isnan(year) || !date.ok())
        return NOT_A_NUMBER;
    return static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count()) * DAY;
}

double readTime(Scanner& scanner) {
    double time = scanner.digits(2, 24) * HOUR;
    time += scanner.digitsAfter(':', 59) * MINUTE;
    if (scanner.skip(':'))
        time += scanner.digits(2, 59) * SECOND;
    if (scanner.skip('.')) {
        const std::size_t count = scanner.digitsAhead();
        // Scaled by the number of digits and cut to whole milliseconds: ".25" is 25 * 1000 / 100 =
        // 250, and ".1239" is 123.
        time += std::floor(scanner.digits(count) * SECOND / std::pow(10.0, count));
    }
    return time;
}

double readOffset(Scanner& scanner) {
    if (scanner.skip('Z') || scanner.rest.empty())
        return 0;
    // Without a sign the factor is not-a-number, which refuses the text.
    const double sign = scanner.skip('+') ? 1 : scanner.skip('-') ? -1 : NOT_A_NUMBER;
    const double hours = scanner.digits(2, 23);
    // The colon is optional: "+0530" and "+05:30" both give 19800000.
    scanner.skip(':');
    return sign * (hours * HOUR + scanner.digits(2, 59) * MINUTE);
}

Parts partsOf(double moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounding down, not towards zero, keeps moments before 1970 right: -1 falls in second -1,
    // which is 23:59:59 on 31 December 1969.
    const std::time_t seconds = toInt64(std::floor(moment / SECOND));
    std::tm time{};
    if (!convert(&seconds, &time))
        return {};
    // std::tm counts years from 1900 and months from zero.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_wday, time.tm_hour, time.tm_min, time.tm_sec};
}

} // namespace

double systemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::floor(std::chrono::duration<double, std::milli>(sinceEpoch).count());
}

double parseIso(std::string_view text) {
    Scanner scanner{text};
    double moment = readDay(scanner);
    if (scanner.skip('T') || scanner.skip(' ')) {
        moment += readTime(scanner);
        // Local time is ahead of UTC by a positive offset, so it is taken away: 18:30+02:00 is
        // 16:30 UTC.
        moment -= readOffset(scanner);
    }
    // Anything left unread makes the whole text invalid, even after a good date.
    return scanner.rest.empty() ? moment : NOT_A_NUMBER;
}

std::string toIso(double moment) {
    const Parts parts = utcParts(moment);
    // The milliseconds are measured from the same rounded-down second as the parts, so -1 gives
    // 999 and not a negative number.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second, toInt(moment - std::floor(moment / SECOND) * SECOND));
}

Parts utcParts(double moment) {
    return partsOf(moment, gmtime_r);
}

Parts localParts(double moment) {
    return partsOf(moment, localtime_r);
}

} // namespace velkaro::date

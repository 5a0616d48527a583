#include "backend/Schedule.h"

#include <algorithm>
#include <charconv>

namespace velkaro::backend {

namespace {

bool repeats(const Schedule& schedule) {
    return schedule.period.count() > 0;
}

Run numberedRun(const Schedule& schedule, std::int64_t number) {
    const Time start = schedule.firstStart + schedule.period * number;
    const std::string suffix = repeats(schedule) ? "_" + std::to_string(number) : "";
    return {schedule.ranking + suffix, start, start + schedule.duration};
}

// Runs reach back before the first start too, so that a device whose clock is years behind still has an event.
std::int64_t latestNumber(const Schedule& schedule, Time now) {
    if (!repeats(schedule))
        return 0;
    const std::chrono::milliseconds elapsed = now - schedule.firstStart;
    return elapsed / schedule.period - ((elapsed % schedule.period).count() < 0 ? 1 : 0);
}

} // namespace

Run Schedule::latestRun(Time now) const {
    return numberedRun(*this, latestNumber(*this, now));
}

Run Schedule::listedRun(Time now) const {
    return repeats(*this) ? latestRun(now + (period - duration) / 2) : latestRun(now);
}

std::optional<Run> Schedule::runOf(const std::string& rankingKey) const {
    // A short number keeps the dates of a made-up key from overflowing.
    constexpr std::size_t MAX_DIGITS = 7;
    const std::string digits = rankingKey.substr(std::min(ranking.size() + 1, rankingKey.size()), MAX_DIGITS);
    std::int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    Run run = numberedRun(*this, number);
    return run.rankingKey == rankingKey ? std::optional(std::move(run)) : std::nullopt;
}

} // namespace velkaro::backend

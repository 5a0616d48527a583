#pragma once

#include "backend/Time.h"

#include <chrono>
#include <optional>
#include <string>

namespace velkaro::backend {

/// One holding of an event, with a ranking of its own.
struct Run {
    std::string rankingKey;
    Time start;
    Time end;

    [[nodiscard]] bool isOpenAt(Time now) const { return start <= now && now < end; }
};

/// When an event runs: once, or again after every period.
struct Schedule {
    /// The ranking's key in the configuration. A repeating event appends the number of the run.
    std::string ranking;
    Time firstStart;
    std::chrono::milliseconds duration{};
    /// Zero for an event that runs once.
    std::chrono::milliseconds period{};

    /// The run that began last. An event that runs once has only that run, begun or not.
    [[nodiscard]] Run latestRun(Time now) const;
    /// The run that players see: the latest until half the pause after it has gone by, then the next.
    [[nodiscard]] Run listedRun(Time now) const;
    [[nodiscard]] std::optional<Run> runOf(const std::string& rankingKey) const;
};

} // namespace velkaro::backend

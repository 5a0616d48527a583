#pragma once

#include "platform/core/ApplicationState.h"

#include <vector>

namespace velkaro {

/// The settings of the match-3 engine, which last for the whole run.
struct ZNGlobalModel {
    static ZNGlobalModel& instance() { return applicationState<ZNGlobalModel>(); }

    /// For each level of the AI, the cumulative chances of its three best moves.
    std::vector<std::vector<double>> difficultyChances;
};

} // namespace velkaro

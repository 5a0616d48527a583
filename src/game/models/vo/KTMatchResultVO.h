/*
 * Holds a match's score as seen by the user, with abandonment kept as a separate flag.
 */
#pragma once

#include "platform/core/Fields.h"

namespace velkaro {

struct KTMatchResultVO {
    int clientGoals = 0;
    int rivalGoals = 0;
    bool abandoned = false;

    Fields fields() { return {{"clientGoals", clientGoals}, {"rivalGoals", rivalGoals}, {"abandoned", abandoned}}; }

    // Only goals count here, so exactly one of the three tests is true.
    bool win() const { return clientGoals > rivalGoals; }
    bool lose() const { return clientGoals < rivalGoals; }
    bool draw() const { return clientGoals == rivalGoals; }
};

} // namespace velkaro

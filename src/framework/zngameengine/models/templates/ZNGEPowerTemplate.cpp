/*
 * Evaluates a power's condition by comparing its operator text with the known ones in turn.
 */
#include "framework/zngameengine/models/templates/ZNGEPowerTemplate.h"

namespace velkaro {

bool ZNGEPowerCondition::evaluate(double compareValue) const {
    if (condition == LESS_THAN)
        return compareValue < value;
    if (condition == LESS_EQUAL_THAN)
        return compareValue <= value;
    if (condition == EQUAL)
        return compareValue == value;
    // With `value` left at not-a-number, this is the one operator that gives true.
    if (condition == NOT_EQUAL)
        return compareValue != value;
    if (condition == GREATER_THAN)
        return compareValue > value;
    return condition == GREATER_EQUAL_THAN && compareValue >= value;
}

} // namespace velkaro

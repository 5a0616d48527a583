/*
 * Tries the units from millions down to tens and writes the number in the first one that has a
 * sign and whose threshold it reaches. A number below every usable threshold, as a negative one
 * is, comes back in full. The settings are shared application state, so changing them affects
 * later calls.
 */
#include "framework/zngameengine/utils/NumberShorter.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace velkaro {

namespace {

struct Unit {
    const std::optional<std::string>& sign;
    double size;
    double usedFrom = size;
};

// Drops a fraction that rounds to zero: with one decimal 2 gives "2", not "2.0", while 1.2 gives
// "1.2".
std::string inUnits(double quotient, int decimals) {
    const std::string text = toFixed(quotient, decimals);
    const double rounded = toNumber(text);
    return rounded == std::floor(rounded) ? toText(rounded) : text;
}

} // namespace

NumberShorter::Settings& NumberShorter::settings() {
    return applicationState<Settings>();
}

std::string NumberShorter::shorten(double number) {
    const Settings& set = settings();
    const Unit units[] = {
        {set.millionSign, 1e6, set.allowLessThanOneUnitAbbr ? 1e5 : 1e6},
        {set.hundredThousandSign, 1e5},
        {set.tenThousandSign, 1e4},
        {set.thousandSign, 1e3},
        {set.hundredSign, 100},
        {set.tenSign, 10},
    };
    // The order decides: with the flag on, 300000 becomes 0.3 million even when the
    // hundred-thousand unit has a sign.
    for (const Unit& unit : units) {
        if (unit.sign && number >= unit.usedFrom) {
            const std::string text = inUnits(number / unit.size, set.decimalsPerAbbr);
            return set.signPosition == SIGN_POSITION_RIGHT ? text + *unit.sign : *unit.sign + text;
        }
    }
    return toText(number);
}

} // namespace velkaro

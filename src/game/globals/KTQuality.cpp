/*
 * Keeps the chosen quality as given and checks it on reading, so an empty, unknown or differently
 * cased text such as "high" gives the platform's default.
 */
#include "game/globals/KTQuality.h"

#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "platform/core/ApplicationState.h"

namespace velkaro {

namespace {

struct State {
    std::string quality;
};

} // namespace

std::string KTQuality::quality() {
    const std::string& chosen = applicationState<State>().quality;
    if (chosen == LOW || chosen == MID || chosen == HIGH)
        return chosen;
    return ZNGEPlatformUtils::isAndroid() ? LOW : HIGH;
}

void KTQuality::setQuality(std::string quality) {
    applicationState<State>().quality = std::move(quality);
}

} // namespace velkaro

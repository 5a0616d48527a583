/*
 * Keeps the platform id in application state and reads the facts about the device from the
 * runtime. Detection only returns an id, which has to be passed to setPlatform before platform()
 * reports it. Versions are compared by folding the pieces of each into one weighted number.
 */
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr std::array PIECE_WEIGHTS{1e9, 1e6, 1e3, 10.0};

struct State {
    std::string platform;
};

double weightOf(std::string_view version) {
    const auto pieces = text::split(version, ".");
    double weight = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        weight += toInt(toNumber(pieces[i])) * PIECE_WEIGHTS[std::min(i, PIECE_WEIGHTS.size() - 1)];
    return weight;
}

} // namespace

std::string ZNGEPlatformUtils::platform() {
    return applicationState<State>().platform;
}

void ZNGEPlatformUtils::setPlatform(std::string_view platform) {
    // Checked before the write, so a bad value leaves the earlier platform in place.
    if (platform != IOS_ID && platform != ANDROID_ID && platform != DESKTOP_ID)
        throw std::invalid_argument("Bad value for platform. Use only ..._ID constants.");
    applicationState<State>().platform = platform;
}

std::string ZNGEPlatformUtils::searchPlatformByCapabilities() {
    const std::string& manufacturer = runtime().device().manufacturer;
    if (text::contains(manufacturer, "iOS"))
        return IOS_ID;
    return text::contains(manufacturer, "Android") ? ANDROID_ID : DESKTOP_ID;
}

std::string ZNGEPlatformUtils::appID() {
    return runtime().device().applicationId;
}

std::string ZNGEPlatformUtils::appVersion() {
    return runtime().device().applicationVersion;
}

bool ZNGEPlatformUtils::isNumericVersion(std::string_view version) {
    return !version.empty() && std::ranges::none_of(text::split(version, "."), [](const std::string& piece) {
        return std::isnan(toNumber(piece));
    });
}

int ZNGEPlatformUtils::compareNumericVersions(std::string_view first, std::string_view second) {
    // Pieces count as numbers, not as text: for 1.2 and 1.10 the difference is 1.01e9 - 1.002e9 =
    // 8e6, which gives 1.
    const double difference = weightOf(second) - weightOf(first);
    return (difference > 0) - (difference < 0);
}

} // namespace velkaro

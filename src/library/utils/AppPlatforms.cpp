/*
 * Keeps the platform id and the screen measures in one application-wide State, and derives the
 * content's scale, size and margin from them on demand. Nothing derived is stored, so a new screen
 * or original size takes effect at the next call. Sizes that were never set fall back in a chain:
 * the original size to the screen size, and that to the device's.
 */
#include "library/utils/AppPlatforms.h"

#include "library/utils/Debugger.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace velkaro {

namespace {

struct State {
    int platform = AppPlatforms::IOS_VERSION;
    bool forceIpad = false;
    std::optional<Size> screenSize;
    std::optional<Size> originalSize;
};

State& state() {
    return applicationState<State>();
}

} // namespace

int AppPlatforms::platform() {
    return state().platform;
}

void AppPlatforms::setPlatform(int id) {
    state().platform = id;
}

// Looks for the names anywhere in the manufacturer text, "iOS" first, and matches case.
void AppPlatforms::detectPlatform(int defaultId) {
    const std::string& manufacturer = runtime().device().manufacturer;
    setPlatform(text::contains(manufacturer, "iOS")       ? IOS_VERSION
                : text::contains(manufacturer, "Android") ? ANDROID_VERSION
                                                          : defaultId);
}

std::string AppPlatforms::platformStr() {
    // The order must follow the Id enum, as the id is the index: FB_VERSION is 2 and gives
    // "FACEBOOK". setPlatform accepts any number, hence the range check below.
    constexpr std::array NAMES{"IOS", "ANDROID", "FACEBOOK", "PLAYBOOK", "INTEL", "BB10", "WEB", "DESKTOP"};
    return platform() >= 0 && platform() < countOf(NAMES) ? NAMES[platform()] : "";
}

bool AppPlatforms::isDesktop() {
    return isOnline() || platform() == INTEL_VERSION || platform() == DESKTOP_VERSION;
}

bool AppPlatforms::isOnline() {
    return platform() == FB_VERSION || platform() == WEB_VERSION;
}

// Compares the device's own width, so a size given to setScreenSize has no effect here.
// setForceIpad(false) only brings back this width test.
bool AppPlatforms::isIpad() {
    const double width = runtime().device().screenSize.width;
    return state().forceIpad || width == 768 || width == 1536;
}

void AppPlatforms::setForceIpad(bool force) {
    state().forceIpad = force;
}

Size AppPlatforms::screenSize() {
    return state().screenSize.value_or(runtime().device().screenSize);
}

void AppPlatforms::setScreenSize(Size size) {
    state().screenSize = size;
}

// The diagonal in pixels over the dots per inch: 1536 by 2048 at 320 dpi is 2560 / 320 = 8 inches.
double AppPlatforms::screenInches() {
    const DeviceProfile& device = runtime().device();
    return std::hypot(device.screenSize.width, device.screenSize.height) / device.screenDpi;
}

Size AppPlatforms::originalSize() {
    return state().originalSize.value_or(screenSize());
}

void AppPlatforms::setOriginalSize(Size size) {
    state().originalSize = size;
    // Runs after the size is stored, so the logged margin is the new one.
    Debugger::debug(nullptr, "MARGIN=" + toText(appMargin().x));
}

double AppPlatforms::appScale() {
    const double scale = screenSize().height / originalSize().height;
    return scale > 0 ? scale : 1;
}

Size AppPlatforms::appSize() {
    return {screenSize().width / appScale(), originalSize().height};
}

// Half of the spare width, in content units. A 2000x1000 screen with 800x500 content has scale 2
// and an app width of 1000, so the margin is 100. On a 1000x1000 screen the app width is 500 and
// the margin -150: the content overhangs each side.
Point AppPlatforms::appMargin() {
    return {(appSize().width - originalSize().width) / 2, 0};
}

} // namespace velkaro

#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace velkaro {

/// The platform as a number, and the measures of the screen.
struct AppPlatforms {
    enum Id {
        IOS_VERSION,
        ANDROID_VERSION,
        FB_VERSION,
        PB_VERSION,
        INTEL_VERSION,
        BB10_VERSION,
        WEB_VERSION,
        DESKTOP_VERSION
    };

    AppPlatforms() = delete;

    static int platform();
    static void setPlatform(int id);
    /// `defaultId` serves for a device that is neither iOS nor Android.
    static void detectPlatform(int defaultId = IOS_VERSION);
    /// Empty for an unknown id.
    static std::string platformStr();
    static bool isDesktop();
    static bool isOnline();
    static bool isIpad();
    static void setForceIpad(bool force);

    /// The device's, unless one has been set.
    static Size screenSize();
    static void setScreenSize(Size size);
    static double screenInches();
    /// The size for which the content was drawn; the screen's until it is set.
    static Size originalSize();
    static void setOriginalSize(Size size);
    /// With the content scaled to the screen's height: that scale, the screen in the content's units, and what is left
    /// at each side.
    static double appScale();
    static Size appSize();
    static Point appMargin();
};

} // namespace velkaro

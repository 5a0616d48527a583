#pragma once

#include <string>
#include <string_view>

namespace velkaro {

/// Facts about the device and the build.
struct ZNGEPlatformUtils {
    static constexpr const char* IOS_ID = "ios";
    static constexpr const char* ANDROID_ID = "android";
    static constexpr const char* DESKTOP_ID = "desktop";

    /// Empty until the native root has set it.
    static std::string platform();
    /// Throws for anything but the three ids.
    static void setPlatform(std::string_view platform);
    static std::string searchPlatformByCapabilities();
    static bool isIOS() { return platform() == IOS_ID; }
    static bool isAndroid() { return platform() == ANDROID_ID; }
    /// The platform whose store products and start messages apply: the desktop takes those of Android.
    static std::string contentPlatform() { return isIOS() ? IOS_ID : ANDROID_ID; }

    static std::string appID();
    static std::string appVersion();

    /// Whether every piece between the dots reads as a number, as an empty piece does.
    static bool isNumericVersion(std::string_view version);
    /// 1 when the second is the higher version, -1 when the first is, else 0. Missing pieces and letters count as 0.
    static int compareNumericVersions(std::string_view first, std::string_view second);
};

} // namespace velkaro

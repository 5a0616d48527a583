#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace velkaro {

/// What the game may know of the device that it runs on.
struct DeviceProfile {
    /// Holds "iOS" or "Android" on those platforms; anything else is a desktop.
    std::string manufacturer = "Velkaro Linux";
    bool isDebugger = false;
    /// A language code such as "es".
    std::string language = "en";
    /// In pixels. On a desktop the window, as it opened, stands for the screen.
    Size screenSize{640, 1136};
    double screenDpi = 160;
    std::string operatingSystem = "Linux";
    std::string runtimeVersion = "LNX 1,0,0,0";
    bool isNetworkAvailable = true;
    std::string applicationId = "com.tavikgames.velkaro";
    std::string applicationVersion = "1.6.0";
};

} // namespace velkaro

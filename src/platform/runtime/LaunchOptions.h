#pragma once

#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/Window.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velkaro {

/// The command line: the device that the game is to run on, and its deployment.
struct LaunchOptions {
    /// Nothing when the help or the version was asked for, and has been printed. Throws `StartError` for a bad option.
    static std::optional<LaunchOptions> parse(int argc, const char* const* argv, const std::string& version);

    /// This machine, with `openWindow` standing for its screen.
    DeviceProfile describeDevice(const Window& openWindow) const;

    WindowOptions window;
    std::string language;
    std::filesystem::path dataFolder;
    std::optional<std::string> server;
    std::uint64_t seed = 0;
    bool debug = false;
};

} // namespace velkaro

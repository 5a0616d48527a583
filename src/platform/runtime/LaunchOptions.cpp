/*
 * Turns the command line into launch options, and those into the device that the game sees.
 * Defaults from the environment and a random seed are filled in first, and the parser overwrites
 * only those that were given. The size is read as text and checked after parsing, so that a bad
 * one ends in a `StartError` like any other bad option. `describeDevice` needs the window to be
 * open, since it takes its size and density from there.
 */
#include "platform/runtime/LaunchOptions.h"

#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <random>

namespace velkaro {

namespace {

constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 8192;

Size parseSize(const std::string& size) {
    const auto isSide = [](const std::string& side) {
        const double pixels = toNumber(side);
        // Both limits are allowed, and a fraction fails the comparison with its whole part:
        // 720x1280 passes, 100x1280 and 720.5x1280 do not.
        return pixels == toInt(pixels) && pixels >= SHORTEST_SIDE && pixels <= LONGEST_SIDE;
    };
    const auto sides = text::split(size, "x");
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide))
        throw StartError(
            fmt::format("--size takes WxH, each from {} to {}, not {}", SHORTEST_SIDE, LONGEST_SIDE, size));
    return {toNumber(sides[0]), toNumber(sides[1])};
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = std::getenv(variable) ? std::getenv(variable) : "";
        // "es_ES.UTF-8" gives "es". "C", "POSIX" and an unset variable leave no two letters, so
        // the next variable is tried.
        if (std::string language = locale.substr(0, locale.find_first_of("_.:@")); language.size() == 2)
            return language;
    }
    return "en";
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::parse(int argc, const char* const* argv, const std::string& version) {
    LaunchOptions options{.language = systemLanguage(),
                          .dataFolder = userFolder("XDG_DATA_HOME", ".local/share"),
                          .seed = std::random_device()()};
    // Stays empty without `--size`, which leaves the window's own default in place.
    std::optional<std::string> size;

    CLI::App parser("Velkaro: soccer, played as a match-3 puzzle.", "velkaro");
    parser.set_version_flag("--version", "Velkaro " + version);
    parser.add_option("--size", size, "The window's size; by default 9:16 and fitting the display")->option_text("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
    parser.add_option("--lang", options.language, "The device's language, such as en or es")->option_text("CODE");
    parser.add_option("--data-dir", options.dataFolder, "Where logins, savegames and caches are kept")
        ->option_text("DIR");
    parser.add_option("--server", options.server, "Play against this backend, not the embedded one")
        ->option_text("URL");
    parser.add_option("--seed", options.seed, "Start the random numbers from here")->option_text("N");
    parser.add_flag("--debug", options.debug, "Run as a debugger runtime, with statistics and a full log");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(error.what());
    }
    if (size)
        options.window.size = parseSize(*size);
    return options;
}

DeviceProfile LaunchOptions::describeDevice(const Window& openWindow) const {
    // Fields not named here keep the defaults of `DeviceProfile`.
    return {
        .isDebugger = debug, .language = language, .screenSize = openWindow.pixelSize(), .screenDpi = openWindow.dpi()};
}

} // namespace velkaro

#include "main/Deployment.h"
#include "main/KTMainMobile.h"
#include "platform/core/Log.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Fonts.h"

#include <cstdlib>
#include <fmt/core.h>

namespace velkaro {

namespace {

void play(const LaunchOptions& launch) {
    if (launch.debug)
        log::setLevel(log::Level::Debug);
    Settings settings = Settings::load();
    if (launch.server)
        Deployment::chooseServer(settings, *launch.server);

    // The fonts are found while the window and its graphics driver come up, on a thread that reads the environment,
    // which is therefore settled before.
    Window::prepareEnvironment();
    prepareFonts();
    // Whatever can refuse the start does so before the data folder is touched.
    const auto applicationFolder = installedContentFolder() / "app";
    const auto window = std::make_shared<Window>(launch.window);
    const Deployment deployment(std::move(settings), launch.dataFolder, launch.seed);

    Runtime application({.device = launch.describeDevice(*window),
                         .settings = deployment.settings(),
                         .applicationFolder = applicationFolder,
                         .dataFolder = deployment.dataFolder(),
                         .seed = launch.seed,
                         .window = window});
    window->setIcon(application.files().read("app:/icon.png").value_or(""));
    make<KTMainMobile>();
    application.run();
}

} // namespace

} // namespace velkaro

int main(int argc, char** argv) {
    try {
        if (const auto launch = velkaro::LaunchOptions::parse(argc, argv, VELKARO_VERSION))
            velkaro::play(*launch);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velkaro: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

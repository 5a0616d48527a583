// Leaves a veteran's data where the real game, started with `--data-dir` on that folder, logs in by itself, against
// its embedded backend: ten chapters won, a name and a full lineup, an event entered, coins, and as many heroes in the
// reserve as asked. The player is prepared on the machine's time, so that the event is the running one and the reserve
// is fresh.

#include "game/models/KTSavegameModel.h"
#include "platform/core/Date.h"
#include "platform/core/Log.h"
#include "support/TestPlayer.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace velkaro {

namespace {

void prepare(TestPlayer& player) {
    player.winChapters(10);
    player.finishTutorials();
    ktClientData().eventsEnabledWarningShowed();
    // A name and a full lineup, which the events ask for before they let the player in.
    const auto takeName = [](auto done, auto fail) {
        gameManager().setDisplayName("Veteran", done, [fail] { fail(""); });
    };
    if (const std::string outcome = player.run(takeName); outcome != TestPlayer::SUCCEEDED)
        throw std::runtime_error("The veteran could not take a name: " + outcome);
    for (const auto& [id, level] : {std::pair{"zuri", 14}, {"ines", 12}, {"liv", 9}})
        player.giveHero(id, level);
    player.enterEvent();
    player.setCoins(12500, 140);
}

void leaveVeteran(const std::filesystem::path& folder, int reserveHeroes) {
    auto clock = std::make_shared<VirtualClock>();
    clock->setUtc(date::systemNow());
    TestRuntime app({.clock = clock});
    TestPlayer player(app);
    prepare(player);
    player.fillDeviceReserve(reserveHeroes);
    player.backend().stop();

    const std::filesystem::path embedded = folder / "embedded";
    std::filesystem::create_directories(embedded);
    std::filesystem::copy(app.options().dataFolder, embedded, std::filesystem::copy_options::recursive);
    std::filesystem::copy(player.backend().dataFolder(), embedded / "backend",
                          std::filesystem::copy_options::recursive);
}

} // namespace

} // namespace velkaro

int main(int argc, char** argv) {
    int heroes = 0;
    const std::string_view count = argc == 3 ? argv[2] : "";
    if (std::from_chars(count.data(), count.data() + count.size(), heroes).ec != std::errc{} || heroes < 0) {
        fmt::print(stderr, "Usage: {} FOLDER RESERVE_HEROES\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        velkaro::log::redirect([](velkaro::log::Level, std::string_view) {});
        velkaro::leaveVeteran(argv[1], heroes);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velkaro-veteran: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

#include "support/Monkey.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

int numberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? toInt(toNumber(value)) : otherwise;
}

void makeAVeteran(TestPlayer& player, int chaptersWon) {
    player.winChapters(chaptersWon);
    for (const char* hero : {"kumo", "mio", "wren", "yuki", "greta"}) {
        const std::string id = player.giveHero(hero, 12);
        const auto recruit = currentClientData().getHero(id);
        recruit->powers().at(0)->setLevel(1);
        recruit->powers().at(1)->setLevel(1);
        player.save();
    }
    for (const auto& [hero, age] : {std::pair{"H1", 0.0}, {"zuri", 1}, {"mio", 6.9}, {"pip", 8}, {"sol", 2}})
        player.givePendingHero(hero, age);
    player.givePack("street_packet_x3");
    player.setCoins(20'000, 300);
}

/// The seed also chooses the savegame, the language and the screen. `./check soak` runs this over many seeds.
TEST(Monkey, CannotBreakTheGame) {
    const int seed = numberFromEnvironment("VELKARO_MONKEY_SEED", 2);
    const int actions = numberFromEnvironment("VELKARO_MONKEY_ACTIONS", 400);
    fmt::print(stderr, "Replay with VELKARO_MONKEY_SEED={} VELKARO_MONKEY_ACTIONS={}\n", seed, actions);

    Journey game({.language = seed % 3 == 0 ? "es" : "en",
                  .screenSize = {640, std::array{960.0, 1136.0, 1386.0}[seed / 4 % 3]},
                  .seed = static_cast<std::uint64_t>(seed)});
    switch (seed % 4) {
    case 0: // A new player.
        break;
    case 1: // Every tutorial of the menus is due.
        game.prepareInTutorial([](TestPlayer& player) {
            player.winChapters(2);
            player.givePendingHero("liv");
            player.givePendingHero("H1");
            player.givePack("street_packet_x1");
            player.setCoins(600, 20);
        });
        break;
    default:
        game.prepare([seed](TestPlayer& player) { makeAVeteran(player, 2 + seed % 23); });
    }

    Monkey monkey(game, seed);
    monkey.play(actions);
    fmt::print("Visited {}\n", testing::PrintToString(monkey.visits()));
}

} // namespace

} // namespace velkaro

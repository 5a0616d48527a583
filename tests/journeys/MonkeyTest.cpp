#include "support/Monkey.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTConstants.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

int numberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? toInt(toNumber(value)) : otherwise;
}

struct Place {
    std::string act;
    std::string chapter;
};

/// The chapter of the story that comes after so many, or the last one.
Place chapterAfter(int chaptersWon) {
    Place place;
    for (const auto& act : templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID)->acts)
        for (const auto& chapter : act->chapters)
            if (chaptersWon-- >= 0)
                place = {act->id, chapter->id};
    return place;
}

/// Leaves a match of the story started and not yet resolved, as a game that was closed in a match does.
void leaveAMatch(TestPlayer& player, const Place& place) {
    globalModel().gameMode = ZNGEGameMode::CAMPAIGN;
    globalModel().setSelectedCampaignID(KTConstants::MAIN_CAMPAIGN_ID);
    globalModel().setSelectedActID(place.act);
    globalModel().setSelectedChapterID(place.chapter);
    gameManager().startMatch({}, {});
    player.save();
}

/// The seed chooses how far the story has got and what is left waiting: an event, an unclaimed reward, a tired squad,
/// a match that was never resolved.
void makeAVeteran(TestPlayer& player, int seed) {
    const int chaptersWon = 2 + seed % 23;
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

    const Place next = chapterAfter(chaptersWon);
    if (seed / 12 % 2 == 1)
        player.enterEvent();
    if (seed / 24 % 2 == 1) {
        const auto win = [&](auto done, auto fail) {
            gameManager().resolveGameCampaign({}, KTConstants::MAIN_CAMPAIGN_ID, next.act, next.chapter, true, done,
                                              fail);
        };
        EXPECT_EQ(player.run(win), TestPlayer::SUCCEEDED);
    }
    if (seed / 48 % 2 == 1)
        for (const std::string& id : currentClientData().heroesId())
            player.setStamina(id, 0);
    if (seed / 96 % 2 == 1)
        leaveAMatch(player, next);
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
        game.prepare([seed](TestPlayer& player) { makeAVeteran(player, seed); });
    }

    Monkey monkey(game, seed);
    monkey.play(actions);
    fmt::print("Visited {}\n", testing::PrintToString(monkey.visits()));
}

/// Leaves a veteran's data where the real game, started with `--data-dir` on that folder, finds it. The kill trial of
/// `./check soak` plays from there; the ordinary test run leaves this out.
TEST(Monkey, LeavesAVeteranForTheRealGame) {
    const char* folder = std::getenv("VELKARO_SOAK_HOME");
    ASSERT_NE(folder, nullptr) << "VELKARO_SOAK_HOME names the folder for the veteran's data";
    const int seed = numberFromEnvironment("VELKARO_MONKEY_SEED", 2);
    Journey game;
    game.prepare([seed](TestPlayer& player) { makeAVeteran(player, seed); });
    game.backend().stop();

    const std::filesystem::path embedded = std::filesystem::path(folder) / "embedded";
    std::filesystem::create_directories(embedded);
    std::filesystem::copy(game.options().dataFolder, embedded, std::filesystem::copy_options::recursive);
    std::filesystem::copy(game.backend().dataFolder(), embedded / "backend", std::filesystem::copy_options::recursive);
}

} // namespace

} // namespace velkaro

/*
 * Holds what the legs share: the list of screens and languages they run on, the naming of the
 * pictures, the handling of popups, and a well advanced player to start from. Each leg runs once
 * for each entry of the list, in a fixture of its own. Its pictures go to a folder named after
 * that entry, under the one that folder() holds, which must be set before the tests run.
 */
#include "tour/Tour.h"

#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "platform/core/Text.h"

namespace velkaro {

namespace {

constexpr int VETERANS_CHAPTERS = 10;

// Two languages on four sizes make eight runs of each leg.
std::vector<JourneyOptions> screensAndLanguages() {
    std::vector<JourneyOptions> all;
    // 4:3 narrows the stage most, and Spanish has the longest words.
    for (const char* language : {"en", "es"})
        for (const Size size : {Size{640, 960}, Size{640, 1136}, Size{1080, 2340}, Size{1536, 2048}})
            all.push_back({language, size});
    return all;
}

// Gives names such as en_640x960, for the test as well as its folder. GoogleTest takes only
// letters, digits and underscores here.
std::string nameOf(const JourneyOptions& options) {
    return fmt::format("{}_{}x{}", options.language, options.screenSize.width, options.screenSize.height);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(screensAndLanguages()),
                         [](const auto& leg) { return nameOf(leg.param); });

// A static inside the function, so it exists from the first call on, whichever file makes it.
std::filesystem::path& Tour::folder() {
    static std::filesystem::path path;
    return path;
}

void Tour::picture(const std::string& name, double seconds) {
    game.advance(seconds);
    // The running test is called, say, Match/en_640x960, and the part before the slash is the leg.
    // With the counter raised before use, its first picture becomes match-01-kick_off.png.
    const std::string leg = text::split(testing::UnitTest::GetInstance()->current_test_info()->name(), "/").front();
    game.saveScreenshot(folder() / nameOf(GetParam()) /
                        text::lowerCased(fmt::format("{}-{:02}-{}.png", leg, ++_pictures, name)));
}

void Tour::popupPicture(const std::string& name) {
    // Waits first, as a popup may take a moment to open and there must be one to put away below.
    game.waitFor("the popup " + name, [] { return static_cast<bool>(ZNGEPopupManager::currentPopup()); });
    picture(name);
    ZNGEPopupManager::removeCurrentPopUp();
    game.advance(0.5);
}

void Tour::acceptWarning() {
    // Half a second for the question to come up. If none does, nothing is tapped.
    game.advance(0.5);
    if (ZNGEPopupManager::currentPopup())
        game.tapText("accept");
}

void Tour::startAsVeteran(const std::function<void(TestPlayer&)>& arrange) {
    game.prepare([&](TestPlayer& player) {
        player.winChapters(VETERANS_CHAPTERS);
        for (const auto& [id, level] : {std::pair{"zuri", 14}, {"ines", 12}, {"liv", 9}, {"bram", 4}, {"valen", 21}})
            player.giveHero(id, level);
        for (const Ref<ZNGEHeroVO>& hero : currentClientData().heroes) {
            // Only heroes at exactly 1 are raised, to 2, and the others keep their number.
            if (hero->numEvolutions() == 1)
                hero->setNumEvolutions(2);
            // The levels left are asked for again before each power, so no more are given out than
            // the hero has.
            for (const Ref<ZNGEPowerVO>& power : hero->powers())
                if (power->level() == 0 && hero->availablePowerLevels() > 0)
                    power->setLevel(1);
        }
        // Saves the changes made to the client data so far. `arrange` runs after this, so one that
        // changes that data has to save again.
        player.save();
        player.setStamina(currentClientData().getHeroByTemplateId("ines")->id(), 150);
        player.givePendingHero("liv", 2);
        player.givePendingHero("greta", 6.5);
        player.givePendingHero("kumo");
        player.givePack("street_packet_x3");
        player.setCoins(12500, 140);
        if (arrange)
            arrange(player);
    });
    game.enterMainMenu();
}

} // namespace velkaro

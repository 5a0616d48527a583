#include "backend/InventedField.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace velkaro::backend {

namespace {

constexpr std::array FIRST_WORDS = {"Turbo", "Lucky",  "Iron",  "Sly",   "Mighty", "Frosty", "Wild", "Golden",
                                    "Rapid", "Sleepy", "Lunar", "Salty", "Brave",  "Dizzy",  "Neon", "Muddy",
                                    "Loco",  "Quiet",  "Fiery", "Tiny",  "Stormy", "Jolly",  "Rogue"};
constexpr std::array SECOND_WORDS = {"Boots",  "Volley", "Lynx",    "Keeper",  "Otter",  "Winger", "Toro",   "Nutmeg",
                                     "Falcon", "Libero", "Gecko",   "Header",  "Zurda",  "Badger", "Rabona", "Comet",
                                     "Pibe",   "Gloves", "Walrus",  "Crack",   "Corner", "Mole",   "Golazo", "Heron",
                                     "Studs",  "Panda",  "Chilena", "Whistle", "Yak"};
constexpr int NUM_NAMES = FIRST_WORDS.size() * SECOND_WORDS.size();

// The share of their final points that the players hold when a run opens.
constexpr double HEAD_START = 0.1;
// Above 1, points thin out towards the top: the first hundred are easy to join, the first ten are not.
constexpr double STEEPNESS = 2.5;

// The two lists' lengths share no factor, so consecutive numbers go through every pair before one repeats.
std::string numberedName(int number) {
    const auto index = static_cast<std::size_t>(number);
    return std::string(FIRST_WORDS[index % FIRST_WORDS.size()]) + SECOND_WORDS[index % SECOND_WORDS.size()];
}

} // namespace

std::string inventName(Dice& dice) {
    return numberedName(dice.within({0, NUM_NAMES - 1}));
}

InventedField::InventedField(const ServerSettings& settings, const Run& run, Time now) {
    Dice dice(0, run.rankingKey);
    _firstName = dice.within({0, NUM_NAMES - 1});

    const double elapsed = std::chrono::duration<double>(now - run.start) / (run.end - run.start);
    const double topPoints = settings.inventedTopPoints * std::lerp(HEAD_START, 1.0, std::clamp(elapsed, 0.0, 1.0));
    for (int index = 0; index < settings.numInventedPlayers; ++index) {
        const double place = index == 0 ? 0 : index + dice.fraction();
        const double share = std::pow(1 - place / settings.numInventedPlayers, STEEPNESS);
        _points.push_back(toInt(std::ceil(topPoints * share)));
    }
}

std::string InventedField::name(int index) const {
    return numberedName(_firstName + index) + (index < NUM_NAMES ? "" : std::to_string(index / NUM_NAMES));
}

int InventedField::countAbove(int points) const {
    return static_cast<int>(std::ranges::lower_bound(_points, points, std::greater()) - _points.begin());
}

} // namespace velkaro::backend

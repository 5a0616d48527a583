/*
 * Keeps each player's selected heroes in the `lineups` table and draws opponents from it. Hero
 * records, whether from the client's part of a savegame or from the table, pass through
 * `readPlayer`, which fits them to the catalog's current limits, and `toRecord` turns the result
 * back into JSON. `publishLineup` writes the row that other players' calls to `chooseRival` may
 * find. When the search near the player's level finds no usable row, a team is invented from the
 * catalog instead.
 */
#include "backend/Rivals.h"

#include "backend/Database.h"
#include "backend/InventedField.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

using json::member;

constexpr int TEAM_SIZE = 3;
constexpr int MAX_LEVEL_GAP = 2;
constexpr int MAX_LEVEL = 1000;

/// A hero as the templates allow it, whatever its record claimed.
struct Player {
    // Borrowed from the catalog, which has to outlive the player.
    const Hero* hero = nullptr;
    int numEvolutions = 1;
    int level = 0;
    // In the order of `hero->powers`, one level for each.
    std::vector<int> powerLevels;

    // Evolutions count from 1 and stretches from 0, so `numEvolutions` has to stay between 1 and
    // the number of stretches.
    const Stretch& stretch() const { return hero->tier.stretches.at(numEvolutions - 1); }
};
using Team = std::vector<Player>;

struct Opponent {
    std::string name;
    std::string savegameId;
    Team team;
};

int claimedPowerLevel(const Json& record, const Power& power) {
    for (const Json& entry : json::elements(record, "powers"))
        if (json::text(entry, "templateId") == power.id)
            return json::integer(entry, "level").value_or(0);
    return 0;
}

Player readPlayer(const Hero& hero, const Json& record) {
    const Tier& tier = hero.tier;
    const int numEvolutions =
        std::clamp(json::integer(record, "numEvolutions").value_or(1), 1, countOf(tier.stretches));
    Player player{&hero, numEvolutions, tier.initialLevel, {}};

    const int experience = json::integer(record, "totalXP").value_or(0);
    // The level is derived from the experience and starts at the tier's initial one, however
    // little experience is claimed. It stops at the tier's limit or the stretch's, whichever is
    // lower.
    while (player.level < std::min(tier.levelLimit, player.stretch().maxLevel) &&
           tier.experienceAt(player.level + 1) <= experience)
        ++player.level;

    // One budget is shared by all powers, and earlier ones draw on it first. With 5 to spend and
    // claims of 3 and 4, the powers get 3 and 2, if they have that many levels.
    int spare = std::max(player.stretch().maxPowerLevel, 0);
    for (const Power& power : hero.powers) {
        player.powerLevels.push_back(std::clamp(claimedPowerLevel(record, power), 0, std::min(spare, power.numLevels)));
        spare -= player.powerLevels.back();
    }
    return player;
}

void addIfKnown(Team& team, const Catalog& catalog, const Json& record) {
    if (const Hero* hero = lookUp(catalog.heroes, json::text(record, "templateId").value_or("")))
        team.push_back(readPlayer(*hero, record));
}

Team lineupOf(const Catalog& catalog, const Savegame& savegame) {
    const Json& clientData = member(savegame.document(), "clientData");
    std::vector<std::string> selected = json::texts(member(clientData, "selectedHeroes"));
    selected.resize(std::min(countOf(selected), TEAM_SIZE));

    Team team;
    // The team follows the order of the hero list, not of the selection. Erasing a matched id
    // keeps a second record with the same id out, so the team has at most three heroes; it has
    // fewer when an id or a template is unknown.
    for (const Json& record : json::elements(clientData, "heroes"))
        if (std::erase(selected, json::text(record, "id").value_or("")) > 0)
            addIfKnown(team, catalog, record);
    return team;
}

Json toRecord(const Player& player) {
    const Hero& hero = *player.hero;
    // Without an initial stamina, level 1 has one level's worth: at 20 per level, level 3 gives 20
    // + 2 * 20 = 60.
    const int baseStamina = hero.initialStamina != 0 ? hero.initialStamina : hero.staminaPerLevel;
    Json powers = Json::array();
    for (std::size_t index = 0; index < hero.powers.size(); ++index)
        powers.push_back({{"templateId", hero.powers[index].id}, {"level", player.powerLevels[index]}});
    // The experience written is what the level requires, so any surplus towards the next level is
    // dropped.
    return {{"templateId", hero.id},
            {"numEvolutions", player.numEvolutions},
            {"totalXP", hero.tier.experienceAt(player.level)},
            {"currentHP", baseStamina + (player.level - 1) * hero.staminaPerLevel},
            {"powers", std::move(powers)}};
}

Player inventPlayer(const Hero& hero, int level, Dice& dice) {
    const Tier& tier = hero.tier;
    Player player{&hero, 1, 0, std::vector<int>(hero.powers.size())};
    // Evolves only as far as the level needs. If even the last stretch ends below it, the level is
    // lowered to that stretch's maximum.
    while (player.stretch().maxLevel < level && player.numEvolutions < countOf(tier.stretches))
        ++player.numEvolutions;
    player.level = std::clamp(std::min(level, player.stretch().maxLevel), tier.initialLevel, tier.levelLimit);

    // A point that falls on a power already at its highest level is lost, so the sum may stay
    // below the budget.
    for (int point = 0; point < player.stretch().maxPowerLevel && !hero.powers.empty(); ++point) {
        const int index = dice.within({0, countOf(hero.powers) - 1});
        player.powerLevels[index] = std::min(player.powerLevels[index] + 1, hero.powers[index].numLevels);
    }
    return player;
}

// Heroes of the tiers that the player fields come first: at the same level a higher tier is far stronger.
Opponent inventOpponent(Call& call, Savegame& savegame, int level) {
    int bestTier = 1;
    for (const Player& player : lineupOf(call.catalog, savegame))
        bestTier = std::max(bestTier, player.hero->tier.rank);
    std::vector<const Hero*> heroes;
    for (const auto& [id, hero] : call.catalog.heroes)
        heroes.push_back(&hero);
    Dice& dice = call.dice();
    dice.shuffle(heroes);
    // Tiers up to the player's best compare as equal, and the stable sort keeps their shuffled
    // order. With a best tier of 2, tiers 1 and 2 mix at the front, then come 3 and 4.
    std::ranges::stable_sort(heroes, {}, [&](const Hero* hero) { return std::max(hero->tier.rank, bestTier); });

    Opponent opponent{inventName(dice), savegame.nextId("invented"), {}};
    for (int place = 0; place < TEAM_SIZE; ++place)
        opponent.team.push_back(inventPlayer(*heroes[place % heroes.size()], level + dice.within({-1, 1}), dice));
    return opponent;
}

/// The first usable lineup of this level from the user `from` on.
std::optional<Opponent> opponentFrom(Call& call, int level, UserId from, const std::string& exceptSavegameId) {
    // The limit bounds the work of one search: after eight unusable rows it gives up, even if a
    // usable one follows.
    Rows rows = call.world.database.query(
        "SELECT user_id, heroes FROM lineups WHERE level = ? AND user_id >= ? ORDER BY user_id LIMIT 8", level, from);
    while (rows.next()) {
        const UserId user = rows.integer64(0);
        if (user == call.user() || Savegame::idOf(user) == exceptSavegameId)
            continue;
        Team team;
        for (const Json& record : Json::parse(rows.text(1)))
            addIfKnown(team, call.catalog, record);
        // Heroes that the catalog no longer knows were dropped above, so an old row can come out
        // short and is passed over.
        if (countOf(team) == TEAM_SIZE)
            return Opponent{call.world.users.displayName(user), Savegame::idOf(user), std::move(team)};
    }
    return std::nullopt;
}

// Entering the index at a random user costs the same however many players there are.
std::optional<Opponent> findOpponent(Call& call, int level, const std::string& exceptSavegameId) {
    Rows last = call.world.database.query("SELECT max(user_id) FROM lineups");
    const UserId pivot = call.dice().within({0, last.next() ? last.integer(0) : 0});
    std::vector<int> levels;
    // Level 10 tries 8 to 12, in random order, so the exact level has no precedence.
    for (int gap = -MAX_LEVEL_GAP; gap <= MAX_LEVEL_GAP; ++gap)
        levels.push_back(level + gap);
    call.dice().shuffle(levels);

    for (const int candidate : levels)
        for (const UserId from : {pivot, UserId{0}})
            if (auto opponent = opponentFrom(call, candidate, from, exceptSavegameId))
                return opponent;
    return std::nullopt;
}

} // namespace

void publishLineup(Call& call, const Savegame& savegame) {
    const Team team = lineupOf(call.catalog, savegame);
    if (countOf(team) < TEAM_SIZE) {
        call.world.database.execute("DELETE FROM lineups WHERE user_id = ?", call.user());
        return;
    }
    Json records = Json::array();
    int totalLevel = 0;
    for (const Player& player : team) {
        records.push_back(toRecord(player));
        totalLevel += player.level;
    }
    // The level is the rounded-down average: 10, 11 and 13 give 34 / 3 = 11. It follows from the
    // heroes, so comparing them alone decides whether the row is rewritten.
    call.world.database.execute("INSERT INTO lineups VALUES (?, ?, ?) ON CONFLICT DO UPDATE"
                                " SET level = excluded.level, heroes = excluded.heroes WHERE heroes != excluded.heroes",
                                call.user(), totalLevel / TEAM_SIZE, records.dump());
}

Json chooseRival(Call& call, Savegame& savegame, const std::string& exceptSavegameId) {
    // The client reports this level, so a missing one counts as 1 and any other is brought into
    // range before the search adds its gaps.
    const int level =
        std::clamp(json::integer(member(savegame.document(), "clientData"), "level").value_or(1), 1, MAX_LEVEL);
    std::optional<Opponent> opponent = findOpponent(call, level, exceptSavegameId);
    if (!opponent)
        opponent = inventOpponent(call, savegame, level);

    Json records = Json::array();
    // `toRecord` writes no id, so each rival gets one from this player's savegame, set on the
    // record just appended.
    for (const Player& player : opponent->team)
        records.emplace_back(toRecord(player))["id"] = savegame.nextId("rival");
    return {{"rivalUser", opponent->name},
            {"rivalSavegameId", opponent->savegameId},
            {"pointsToWin", call.dice().within(call.catalog.settings.pointsToWin)},
            {"rivals", std::move(records)}};
}

} // namespace velkaro::backend

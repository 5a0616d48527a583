/*
 * Merges two client data documents that grew from one base: `mine` of this device and `theirs` of
 * the other side. rebaseClientData() goes through the top-level members, takes the changed side
 * where only one changed, and settles the rest by a rule for each key, going down into heroes,
 * reserve and counts. theirsMayHoldMine is handed down to the rules that add gains, so that none
 * is counted twice. dropHeroes() and takeBackEvolutions() instead edit one document in place and
 * report whether they changed it.
 */
#include "framework/zngameengine/models/savegame/ClientDataRebase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace velkaro {

namespace {

/// The side that changed a value, or null when both changed it: even to the same value, which two gains of one size
/// give.
const Json* changedSide(const Json& base, const Json& mine, const Json& theirs) {
    // A value that neither side changed ends here too, and `theirs` then equals the base.
    if (json::equivalent(mine, base))
        return &theirs;
    if (json::equivalent(theirs, base))
        return &mine;
    return nullptr;
}

// Whole numbers are stored as JSON integers, so 12.0 becomes 12. The limit lies just below 2^53,
// up to which a double holds each whole number exactly, and well inside std::int64_t; infinities
// and not-a-number fail the test and stay doubles.
Json numberJson(double value) {
    if (std::floor(value) == value && std::abs(value) < 9e15)
        return static_cast<std::int64_t>(value);
    return value;
}

/// Of a count that only grows.
Json gainsOfBoth(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine) {
    const double was = json::number(base).value_or(0);
    const double ours = json::number(mine).value_or(0);
    const double others = json::number(theirs).value_or(0);
    // Adds only what this device gained: 10 in the base, 13 here and 15 there give 18. If `theirs`
    // may hold that gain already, the result is 15.
    const double sum = theirsMayHoldMine ? others : others + std::max(0.0, ours - was);
    // The count never falls below either side: 10 in the base, 12 here and 4 there give a sum of
    // 6, and 12 is kept.
    return numberJson(std::max({sum, ours, others}));
}

// A value that cannot be read as a number counts as 0, and so wins over any positive one.
Json lowerOf(const Json& mine, const Json& theirs) {
    return numberJson(std::min(json::number(mine).value_or(0), json::number(theirs).value_or(0)));
}

/// A drink that one side gave and a match that the other played both stand. Where both sides lowered it, two matches
/// or one seen twice, it is the lower; where both raised it, by rest or a drink, the higher.
Json staminaOfBoth(const Json& base, const Json& mine, const Json& theirs) {
    const double was = json::number(base).value_or(0);
    const double ours = json::number(mine).value_or(0);
    const double others = json::number(theirs).value_or(0);
    // Changes in opposite directions are both applied: 50 in the base, 80 here after a drink and
    // 30 there after a match give 60. The tests for inequality are needed because `>` alone would
    // take an unchanged value for a lowered one.
    if ((ours > was) != (others > was) && ours != was && others != was)
        return numberJson(std::max(0.0, ours + others - was));
    // From 50, the values 40 and 30 give 30, while 60 and 70 give 70.
    return numberJson(ours < was ? std::min(ours, others) : std::max(ours, others));
}

// Entries without a templateId are left out, an unreadable level counts as 0, and of two entries
// with one id the later counts.
std::map<std::string, int> powerLevels(const Json& powers) {
    std::map<std::string, int> levels;
    for (const Json& power : json::elements(powers))
        if (const auto id = json::text(power, "templateId"))
            levels[*id] = json::integer(power, "level").value_or(0);
    return levels;
}

/// The powers of `theirs` with what this device raised since `base` added.
Json powersRaisedOnBoth(const Json& base, const Json& mine, const Json& theirs) {
    const auto was = powerLevels(base);
    Json powers = theirs.is_array() ? theirs : Json::array();
    for (const auto& [id, level] : powerLevels(mine)) {
        const auto before = was.find(id);
        // A power that the base lacks counts from 0: level 2 here and 1 there then give 3. A power
        // lowered here has a negative difference and leaves `theirs` as it is.
        const int raised = level - (before == was.end() ? 0 : before->second);
        if (raised <= 0)
            continue;
        const auto entry =
            std::ranges::find_if(powers, [&id = id](const Json& power) { return power["templateId"] == id; });
        // A power that `theirs` lacks comes in at this device's full level, not just with the
        // difference.
        if (entry == powers.end())
            powers.push_back({{"templateId", id}, {"level", level}});
        else
            (*entry)["level"] = json::integer(*entry, "level").value_or(0) + raised;
    }
    return powers;
}

// Each level counts as one point, so powers at levels 2 and 3 have spent 5.
int powerLevelsSpent(const Json& powers) {
    int spent = 0;
    for (const auto& [id, level] : powerLevels(powers))
        spent += level;
    return spent;
}

Json higherOf(const Json& mine, const Json& theirs) {
    return numberJson(std::max(json::number(mine).value_or(0), json::number(theirs).value_or(0)));
}

/// Each member as `resolve` has it where both sides changed it, in the order of `theirs` and then of `mine`.
template <class Resolve>
Json membersOfBoth(const Json& base, const Json& mine, const Json& theirs, const Resolve& resolve) {
    // Starting from `theirs` keeps the members that `mine` lacks. A missing member is thus not
    // taken for a removal, on either side.
    Json result = theirs.is_object() ? theirs : Json::object();
    for (const auto& [key, ours] : json::members(mine)) {
        const Json& others = json::member(theirs, key);
        if (!json::has(theirs, key))
            result[key] = ours;
        else if (const Json* side = changedSide(json::member(base, key), ours, others))
            result[key] = *side;
        else
            result[key] = resolve(key, json::member(base, key), ours, others);
    }
    return result;
}

Json mergeHero(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine,
               const PowerPoints& powerPoints) {
    // A hero that both added under one id is this device's own, which the backend holds from a reply that was lost.
    const bool mayHoldMine = theirsMayHoldMine || base.is_null();
    Json hero = membersOfBoth(
        base, mine, theirs, [&](const std::string& key, const Json& was, const Json& ours, const Json& others) -> Json {
            // With 2 evolutions in the base and 3 on each side the hero gets 4, but only 3 if
            // `theirs` may hold this device's evolution already.
            if (key == "numEvolutions" || key == "totalXP")
                return gainsOfBoth(was, ours, others, mayHoldMine);
            // Where `theirs` may include this device's match, staminaOfBoth() could count that
            // match twice, so the lower value stands.
            if (key == "currentHP")
                return mayHoldMine ? lowerOf(ours, others) : staminaOfBoth(was, ours, others);
            // Kept for the player's level should the template be lost; it never falls either.
            if (key == "level")
                return higherOf(ours, others);
            // Powers changed on both sides pass through here first, so those of `theirs` stand
            // unless the check below replaces them.
            return others;
        });
    // Power points raised on both sides stand, as long as the hero, with the evolutions of both, had them all.
    const Json& was = json::member(base, "powers");
    if (!mayHoldMine && powerPoints && !json::equivalent(json::member(mine, "powers"), was) &&
        !json::equivalent(json::member(theirs, "powers"), was)) {
        // A power at 1 in the base, 2 here and 3 there becomes 4. If the merged hero has only 3
        // points, or their number is unknown, the powers of `theirs` stay.
        Json both = powersRaisedOnBoth(was, json::member(mine, "powers"), json::member(theirs, "powers"));
        if (const auto points = powerPoints(hero); points && powerLevelsSpent(both) <= *points)
            hero["powers"] = std::move(both);
    }
    return hero;
}

// The map points into `heroes`, which must outlive it and stay unchanged meanwhile. Of two heroes
// with one id the first is kept.
std::map<std::string, const Json*> heroesById(const Json& heroes) {
    std::map<std::string, const Json*> byId;
    for (const Json& hero : json::elements(heroes))
        if (const auto id = json::text(hero, "id"))
            byId.try_emplace(*id, &hero);
    return byId;
}

// Follows the order of `theirs` and then adds the new heroes of `mine`. With a and b in the base,
// a and c here, and a, b and d there, the result is the merged a, then d, then c; b was sold here.
Json mergeHeroes(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine,
                 const PowerPoints& powerPoints) {
    const auto was = heroesById(base);
    const auto ours = heroesById(mine);
    const auto others = heroesById(theirs);
    Json heroes = Json::array();
    for (const Json& hero : json::elements(theirs)) {
        // A hero without an id matches nothing and is taken from `theirs` as it stands.
        const auto id = json::text(hero, "id");
        const auto kept = id ? ours.find(*id) : ours.end();
        const auto before = id ? was.find(*id) : was.end();
        if (kept != ours.end())
            heroes.push_back(mergeHero(before != was.end() ? *before->second : json::null(), *kept->second, hero,
                                       theirsMayHoldMine, powerPoints));
        else if (before == was.end())
            heroes.push_back(hero);
        // Otherwise this device has sold it.
    }
    for (const Json& hero : json::elements(mine)) {
        const auto id = json::text(hero, "id");
        // One that the other device has sold stays sold.
        if (id && !others.contains(*id) && !was.contains(*id))
            heroes.push_back(hero);
    }
    return heroes;
}

/// A reserve hero is known by its template and the moment it was won.
std::string reserveKey(const Json& hero) {
    // The date enters as its JSON text, so any type will do, but it must stay the same: 5 and 5.0
    // give different keys.
    return json::text(hero, "id").value_or("") + "@" + json::member(hero, "creationDate").dump();
}

// A multiset, because two heroes can share a key and each of them has to be counted.
std::multiset<std::string> reserveKeys(const Json& reserve) {
    std::multiset<std::string> keys;
    for (const Json& hero : json::elements(reserve))
        keys.insert(reserveKey(hero));
    return keys;
}

Json mergeReserve(const Json& base, const Json& mine, const Json& theirs) {
    // `taken` becomes what the base has beyond `mine`, and `added` the reverse, copy by copy. With
    // A, A, B in the base, A, C here and A, A, B, D there, `taken` is A, B and `added` is C, so
    // the reserve becomes A, D, C.
    std::multiset<std::string> taken = reserveKeys(base);
    for (const std::string& key : reserveKeys(mine))
        if (const auto found = taken.find(key); found != taken.end())
            taken.erase(found);
    std::multiset<std::string> added = reserveKeys(mine);
    for (const std::string& key : reserveKeys(base))
        if (const auto found = added.find(key); found != added.end())
            added.erase(found);

    Json reserve = Json::array();
    for (const Json& hero : json::elements(theirs)) {
        if (const auto found = taken.find(reserveKey(hero)); found != taken.end())
            taken.erase(found);
        else
            reserve.push_back(hero);
    }
    // A hero added here that `theirs` holds already, as after a save whose reply was lost, is not
    // added a second time.
    const std::multiset<std::string> held = reserveKeys(theirs);
    for (const Json& hero : json::elements(mine))
        if (const auto found = added.find(reserveKey(hero)); found != added.end() && !held.contains(*found)) {
            // Erasing by iterator removes one copy only, so another hero with the same key can
            // still find its own.
            added.erase(found);
            reserve.push_back(hero);
        }
    return reserve;
}

/// The lineup names only heroes that the squad holds.
void keepLineupInSquad(Json& clientData) {
    // Without a list of heroes the squad would look empty and the whole lineup would be cleared,
    // so nothing is done then.
    if (!json::member(clientData, "selectedHeroes").is_array() || !json::member(clientData, "heroes").is_array())
        return;
    const auto squad = heroesById(json::member(clientData, "heroes"));
    Json lineup = Json::array();
    for (const Json& id : json::elements(clientData, "selectedHeroes"))
        if (const auto text = json::text(id); text && squad.contains(*text))
            lineup.push_back(id);
    clientData["selectedHeroes"] = lineup;
}

} // namespace

bool dropHeroes(Json& clientData, const std::set<std::string>& ids) {
    if (ids.empty() || !json::member(clientData, "heroes").is_array())
        return false;
    Json kept = Json::array();
    for (const Json& hero : json::elements(clientData, "heroes"))
        if (!ids.contains(json::text(hero, "id").value_or("")))
            kept.push_back(hero);
    // No id matched, so the document is left untouched, lineup included.
    if (kept.size() == clientData["heroes"].size())
        return false;
    clientData["heroes"] = std::move(kept);
    keepLineupInSquad(clientData);
    return true;
}

// Lowers the hero's evolutions by up to `count`, then its power levels until they fit the points
// that remain. The result tells whether the evolutions changed.
bool takeBackEvolutions(Json& clientData, const std::string& id, int count, const Json& theirs,
                        const PowerPoints& powerPoints) {
    if (!json::member(clientData, "heroes").is_array())
        return false;
    const auto hero = std::ranges::find_if(clientData["heroes"], [&](const Json& held) { return held["id"] == id; });
    if (hero == clientData["heroes"].end())
        return false;
    const auto others = heroesById(json::member(theirs, "heroes"));
    const auto other = others.find(id);
    const Json& theirHero = other == others.end() ? json::null() : *other->second;
    const int evolutions = json::integer(*hero, "numEvolutions").value_or(1);
    // What `theirs` has is the floor: 5 evolutions less 3, with 4 there, leave 4. A hero that
    // `theirs` lacks counts as 1, so 3 less 9 leave 1.
    const int kept = std::max(json::integer(theirHero, "numEvolutions").value_or(1), evolutions - count);
    if (kept >= evolutions)
        return false;
    (*hero)["numEvolutions"] = kept;
    // Asked only after the lower number is stored, since the points are worked out from the hero
    // passed in. Without an answer the powers stay as they are.
    const auto points = powerPoints ? powerPoints(*hero) : std::nullopt;
    if (!points || !json::member(*hero, "powers").is_array())
        return true;
    const auto least = powerLevels(json::member(theirHero, "powers"));
    Json& powers = (*hero)["powers"];
    // Takes one level at a time from the last power that is still above its level in `theirs`.
    // With 3 points, a at 2 and b at 3 here, and a at 2 and b at 1 there, b falls to 2 and then to
    // 1.
    for (int spent = powerLevelsSpent(powers); spent > *points; --spent) {
        const auto raised = std::find_if(powers.rbegin(), powers.rend(), [&](const Json& power) {
            const auto found = least.find(json::text(power, "templateId").value_or(""));
            return json::integer(power, "level").value_or(0) > (found == least.end() ? 0 : found->second);
        });
        // No power is above `theirs` any more, so the loop ends even if the levels still exceed
        // the points.
        if (raised == powers.rend())
            break;
        (*raised)["level"] = json::integer(*raised, "level").value_or(0) - 1;
    }
    return true;
}

Json rebaseClientData(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine,
                      const PowerPoints& powerPoints) {
    Json clientData = membersOfBoth(
        base, mine, theirs, [&](const std::string& key, const Json& was, const Json& ours, const Json& others) -> Json {
            if (key == "heroes")
                return mergeHeroes(was, ours, others, theirsMayHoldMine, powerPoints);
            if (key == "pendingHeroes")
                return mergeReserve(was, ours, others);
            // Each achievement is settled by itself, so gains are added only for one that both
            // sides changed.
            if (key == "achievements")
                return membersOfBoth(was, ours, others,
                                     [&](const std::string&, const Json& from, const Json& one, const Json& other) {
                                         return gainsOfBoth(from, one, other, theirsMayHoldMine);
                                     });
            // The higher value and not a sum, since both sides may have finished the same
            // tutorial.
            if (key == "tutorialsFinished")
                return membersOfBoth(was, ours, others,
                                     [](const std::string&, const Json&, const Json& one, const Json& other) {
                                         return higherOf(one, other);
                                     });
            if (key == "totalSpentHardCoin" || key == "totalSpentSoftCoin")
                return gainsOfBoth(was, ours, others, theirsMayHoldMine);
            // The one key whose conflict goes to this device whatever the values are.
            if (key == "currentMatch")
                return ours;
            if (key == "level")
                return higherOf(ours, others);
            // A new key that holds a count or a list needs a rule above; otherwise this device's
            // change is dropped when both sides changed it.
            return others;
        });
    // This device's stores count on from the higher version, which the next start compares.
    if (json::has(mine, "version") || json::has(theirs, "version"))
        clientData["version"] = higherOf(json::member(mine, "version"), json::member(theirs, "version"));
    // Has to come last: heroes and lineup are merged independently, so the lineup may name a hero
    // that mergeHeroes() left out as sold.
    keepLineupInSquad(clientData);
    return clientData;
}

} // namespace velkaro

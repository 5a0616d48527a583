/*
 * Judges a stored client part by two separate questions: whether its members read back, and
 * whether it still has the hero progress that the backend holds. The first runs down one table of
 * checks, which are put together from small functions that each return a `Check`. The second
 * indexes both hero lists by id and compares the records in pairs. Neither changes a document, and
 * both stop at the first finding, which leaves the decision to the caller.
 */
#include "framework/zngameengine/models/savegame/ClientDataShape.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace velkaro {

namespace {

using Check = std::function<bool(const Json&)>;

bool isNumber(const Json& value) {
    const auto number = json::number(value);
    return number && std::isfinite(*number);
}

/// A number that an `int` holds, from `least` on.
Check integerFrom(double least) {
    // The upper bound is max + 1.0, which a double holds exactly: 2147483647.5 passes, as it still
    // converts to an `int`, and 2147483648 does not. NaN fails these comparisons.
    return [least](const Json& value) {
        const auto number = json::number(value);
        return number && *number >= least && *number < std::numeric_limits<int>::max() + 1.0;
    };
}

bool isText(const Json& value) {
    return value.is_string();
}

bool isFlag(const Json& value) {
    return value.is_boolean();
}

Check orNull(Check check) {
    return [check](const Json& value) { return value.is_null() || check(value); };
}

Check listOf(Check check) {
    return [check](const Json& value) { return value.is_array() && std::ranges::all_of(json::elements(value), check); };
}

Check objectOf(Check check) {
    return [check](const Json& value) {
        return value.is_object() &&
               std::ranges::all_of(json::members(value), [&](const auto& member) { return check(member.second); });
    };
}

bool isAnyObject(const Json& value) {
    return value.is_object();
}

/// An object that holds each of these members, each as its check wants.
Check record(std::vector<std::pair<const char*, Check>> members) {
    // The members are captured by copy, since the returned check outlives this call. A member that
    // the list does not name is not looked at, such as the `level` that the writer adds to a hero.
    return [members](const Json& value) {
        return value.is_object() && std::ranges::all_of(members, [&](const auto& member) {
                   return json::has(value, member.first) && member.second(json::member(value, member.first));
               });
    };
}

const std::vector<std::pair<const char*, Check>>& clientMembers() {
    // Built once, at the first call. `hero` copies `power` into its own check, so `power` has to
    // be complete before it.
    static const Check count = integerFrom(0);
    static const Check power = record({{"templateId", isText}, {"level", count}});
    static const Check hero = record({{"id", isText},
                                      {"templateId", isText},
                                      {"numEvolutions", integerFrom(1)},
                                      {"totalXP", count},
                                      {"currentHP", count},
                                      {"powers", listOf(power)}});
    static const Check pendingHero = record({{"id", isText}, {"creationDate", isNumber}});
    static const std::vector<std::pair<const char*, Check>> members = {
        {"pendingHeroes", listOf(pendingHero)},
        {"selectedHeroes", listOf(isText)},
        {"heroes", listOf(hero)},
        {"achievements", objectOf(integerFrom(std::numeric_limits<int>::min()))},
        {"lastHealthUpdateTimestamp", isNumber},
        {"lastDrinksUpdateTimestamp", isNumber},
        {"musicEnabled", isFlag},
        {"soundEnabled", isFlag},
        {"notificationsEnabled", isFlag},
        {"currentMatch", orNull(isAnyObject)},
        {"firstRun", isFlag},
        {"alertsInitialized", isFlag},
        {"level", count},
        {"version", count},
        {"appVersion", orNull(isText)},
        {"resourceVersion", orNull(isText)},
        {"tutorialsFinished", orNull(objectOf(integerFrom(std::numeric_limits<int>::min())))},
        {"totalSpentHardCoin", isNumber},
        {"totalSpentSoftCoin", isNumber},
    };
    return members;
}

/// The first hero record of each id.
std::map<std::string, const Json*> heroesById(const Json& clientData) {
    std::map<std::string, const Json*> heroes;
    // The pointers lead into `clientData`, so the map is of use only while that document lives
    // unchanged. A record without an id is passed over.
    for (const Json& hero : json::elements(clientData, "heroes"))
        if (const auto id = json::text(hero, "id"))
            heroes.try_emplace(*id, &hero);
    return heroes;
}

// A power that the hero does not list counts as level 0, so a missing entry is a loss only where
// the backend holds a level above 0.
double levelOfPower(const Json& hero, const std::string& templateId) {
    for (const Json& power : json::elements(hero, "powers"))
        if (json::text(power, "templateId") == templateId)
            return json::number(power, "level").value_or(0);
    return 0;
}

/// What of the backend's record of a hero the device's has lost, if anything.
std::optional<std::string> lossOf(const Json& held, const Json& kept) {
    // A number missing on either side counts as 0, and only a fall is a loss: 3 evolutions held
    // against 2 kept returns `numEvolutions`, while 2 against 3 goes on to the next key.
    for (const char* key : {"numEvolutions", "totalXP"})
        if (json::number(kept, key).value_or(0) < json::number(held, key).value_or(0))
            return key;
    for (const Json& power : json::elements(held, "powers")) {
        const auto templateId = json::text(power, "templateId");
        if (templateId && levelOfPower(kept, *templateId) < json::number(power, "level").value_or(0))
            return "the level of " + *templateId;
    }
    return std::nullopt;
}

} // namespace

bool holdsLessThan(const Json& clientData, const Json& backendClientData, const std::set<std::string>& released) {
    const auto kept = heroesById(clientData);
    // The loop runs over the backend's heroes, so a hero that only the device has is no finding.
    for (const auto& [id, held] : heroesById(backendClientData)) {
        const auto found = kept.find(id);
        if (found == kept.end() && !released.contains(id)) {
            log::warning("The stored client part has lost the hero \"{}\"", id);
            return true;
        }
        // Only a released hero gets here without a record. One that is named as released but still
        // kept is compared like the others.
        if (found == kept.end())
            continue;
        if (const auto loss = lossOf(*held, *found->second)) {
            log::warning("The stored client part holds less of {} than the backend for the hero \"{}\"", *loss, id);
            return true;
        }
    }
    return false;
}

bool isSoundClientData(const Json& clientData, const Json& backendClientData) {
    if (!clientData.is_object())
        return false;
    for (const auto& [key, check] : clientMembers()) {
        // A missing member is forgiven only while the backend lacks it too. One that is present is
        // judged by its check alone, so null passes just in the `orNull` rows.
        const bool isSound =
            json::has(clientData, key) ? check(json::member(clientData, key)) : !json::has(backendClientData, key);
        if (!isSound) {
            log::warning("The member \"{}\" of the stored client part cannot be read back", key);
            return false;
        }
    }
    return true;
}

} // namespace velkaro

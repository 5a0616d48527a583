/*
 * Finds what to send of a changed document: each top-level member is compared in depth, and one
 * that differs anywhere is returned whole.
 */
#include "framework/zngameengine/models/savegame/ZNGEObjectComparator.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

bool isUnchanged(const Json& before, const Json& after);

bool isMemberUnchanged(const Json& before, const std::string& key, const Json& value) {
    return json::has(before, key) && isUnchanged(json::member(before, key), value);
}

// Works one way round only, so `isUnchanged` calls it twice: "5" before and 5 after are equal, and
// so is the reverse.
bool spells(const Json& text, const Json& number) {
    return text.is_string() && number.is_number() && toNumber(text.get<std::string>()) == number.get<double>();
}

bool isUnchanged(const Json& before, const Json& after) {
    // Lists are compared by position and length, so a reordered list is a change.
    if (after.is_array())
        return before.is_array() && std::equal(before.begin(), before.end(), after.begin(), after.end(), isUnchanged);
    // An empty object after a null counts as a change.
    if (after.is_object())
        return !before.is_null() && std::ranges::all_of(json::members(after), [&](const auto& member) {
            return isMemberUnchanged(before, member.first, member.second);
        });
    return before == after || spells(before, after) || spells(after, before);
}

} // namespace

Json ZNGEObjectComparator::compare(const Json& oldObject, const Json& newObject) const {
    Json changes;
    for (const auto& [key, value] : json::members(newObject))
        if (!isMemberUnchanged(oldObject, key, value))
            changes[key] = value;
    return changes;
}

} // namespace velkaro

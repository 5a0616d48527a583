#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace velkaro {

/// Puts what this device changed in its client part since `base` over `theirs`, the backend's newer client part, into
/// which another device has written since `base`. A member that one side changed comes from that side. Of a member that
/// both changed:
///
/// - heroes go hero by hero, by id: a hero that either side added stays, one that either side sold goes; of a hero that
///   both changed, the experience and evolutions that each gained add up, even when they are equal; stamina that one
///   side raised (a drink) and the other lowered (a match) keeps both changes, and is otherwise the lower of two falls
///   and the higher of two rises; the power levels that each side raised add up where the hero has the points for all
///   of them (`powerPoints`), and are otherwise `theirs`, since a hero's power points are spent once;
/// - the reserve keeps what neither took from it, and what either added;
/// - counters (achievements, coins spent) add what each side gained, tutorials finished on either side stay finished;
/// - the match in progress and the version are this device's, the version raised to theirs where it is lower;
/// - anything else is theirs.
///
/// So nothing of the backend's is lowered, and nothing is counted twice. When `theirsMayHoldMine`, the backend may hold
/// some of this device's own change already (its reply was lost), so a gain is then the higher of the two sides,
/// stamina the lower, and the powers `theirs`.
using PowerPoints = std::function<std::optional<int>(const Json& hero)>;
Json rebaseClientData(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine,
                      const PowerPoints& powerPoints = {});

/// Drops these heroes from the squad, and so from the lineup. Whether any was there.
bool dropHeroes(Json& clientData, const std::set<std::string>& ids);

/// Takes `count` evolutions back from the hero with this id, though never below what `theirs` holds of it, and with
/// them the power levels raised above those of `theirs` that its points (`powerPoints`) no longer cover, the last
/// powers first. Whether the hero changed.
bool takeBackEvolutions(Json& clientData, const std::string& id, int count, const Json& theirs,
                        const PowerPoints& powerPoints);

} // namespace velkaro

#pragma once

#include "platform/core/Json.h"

namespace velkaro {

/// Puts what this device changed in its client part since `base` over `theirs`, the backend's newer client part, into
/// which another device has written since `base`. A member that one side changed comes from that side. Of a member that
/// both changed:
///
/// - heroes go hero by hero, by id: a hero that either side added stays, one that either side sold goes; of a hero that
///   both changed, the experience and evolutions that each gained add up, stamina is the lower, and the power levels
///   come from the side that raised them, `theirs` when both did, since a hero's power points are spent once;
/// - the reserve keeps what neither took from it, and what either added;
/// - counters (achievements, coins spent) add what each side gained, tutorials finished on either side stay finished;
/// - the match in progress and the version are this device's, the version raised to theirs where it is lower;
/// - anything else is theirs.
///
/// So nothing of the backend's is lowered, and nothing is counted twice. When `theirsMayHoldMine`, the backend may hold
/// some of this device's own change already (its reply was lost), so a gain is then the higher of the two sides.
Json rebaseClientData(const Json& base, const Json& mine, const Json& theirs, bool theirsMayHoldMine);

} // namespace velkaro

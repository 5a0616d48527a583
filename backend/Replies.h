#pragma once

#include "backend/Call.h"

#include <chrono>

namespace velkaro::backend {

/// A call that carries a "requestId" is applied once per account: when the caller's call of that id was applied
/// before, whose reply may have been lost, it is answered as that one was and changes nothing. What was applied is
/// remembered in the transaction of the call's own changes, for `REMEMBERED_FOR`; a call that changed nothing in the
/// savegame is not, since a repeat of it applies nothing twice. With "repeatOnly" the call is never applied: it is
/// refused with "609.0" when no call of that id was, and with "609.6" when one may have been too long ago to be
/// remembered still. An id that is not a text of 1 to `MAX_REQUEST_ID_BYTES` is refused with "609.7".
Reply applyOnce(Call& call, Reply (*action)(Call&));

/// Whether the call being applied carries a request id that no call applied before can have carried. A call whose id
/// is remembered is answered before it is applied, so this is false only for a call without an id and for one whose
/// like may have been forgotten: an action may then take the call for what it is, and not for a repeat.
bool isFirstOfItsId(Call& call);

/// A device asks about a call whose reply it lost at its next start, which may be weeks away.
inline constexpr std::chrono::days REMEMBERED_FOR{30};
/// However many calls an account makes within that time, so many are remembered at most, the oldest forgotten first.
/// Far more than a player makes, it bounds what one account can add to the database.
inline constexpr int MAX_REMEMBERED = 10'000;
inline constexpr std::size_t MAX_REQUEST_ID_BYTES = 64;

} // namespace velkaro::backend

#pragma once

#include "backend/Call.h"

namespace velkaro::backend {

/// A call that carries a "requestId" is applied once per account: when the caller's call of that id was applied
/// before, whose reply may have been lost, it is answered as that one was and changes nothing. The reply is remembered
/// in the transaction of the call's own changes, for the last `MAX_REMEMBERED` such calls of each account. With
/// "repeatOnly" the call is never applied, and is refused with "609.0" when no call of that id was.
Reply applyOnce(Call& call, Reply (*action)(Call&));

inline constexpr int MAX_REMEMBERED = 256;

} // namespace velkaro::backend

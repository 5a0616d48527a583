#pragma once

#include "platform/core/Json.h"

namespace velkaro {

/// Whether a stored client part reads back as the one that was written: every member that the reader takes has the
/// type that the writer gives it, each number fits its field and is not below its least value, and no member that
/// `backendClientData` holds is missing. A copy that fails this is damaged; read, it would lower what it holds.
bool isSoundClientData(const Json& clientData, const Json& backendClientData);

} // namespace velkaro

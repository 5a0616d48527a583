#pragma once

#include "platform/core/Json.h"

#include <set>
#include <string>

namespace velkaro {

/// Whether a stored client part reads back as the one that was written: every member that the reader takes has the
/// type that the writer gives it, each number fits its field and is not below its least value, and no member that
/// `backendClientData` holds is missing. A copy that fails this is damaged; read, it would lower what it holds.
bool isSoundClientData(const Json& clientData, const Json& backendClientData);

/// Whether a stored client part has lost some of what the backend's holds and what never shrinks on the device: a squad
/// hero, or a hero's evolutions, experience or power levels. Of these only a hero goes, when it is sold; `released`
/// names the heroes that this device has let go of since the backend last heard from it.
bool holdsLessThan(const Json& clientData, const Json& backendClientData, const std::set<std::string>& released);

} // namespace velkaro

#pragma once

#include "backend/Catalog.h"

namespace velkaro::backend {

class Content;

/// Reads the files by the same rules as the client, since the two must agree on every price. Throws `StartError`,
/// naming the entry, for anything that a call could not honour.
Catalog readCatalog(const Content& content);

} // namespace velkaro::backend

#pragma once

#include "platform/core/Json.h"

namespace velkaro {

class ZNGEObjectComparator {
public:
    /// The top-level members of `newObject` that have changed, or null for none. A member that only the old object has
    /// is no change at any depth, and a number equals its text.
    Json compare(const Json& oldObject, const Json& newObject) const;
};

} // namespace velkaro

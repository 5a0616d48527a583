#pragma once

#include <string>
#include <typeinfo>

namespace velkaro {

/// The type's name as written in the source, without our namespace.
std::string typeName(const std::type_info& type);
/// The class's first base; null when it has none.
const std::type_info* baseType(const std::type_info& type);

} // namespace velkaro

#pragma once

#include <string>
#include <typeinfo>

namespace velkaro {

/// The type's name as written in the source, without our namespace.
std::string typeName(const std::type_info& type);

} // namespace velkaro

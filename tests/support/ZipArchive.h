#pragma once

#include "platform/storage/Zip.h"

namespace velkaro {

/// The bytes of an archive with these entries, whatever their names.
std::string makeZip(const std::vector<zip::Entry>& entries);

} // namespace velkaro

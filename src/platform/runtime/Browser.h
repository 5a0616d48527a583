#pragma once

#include <string>

namespace velkaro {

/// Hands the address to the desktop's browser, without a shell. False when there is no way to.
bool openInBrowser(const std::string& url);

} // namespace velkaro

/*
 * Formats a progress report as one line of text, in which an empty processedFile reads "null".
 */
#include "library/utils/cache/LCLProgress.h"

#include "platform/core/Numbers.h"

#include <fmt/core.h>

namespace velkaro {

std::string LCLProgress::toString() const {
    return fmt::format("[LCLProgress step={} url={} progress={} processedFile={}]", step, url, toText(progress),
                       processedFile.empty() ? "null" : processedFile);
}

} // namespace velkaro

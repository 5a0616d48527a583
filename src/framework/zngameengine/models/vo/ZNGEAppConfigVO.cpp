/*
 * Answers two questions about the content: which versions follow the current one, and which MD5
 * sum belongs to a file in a given language and version.
 */
#include "framework/zngameengine/models/vo/ZNGEAppConfigVO.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace velkaro {

std::vector<std::string> ZNGEAppConfigVO::getMissingVersions() const {
    const auto current = std::ranges::find(availableVersions, currentVersion);
    // With versions 1, 2 and 3 listed and 1 current, this gives 2 and 3; with 3 current it gives
    // an empty list.
    return current == availableVersions.end() ? availableVersions : std::vector(current + 1, availableVersions.end());
}

std::optional<std::string> ZNGEAppConfigVO::getConfigURLMD5(std::string_view language, std::string_view contentVersion,
                                                            std::string_view fileKey) const {
    if (!md5s) {
        log::error("The MD5 sums are not initialised");
        return std::nullopt;
    }
    const auto versions = md5s->find(language);
    // The language is tested first, since its end iterator must not be dereferenced. A missing
    // language is logged as a missing version.
    if (versions == md5s->end() || !versions->second.contains(contentVersion)) {
        log::error("No MD5 sum for version {} of {}", contentVersion, fileKey);
        return std::nullopt;
    }
    const auto& sums = versions->second.find(contentVersion)->second;
    const auto sum = sums.find(fileKey);
    // Unlike the failures above, a file key without a sum gives no log entry.
    return sum == sums.end() ? std::nullopt : std::optional(sum->second);
}

} // namespace velkaro

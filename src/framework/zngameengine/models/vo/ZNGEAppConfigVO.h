#pragma once

#include "framework/zngameengine/models/templates/TemplateCollections.h"

#include <optional>

namespace velkaro {

/// The application configuration: languages, content versions and the address of every other remote file.
struct ZNGEAppConfigVO {
    static constexpr const char* DEFAULT_CONFIG_VERSION = "0.0";

    /// By language, then version, then file key.
    using Sums = ByKey<ByKey<ByKey<std::string>>>;

    std::string version = DEFAULT_CONFIG_VERSION;
    std::optional<std::string> fallbackLanguage;
    std::vector<std::string> supportedLanguages;
    /// Address patterns by file key.
    ByKey<std::string> extraConfigURLs;
    /// Ascending.
    std::vector<std::string> availableVersions{DEFAULT_CONFIG_VERSION};
    std::optional<Sums> md5s;
    std::string currentVersion = DEFAULT_CONFIG_VERSION;
    /// Replaces the backend's address, unless it is empty.
    std::string serverURL;

    /// Empty when no version is listed.
    std::string lastAvailableVersion() const { return availableVersions.empty() ? "" : availableVersions.back(); }
    /// The versions after `currentVersion`; all of them when it is not listed.
    std::vector<std::string> getMissingVersions() const;
    std::optional<std::string> getConfigURLMD5(std::string_view language, std::string_view contentVersion,
                                               std::string_view fileKey) const;
};

} // namespace velkaro

#pragma once

#include "platform/core/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velkaro::backend {

/// The baked host folder, and the only place that knows its layout. A required file that is missing or malformed
/// throws `StartError` with its name.
class Content {
public:
    explicit Content(std::filesystem::path folder);

    const Json& application() const { return *_application; }
    /// Never empty.
    const std::vector<std::string>& languages() const { return _languages; }
    Json serverSettings() const;

    /// By the file's key in the application configuration, such as "heroes".
    std::string configText(const std::string& language, const std::string& key) const;
    Json config(const std::string& language, const std::string& key) const;

    std::filesystem::path assetPack() const { return _folder / "assets.zip"; }
    std::filesystem::path eventPack(const std::string& id) const { return _folder / "event_packs" / (id + ".zip"); }
    std::filesystem::path introVideo() const { return _folder / "videos" / "Intro.mp4"; }

private:
    std::filesystem::path configFile(const std::string& language, const std::string& key) const;

    std::filesystem::path _folder;
    JsonBox _application;
    std::vector<std::string> _languages;
};

} // namespace velkaro::backend

/*
 * Reads the backend's JSON files from one folder and throws `StartError` for a file that cannot be
 * read or holds no object. `app.json` is read once, on construction, and kept; the server settings
 * and configs are read again on each call, so these calls can throw later too.
 */
#include "backend/Content.h"

#include "platform/core/Disk.h"
#include "platform/core/Settings.h"

#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

std::string readText(const std::filesystem::path& file) {
    std::optional<std::string> bytes = disk::read(file);
    if (!bytes)
        throw StartError("cannot read " + file.string());
    return std::move(*bytes);
}

// Valid JSON is not enough: a file that holds `[]` is refused as well.
Json readObject(const std::filesystem::path& file) {
    std::optional<Json> parsed = json::parse(readText(file));
    if (!parsed || !parsed->is_object())
        throw StartError(file.string() + " holds no JSON object");
    return std::move(*parsed);
}

} // namespace

// `_application` is read through `_folder`, and `_languages` from `_application`, so the class has
// to declare them in that order.
Content::Content(std::filesystem::path folder)
    : _folder(std::move(folder)), _application(readObject(_folder / "app.json")),
      _languages(json::texts(json::member(*_application, "supportedLanguages"))) {
    if (_languages.empty() || json::texts(json::member(*_application, "versions")).empty())
        throw StartError((_folder / "app.json").string() + " lists no languages or no versions");
}

Json Content::serverSettings() const {
    return readObject(_folder / "server.json");
}

// The text as it stands, without the check for an object that `config` makes.
std::string Content::configText(const std::string& language, const std::string& key) const {
    return readText(configFile(language, key));
}

Json Content::config(const std::string& language, const std::string& key) const {
    return readObject(configFile(language, key));
}

// Language "en" and key "shop" give `config/en/shop.json` in the folder.
std::filesystem::path Content::configFile(const std::string& language, const std::string& key) const {
    return _folder / "config" / language / (key + ".json");
}

} // namespace velkaro::backend

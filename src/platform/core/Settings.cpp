/*
 * Collects settings from a JSON file and then from the environment into one map, where a later
 * value replaces an earlier one of the same name. It also works out the user's folder and the
 * content folder.
 */
#include "platform/core/Settings.h"

#include "platform/core/Disk.h"
#include "platform/core/Json.h"

#include <cstdlib>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace velkaro {

Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    // With an error code, `exists` answers false instead of throwing, so a path that cannot be
    // examined is passed over like an absent file.
    if (std::error_code error; std::filesystem::exists(file, error)) {
        // The parser's own message is not shown, since it would quote the file, keys and all.
        const auto document = json::parse(disk::read(file).value_or(""));
        if (!document || !document->is_object())
            throw StartError(fmt::format("the settings file {} does not hold a JSON object", file.string()));
        for (const auto& [name, value] : json::members(*document)) {
            if (!value.is_string())
                throw StartError(fmt::format("the setting {} in {} is not a text", name, file.string()));
            settings.set(name, value.get<std::string>());
        }
    }
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The first equals sign ends the name, so "VELKARO_A=b=c" stores "b=c" under "VELKARO_A".
        if (const auto equals = variable.find('='); variable.starts_with("VELKARO_") && equals != std::string::npos)
            settings.set(variable.substr(0, equals), variable.substr(equals + 1));
    }
    return settings;
}

std::filesystem::path Settings::defaultFile() {
    return userFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

std::optional<std::string> Settings::find(std::string_view name) const {
    const auto found = _values.find(name);
    // Since empty values are stored too, an empty environment variable hides the file's value
    // rather than falling back to it.
    if (found == _values.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

void Settings::set(std::string name, std::string value) {
    _values.insert_or_assign(std::move(name), std::move(value));
}

std::filesystem::path userFolder(const char* variable, std::string_view fallback) {
    // Only an absolute path counts. "/cfg" gives "/cfg/velkaro"; a relative one is ignored in
    // favour of the home folder.
    if (const char* named = std::getenv(variable); named && named[0] == '/')
        return std::filesystem::path(named) / "velkaro";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / fallback / "velkaro";
}

std::filesystem::path installedContentFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programFolder / "content";
    // For "/opt/bin/game" this tries "/opt/bin/content" and then answers
    // "/opt/share/velkaro/content" without checking that it exists.
    return std::filesystem::is_directory(beside) ? beside : programFolder.parent_path() / "share/velkaro/content";
}

} // namespace velkaro

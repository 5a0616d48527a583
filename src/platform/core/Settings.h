#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velkaro {

/// Why a program cannot start, in one line for the person who started it.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Addresses, keys and service ids of a deployment, by names such as "VELKARO_SIGNING_KEY".
class Settings {
public:
    /// Reads `file`, a JSON object of texts that need not exist, and then the environment's "VELKARO_" variables,
    /// which hold over it. Throws `StartError` when the file is malformed.
    static Settings load(const std::filesystem::path& file = defaultFile());
    /// "velkaro/settings.json" in the user's configuration folder.
    static std::filesystem::path defaultFile();

    /// An empty setting counts as unset.
    std::optional<std::string> find(std::string_view name) const;
    void set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> _values;
};

/// Our folder inside the one that an XDG variable names, or else inside `fallback` below the home folder.
std::filesystem::path userFolder(const char* variable, std::string_view fallback);

/// The baked content: beside the program in a build tree, or else where it was installed with it.
std::filesystem::path installedContentFolder();

} // namespace velkaro

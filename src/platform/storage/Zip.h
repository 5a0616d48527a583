#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro::zip {

inline constexpr std::uint64_t MAX_UNPACKED_BYTES = 1 << 30;

struct Entry {
    /// Relative, with "/" between folders.
    std::string name;
    std::string bytes;

    bool isDirectory() const { return name.ends_with('/'); }
};

/// The entries of an archive, in its order. Nothing, and a log line, when it is unreadable, unpacks to more than
/// `limit`, or holds a name that is absolute or leaves the archive's folder. Safe on any thread.
std::optional<std::vector<Entry>> read(std::string_view archive, std::uint64_t limit = MAX_UNPACKED_BYTES);

} // namespace velkaro::zip

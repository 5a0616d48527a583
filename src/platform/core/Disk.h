#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by their real paths, on any thread. The game itself goes through `FileSystem` and its two roots.
namespace velkaro::disk {

std::optional<std::string> read(const std::filesystem::path& path);

enum class Durability {
    /// On the disk when the call returns: for what cannot be had again.
    Synced,
    /// Whole or not at all if the process dies, but left to the system to flush.
    Cached,
};

/// Replaces the file in one step, readable by its owner only, making the folders above it. When the system refuses,
/// that is logged and the old file stays.
[[nodiscard]] bool write(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::Synced);

/// Makes the folder and those above it; the new ones are open to their owner only.
[[nodiscard]] bool makeFolders(const std::filesystem::path& path);

/// Where a damaged file is kept beside the others: `<file>.damaged` or, when that is taken, `<file>.damaged.2` and on,
/// since one set aside earlier may be the one that holds what was lost.
std::filesystem::path asideName(const std::filesystem::path& path);

/// `relative` below `root`, or nothing when its ".." steps would leave it. Leading and doubled slashes are ignored.
std::optional<std::filesystem::path> resolveBelow(const std::filesystem::path& root, std::string_view relative);

} // namespace velkaro::disk

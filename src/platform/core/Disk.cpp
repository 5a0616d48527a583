/*
 * Reads and replaces whole files and works out paths for them. A write fills a hidden draft beside
 * the target and renames it over the target only when all bytes are written, so a reader finds the
 * old content or the new, not a mixture. Missing folders are made first, and a failure up to the
 * rename comes back as false.
 */
#include "platform/core/Disk.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace velkaro::disk {

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // The system may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call took none and is repeated.
        bytes.remove_prefix(written < 0 ? 0 : written);
    }
    return true;
}

bool writeNew(const fs::path& path, std::string_view bytes, Durability durability) {
    // O_TRUNC empties a draft left by an earlier run that died, and O_NOFOLLOW refuses a symbolic
    // link in its place.
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // The content is synced before the rename; otherwise the new name could reach the disk ahead
    // of its bytes.
    const bool written = writeAll(descriptor, bytes) && (durability == Durability::Cached || ::fsync(descriptor) == 0);
    // Closing comes first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(descriptor) == 0 && written;
}

// A rename is only as durable as the folder that records it.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::optional<std::string> read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here. An empty file gives an empty
    // string, not nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool write(const fs::path& path, std::string_view bytes, Durability durability) {
    // The draft shares the target's folder because a rename cannot cross file systems:
    // "saves/a.json" is drafted as "saves/.a.json.new".
    const fs::path draft = path.parent_path() / ("." + path.filename().string() + ".new");
    if (!makeFolders(path.parent_path()) || !writeNew(draft, bytes, durability) ||
        ::rename(draft.c_str(), path.c_str()) != 0) {
        log::error("Cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    if (durability == Durability::Synced)
        syncFolder(path.parent_path());
    return true;
}

bool makeFolders(const fs::path& path) {
    std::error_code error;
    // The empty path is the parent of a bare file name and ends the recursion.
    if (path.empty() || fs::is_directory(path, error))
        return true;
    // If mkdir fails because someone else has just made the folder, the second look still counts
    // it as made.
    return makeFolders(path.parent_path()) && (::mkdir(path.c_str(), S_IRWXU) == 0 || fs::is_directory(path, error));
}

fs::path asideName(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    std::error_code error;
    // exists() follows links and misses one whose target is gone, so links are asked about
    // separately.
    for (int earlier = 2; fs::exists(aside, error) || fs::is_symlink(aside, error); ++earlier)
        aside = path.string() + ".damaged." + std::to_string(earlier);
    return aside;
}

std::optional<fs::path> resolveBelow(const fs::path& root, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> steps;
    // Empty steps are dropped, so "/a//b" stays below the root as "a/b". "a/../b" gives "b", but
    // "a/../../b" gives nothing, because its second ".." finds no step to take back.
    for (std::string& step : text::split(relative, "/")) {
        if (step == ".." && steps.empty())
            return std::nullopt;
        if (step == "..")
            steps.pop_back();
        else if (!step.empty() && step != ".")
            steps.push_back(std::move(step));
    }
    return steps.empty() ? root : root / text::join(steps, "/");
}

} // namespace velkaro::disk

/*
 * Turns asset names into paths under a storage folder and checks whether files are there. Lists
 * are all or nothing: one refused name, or in findAll one absent file, gives no result.
 */
#include "library/utils/cache/AssetStorage.h"

#include "platform/core/Disk.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

#include <algorithm>

namespace velkaro {

namespace {

// An empty path stays empty, since a lone "/" would point to the root.
std::string asFolder(std::string path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

} // namespace

AssetStorage::AssetStorage(std::string directory, std::string_view subPath)
    : _directory(asFolder(std::move(directory))), _subPath(asFolder(std::string(subPath))) {}

std::optional<std::string> AssetStorage::locate(std::string_view name) const {
    const std::string relative = _subPath + std::string(name);
    // The leading slash is tested on the name itself, because behind a sub-path it would sit
    // mid-path. "storage" serves only for this check; the result is built on _directory.
    if (name.empty() || name.starts_with('/') || !disk::resolveBelow("storage", relative))
        return std::nullopt;
    return _directory + relative;
}

std::optional<FileList> AssetStorage::locateAll(const std::vector<std::string>& names) const {
    FileList files;
    for (const std::string& name : names) {
        auto file = locate(name);
        if (!file)
            return std::nullopt;
        files.push_back(std::move(*file));
    }
    return files;
}

std::optional<FileList> AssetStorage::findAll(const std::vector<std::string>& names) const {
    const auto exists = [](const std::string& file) { return runtime().files().exists(file); };
    const auto files = locateAll(names);
    return files && std::ranges::all_of(*files, exists) ? files : std::nullopt;
}

} // namespace velkaro

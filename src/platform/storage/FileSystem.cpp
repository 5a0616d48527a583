#include "platform/storage/FileSystem.h"

#include "platform/core/Disk.h"

#include <algorithm>

namespace velkaro {

namespace fs = std::filesystem;

FileSystem::FileSystem(fs::path applicationFolder, fs::path storageFolder)
    : _applicationFolder(std::move(applicationFolder)), _storageFolder(std::move(storageFolder)) {}

bool FileSystem::isLocal(std::string_view url) {
    return url.starts_with(APPLICATION) || url.starts_with(STORAGE);
}

std::optional<fs::path> FileSystem::resolve(std::string_view url) const {
    if (!isLocal(url))
        return std::nullopt;
    return disk::resolveBelow(url.starts_with(STORAGE) ? _storageFolder : _applicationFolder,
                              url.substr(url.find('/')));
}

std::optional<fs::path> FileSystem::resolveWritable(std::string_view url) const {
    return url.starts_with(STORAGE) ? resolve(url) : std::nullopt;
}

bool FileSystem::exists(std::string_view url) const {
    std::error_code error;
    const auto path = resolve(url);
    return path && fs::exists(*path, error);
}

bool FileSystem::isDirectory(std::string_view url) const {
    std::error_code error;
    const auto path = resolve(url);
    return path && fs::is_directory(*path, error);
}

std::vector<std::string> FileSystem::list(std::string_view url) const {
    const auto path = resolve(url);
    if (!path)
        return {};
    const std::string folder = std::string(url) + (url.ends_with('/') ? "" : "/");
    std::vector<std::string> urls;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*path, error))
        if (const std::string name = entry.path().filename(); !name.starts_with('.'))
            urls.push_back(folder + name);
    std::ranges::sort(urls);
    return urls;
}

std::optional<std::string> FileSystem::read(std::string_view url) const {
    const auto path = resolve(url);
    return path ? disk::read(*path) : std::nullopt;
}

Reread FileSystem::rereading(std::string url) const {
    return [files = *this, url = std::move(url)] { return files.read(url); };
}

bool FileSystem::write(std::string_view url, std::string_view bytes) {
    const auto path = resolveWritable(url);
    return path && *path != _storageFolder && disk::write(*path, bytes);
}

bool FileSystem::createDirectory(std::string_view url) {
    const auto path = resolveWritable(url);
    return path && disk::makeFolders(*path);
}

bool FileSystem::remove(std::string_view url) {
    const auto path = resolveWritable(url);
    std::error_code error;
    if (path)
        fs::remove_all(*path, error);
    return path && !error;
}

} // namespace velkaro

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// Reads a file's bytes again, or gives nothing when it no longer can. Safe on any thread.
using Reread = std::function<std::optional<std::string>()>;

/// The game's files by URL: "app:/" is read-only and "app-storage:/" writable. Doubled slashes are fine, and a URL
/// that leaves its root names nothing. Safe on any thread.
class FileSystem {
public:
    static constexpr const char* APPLICATION = "app:/";
    static constexpr const char* STORAGE = "app-storage:/";

    FileSystem(std::filesystem::path applicationFolder, std::filesystem::path storageFolder);

    /// Whether the URL begins with one of the two roots.
    static bool isLocal(std::string_view url);
    /// The real path, for a library that wants one.
    std::optional<std::filesystem::path> resolve(std::string_view url) const;

    bool exists(std::string_view url) const;
    bool isDirectory(std::string_view url) const;
    /// The URLs of a folder's files and folders, sorted, without the hidden ones.
    std::vector<std::string> list(std::string_view url) const;
    std::optional<std::string> read(std::string_view url) const;
    /// Reads the file at each call. It holds a copy of this file system, so it may outlive the runtime.
    Reread rereading(std::string url) const;

    /// Replaces the file in one step, making the folders above it.
    [[nodiscard]] bool write(std::string_view url, std::string_view bytes);
    [[nodiscard]] bool createDirectory(std::string_view url);
    /// Removes a file, or a folder with all that it holds. True when it is gone, also if it never was.
    bool remove(std::string_view url);

private:
    std::optional<std::filesystem::path> resolveWritable(std::string_view url) const;

    std::filesystem::path _applicationFolder;
    std::filesystem::path _storageFolder;
};

} // namespace velkaro

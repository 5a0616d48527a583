#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// The URLs of stored files, in order.
using FileList = std::vector<std::string>;

/// Where the download cache's files lie: a sub-path of the storage directory.
class AssetStorage {
public:
    explicit AssetStorage(std::string directory, std::string_view subPath = {});

    /// Nothing for a name that is empty or absolute, or that would leave the storage directory.
    std::optional<std::string> locate(std::string_view name) const;
    /// Nothing unless every name is safe.
    std::optional<FileList> locateAll(const std::vector<std::string>& names) const;
    /// Nothing unless every one of them exists.
    std::optional<FileList> findAll(const std::vector<std::string>& names) const;

private:
    std::string _directory;
    std::string _subPath;
};

} // namespace velkaro

#pragma once

#include <filesystem>

namespace velkaro {

/// Claims a data folder for this process, making it if need be. The claim ends with the object or the process.
class FolderLock {
public:
    /// Throws `StartError` when the folder cannot be written or another process has claimed it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

} // namespace velkaro

#include "platform/core/FolderLock.h"

#include "platform/core/Disk.h"
#include "platform/core/Settings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace velkaro {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (disk::makeFolders(folder) && ::access(folder.c_str(), W_OK) == 0)
        _descriptor = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0)
        throw StartError(
            fmt::format("the data folder {} cannot be written: {}", folder.string(), std::strerror(errno)));
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(_descriptor);
        throw StartError(fmt::format("the data folder {} is in use by another running copy", folder.string()));
    }
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

} // namespace velkaro

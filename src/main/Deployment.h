#pragma once

#include "platform/core/FolderLock.h"
#include "platform/core/Settings.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace velkaro {

namespace backend {
class Server;
}

/// Where this run keeps its data and which backend it talks to: the one that the settings name, or one of its own.
class Deployment {
public:
    /// Claims the backend's own folder below `dataRoot`. Throws `StartError` when it cannot be set up, but for an
    /// embedded backend whose disk has no room: the settings then say so, and name no backend.
    Deployment(Settings settings, const std::filesystem::path& dataRoot, std::uint64_t seed);
    ~Deployment();

    /// Makes the settings name this backend.
    static void chooseServer(Settings& settings, const std::string& url);

    /// With the embedded backend's address and key filled in.
    const Settings& settings() const { return _settings; }
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

private:
    Settings _settings;
    std::filesystem::path _dataFolder;
    FolderLock _lock;
    std::unique_ptr<backend::Server> _embeddedBackend;
};

} // namespace velkaro

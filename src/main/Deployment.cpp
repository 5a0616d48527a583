#include "main/Deployment.h"

#include "backend/Server.h"
#include "platform/core/Crypto.h"

#include <fmt/core.h>

namespace velkaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* SERVER = "VELKARO_SERVER";
constexpr const char* SIGNING_KEY = "VELKARO_SIGNING_KEY";
constexpr int FOLDER_DIGEST_LENGTH = 16;

/// Each backend has a folder of its own, so that logins, savegames and caches never mix.
fs::path folderFor(const Settings& settings) {
    auto server = settings.find(SERVER);
    if (!server)
        return "embedded";
    if (!server->starts_with("http://") && !server->starts_with("https://"))
        throw StartError("the server's address must begin with http:// or https://");
    if (!settings.find(SIGNING_KEY))
        throw StartError(fmt::format("playing against a server needs its key in the setting {}", SIGNING_KEY));
    while (server->ends_with('/'))
        server->pop_back();
    return "server-" + crypto::sha256Hex(*server).substr(0, FOLDER_DIGEST_LENGTH);
}

} // namespace

Deployment::Deployment(Settings settings, const fs::path& dataRoot, std::uint64_t seed)
    : _settings(std::move(settings)), _dataFolder(fs::absolute(dataRoot) / folderFor(_settings)), _lock(_dataFolder) {
    if (_settings.find(SERVER))
        return;
    _embeddedBackend = std::make_unique<backend::Server>(backend::ServerOptions{
        .contentFolder = installedContentFolder() / "host", .dataFolder = _dataFolder / "backend", .seed = seed});
    _settings.set(SERVER, _embeddedBackend->baseUrl());
    _settings.set(SIGNING_KEY, _embeddedBackend->signingKey());
}

Deployment::~Deployment() = default;

void Deployment::chooseServer(Settings& settings, const std::string& url) {
    settings.set(SERVER, url);
}

} // namespace velkaro

#include "main/Deployment.h"

#include "backend/Server.h"
#include "platform/core/Crypto.h"
#include "platform/core/Log.h"

#include <fmt/core.h>

namespace velkaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* SERVER = "VELKARO_SERVER";
constexpr const char* SIGNING_KEY = "VELKARO_SIGNING_KEY";
constexpr const char* EMBEDDED_BACKEND = "VELKARO_EMBEDDED_BACKEND";
constexpr const char* SET_ASIDE_DATABASE = "VELKARO_SET_ASIDE_DATABASE";
constexpr const char* EMBEDDED_NO_ROOM = "VELKARO_EMBEDDED_NO_ROOM";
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
    // Only this run says where its backend is and what became of its database.
    _settings.set(EMBEDDED_BACKEND, "");
    _settings.set(SET_ASIDE_DATABASE, "");
    _settings.set(EMBEDDED_NO_ROOM, "");
    if (_settings.find(SERVER))
        return;
    try {
        // A player cannot mend a damaged database, and the game would not start again until someone removed it by
        // hand.
        _embeddedBackend =
            std::make_unique<backend::Server>(backend::ServerOptions{.contentFolder = installedContentFolder() / "host",
                                                                     .dataFolder = _dataFolder / "backend",
                                                                     .seed = seed,
                                                                     .setAsideDamagedDatabase = true});
    } catch (const backend::NoRoomError& failure) {
        // The game still opens its window, to say so: the player can free the room, which nobody outside may.
        log::error("The embedded backend cannot start: {}", failure.what());
        _settings.set(EMBEDDED_BACKEND, "1");
        _settings.set(EMBEDDED_NO_ROOM, "1");
        if (failure.setAside)
            _settings.set(SET_ASIDE_DATABASE, failure.setAside->string());
        return;
    }
    _settings.set(SERVER, _embeddedBackend->baseUrl());
    _settings.set(SIGNING_KEY, _embeddedBackend->signingKey());
    _settings.set(EMBEDDED_BACKEND, "1");
    if (const auto& aside = _embeddedBackend->setAsideDatabase())
        _settings.set(SET_ASIDE_DATABASE, aside->string());
}

Deployment::~Deployment() = default;

void Deployment::chooseServer(Settings& settings, const std::string& url) {
    settings.set(SERVER, url);
}

} // namespace velkaro

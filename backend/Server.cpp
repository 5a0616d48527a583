/*
 * Assembles the running server and reports why it could not start. The constructor builds one
 * Parts, whose members are made in the order of their declaration: the folder lock, the completed
 * options, then content, database, API, routes and listener, each using those above it. Requests
 * come in at the listener and go through the routes to the API or the file host. Failures of the
 * database are turned into start errors here; others pass through as they are.
 */
#include "backend/Server.h"

#include "backend/Api.h"
#include "backend/CatalogReader.h"
#include "backend/Content.h"
#include "backend/Database.h"
#include "backend/FileHost.h"
#include "backend/HttpListener.h"
#include "backend/Routes.h"
#include "backend/Secrets.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Settings.h"

#include <fmt/core.h>
#include <random>

namespace velkaro::backend {

namespace {

ServerOptions withDefaults(ServerOptions options) {
    if (options.signingKey.empty())
        options.signingKey = keptSigningKey(options.dataFolder);
    if (!options.clock)
        options.clock = date::systemNow;
    // Tests whether a seed is present, so a given seed of 0 is kept.
    if (!options.seed)
        options.seed = std::random_device()();
    return options;
}

} // namespace

// The listener comes last, so it stops before anything that its threads use.
struct Server::Parts {
    explicit Parts(const ServerOptions& given) : lock(given.dataFolder), options(withDefaults(given)) {}

    // Claimed before withDefaults may make a key in the folder and before the database opens
    // there, and given up last.
    FolderLock lock;
    // The members below read this completed copy, not the caller's options, so seed.value() finds
    // a seed.
    ServerOptions options;
    Content content{options.contentFolder};
    Catalog catalog = readCatalog(content);
    Database database{options.dataFolder, options.setAsideDamagedDatabase};
    FileHost files{content, catalog, database};
    Api api{catalog, database, options.signingKey, options.seed.value(), options.clock};
    Routes routes{options, api, files};
    HttpListener listener{options, [this](httplib::Server& http) { routes.addTo(http); }};
    // Asks the listener for the port, since the one in the options may be 0.
    std::string baseUrl = urlOf(options, options.host, listener.port());
};

Server::Server(const ServerOptions& options) {
    try {
        // When a member throws, those already built are destroyed in reverse order, so a failed
        // start leaves no Parts behind.
        _parts = std::make_unique<Parts>(options);
    } catch (const NoRoomForDatabase& failure) {
        throw NoRoomError(failure.what(), failure.setAside);
    } catch (const SQLite::Exception& failure) {
        if (Database::isDamage(failure))
            throw StartError(
                fmt::format("the database {} is damaged ({}). Restore it from a backup, or move it and its "
                            "log away to start with an empty one",
                            Database::fileIn(options.dataFolder).string(), failure.what()));
        throw StartError("cannot use the database in " + options.dataFolder.string() + ": " + failure.what());
    }
}

// Defined here because destroying the unique_ptr needs the complete Parts.
Server::~Server() = default;

const std::string& Server::baseUrl() const {
    return _parts->baseUrl;
}

int Server::port() const {
    return _parts->listener.port();
}

const std::string& Server::signingKey() const {
    return _parts->options.signingKey;
}

const std::optional<std::filesystem::path>& Server::setAsideDatabase() const {
    return _parts->database.setAside();
}

} // namespace velkaro::backend

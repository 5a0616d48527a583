#pragma once

#include "backend/Catalog.h"
#include "platform/core/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velkaro::backend {

class Content;
class Database;

struct HostedFile {
    std::string contentType;
    std::string bytes;
    /// When set, the file is streamed from here instead.
    std::filesystem::path source;
};

/// The configuration files, the packs and the video. Its paths form a table made at the start, so nothing in a request
/// ever reaches the file system. Safe on any thread; the catalog must outlive it.
class FileHost {
public:
    struct Visit {
        /// The server's address as this visitor knows it.
        std::string baseUrl;
        Time now;
    };

    /// Raises the version of whatever has changed since the database last saw this content.
    FileHost(const Content& content, const Catalog& catalog, Database& database);
    FileHost(const FileHost&) = delete;
    FileHost& operator=(const FileHost&) = delete;

    std::optional<HostedFile> find(const std::string& path, const Visit& visit) const;

private:
    void addVersionedFiles(const Content& content, Database& database);
    void addEventPacks(const Content& content, Database& database);
    void addLiveFiles(const Content& content, const std::string& language);
    void add(const std::string& path, HostedFile file);

    Json datedEvents(Json file, Time now) const;
    Json currentRankings(const Json& file, Time now) const;

    const Catalog& _catalog;
    std::map<std::string, std::string> _eventAssetsVersions;
    std::map<std::string, std::function<HostedFile(const Visit&)>> _files;
};

} // namespace velkaro::backend

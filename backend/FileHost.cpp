/*
 * Fills a table from URL path to a function that makes the reply, so that `find` is one lookup and
 * one call. Versioned files and packs are settled at the start: their digests are compared with
 * those in the database, and a change raises a version that the client is told. Events and
 * rankings are worked out at each visit from its time, and the application configuration from its
 * base address. The functions hold `this` or copies of their data, and the table is not changed
 * after the constructor.
 */
#include "backend/FileHost.h"

#include "backend/Content.h"
#include "backend/Database.h"
#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

constexpr const char* APPLICATION_PATH = "/config_lang.json";
constexpr const char* VIDEO_PATH = "/nubrix/videos/Intro.mp4";
// Used in two ways: sent to the client with its placeholders, and filled in here to make the paths
// of the table. The order of the values must therefore agree on both sides: version and language
// here, event, platform and language below.
constexpr const char* ASSET_PACK_PATTERN = "/packs/assets_&1_&2.zip";
constexpr const char* EVENT_PACK_PATTERN = "/packs/event_&1_&2_&3.zip";
constexpr const char* EVENT_PACK_PLATFORM = "ios";
// The version of a pack that has not changed since it was first seen. At revision 2 it becomes
// 1.0.2.
constexpr const char* FIRST_EVENT_ASSETS_VERSION = "1.0.0";

// The client keeps these until the content version rises.
constexpr std::array CACHED_FILES = {"heroes", "game", "campaign"};
// `gameVars` has the version in its path but is not among the cached files, so a change to it
// neither raises the content version nor shows in the hashes.
constexpr std::array VERSIONED_FILES = {"heroes", "game", "campaign", "gameVars"};
constexpr std::array LIVE_FILES = {"events", "rankings", "dailyRewards"};

std::string versionedPattern(const std::string& key) {
    return "/config/" + key + "_&1_&2.json";
}

std::string livePattern(const std::string& key) {
    return "/config/" + key + "_&1.json";
}

// Placeholders count from 1: "/config/heroes_&1_&2.json" with "1.0.3" and "en" gives
// "/config/heroes_1.0.3_en.json".
std::string filled(std::string pattern, const std::vector<std::string>& values) {
    for (int index = 0; index < countOf(values); ++index)
        pattern = text::replaceAll(pattern, "&" + std::to_string(index + 1), values[index]);
    return pattern;
}

HostedFile jsonFile(std::string text) {
    return {"application/json; charset=utf-8", std::move(text), {}};
}

/// The client keeps the parsed document, and checks it against the digest of its compact text. A file that is no
/// JSON is sent as it is.
std::string compactText(const std::string& text) {
    const std::optional<Json> document = json::parse(text);
    return document ? json::write(*document) : text;
}

/// A pack that was not baked is an archive without entries: its end record alone.
HostedFile packFile(const std::filesystem::path& source) {
    // Looked up once, as the table is made, so a pack added later is served only after a restart.
    if (std::filesystem::is_regular_file(source))
        return {"application/zip", {}, source};
    // The record is 22 bytes long, four of signature and 18 zeros. The zeros are added by count,
    // since a string made from a literal would end at the first one.
    return {"application/zip", std::string("PK\x05\x06") + std::string(18, '\0'), {}};
}

// A missing file has the digest of an empty text, so its later arrival counts as a change like any
// other.
std::string digestOfFile(const std::filesystem::path& file) {
    return crypto::sha256Hex(disk::read(file).value_or(""));
}

/// How often the digest under this name has changed.
int revisionOf(Database& database, const std::string& name, const std::string& digest) {
    // A new name starts at 0, an equal digest leaves the row alone, and a different one adds 1.
    // Returning to earlier content counts too: digests A, B, A give 0, 1, 2, so a client is not
    // led back to a version it has already seen with other content.
    database.execute("INSERT INTO revisions VALUES (?, ?, 0) ON CONFLICT DO UPDATE"
                     " SET digest = excluded.digest, revision = revision + 1 WHERE digest != excluded.digest",
                     name, digest);
    Rows rows = database.query("SELECT revision FROM revisions WHERE name = ?", name);
    return rows.next() ? rows.integer(0) : 0;
}

// Only the last part grows, without a carry: "1.4.9" raised by 3 is "1.4.12". Without a dot
// `rfind` gives `npos`, which plus 1 is 0, so the whole text is the number.
std::string raised(const std::string& version, int steps) {
    const std::size_t lastPart = version.rfind('.') + 1;
    return version.substr(0, lastPart) + toText(toNumber(version.substr(lastPart)) + steps);
}

// Works on a copy for each visit, because visitors may know the server by different addresses.
Json withAddresses(Json application, const std::string& baseUrl) {
    Json urls = {{"assets", baseUrl + ASSET_PACK_PATTERN}, {"events_assets", baseUrl + EVENT_PACK_PATTERN}};
    for (const char* key : VERSIONED_FILES)
        urls[key] = baseUrl + versionedPattern(key);
    for (const char* key : LIVE_FILES)
        urls[key] = baseUrl + livePattern(key);
    application["urls"] = std::move(urls);
    application["serverURL"] = baseUrl;
    return application;
}

} // namespace

FileHost::FileHost(const Content& content, const Catalog& catalog, Database& database) : _catalog(catalog) {
    // One transaction spans both calls, so a start that fails midway stores no new digest, and the
    // next start finds the same changes again.
    SQLite::Transaction transaction = database.transaction();
    addVersionedFiles(content, database);
    addEventPacks(content, database);
    transaction.commit();

    for (const std::string& language : content.languages())
        addLiveFiles(content, language);
    add(VIDEO_PATH, {"video/mp4", {}, content.introVideo()});
}

std::optional<HostedFile> FileHost::find(const std::string& path, const Visit& visit) const {
    const auto* file = lookUp(_files, path);
    return file ? std::optional((*file)(visit)) : std::nullopt;
}

void FileHost::addVersionedFiles(const Content& content, Database& database) {
    // The order of languages and files is part of the digest, so adding or reordering a language
    // raises the version as well. With two languages, seven digests are joined: one of the pack
    // and three for each language.
    std::string digests = digestOfFile(content.assetPack());
    for (const std::string& language : content.languages())
        for (const char* key : CACHED_FILES)
            digests += crypto::sha256Hex(content.configText(language, key));

    // The application must list at least one version, as the last is taken for the current one.
    // With "1.0.0" and "1.1.0" listed and revision 2, "1.1.2" is added to them.
    std::vector<std::string> versions = json::texts(json::member(content.application(), "versions"));
    if (const int revision = revisionOf(database, "content", crypto::sha256Hex(digests)); revision > 0)
        versions.push_back(raised(versions.back(), revision));

    // The digests of what the client keeps, by language, content version and file, as its download cache wants them.
    Json hashes = Json::object();
    for (const std::string& language : content.languages()) {
        // The reference is used only within this round, since adding the next language may move
        // the members of an ordered object.
        Json& sums = hashes[language][versions.back()] = Json::object();
        for (const char* key : VERSIONED_FILES) {
            // The `string_view` makes the search compare texts rather than the addresses of the
            // literals.
            const bool isCached = std::ranges::find(CACHED_FILES, std::string_view(key)) != CACHED_FILES.end();
            std::string text = content.configText(language, key);
            if (isCached) {
                // Compacted before the digest is taken, so that the digest fits the very bytes
                // that are served.
                text = compactText(text);
                sums[key] = crypto::md5Hex(text);
            }
            add(filled(versionedPattern(key), {versions.back(), language}), jsonFile(std::move(text)));
        }
        // Older versions stay reachable for the pack, and all lead to the same baked file, while
        // the JSON files exist only under the newest.
        for (const std::string& version : versions)
            add(filled(ASSET_PACK_PATTERN, {version, language}), packFile(content.assetPack()));
    }

    Json application = content.application();
    application["version"] = versions.back();
    application["versions"] = versions;
    application["hashes"] = std::move(hashes);
    _files[APPLICATION_PATH] = [application](const Visit& visit) {
        return jsonFile(json::write(withAddresses(application, visit.baseUrl)));
    };
}

void FileHost::addEventPacks(const Content& content, Database& database) {
    for (const auto& [id, event] : _catalog.events) {
        // The prefix keeps an event's row apart from the one named "content", whatever its id.
        const int revision = revisionOf(database, "event " + id, digestOfFile(content.eventPack(id)));
        // The path of an event pack contains no version, so the client learns of a change through
        // this value, which `datedEvents` puts into each entry.
        _eventAssetsVersions[id] = raised(FIRST_EVENT_ASSETS_VERSION, revision);
        for (const std::string& language : content.languages())
            add(filled(EVENT_PACK_PATTERN, {id, EVENT_PACK_PLATFORM, language}), packFile(content.eventPack(id)));
    }
}

void FileHost::addLiveFiles(const Content& content, const std::string& language) {
    const auto pathOf = [&](const char* key) { return filled(livePattern(key), {language}); };
    // The file is read and parsed once, and a missing one fails the start rather than a visit.
    // `datedEvents` takes it by value, so each visit changes a copy of its own.
    _files[pathOf("events")] = [this, file = content.config(language, "events")](const Visit& visit) {
        return jsonFile(json::write(datedEvents(file, visit.now)));
    };
    _files[pathOf("rankings")] = [this, file = content.config(language, "rankings")](const Visit& visit) {
        return jsonFile(json::write(currentRankings(file, visit.now)));
    };
    // Nothing in this file depends on the time, so the text is served as it was read.
    add(pathOf("dailyRewards"), jsonFile(content.configText(language, "dailyRewards")));
}

// Every visit gets a copy of the file. For packs and the video that is only a path, as their bytes
// are not held in memory.
void FileHost::add(const std::string& path, HostedFile file) {
    _files[path] = [file = std::move(file)](const Visit&) { return file; };
}

Json FileHost::datedEvents(Json file, Time now) const {
    // Entries without a key, or with one that the catalog does not have, pass through unchanged.
    for (Json& section : file)
        for (Json& entry : section)
            if (const Event* event = lookUp(_catalog.events, json::text(entry, "key").value_or(""))) {
                const Run run = event->schedule.listedRun(now);
                entry.erase("schedule");
                entry["ranking"] = run.rankingKey;
                entry["init_date"] = toIso(run.start);
                entry["end_date"] = toIso(run.end);
                entry["assets_version"] = _eventAssetsVersions.at(event->id);
            }
    return file;
}

// The runs on either side are listed too: the client fetches events and rankings apart, and a run may turn in between.
Json FileHost::currentRankings(const Json& file, Time now) const {
    // The result is an object by ranking key, built from the events: a ranking that no event's
    // schedule names is left out, and one shared by several events is listed under the keys of
    // each.
    Json rankings = Json::object();
    for (const auto& [id, event] : _catalog.events)
        for (const Json& ranking : file)
            if (json::text(ranking, "key") == event.schedule.ranking)
                for (const int offset : {-1, 0, 1}) {
                    // With a period of seven days, this asks for the runs listed a week ago, now
                    // and in a week.
                    const std::string key = event.schedule.listedRun(now + event.schedule.period * offset).rankingKey;
                    rankings[key] = ranking;
                    // The copy still has the key from the file, which is replaced by that of the
                    // run, the same that `datedEvents` gives as `ranking`.
                    rankings[key]["key"] = key;
                }
    return rankings;
}

} // namespace velkaro::backend

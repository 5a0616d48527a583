/*
 * Fills the application configuration from one parsed object, member by member. A missing or null
 * member is logged and its field keeps the value it had, except for `serverURL`, which is assigned
 * without a check and becomes empty. A list of the wrong shape rejects the file, and the fields
 * read before it have then already changed.
 */
#include "framework/zngameengine/models/adapters/ZNGEAppConfigAdapter.h"

#include "framework/zngameengine/models/adapters/FileValues.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

bool expect(const Json& data, std::string_view key) {
    const bool isGiven = field::isGiven(data, key);
    if (!isGiven)
        log::debug("Warning: the application configuration has no \"{}\"", key);
    return isGiven;
}

std::vector<std::string> readList(const Json& data, std::string_view key) {
    if (!json::isArray(json::member(data, key)))
        rejectFile(fmt::format("\"{}\" of the application configuration is no list", key));
    return field::texts(data, key);
}

ByKey<std::string> readTexts(const Json& object) {
    ByKey<std::string> texts;
    for (const auto& [key, value] : json::members(object))
        texts[key] = field::text(value);
    return texts;
}

// One level of the wrong shape discards the whole table: the walk goes on, but `&=` never lets
// `isWellFormed` become true again. An empty object is well formed and gives an empty table, which
// is distinct from no table.
std::optional<ZNGEAppConfigVO::Sums> readSums(const Json& languages) {
    ZNGEAppConfigVO::Sums sums;
    bool isWellFormed = json::isObject(languages);
    for (const auto& [language, versions] : json::members(languages)) {
        isWellFormed &= json::isObject(versions);
        for (const auto& [version, files] : json::members(versions)) {
            isWellFormed &= json::isObject(files);
            sums[language][version] = readTexts(files);
        }
    }
    if (isWellFormed)
        return sums;
    log::warning("The \"hashes\" of the application configuration cannot be read");
    return std::nullopt;
}

} // namespace

void ZNGEAppConfigAdapter::initModel(ZNGEAppConfigVO& entity, const Json& data) const {
    if (expect(data, "version"))
        entity.version = field::text(data, "version");
    if (expect(data, "fallbackLanguage"))
        entity.fallbackLanguage = field::text(data, "fallbackLanguage");
    if (expect(data, "supportedLanguages"))
        entity.supportedLanguages = readList(data, "supportedLanguages");
    if (expect(data, "urls"))
        entity.extraConfigURLs = readTexts(json::member(data, "urls"));
    if (expect(data, "versions"))
        entity.availableVersions = readList(data, "versions");
    entity.serverURL = field::text(data, "serverURL");
    // Unreadable hashes overwrite earlier sums with nothing, whereas a missing member leaves them
    // in place.
    if (expect(data, "hashes"))
        entity.md5s = readSums(json::member(data, "hashes"));
}

} // namespace velkaro

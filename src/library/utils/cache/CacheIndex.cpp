/*
 * Keeps the cache's record in memory, read once at construction, and writes it back whole after a
 * change. Lookups and saves go through attributeOf() and the element's id, so equal ids of
 * different kinds do not collide.
 */
#include "library/utils/cache/CacheIndex.h"

#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// These names are keys in the stored record: with another name, entries saved earlier are no
// longer found.
constexpr const char* CONFIG_FILES = "configFiles";

const char* attributeOf(const EnqueuedElement& element) {
    if (element.kind == EnqueuedElement::Kind::Config)
        return CONFIG_FILES;
    return element.kind == EnqueuedElement::Kind::Asset ? "assetsFileReferences" : "assetsBundleFilesReferences";
}

} // namespace

CacheIndex& CacheIndex::shared() {
    return applicationState<CacheIndex>();
}

CacheIndex::CacheIndex() : _record(runtime().records().read(RECORD)) {}

const Json& CacheIndex::find(const EnqueuedElement& element) const {
    return json::member(json::member(*_record, attributeOf(element)), element.id());
}

void CacheIndex::saveCache(const EnqueuedElement& element, const Json& content) {
    Json entry;
    if (!element.hash.empty())
        entry["md5"] = element.hash;
    if (!element.version.empty())
        entry["version"] = element.version;
    entry["content"] = content;
    // Every screen reads its texts anew, and the record is too large to rewrite for nothing.
    if (entry == find(element))
        return;

    // A kind's first entry finds null here, which becomes an object before the id is set.
    Json& entries = (*_record)[attributeOf(element)];
    if (!entries.is_object())
        entries = Json::object();
    entries[element.id()] = std::move(entry);
    runtime().records().write(RECORD, *_record);
}

// Only the index goes; the stored files stay on the device.
void CacheIndex::clear() {
    _record = Json::object();
    runtime().records().remove(RECORD);
}

void CacheIndex::clearConfigFiles() {
    // erase() counts what it removed, so without documents nothing is written.
    if (_record->is_object() && _record->erase(CONFIG_FILES) > 0)
        runtime().records().write(RECORD, *_record);
}

} // namespace velkaro

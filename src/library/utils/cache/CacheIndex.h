#pragma once

#include "library/utils/cache/EnqueuedElement.h"
#include "platform/core/Json.h"

namespace velkaro {

/// What the download cache holds, by kind and id: the "md5" and "version" that were asked for, and as "content" the
/// document, the file's name or the names in the archive. All instances of the cache share it.
class CacheIndex {
public:
    static constexpr const char* RECORD = "___config_loader___";

    static CacheIndex& shared();

    CacheIndex();

    /// Null when there is none. It ends with the next change.
    const Json& find(const EnqueuedElement& element) const;
    /// If the device refuses the write, the entry still serves for this run.
    void saveCache(const EnqueuedElement& element, const Json& content);
    void clear();
    /// Forgets the documents, and keeps the entries of files and archives.
    void clearConfigFiles();

private:
    JsonBox _record;
};

} // namespace velkaro

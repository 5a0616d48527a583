#pragma once

#include "library/utils/cache/AssetStorage.h"
#include "library/utils/cache/LCLProgress.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/storage/Zip.h"

#include <memory>

namespace velkaro {

/// Stores one download, off the frame thread. Nothing is written if any name is unsafe; a failed write ends the work
/// and leaves the earlier files. Disposing it ends it silently.
class AssetWriter final : public Object {
public:
    struct Handlers {
        /// For each entry of an archive, when it was read and when it was written. The URL is left empty.
        Callback<LCLProgress> onProgress;
        /// The names as written, and their files.
        Callback<const std::vector<std::string>&, const FileList&> onSuccess;
        ErrorCallback onError;
    };

    AssetWriter(AssetStorage storage, Handlers handlers);

    void storeFile(std::string name, std::string bytes);
    void unpackArchive(std::string bytes);

private:
    using Entries = std::vector<zip::Entry>;

    void onArchiveRead(std::optional<Entries> entries);
    void writeFilesToStorage(Entries entries);
    void writeNextBatch();
    void onBatchWritten(std::size_t written, std::size_t wanted);
    void finish();

    AssetStorage _storage;
    Handlers _handlers;
    Entries _entries;
    std::vector<std::string> _names;
    FileList _files;
    std::size_t _written = 0;
};

} // namespace velkaro

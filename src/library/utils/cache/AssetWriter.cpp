/*
 * Takes one downloaded file, or an archive's entries, to the storage directory and answers once.
 * Both entry points meet in writeFilesToStorage(), which checks the names; then writeNextBatch()
 * and onBatchWritten() alternate until _written reaches the number of entries. Reading and writing
 * run in the background, the bookkeeping in the guarded callbacks. _names only grows, so a writer
 * serves one download.
 */
#include "library/utils/cache/AssetWriter.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

namespace {

// A batch takes at least a frame to come back: file by file a large pack would take seconds, and whole it would show no
// progress.
constexpr std::size_t BATCH_BYTES = 1 << 20;

/// Files on their way to the device, each named by its URL.
struct Batch {
    // Stops at the first failure, so written is both the number of stored files and the index of
    // the one that failed.
    void write(FileSystem& fileSystem) {
        for (const zip::Entry& file : std::exchange(files, {})) {
            if (!(file.isDirectory() ? fileSystem.createDirectory(file.name) : fileSystem.write(file.name, file.bytes)))
                return;
            ++written;
        }
    }

    std::vector<zip::Entry> files;
    std::size_t written = 0;
};

} // namespace

AssetWriter::AssetWriter(AssetStorage storage, Handlers handlers)
    : _storage(std::move(storage)), _handlers(std::move(handlers)) {}

void AssetWriter::storeFile(std::string name, std::string bytes) {
    _handlers.onProgress = nullptr;
    Entries entries;
    entries.push_back({std::move(name), std::move(bytes)});
    writeFilesToStorage(std::move(entries));
}

void AssetWriter::unpackArchive(std::string bytes) {
    const auto entries = std::make_shared<std::optional<Entries>>();
    runtime().runInBackground(
        [entries, bytes = std::move(bytes)]() mutable { *entries = zip::read(std::exchange(bytes, {})); },
        guard([this, entries] { onArchiveRead(std::move(*entries)); }));
}

void AssetWriter::onArchiveRead(std::optional<Entries> entries) {
    if (!entries)
        return _handlers.onError("The archive cannot be read");
    for (const zip::Entry& entry : *entries)
        _handlers.onProgress({.step = LCLProgress::UNCOMPRESSING_STEP, .progress = 1, .processedFile = entry.name});
    writeFilesToStorage(std::move(*entries));
}

void AssetWriter::writeFilesToStorage(Entries entries) {
    // _entries, _names and _files share one index. The names are copied because finish() still
    // needs them after the batches have moved the bytes away.
    _entries = std::move(entries);
    for (const zip::Entry& entry : _entries)
        _names.push_back(entry.name);
    auto files = _storage.locateAll(_names);
    if (!files)
        return _handlers.onError("A name leaves the storage directory");
    _files = std::move(*files);
    writeNextBatch();
}

void AssetWriter::writeNextBatch() {
    if (isDisposed())
        return;
    if (_written == _entries.size())
        return finish();

    const auto batch = std::make_shared<Batch>();
    // The size is tested before a file is added, so a file above the limit still gets a batch.
    // Three files of 600,000 bytes go as two (1,200,000 passes 1,048,576), then one.
    for (std::size_t index = _written, bytes = 0; index < _entries.size() && bytes < BATCH_BYTES; ++index) {
        bytes += _entries[index].bytes.size();
        batch->files.push_back({_files[index], std::move(_entries[index].bytes)});
    }
    const std::size_t wanted = batch->files.size();
    runtime().runInBackground([batch, &fileSystem = runtime().files()] { batch->write(fileSystem); },
                              guard([this, batch, wanted] { onBatchWritten(batch->written, wanted); }));
}

void AssetWriter::onBatchWritten(std::size_t written, std::size_t wanted) {
    // The end is fixed first because the loop moves _written. With 8 names and 3 stored earlier,
    // the next reports 4 / 8 = 0.5.
    for (const std::size_t end = _written + written; _written < end; ++_written)
        _handlers.onProgress({.step = LCLProgress::WRITING_STEP,
                              .progress = static_cast<double>(_written + 1) / static_cast<double>(_names.size()),
                              .processedFile = _names[_written]});
    // After the loop _written is the index of the file that failed.
    if (written < wanted)
        _handlers.onError("Cannot write " + _files[_written]);
    else
        writeNextBatch();
}

void AssetWriter::finish() {
    if (_storage.findAll(_names))
        _handlers.onSuccess(_names, _files);
    else
        _handlers.onError("A written file is missing");
}

} // namespace velkaro

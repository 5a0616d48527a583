/*
 * Runs one load from the queue's first transfer to the single answer. Each transfer ends in
 * onLoaderCompleted() or onLoaderFailed(); a usable one is parsed or stored and lands in _results,
 * the others in _errors, and a failed file does not stop the rest. The watchdog runs only during
 * transfers, and the queue rests while files are written. The load ends through
 * onGlobalLoaderCompleted(), called by the queue or by onTimeOut().
 */
#include "library/utils/cache/LoadOperation.h"

#include "library/utils/StringUtils.h"
#include "library/utils/cache/AssetWriter.h"
#include "library/utils/cache/CacheIndex.h"
#include "platform/core/Log.h"
#include "platform/net/DownloadQueue.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/FileSystem.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// The failure texts: the transfer itself failed, or it completed with something that cannot be used.
constexpr const char* TRANSFER_FAILED = "ioError";
constexpr const char* CONTENT_REFUSED = "complete";

constexpr int STATUS_REQUEST_TIMEOUT = 408;

bool isConfigType(std::string_view type) {
    return type == LocalCacheLoader::LOAD_FILE_TYPE_JSON || type == LocalCacheLoader::LOAD_FILE_TYPE_XML ||
           type == LocalCacheLoader::LOAD_FILE_TYPE_KEY;
}

} // namespace

LoadOperation::LoadOperation(LocalCacheLoader& loader)
    : _loader(&loader), _queue(make<DownloadQueue>(guard(&LoadOperation::onGlobalLoaderCompleted))) {}

// Dropping both handlers makes a disposed load end without an answer. _errors is left alone
// because onGlobalLoaderCompleted() still passes it on after disposing.
void LoadOperation::onDispose() {
    _queue->dispose();
    disposeAndClear(_watchdog);
    disposeAndClear(_writer);
    _results.clear();
    _onComplete = nullptr;
    _onProgress = nullptr;
    Object::onDispose();
}

// Reused files count in loadCount() but not in downloadedCount().
void LoadOperation::addReused(const std::string& url, const Json& result) {
    ++_loadCount;
    _results[url] = result;
}

void LoadOperation::enqueueLoader(EnqueuedElement element) {
    // The text "null" counts as not given: such a hash is not checked, and such a cacheID gives
    // way to the URL in id().
    for (std::string* field : {&element.version, &element.cacheID, &element.hash})
        if (*field == "null")
            field->clear();
    const std::string& url = element.url;
    ++_loadCount;
    // onTimeOut() needs this list to tell which files are still without a result.
    _queuedUrls.push_back(url);
    _queue->append({
        .url = url,
        .onStart = guard(&LoadOperation::restartWatchdog),
        .onOpen = guard(&LoadOperation::restartWatchdog),
        .onStatus = guard([this](int status) { _loader->_lastHttpStatus = status; }),
        .onProgress = guard([this, url](double loaded, double total) { onLoaderProgress(url, loaded, total); }),
        .onComplete = guard([this, element](const std::string& bytes) { onLoaderCompleted(element, bytes); }),
        .onFail = guard([this, url](const HttpResponse& response) { onLoaderFailed(url, response); }),
    });
}

void LoadOperation::start(LocalCacheLoader::ConfigBundleHandler onComplete,
                          LocalCacheLoader::ProgressHandler onProgress) {
    // Both handlers must be in place before the queue moves, as its callbacks call them.
    _onComplete = std::move(onComplete);
    _onProgress = std::move(onProgress);
    _queue->resume();
}

void LoadOperation::onLoaderProgress(const std::string& url, double loaded, double total) {
    // Even a report without a known total proves the transfer alive, so the watchdog restarts
    // before the sizes are looked at. 50 of 200 bytes gives 0.25; more bytes than announced stay
    // at 1.
    restartWatchdog();
    if (loaded > 0 && total > 0)
        _onProgress({.step = FileSystem::isLocal(url) ? LCLProgress::READING_STEP : LCLProgress::DOWNLOADING_STEP,
                     .url = url,
                     .progress = std::min(loaded / total, 1.0)});
}

void LoadOperation::onLoaderCompleted(const EnqueuedElement& element, const std::string& bytes) {
    // Parsing and writing are not transfer time. The next file's onStart sets the watchdog again.
    disposeAndClear(_watchdog);
    ++_downloadedCount;
    if (!element.hash.empty() && !LocalCacheLoader::compareHashContent(element.hash, bytes))
        fail(element.url, CONTENT_REFUSED, "The checksum differs");
    else if (element.kind == EnqueuedElement::Kind::Config)
        parseConfig(element, bytes);
    else
        store(element, bytes);
}

// Three cases: no completed response, a refusal with a JSON body, and a body that is no JSON, from
// which failedParse() takes a more precise type and text. The caller's error map gets the same
// failure text for all three.
void LoadOperation::onLoaderFailed(const std::string& url, const HttpResponse& response) {
    disposeAndClear(_watchdog);
    if (response.outcome != HttpResponse::Outcome::Completed)
        fail(url, TRANSFER_FAILED, response.error);
    else if (json::parse(response.body))
        fail(url, TRANSFER_FAILED, "The server refused the request");
    else
        onLoaderError(TRANSFER_FAILED, LoaderError::failedParse(url, response.status, response.body));
}

void LoadOperation::parseConfig(const EnqueuedElement& element, const std::string& bytes) {
    // The type only decides whether the file is accepted; all accepted types are then read as
    // JSON.
    if (!isConfigType(element.fileType))
        return fail(element.url, CONTENT_REFUSED, "Unknown file type " + element.fileType);
    const auto document = json::parse(bytes);
    if (!document)
        onLoaderError(CONTENT_REFUSED, LoaderError::failedParse(element.url, _loader->_lastHttpStatus, bytes));
    else if (!json::isTruthy(*document))
        fail(element.url, CONTENT_REFUSED, "The document is empty");
    else
        succeed(element, *document, *document);
}

void LoadOperation::store(const EnqueuedElement& element, const std::string& bytes) {
    const bool isArchive = element.kind == EnqueuedElement::Kind::CompressedAssets;
    const auto onProgress = [this, url = element.url](LCLProgress progress) {
        progress.url = url;
        _onProgress(progress);
    };
    const auto onSuccess = [this, element, isArchive](const std::vector<std::string>& names, const FileList& files) {
        // Both endings must resume the queue: it was paused and the watchdog is gone, so nothing
        // else would move the load on.
        _queue->resume();
        // The index gets names and the caller gets URLs, so that a later load can build the URLs
        // from the storage directory of that time. A single file is kept as one text, an archive
        // as a list.
        succeed(element, isArchive ? Json(names) : Json(names.front()), files);
    };
    const auto onError = [this, url = element.url](const ErrorText& reason) {
        _queue->resume();
        fail(url, CONTENT_REFUSED, reason);
    };

    _queue->pause();
    _writer = make<AssetWriter>(AssetStorage(LocalCacheLoader::assetsStorageDirectory(), element.targetSubPath),
                                AssetWriter::Handlers{guard(onProgress), guard(onSuccess), guard(onError)});
    if (isArchive)
        _writer->unpackArchive(bytes);
    else
        _writer->storeFile(StringUtils::getFileNameFromPath(element.url), bytes);
}

void LoadOperation::succeed(const EnqueuedElement& element, const Json& content, const Json& result) {
    if (_loader->saveToCache)
        CacheIndex::shared().saveCache(element, content);
    _results[element.url] = result;
}

void LoadOperation::fail(const std::string& url, const char* failure, std::string reason) {
    onLoaderError(failure, {.type = failure,
                            .text = std::move(reason),
                            .HTTPStatus = _loader->_lastHttpStatus,
                            .url = url,
                            .guilty = LoaderError::blameByNetwork()});
}

void LoadOperation::onLoaderError(const char* failure, const LoaderError& error) {
    _errors[error.url] = failure;
    log::warning("LocalCacheLoader.onLoaderError(): Load error for: {} ({})", error.url, error.text);
    _loader->reportError(error);
}

void LoadOperation::restartWatchdog() {
    // Every sign of life starts the full time again. With a timeout of 10,000 ms, a download of a
    // minute survives if it reports every few seconds. The value is read anew each time, so a
    // change reaches a running load.
    disposeAndClear(_watchdog);
    _watchdog = Timer::once(this, LocalCacheLoader::timeout(), [this] { onTimeOut(); });
}

void LoadOperation::onTimeOut() {
    _queue->empty();
    LoaderError error{.type = "timeOut",
                      .errorID = STATUS_REQUEST_TIMEOUT,
                      .text = "Request Timeout Error, the queue was cancelled",
                      .HTTPStatus = _loader->_lastHttpStatus,
                      .guilty = LoaderError::blameByNetwork()};
    // If a, b and c were queued and only a has a result, b and c are marked as timed out, and the
    // single report below carries the URL of c.
    for (const std::string& url : _queuedUrls) {
        if (_results.contains(url))
            continue;
        _errors[url] = LocalCacheLoader::TIMEOUT_ERROR;
        error.url = url;
    }
    _loader->reportError(error);
    onGlobalLoaderCompleted();
}

void LoadOperation::onGlobalLoaderCompleted() {
    // The handler and the results are taken out first because dispose() clears both. Disposing
    // before the call lets the handler start another load without the overlap warning in load().
    const auto onComplete = _onComplete;
    const auto results = std::move(_results);
    dispose();
    onComplete(results, _errors);
}

} // namespace velkaro

#pragma once

#include "library/utils/cache/LocalCacheLoader.h"

namespace velkaro {

class AssetWriter;
class DownloadQueue;
struct HttpResponse;
class Timer;

/// One load of the download cache: it fetches the files one at a time, checks and stores each, and gives up when the
/// transfer falls silent. Disposing it ends it without an answer.
class LoadOperation final : public Object {
public:
    explicit LoadOperation(LocalCacheLoader& loader);

    void addReused(const std::string& url, const Json& result);
    void enqueueLoader(EnqueuedElement element);
    /// A result is the document, or the list of the files' URLs. It never completes before this returns.
    void start(LocalCacheLoader::ConfigBundleHandler onComplete, LocalCacheLoader::ProgressHandler onProgress);

    int loadCount() const { return _loadCount; }
    int downloadedCount() const { return _downloadedCount; }

private:
    void onDispose() override;

    void onLoaderProgress(const std::string& url, double loaded, double total);
    void onLoaderCompleted(const EnqueuedElement& element, const std::string& bytes);
    void onLoaderFailed(const std::string& url, const HttpResponse& response);
    void parseConfig(const EnqueuedElement& element, const std::string& bytes);
    void store(const EnqueuedElement& element, const std::string& bytes);
    void succeed(const EnqueuedElement& element, const Json& content, const Json& result);
    void fail(const std::string& url, const char* failure, std::string reason);
    void onLoaderError(const char* failure, const LoaderError& error);

    void restartWatchdog();
    void onTimeOut();
    void onGlobalLoaderCompleted();

    Weak<LocalCacheLoader> _loader;
    Ref<DownloadQueue> _queue;
    Ref<Timer> _watchdog;
    Ref<AssetWriter> _writer;
    std::vector<std::string> _queuedUrls;
    LocalCacheLoader::Documents _results;
    LocalCacheLoader::Errors _errors;
    LocalCacheLoader::ConfigBundleHandler _onComplete;
    LocalCacheLoader::ProgressHandler _onProgress;
    int _loadCount = 0;
    int _downloadedCount = 0;
};

} // namespace velkaro

/*
 * Serves assets from a cache folder on disk and fetches the absent ones from a remote address. A
 * local path is first reduced to its relative part, from which both the cache path and the remote
 * address are built, so the two always correspond. Single files and whole folders end up in
 * `download`, which retries failed requests and writes the body to the cache. Results come through
 * callbacks, at once when everything is cached, with an empty string for failure.
 */
#include "framework/zngameengine/assets/AlternativeAssetManager.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

namespace {

// The first try counts as one of these.
constexpr int MOST_ATTEMPTS = 3;
constexpr double MILLISECONDS_BETWEEN_ATTEMPTS = 1000;

// Removes the first occurrence only. An empty part is found at 0 and erases nothing, so an absent
// storage path does no harm.
std::string without(std::string text, std::string_view part) {
    const std::size_t at = text.find(part);
    return at == std::string::npos ? text : text.erase(at, part.size());
}

std::string withSingleSlashes(std::string_view path) {
    return text::replaceAll(path, "//", "/");
}

} // namespace

AlternativeAssetManager::AlternativeAssetManager(const std::string& url, const std::string& version)
    : verbose(runtime().device().isDebugger), _remoteBase(url + version),
      _cacheFolder("app-storage:/cache/" + version) {
    if (!runtime().files().createDirectory(_cacheFolder))
        log::warning("The folder {} cannot be made", _cacheFolder);
}

std::string AlternativeAssetManager::relativePath(const std::string& url) const {
    // With the cache folder "app-storage:/cache/7", the path "app-storage:/cache/7/img/a.png"
    // becomes "/img/a.png". Paths already in the cache thus map to themselves in `getCacheUrl`.
    return without(without(url, ZNGECustomAssetManager::alternativeStorageAssetPath().value_or("")), _cacheFolder);
}

std::string AlternativeAssetManager::getCacheUrl(const std::string& url) const {
    return withSingleSlashes(_cacheFolder + "/" + relativePath(url));
}

std::string AlternativeAssetManager::remoteUrl(const std::string& url) const {
    const std::string scheme = _remoteBase.starts_with("https://") ? "https://" : "http://";
    return scheme + withSingleSlashes(without(_remoteBase + "/" + relativePath(url), scheme));
}

void AlternativeAssetManager::getAlternativeAsset(const std::string& url, Callback<std::string> onComplete) {
    const std::string cached = getCacheUrl(url);
    if (!runtime().files().exists(cached))
        return download(url, 1, [cached, onComplete](bool saved) { onComplete(saved ? cached : ""); });
    if (verbose)
        log::debug("Load asset from cache {}", url);
    onComplete(cached);
}

void AlternativeAssetManager::getAlternativeAssetDir(const std::string& directory, Callback<std::string> onComplete) {
    const std::string cached = getCacheUrl(directory);
    // File by file, because a copy that was cut short leaves its folder behind.
    std::vector<std::string> lacking = runtime().files().list(directory);
    std::erase_if(lacking, [this](const std::string& url) { return runtime().files().exists(getCacheUrl(url)); });
    // With nothing lacking, this answers at once with the cached folder.
    downloadAll(std::move(lacking), [cached, onComplete](bool saved) { onComplete(saved ? cached : ""); });
}

void AlternativeAssetManager::downloadAll(std::vector<std::string> urls, Callback<bool> onDone) {
    if (urls.empty())
        return onDone(true);
    const std::string last = urls.back();
    urls.pop_back();
    // Files go one at a time, from the back of the list. The first failure stops the rest, but
    // files already saved stay, so a later call fetches only what is still absent.
    download(last, 1, [this, urls, onDone](bool saved) { saved ? downloadAll(urls, onDone) : onDone(false); });
}

void AlternativeAssetManager::download(const std::string& url, int attempt, Callback<bool> onDone) {
    if (verbose)
        log::debug("Save remote asset in disk  {}", url);
    // Retries pass here too, so each attempt is reported to the statistics.
    if (!url.empty())
        statsManager().alternativeAssetRequested(url);
    // The request outlives this call, so the lambda holds copies of the address and the callback.
    const auto onFinish = [this, url, attempt, onDone](const HttpResponse& response) {
        if (response.succeeded()) {
            if (verbose)
                log::debug("Save remote asset in disk COMPLETE {}", getCacheUrl(url));
            // A failed write is answered with false straight away; only failed requests are
            // retried.
            return onDone(runtime().files().write(getCacheUrl(url), response.body));
        }
        log::warning("The download of {} failed: status {} {}", remoteUrl(url), response.status, response.error);
        // Attempts 1 and 2 lead to another try after a pause, and the third gives up.
        if (attempt == MOST_ATTEMPTS)
            return onDone(false);
        Timer::once(this, MILLISECONDS_BETWEEN_ATTEMPTS,
                    [this, url, attempt, onDone] { download(url, attempt + 1, onDone); });
    };
    runtime().http().send(this, {.url = remoteUrl(url)}, {.onFinish = onFinish});
}

} // namespace velkaro

/*
 * Takes URLs into a queue, hands the queue to a load, and turns each file into a picture, a sound
 * or plain bytes. A local file is read in the background and a remote one is downloaded; both ways
 * meet in `decodeRawAsset`, which chooses a decoder by extension and reports through `onComplete`,
 * where an empty asset stands for failure. Loads wait in `_loads` in the order begun, and
 * `finishLoads` takes them from the front. Finished assets lie in one table per kind, which the
 * getters search by name. `purgeQueue` gives up what is still to come, `reset` what is already
 * there.
 */
#include "platform/assets/AssetManager.h"

#include "platform/assets/AssetLoad.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DecodeBudget.h"
#include "platform/render/Picture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

namespace {

/// A folder that links to itself ends here.
constexpr int DEEPEST_FOLDER = 16;

bool isRemote(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string localUrl(const std::string& url) {
    return FileSystem::isLocal(url) ? url : FileSystem::APPLICATION + url;
}

// "art/my%20pic.png?v=2" gives "my pic.png". The query goes first, so that a slash or a dot inside
// it is not taken for part of the path.
std::string fileNameOf(std::string_view url) {
    url = url.substr(0, url.find('?'));
    while (url.ends_with('/'))
        url.remove_suffix(1);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is the
    // name.
    return text::replaceAll(url.substr(url.rfind('/') + 1), "%20", " ");
}

// The URL's own extension wins. Only without one does the header decide: "audio/mpeg; x=1" gives
// "mpeg", which is why `decodeRawAsset` knows that word beside "mp3".
std::string extensionOf(const std::string& url, const HttpResponse& response) {
    std::string extension = AssetManager::getExtensionFromUrl(url);
    const std::string header = response.header("Content-Type").value_or("");
    // `type` is a view into `header`, which therefore has to be a variable of its own that
    // outlives it.
    const std::string_view type = text::trimmed(std::string_view(header).substr(0, header.find(';')));
    if (extension.empty() && (type.starts_with("audio/") || type.starts_with("image/")))
        return std::string(type.substr(type.rfind('/') + 1));
    return extension;
}

// The first call has depth 0. A folder met at depth 16 is not opened, while a file met there is
// still taken.
void collectFiles(const std::string& url, int depth, std::vector<std::string>& files) {
    if (!runtime().files().isDirectory(url))
        files.push_back(url);
    else if (depth < DEEPEST_FOLDER)
        for (const std::string& entry : runtime().files().list(url))
            collectFiles(entry, depth + 1, files);
}

// The pointer leads into the map and holds until that entry is erased.
template <class T> const T* lookUp(const std::map<std::string, T, std::less<>>& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : &found->second;
}

/// Runs `work` on another thread, and hands its result to `done` on the frame thread.
template <class Work, class Done> void computeInBackground(Work work, Done done) {
    // Both closures share this slot: the work fills it, and `done` moves the result out
    // afterwards. The result type therefore needs a default constructor.
    const auto result = std::make_shared<std::invoke_result_t<Work&>>();
    runtime().runInBackground([result, work = std::move(work)]() mutable { *result = work(); },
                              [result, done = std::move(done)]() mutable { done(std::move(*result)); });
}

} // namespace

AssetManager::~AssetManager() {
    // After `onDispose` this list is empty; the loop matters for a manager that is destroyed with
    // loads left in it.
    for (const Ref<Load>& load : _loads)
        load->dispose();
}

std::string AssetManager::getBasenameFromUrl(std::string_view url) {
    const std::string name = fileNameOf(url);
    // Only the last dot counts: "hero.v2.png" gives "hero.v2". A name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}

std::string AssetManager::getExtensionFromUrl(std::string_view url) {
    const std::string name = fileNameOf(url);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

void AssetManager::enqueue(const std::string& url) {
    std::vector<std::string> files;
    // A remote URL is queued unchecked; whether it exists shows only when it is downloaded.
    if (isRemote(url))
        files.push_back(url);
    else if (runtime().files().exists(localUrl(url)))
        collectFiles(localUrl(url), 0, files);
    else
        log::debug("File or directory not found: '{}'", url);
    // Each file passes through the virtual method, so an override sees the files of a folder one
    // by one.
    for (const std::string& file : files)
        enqueueWithName(file);
}

std::optional<std::string> AssetManager::enqueueWithName(const std::string& url, const std::string& name) {
    // Equal names are not merged here; each call adds an entry.
    _queue.push_back({url, name.empty() ? getBasenameFromUrl(url) : name});
    return _queue.back().name;
}

// The load takes the whole queue and leaves an empty one, so files queued later belong to the next
// load. After disposal the call does nothing, and `onProgress` is not called.
void AssetManager::loadQueue(Callback<double> onProgress) {
    if (!isDisposed())
        _loads.push_back(make<Load>(*this, std::exchange(_queue, {}), std::move(onProgress)));
}

void AssetManager::finishLoads() {
    // Only the front is looked at: if the second load is done before the first, it waits, and both
    // are completed in one go once the first is done.
    while (!_loads.empty() && _loads.front()->isLoaded()) {
        // The load leaves the list before it reports, so a callback that asks `isLoading` no
        // longer counts it, and may purge or begin loads without upsetting this loop. The
        // reference keeps the load alive meanwhile.
        const Ref<Load> load = _loads.front();
        _loads.erase(_loads.begin());
        runtime().runProtected([&] { load->complete(); });
    }
}

Ref<Sound> AssetManager::getSound(std::string_view name) const {
    const auto* sound = lookUp(_sounds, name);
    return sound ? *sound : nullptr;
}

std::shared_ptr<const XmlElement> AssetManager::getXml(std::string_view name) const {
    const auto* document = lookUp(_documents, name);
    return document ? *document : nullptr;
}

const Json* AssetManager::getObject(std::string_view name) const {
    const JsonBox* object = lookUp(_objects, name);
    return object ? &**object : nullptr;
}

const std::string* AssetManager::getByteArray(std::string_view name) const {
    return lookUp(_bytes, name);
}

Reread AssetManager::rereadByteArray(std::string_view name) const {
    const std::string* url = lookUp(_byteUrls, name);
    return url && !isRemote(*url) ? runtime().files().rereading(localUrl(*url)) : Reread();
}

void AssetManager::removeByteArray(const std::string& name) {
    // Both tables go together, or `rereadByteArray` would still answer for a name that
    // `getByteArray` no longer knows.
    _bytes.erase(name);
    _byteUrls.erase(name);
}

std::vector<std::string> AssetManager::getSoundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds)
        names.push_back(name);
    return names;
}

void AssetManager::addTexture(const std::string& name, const Ref<Texture>& texture) {
    _textures.add(name, texture);
    // The table serves lookups, this list ownership: a texture whose name is given to another
    // later is still disposed by `reset`.
    _wholeTextures.push_back(texture);
}

void AssetManager::purgeQueue() {
    _queue.clear();
    // The list is emptied before the first `dispose`, so code that this calls finds no load under
    // way.
    for (const Ref<Load>& load : std::exchange(_loads, {}))
        load->dispose();
}

void AssetManager::reset() {
    for (const Ref<Texture>& texture : std::exchange(_wholeTextures, {}))
        texture->dispose();
    _textures = {};
    _sounds.clear();
    _documents.clear();
    _objects.clear();
    _bytes.clear();
    _byteUrls.clear();
}

void AssetManager::purge() {
    purgeQueue();
    reset();
}

void AssetManager::onDispose() {
    // Loads go before assets, so that none is left to fill the tables again after they are
    // cleared.
    purgeQueue();
    reset();
    EventDispatcher::onDispose();
}

// Only a download reports progress; a local file goes straight to its result.
void AssetManager::loadRawAsset(const std::string& url, Callback<double> onProgress, Callback<RawAsset> onComplete) {
    if (isRemote(url))
        return download(url, std::move(onProgress), std::move(onComplete));
    computeInBackground([&files = runtime().files(), file = localUrl(url)] { return files.read(file); },
                        guard([this, url, onComplete](std::optional<std::string> bytes) {
                            if (bytes)
                                return decodeRawAsset(url, getExtensionFromUrl(url), std::move(*bytes), onComplete);
                            fail(url, "the file cannot be read", onComplete);
                        }));
}

void AssetManager::download(const std::string& url, Callback<double> onProgress, Callback<RawAsset> onComplete) {
    const auto onBytes = [onProgress](double loaded, double total) {
        // A total of 0 gives no ratio to report. With 512 of 2048 bytes the ratio is 0.25.
        if (total > 0)
            onProgress(loaded / total);
    };
    const auto onFinish = [this, url, onComplete](const HttpResponse& response) {
        if (response.succeeded())
            return decodeRawAsset(url, extensionOf(url, response), response.body, onComplete);
        fail(url, response.error.empty() ? fmt::format("status {}", response.status) : response.error, onComplete);
    };
    runtime().http().send(this, {.url = url}, {.onProgress = onBytes, .onFinish = onFinish});
}

void AssetManager::decodeRawAsset(const std::string& url, const std::string& extension, std::string bytes,
                                  Callback<RawAsset> onComplete) {
    // The transformation comes before any decoder sees the bytes. When it gives nothing, the asset
    // ends empty without `fail`, so neither a log line nor `IO_ERROR` follows.
    std::optional<std::string> data = transformData(std::move(bytes), url);
    const std::string kind = text::lowerCased(extension);
    if (!data)
        onComplete({});
    else if (kind == "png" || kind == "jpg" || kind == "jpeg" || kind == "gif")
        decodePicture(url, std::move(*data), onComplete);
    else if (kind == "mp3" || kind == "mpeg")
        decodeSound(url, std::move(*data), onComplete);
    else
        onComplete(std::move(*data));
}

// Measures first, because the memory that decoding will take must be known before a share of the
// budget is asked for. Bytes that cannot be measured ask for 0 and go on to `readReduced`, whose
// empty result is what reports them as malformed.
void AssetManager::decodePicture(const std::string& url, std::string bytes, const Callback<RawAsset>& onComplete) {
    const std::optional<Picture> measured = Picture::measure(bytes);
    // The scale that the file records decides, as a description of an atlas usually gives the same.
    const Picture::Reduction reduction = measured ? Picture::reductionFor(measured->scale) : Picture::Reduction{};
    // `bytes` is moved out when this runs, so it can do its work only once.
    const auto start = [this, url, bytes = std::move(bytes), onComplete,
                        reduction](const DecodeBudget::Share& share) mutable {
        Reread reread = isRemote(url) ? Reread() : runtime().files().rereading(localUrl(url));
        computeInBackground(
            [bytes = std::move(bytes), reread = std::move(reread), shown = Picture::isShown(), reduction]() mutable {
                // What was transformed, or came from elsewhere than the file, has no other copy.
                if (reread && reread() != bytes)
                    reread = nullptr;
                return Picture::readReduced(std::move(bytes), shown, std::move(reread), reduction);
            },
            guard([this, url, onComplete, share](std::optional<Picture> picture) {
                // The closure holds `share` as well, so that it lives at least until the picture
                // has been handed on.
                if (!picture)
                    return fail(url, "malformed picture", onComplete);
                onComplete(std::make_shared<Picture>(std::move(*picture)));
            }));
    };
    DecodeBudget::take(measured && Picture::isShown() ? measured->decodingBytes(reduction) : 0, guard(start));
}

void AssetManager::decodeSound(const std::string& url, std::string bytes, const Callback<RawAsset>& onComplete) {
    // The background work touches only the bytes; the `Sound` itself is made in the callback, on
    // the frame thread.
    computeInBackground([bytes = std::move(bytes)] { return SoundData::decode(bytes); },
                        guard([this, url, onComplete](std::shared_ptr<const SoundData> sound) {
                            if (!sound)
                                return fail(url, "malformed sound", onComplete);
                            onComplete(make<Sound>(getBasenameFromUrl(url), std::move(sound)));
                        }));
}

std::optional<std::string> AssetManager::transformData(std::string bytes, const std::string&) {
    return bytes;
}

void AssetManager::getAlternativeAsset(const std::string&, const RawAsset&, Callback<std::string> onComplete) {
    onComplete("");
}

void AssetManager::reportFailure(const std::string& url, std::string_view reason) {
    log::warning("IO error: {}: {}", url, reason);
    runtime().runProtected([&] { dispatchEventWith(IO_ERROR, false, url); });
}

void AssetManager::fail(const std::string& url, std::string_view reason, const Callback<RawAsset>& onComplete) {
    // Listeners of `IO_ERROR` hear of the failure before the one who asked for the file gets the
    // empty asset.
    reportFailure(url, reason);
    onComplete({});
}

} // namespace velkaro

/*
 * Extends the asset manager with unpacked zips, files inside the expansion file, a mirror for
 * assets that need another source, and sounds handed to the sound manager. Enqueuing filters by
 * file name and decides whether an asset is queued, replaced by a folder or skipped. Loading then
 * takes bytes from the expansion file where it can and from the base manager otherwise. When the
 * queue is done, the sounds are registered before the caller hears of it. Purging and resetting
 * both forget the enqueued names, so the same files can be enqueued again.
 */
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"

#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/AlternativeAssetManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

#include <stdexcept>

namespace velkaro {

namespace {

constexpr std::string_view ZIP = ".zip";

// A type of its own gives the root its own entry in the application state.
struct AlternativeRoot {
    std::optional<std::string> url;
};

/// The file name with its extension, so that the picture and the description of an atlas differ.
std::string enqueueNameOf(const std::string& url) {
    const std::string extension = AssetManager::getExtensionFromUrl(url);
    std::string name = AssetManager::getBasenameFromUrl(url) + (extension.empty() ? "" : "." + extension);
    // This throws before anything has been recorded or queued, so a bad URL leaves the manager as
    // it was.
    if (name.empty())
        throw std::invalid_argument("Could not extract name from String '" + url + "'");
    return name;
}

// Remote zips are left out, since only a local one can have its unpacked folder beside it.
bool isLocalZip(const std::string& url) {
    return FileSystem::isLocal(url) && url.ends_with(ZIP);
}

// Cuts the last four characters without looking at them, so it is called only after `isLocalZip`
// has held.
std::string withoutZip(const std::string& name) {
    return name.substr(0, name.size() - ZIP.size());
}

} // namespace

ZNGECustomAssetManager& uiAssetManager() {
    return registered<ZNGECustomAssetManager>(ZNGEModelContainerKeys::UI_ASSET_MANAGER);
}

std::optional<std::string> ZNGECustomAssetManager::alternativeStorageAssetPath() {
    return applicationState<AlternativeRoot>().url;
}

// Drops one closing slash, so "root/" and "root" are stored alike. Passing none switches the
// alternative root off again.
void ZNGECustomAssetManager::setAlternativeStorageAssetPath(std::optional<std::string> url) {
    if (url && url->ends_with('/'))
        url->pop_back();
    applicationState<AlternativeRoot>().url = std::move(url);
}

void ZNGECustomAssetManager::construct() {
    CustomAssetManager::construct();
    setVerbose(true);
}

// Local zips and expansion file entries need the special cases of `enqueueWithName`, so they go
// there directly.
void ZNGECustomAssetManager::enqueue(const std::string& url) {
    if (isLocalZip(url) || isInExtensionFile(url))
        enqueueWithName(url);
    else
        CustomAssetManager::enqueue(url);
}

// Repeats are found by the URL's file name, whatever the folder or `name`: after "a/7_item.png",
// "b/7_item.png" is refused, while "a/7_item.xml" is accepted.
std::optional<std::string> ZNGECustomAssetManager::enqueueWithName(const std::string& url, const std::string& name) {
    const std::string enqueueName = enqueueNameOf(url);
    if (_enqueuedAssetsNames.contains(enqueueName)) {
        log::debug("Warning: name '{}' was already in use; the asset won't be added.", enqueueName);
        return std::nullopt;
    }

    std::optional<std::string> queuedName;
    // The unpacked folder wins even when the zip exists too. With a folder "x/5_gaf", enqueuing
    // "x/5_gaf.zip" queues nothing and records "5_gaf" with "x/5_gaf".
    if (isLocalZip(url) && exists(withoutZip(url)))
        _zipsUncompressed[withoutZip(enqueueName)] = withoutZip(url);
    else if (isLocalZip(url) && !exists(url))
        return std::nullopt;
    else if (!text::contains(url, ".") && isInExtensionFile(url))
        enqueueExpansionFolder(url);
    else
        queuedName = CustomAssetManager::enqueueWithName(url, name);
    // Unpacked zips and expansion folders get here too, so a later file of that name is refused. A
    // missing zip has returned above and leaves its name free for another source.
    _enqueuedAssetsNames.insert(enqueueName);
    return queuedName;
}

// Queues the folder's entries one by one, leaving out those with a "$" in their path. They go
// straight to the base manager, so only the folder's own name is remembered. A folder without a
// listing queues nothing.
void ZNGECustomAssetManager::enqueueExpansionFolder(const std::string& url) {
    const auto entries = expansionFilesManager().getFiles(url.ends_with('/') ? url : url + "/");
    for (const std::string& entry : entries.value_or(std::vector<std::string>()))
        if (!text::contains(entry, "$"))
            CustomAssetManager::enqueueWithName(APKExpansionFilesManager::EXPANSION_STORAGE + entry);
}

bool ZNGECustomAssetManager::exists(const std::string& url) const {
    return runtime().files().exists(url) || isInExtensionFile(url);
}

bool ZNGECustomAssetManager::isInExtensionFile(const std::string& url) const {
    return expansionFilesManager().existsFile(url);
}

std::optional<std::string> ZNGECustomAssetManager::getDirZipUncompressedByName(const std::string& name) const {
    const auto found = _zipsUncompressed.find(name);
    return found == _zipsUncompressed.end() ? std::nullopt : std::optional(found->second);
}

void ZNGECustomAssetManager::loadQueue(Callback<double> onProgress) {
    CustomAssetManager::loadQueue([this, onProgress](double ratio) {
        // The sounds are added before the last progress call, so whoever waits for the ratio 1 can
        // already play them.
        if (ratio == 1)
            onFinish();
        onProgress(ratio);
    });
}

void ZNGECustomAssetManager::onFinish() {
    for (const std::string& name : getSoundNames()) {
        log::debug("ADD SOUND {}", name);
        soundManager().addSound(name, getSound(name));
    }
}

// Bytes found in the expansion file are decoded directly, and `onProgress` is not called for them
// here.
void ZNGECustomAssetManager::loadRawAsset(const std::string& url, Callback<double> onProgress,
                                          Callback<RawAsset> onComplete) {
    if (std::optional<std::string> bytes = expansionFilesManager().getFile(url))
        decodeRawAsset(url, getExtensionFromUrl(url), std::move(*bytes), std::move(onComplete));
    else
        CustomAssetManager::loadRawAsset(url, std::move(onProgress), std::move(onComplete));
}

// Without a registered mirror the answer is the empty text, the same as for a failed download, so
// the request is answered either way.
void ZNGECustomAssetManager::getAlternativeAsset(const std::string& url, const RawAsset&,
                                                 Callback<std::string> onComplete) {
    if (const auto mirror = findRegistered<AlternativeAssetManager>(ZNGEModelContainerKeys::ALTERNATIVE_ASSETS_MANAGER))
        mirror->getAlternativeAsset(url, std::move(onComplete));
    else
        onComplete("");
}

void ZNGECustomAssetManager::playSound(std::string_view) const {
    throw std::logic_error("WARNING!! Use SoundManager");
}

void ZNGECustomAssetManager::purgeQueue() {
    _enqueuedAssetsNames.clear();
    _zipsUncompressed.clear();
    CustomAssetManager::purgeQueue();
}

// The sound names are read before the base manager resets, because they come from its own list.
void ZNGECustomAssetManager::reset() {
    // At teardown the sound manager may have gone first.
    if (const auto sounds = findRegistered<ZNGESoundManager>(ZNGEModelContainerKeys::SOUND_MANAGER))
        sounds->disposeSounds(getSoundNames());
    _enqueuedAssetsNames.clear();
    CustomAssetManager::reset();
}

} // namespace velkaro

/*
 * Installs asset files on the device and notes what has been installed. First-launch files come
 * from the expansion files manager when one is registered, otherwise from folders copied file by
 * file; content and event packs are downloaded afterwards. First-launch and event installs note
 * their version only after they succeed, so a failed one is tried again. `loadCommonAssets` needs
 * a completed download step before it, even one that found nothing to fetch.
 */
#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"
#include "library/utils/StringUtils.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// One record holds both the first-launch version and a field for each installed event pack.
constexpr const char* LOADER_RECORD = "___loader___";
constexpr const char* INSTALLED_VERSION = "installedVersion";
constexpr const char* LANGUAGE_RECORD = "soLanguage";
/// Every platform gets the same event packs.
constexpr const char* EVENT_PACK_PLATFORM = "ios";

// The app version is part of the field: event "42" under app 2.1.0 is "EventPVP_2.1.0_42". After
// an app update the field is not found, so the pack is fetched again.
std::string eventField(const std::string& eventID) {
    return "EventPVP_" + ZNGEPlatformUtils::appVersion() + "_" + eventID;
}

// With no recorded version nothing counts as installed.
bool isInstalled(const std::string& version, const std::optional<std::string>& installed) {
    return installed && ZNGEPlatformUtils::compareNumericVersions(*installed, version) <= 0;
}

// Walks the folder recursively and gives each file its path relative to the starting folder: files
// at the top get the empty text, those in "gui/icons" get "gui/icons/". The copy can thus rebuild
// the tree.
void collectFiles(const std::string& folder, const std::string& subPath, std::vector<LCLURL>& files) {
    for (const std::string& url : runtime().files().list(folder)) {
        if (runtime().files().isDirectory(url))
            collectFiles(url, subPath + StringUtils::getFileNameFromPath(url) + "/", files);
        else
            files.emplace_back(url, subPath);
    }
}

// Empty when no manager is registered, which is how the callers choose between the two ways of
// installing.
Ref<APKExpansionFilesManager> findExpansionFiles() {
    return findRegistered<APKExpansionFilesManager>(ZNGEModelContainerKeys::ANDROID_EXPANSION_FILES_MANAGER);
}

} // namespace

void ZNGEModelLoader::copyFirstLaunchAssets(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress) {
    const std::string version = getInstallationVersion();
    const bool hasExpansion = static_cast<bool>(findExpansionFiles());
    // Set before the check below, so it also takes effect on starts that have nothing left to
    // install.
    ZNGECustomAssetManager::setAlternativeStorageAssetPath(
        hasExpansion ? APKExpansionFilesManager::EXPANSION_STORAGE
                     : ZNGEAssetsData::ASSETS_FIRST_LAUNCH_COMMON_DIRECTORY_ABSOLUTE_PATH);

    if (isInstalled(version, getInstalledFirstLaunchAssetsVersion())) {
        log::debug("ZNGEModelLoader.copyFirstLaunchAssets(): A FIRST LAUNCH HAS ALREADY BEEN PERFORMED! (v.{})",
                   version);
        // The expansion files manager has to be initialised on every start, even when the version
        // is already noted; copied folders need nothing more.
        return hasExpansion ? initExpansionFilesManager(onSuccess, onError, onProgress) : onSuccess();
    }
    log::debug("ZNGEModelLoader.copyFirstLaunchAssets(): PERFORMING FIRST LAUNCH (v.{})", version);
    const Callback<> install = guard([=, this] {
        hasExpansion ? initExpansionFilesManager(onSuccess, onError, onProgress)
                     : copyFirstLaunchFolders(onSuccess, onError, onProgress);
    });
    // `install` serves as both success and error handler, so the installation goes ahead even when
    // the old directory could not be removed. It waits for the removal to end, which would
    // otherwise delete fresh files.
    _loader->removeStorageDirectory(install, install);
}

void ZNGEModelLoader::copyFirstLaunchFolders(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress) {
    std::vector<LCLURL> files;
    collectFiles(ZNGEAssetsData::ASSETS_FIRST_LAUNCH_COMMON_DIRECTORY_ABSOLUTE_PATH, "", files);
    // Localised files are collected with the same empty starting path, so they land in the same
    // tree as the common ones.
    collectFiles(Locale::getInstance().parseText(ZNGEAssetsData::ASSETS_FIRST_LAUNCH_LOCALE_FILE_ABSOLUTE_PATH,
                                                 getBestLanguageForConfig()),
                 "", files);

    // Runs only when every file was copied. Noting the version any earlier would make the next
    // start skip an incomplete installation.
    const auto onCopied = guard([this, onSuccess] {
        setInstalledFirstLaunchAssetsVersion(getInstallationVersion());
        onSuccess();
    });
    // Having nothing to copy counts as a finished installation, so the version is noted without
    // starting the loader.
    if (files.empty())
        return Callback<>(onCopied)();
    cache(Caching::FetchedAnew)
        .loadAssetsFileBundle(files, Texts(files.size(), getInstallationVersion()), {}, {},
                              afterFiles(onCopied, onError), onProgress, true);
}

// Requires a registered manager, which `copyFirstLaunchAssets` has tested before it comes here.
void ZNGEModelLoader::initExpansionFilesManager(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress) {
    const auto onReady = [this, onSuccess] {
        setInstalledFirstLaunchAssetsVersion(getInstallationVersion());
        onSuccess();
    };
    findExpansionFiles()->init(guard(onReady), onError, [onProgress](double share) {
        // The manager reports a bare share, wrapped here as a download step so that both ways of
        // installing feed the same progress handler.
        onProgress({.step = LCLProgress::DOWNLOADING_STEP, .progress = share});
    });
}

void ZNGEModelLoader::downloadAssetsIfNeeded(Callback<> onSuccess, Callback<> onError, ProgressHandler onProgress) {
    requireAppConfig();
    const std::string language = getBestLanguageForConfig();
    // Noted before anything is fetched, so it is stored even when no pack is needed.
    setLocalLanguage(language);

    const auto installed = getInstalledFirstLaunchAssetsVersion();
    Texts urls;
    Texts versions;
    Texts cacheIDs;
    for (const std::string& version : _appConfig.availableVersions) {
        if (isInstalled(version, installed))
            continue;
        const auto url = urlFor(ZNGEGlobalData::APP_CONFIG_ASSETS_TAG, {version, language});
        // One missing address gives up before any download has begun, so no part of the list is
        // installed alone.
        if (!url)
            return onError();
        urls.push_back(*url);
        versions.push_back(version);
        cacheIDs.push_back(StringUtils::getFileNameFromPath(*url));
    }

    const Callback<> onUnpacked = guard([this, onSuccess] {
        _isAssetsDownloaded = true;
        onSuccess();
    });
    // Goes through `onUnpacked` rather than straight to `onSuccess`, because the flag set there is
    // what lets `loadCommonAssets` run.
    if (urls.empty())
        return onUnpacked();
    cache(Caching::Reused)
        .loadAssetsCompressedFileBundle(urls, versions, cacheIDs, {}, afterFiles(onUnpacked, onError), onProgress);
}

void ZNGEModelLoader::loadCommonAssets(Callback<> onSuccess, Callback<double> onProgress) {
    requireAppConfig();
    if (!_isAssetsDownloaded)
        throw std::logic_error("Assets must be downloaded and uncompressed first");
    const std::string folder = getCommonAssetsPath();
    if (!runtime().files().isDirectory(folder)) {
        log::warning("WARNING: ZNGEModelLoader.loadCommonAssets(): Common Assets couldn't be loaded at: {}", folder);
        return onSuccess();
    }
    uiAssetManager().enqueue(folder);
    // There is no separate signal for the end of the queue: a ratio of 1 means that it is done.
    uiAssetManager().loadQueue([onSuccess, onProgress](double ratio) {
        onProgress(ratio);
        if (ratio >= 1)
            onSuccess();
    });
}

void ZNGEModelLoader::downloadEventAssetsIfNeeded(Callback<> onSuccess, Callback<> onError,
                                                  ProgressHandler onProgress) {
    requireAppConfig();
    // The list is copied and captured below, so the events marked as installed are the very ones
    // examined here.
    const auto events = getTemplateModel().getEvents();
    Texts urls;
    Texts versions;
    for (const auto& event : events) {
        // Compares for equality, not order: any differing version is fetched, even a lower one,
        // and so is an event with no recorded version.
        if (getInstalledAssetsVersionForEvent(event->id) == event->assetsVersion)
            continue;
        const auto url = urlFor(ZNGEGlobalData::APP_CONFIG_EVENTS_ASSETS_TAG,
                                {event->id, EVENT_PACK_PLATFORM, getBestLanguageForConfig()});
        if (!url)
            return onError();
        urls.push_back(*url);
        versions.push_back(event->assetsVersion);
    }
    if (urls.empty())
        return onSuccess();

    const auto onUnpacked = guard([this, events, onSuccess] {
        _isAssetsDownloaded = true;
        // Marks all events, also those that were up to date, whose value stays the same. With
        // three events and one outdated, there is one download and three writes.
        for (const auto& event : events)
            setInstalledAssetsVersionForEvent(event->id, event->assetsVersion);
        onSuccess();
    });
    cache(Caching::Reused)
        .loadAssetsCompressedFileBundle(urls, versions, {}, {}, afterFiles(onUnpacked, onError), onProgress);
}

// Builds the common end of a bundle: each failed file is logged, and a single failure is enough to
// call `onError`, so the bundle is not noted as installed.
LocalCacheLoader::FilesBundleHandler ZNGEModelLoader::afterFiles(Callback<> onSuccess, Callback<> onError) {
    return [onSuccess, onError](const LocalCacheLoader::Files&, const LocalCacheLoader::Errors& errors) {
        for (const auto& [url, error] : errors)
            log::warning("Cannot install {}: {}", url, error);
        errors.empty() ? onSuccess() : onError();
    };
}

// Not in the background, where it could still be removing what a retry has just unpacked.
void ZNGEModelLoader::disposeStorageFiles() {
    // The record goes first. If the app stops before the files are removed, no version is left
    // claiming that they are installed.
    runtime().records().remove(LOADER_RECORD);
    runtime().files().remove(LocalCacheLoader::assetsStorageDirectory());
    _loader->clearCache();
}

std::string ZNGEModelLoader::getCommonAssetsPath() const {
    return ZNGEAssetsData::getAssetStorageAbsolutePathFromTemplate(ZNGEAssetsData::ASSETS_GUI_RELATIVE_PATH);
}

// Empty on a device where nothing has been noted yet, which `isInstalled` takes as not installed.
std::optional<std::string> ZNGEModelLoader::getInstalledFirstLaunchAssetsVersion() const {
    return json::text(runtime().records().read(LOADER_RECORD), INSTALLED_VERSION);
}

void ZNGEModelLoader::setInstalledFirstLaunchAssetsVersion(const std::string& version) {
    // Writes a single member, because the event fields share this record.
    runtime().records().writeMember(LOADER_RECORD, INSTALLED_VERSION, version);
}

std::optional<std::string> ZNGEModelLoader::getInstalledAssetsVersionForEvent(const std::string& eventID) const {
    return json::text(runtime().records().read(LOADER_RECORD), eventField(eventID));
}

void ZNGEModelLoader::setInstalledAssetsVersionForEvent(const std::string& eventID, const std::string& version) {
    runtime().records().writeMember(LOADER_RECORD, eventField(eventID), version);
}

// The language has a record of its own, whose only field written here bears the same name.
// `disposeStorageFiles` does not remove that record.
void ZNGEModelLoader::setLocalLanguage(const std::string& language) {
    runtime().records().writeMember(LANGUAGE_RECORD, LANGUAGE_RECORD, language);
}

} // namespace velkaro

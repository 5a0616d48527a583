/*
 * Makes the contents of a downloaded expansion file readable under a virtual folder. `init`
 * creates the reader and the service, and the service either finds the file delivered or downloads
 * it; both ways lead to `open`, which points the reader at the file. An attempt ends in `open` or
 * `fail`, and each drops both stored callbacks and calls the one that applies. The lookups strip
 * the virtual root before they ask the reader, and find nothing while there is no reader.
 */
#include "framework/zngameengine/assets/APKExpansionFilesManager.h"

#include "framework/extensions/ExpansionFileReaderExtension.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/ExpansionFileService.h"

namespace velkaro {

namespace {

// "app-storage:/EXPANSION/img/a.png" becomes "img/a.png"; a path that does not start with the root
// gives nothing.
std::optional<std::string> pathInside(const std::string& path) {
    constexpr std::string_view ROOT = APKExpansionFilesManager::EXPANSION_STORAGE;
    return path.starts_with(ROOT) ? std::optional(path.substr(ROOT.size())) : std::nullopt;
}

} // namespace

APKExpansionFilesManager& expansionFilesManager() {
    return registered<APKExpansionFilesManager>(ZNGEModelContainerKeys::ANDROID_EXPANSION_FILES_MANAGER);
}

void APKExpansionFilesManager::init(Callback<> onComplete, ErrorCallback onError, Callback<double> onProgress) {
    // The reader and both callbacks must be in place before the service starts, because `open` or
    // `fail` can run before `init` returns.
    _expansionFileReader = make<ExpansionFileReaderExtension>(true);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);

    log::debug("Expansion files supported: {}, version {}", ExpansionFileService::isSupported(),
               ExpansionFileService::VERSION);
    if (!ExpansionFileService::isSupported())
        return fail("This device has no expansion files");
    startService(std::move(onProgress));
}

void APKExpansionFilesManager::startService(Callback<double> onProgress) {
    disposeAndClear(_service);
    _service = make<ExpansionFileService>(ExpansionFile{ExpansionFile::MAIN, _versionCode, _size});
    _service->addEventListener(ExpansionFileService::CONNECTED, this,
                               [] { log::debug("expansionFiles_connectedHandler() "); });
    _service->addEventListener(ExpansionFileService::STATE_CHANGED, this, [this](Event& event) {
        const auto state = event.data().as<std::string>();
        log::debug("expansionFiles_stateChangedHandler(): {}", state);
        // Other states are only logged; this one ends the attempt.
        if (state == ExpansionFileService::STATE_FAILED)
            fail("The expansion file could not be downloaded");
    });
    _service->addEventListener(ExpansionFileService::PROGRESS, this, [onProgress](Event& event) {
        log::debug("expansionFiles_progressHandler( {} )", event.data().as<double>());
        onProgress(event.data().as<double>());
    });
    _service->addEventListener(Event::COMPLETE, this, &APKExpansionFilesManager::open);

    // The listeners are attached by now, so no event of the download can be missed.
    if (_service->isDelivered())
        open();
    else
        _service->download();
}

void APKExpansionFilesManager::open() {
    _expansionFileReader->init(ExpansionFileService::FOLDER + _service->fileName());
    _onError = nullptr;
    // The field is emptied before the call, so a callback that starts `init` again does not have
    // its new callbacks wiped afterwards.
    std::exchange(_onComplete, nullptr)();
}

void APKExpansionFilesManager::fail(const std::string& message) {
    log::warning("ERROR::{}", message);
    _onComplete = nullptr;
    std::exchange(_onError, nullptr)(message);
}

bool APKExpansionFilesManager::existsFile(const std::string& path) const {
    const std::optional<std::string> inside = pathInside(path);
    if (!_expansionFileReader || !inside)
        return false;
    // The reader is asked for a folder with a closing slash: "img" is looked up as "img/".
    return _expansionFileReader->exists(text::contains(path, ".") || path.ends_with('/') ? *inside : *inside + "/");
}

std::optional<std::string> APKExpansionFilesManager::getFile(const std::string& path) const {
    const std::optional<std::string> inside = pathInside(path);
    return _expansionFileReader && inside ? _expansionFileReader->getFile(*inside) : std::nullopt;
}

std::optional<std::vector<std::string>> APKExpansionFilesManager::getFiles(const std::string& path) const {
    // Unlike the other lookups, this one also takes a path without the virtual root, and passes it
    // on unchanged.
    return _expansionFileReader ? _expansionFileReader->getFilenames(pathInside(path).value_or(path)) : std::nullopt;
}

void APKExpansionFilesManager::onDispose() {
    // With the callbacks gone, an unfinished `init` reports nothing more, and what they captured
    // is released.
    _onComplete = nullptr;
    _onError = nullptr;
    disposeAndClear(_service);
    disposeAndClear(_expansionFileReader);
    Object::onDispose();
}

} // namespace velkaro

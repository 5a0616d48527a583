/*
 * Turns one animation into a timeline through a converter that answers with events. construct()
 * picks the source and starts the work; the events then lead to onConverted(), to fail(), or to
 * one more attempt with a mirror's copy of the folder. These endings meet in report(), which frees
 * a zip's bytes if asked and hands the result to the callback.
 */
#include "framework/zngameengine/gaf/GAFConverter.h"

#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/AlternativeAssetManager.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gaf/GAFAnimation.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/core/Log.h"
#include "platform/timeline/TimelineConverter.h"

namespace velkaro {

void GAFConverter::construct() {
    Object::construct();
    if (_dao.file && _dao.inExtFile)
        convertFromExpansionFile();
    else if (_dao.file)
        newConverter().convertFolder(*_dao.file);
    else if (const std::string* bytes = _assetManager->getByteArray(_dao.assetName()))
        newConverter().convertZip(*bytes, _assetManager->rereadByteArray(_dao.assetName()));
    else
        fail(ASSET_NOT_FOUND_ERROR);
}

// The listeners are attached before a caller starts the conversion on the returned object, so an
// event raised during that call is heard.
TimelineConverter& GAFConverter::newConverter() {
    disposeAndClear(_converter);
    _converter = make<TimelineConverter>(_dao.assetName());
    _converter->addEventListener(Event::COMPLETE, this, &GAFConverter::onConverted);
    _converter->addEventListener(TimelineConverter::ERROR, this, [this] { fail(ASSET_NOT_CONVERTED_ERROR); });
    _converter->addEventListener(TimelineConverter::ATF_LOAD_ERROR, this, &GAFConverter::onUnusableTextures);
    return *_converter;
}

void GAFConverter::convertFromExpansionFile() {
    const APKExpansionFilesManager& expansion = expansionFilesManager();
    std::vector<zip::Entry> files;
    // A file that can't be read is left out. The converter gets bare names: `anim/hero/a.png`
    // becomes `a.png`, and a name without a slash stays whole, because `npos + 1` is 0.
    for (const std::string& entry : expansion.getFiles(*_dao.file + "/").value_or(std::vector<std::string>()))
        if (auto bytes = expansion.getFile(APKExpansionFilesManager::EXPANSION_STORAGE + entry))
            files.push_back({entry.substr(entry.rfind('/') + 1), std::move(*bytes)});
    newConverter().convertFiles(std::move(files));
}

void GAFConverter::onConverted() {
    const Ref<Timeline> timeline = _converter->timeline();
    timeline->addSequence(GAFAnimation::DEFAULT_SEQUENCE, 1, timeline->totalFrames());
    report(timeline);
}

void GAFConverter::onUnusableTextures() {
    const auto mirror = findRegistered<AlternativeAssetManager>(ZNGEModelContainerKeys::ALTERNATIVE_ASSETS_MANAGER);
    // The exchange stands last, so the one retry is used up only when there is both a mirror and a
    // folder. A second texture error then fails.
    if (!mirror || !_dao.file || std::exchange(_triedMirror, true))
        return fail(ASSET_NOT_CONVERTED_ERROR);
    mirror->getAlternativeAssetDir(*_dao.file, guard([this](const std::string& copy) {
        if (copy.empty())
            return fail(ASSET_NOT_CONVERTED_ERROR);
        _dao.file = copy;
        newConverter().convertFolder(copy);
    }));
}

void GAFConverter::fail(const char* message) {
    log::warning("{} {}", message, _dao.id);
    report(nullptr);
}

void GAFConverter::report(const Ref<Timeline>& timeline) {
    if (!_dao.file && _bytes == FREE_BYTES)
        _assetManager->removeByteArray(_dao.assetName());
    std::exchange(_onComplete, nullptr)(_dao, timeline);
}

void GAFConverter::onDispose() {
    _onComplete = nullptr;
    disposeAndClear(_converter);
    Object::onDispose();
}

} // namespace velkaro

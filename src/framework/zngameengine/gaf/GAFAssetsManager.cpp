/*
 * Converts loaded animations into timelines and keeps them by id. There are two paths: a screen's
 * list, which runs several conversions at once, and single animations converted ahead, which wait
 * until the list is done. Each finished conversion starts the next one, so both queues drain by
 * themselves. A failed animation is stored as an empty timeline, which counts as finished and is
 * not tried again until it is released.
 */
#include "framework/zngameengine/gaf/GAFAssetsManager.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gaf/GAFAnimation.h"
#include "framework/zngameengine/gaf/GAFConverter.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace velkaro {

void GAFAssetsManager::convertAssets(const std::vector<GAFDao>& assetsToConvert, Callback<> onSuccess) {
    _converters.clear();
    _queue.clear();
    for (const GAFDao& dao : assetsToConvert) {
        // The first entry of an id wins: for the ids a, b, a the queue holds two, and `_total` is
        // 2.
        if (std::ranges::count(_queue, dao.id, &GAFDao::id) > 0)
            continue;
        log::debug("Animation to convert: {}", dao.id);
        _queue.push_back(dao);
    }
    if (_queue.empty())
        return onSuccess();

    _onSuccess = std::move(onSuccess);
    _startTime = runtime().uptime();
    // The counters are set before the first conversion starts, because a converter may report
    // while it is being made.
    _total = countOf(_queue);
    _finished = 0;
    // With five animations and three connections, three start here and the other two follow as
    // conversions end. Spare turns find the queue empty and do nothing.
    for (int free = _numConnections == 0 ? _total : _numConnections; free > 0; --free)
        convertNext();
}

// The unpacked folder replaces the file first, since `inExtFile` must describe the file that will
// really be read.
GAFDao GAFAssetsManager::withFolder(GAFDao dao) const {
    if (auto folder = _assetManager->getDirZipUncompressedByName(dao.assetName()))
        dao.file = std::move(folder);
    if (dao.file)
        dao.inExtFile = _assetManager->isInExtensionFile(*dao.file);
    return dao;
}

void GAFAssetsManager::convertNext() {
    if (_queue.empty())
        return;
    // Taken off the queue before the converter is made: if that one reports at once, `onConverted`
    // comes back here and must find the next animation.
    GAFDao dao = std::move(_queue.front());
    _queue.pop_front();
    _converters.push_back(
        make<GAFConverter>(withFolder(std::move(dao)), _assetManager, guard(&GAFAssetsManager::onConverted)));
}

void GAFAssetsManager::onConverted(const GAFDao& dao, const Ref<Timeline>& timeline) {
    _gafAssets[dao.id] = timeline;
    log::debug("CONVERTED {} {} Nombre: {}", ++_finished, _total, dao.id);
    // Near the end the queue is already empty while others still run, so this does nothing until
    // the last one reports.
    if (_finished < _total)
        return convertNext();
    log::debug("GAF MANAGER FINISHED TIME {}", runtime().uptime() - _startTime);
    // `convertNextAhead` waits for this list to be empty. Clearing it and taking out `_onSuccess`
    // before the call also lets the callback start a new list, which then goes first.
    _converters.clear();
    std::exchange(_onSuccess, nullptr)();
    convertNextAhead();
}

// One by one

void GAFAssetsManager::convertAhead(const GAFDao& dao) {
    if (isConvertedOrComing(dao.id))
        return;
    _ahead.push_back(dao);
    convertNextAhead();
}

void GAFAssetsManager::whenConverted(const GAFDao& dao, Callback<> onReady) {
    // A failed animation has an entry too, so its caller is answered at once and should ask
    // `hasAnimation`.
    if (_gafAssets.contains(dao.id))
        return onReady();
    // Added before the conversion starts, because a missing animation reports at once and would
    // otherwise find nobody waiting.
    _waiting[dao.id].push_back(std::move(onReady));
    if (_convertingAhead.contains(dao.id))
        return;
    // Taken out of the waiting ones so that it is not converted a second time. The conversion then
    // starts even if another is under way.
    std::erase_if(_ahead, [&](const GAFDao& waiting) { return waiting.id == dao.id; });
    startConverting(dao);
}

bool GAFAssetsManager::isConvertedOrComing(const std::string& id) const {
    return _gafAssets.contains(id) || _convertingAhead.contains(id) || std::ranges::count(_ahead, id, &GAFDao::id) > 0;
}

void GAFAssetsManager::release(const std::string& id) {
    std::erase_if(_ahead, [&](const GAFDao& waiting) { return waiting.id == id; });
    if (const auto converting = _convertingAhead.find(id); converting != _convertingAhead.end()) {
        converting->second->dispose();
        _convertingAhead.erase(converting);
        // Whoever waits for it is told that it failed.
        for (Callback<>& onReady : std::exchange(_waiting[id], {}))
            onReady();
        _waiting.erase(id);
        convertNextAhead();
    }
    // Looked up only now, as the callbacks above may have changed the map.
    if (const auto held = _gafAssets.find(id); held != _gafAssets.end()) {
        disposeAndClear(held->second);
        _gafAssets.erase(held);
        log::debug("RELEASED {}", id);
    }
}

// Called after each change that may free the way. It starts at most one conversion, whose end
// calls it again.
void GAFAssetsManager::convertNextAhead() {
    // A screen's list comes first, and each conversion holds its atlases' pixels until they are uploaded.
    if (!_converters.empty() || !_convertingAhead.empty() || _ahead.empty())
        return;
    GAFDao dao = std::move(_ahead.front());
    _ahead.pop_front();
    startConverting(std::move(dao));
}

void GAFAssetsManager::startConverting(GAFDao dao) {
    // The id is copied because `dao` is moved away before the id is used below.
    const std::string id = dao.id;
    auto converter = make<GAFConverter>(withFolder(std::move(dao)), _assetManager,
                                        guard(&GAFAssetsManager::onConvertedAhead), GAFConverter::KEEP_BYTES);
    // One that is missing has already reported.
    if (!_gafAssets.contains(id))
        _convertingAhead[id] = std::move(converter);
}

// The timeline is stored before the callbacks run, so they can use it straight away. The waiting
// list is moved out first, so a callback may ask for further animations without changing the list
// being walked.
void GAFAssetsManager::onConvertedAhead(const GAFDao& dao, const Ref<Timeline>& timeline) {
    _convertingAhead.erase(dao.id);
    _gafAssets[dao.id] = timeline;
    log::debug("CONVERTED AHEAD {}", dao.id);
    const std::vector<Callback<>> waiting = std::exchange(_waiting[dao.id], {});
    _waiting.erase(dao.id);
    for (const Callback<>& onReady : waiting)
        onReady();
    convertNextAhead();
}

// Warns only when there is no entry; a failed animation gives its empty timeline silently.
Ref<Timeline> GAFAssetsManager::getAsset(const std::string& id) const {
    if (const auto found = _gafAssets.find(id); found != _gafAssets.end())
        return found->second;
    log::warning("[GAF ASSET NO ENCONTRADO] {}", id);
    return nullptr;
}

// An entry alone is not enough, since failures are stored as empty timelines.
bool GAFAssetsManager::hasAnimation(const std::string& id) const {
    const auto found = _gafAssets.find(id);
    return found != _gafAssets.end() && found->second;
}

Ref<TimelineClip> GAFAssetsManager::getClip(const std::string& id) const {
    return make<TimelineClip>(getAsset(id));
}

Ref<GAFAnimation> GAFAssetsManager::getAnimation(const std::string& id, Callback<> onComplete, bool removeAtEnd,
                                                 int offsetY) const {
    return make<GAFAnimation>(getAsset(id), std::move(onComplete), removeAtEnd, offsetY);
}

void GAFAssetsManager::playGAF(const std::string& id, const Ref<Sprite>& parent, Callback<> onComplete) const {
    parent->addChild(getAnimation(id, std::move(onComplete)));
}

// Callbacks and queues are cleared first, so that disposing the converters can neither notify
// anyone nor find more work. Each container is emptied before its contents are disposed.
void GAFAssetsManager::onDispose() {
    _onSuccess = nullptr;
    _queue.clear();
    _ahead.clear();
    _waiting.clear();
    for (const Ref<GAFConverter>& converter : std::exchange(_converters, {}))
        converter->dispose();
    for (auto& [id, converter] : std::exchange(_convertingAhead, {}))
        converter->dispose();
    for (auto& [id, timeline] : std::exchange(_gafAssets, {}))
        disposeAndClear(timeline);
    Object::onDispose();
}

} // namespace velkaro

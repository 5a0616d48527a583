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
        if (std::ranges::count(_queue, dao.id, &GAFDao::id) > 0)
            continue;
        log::debug("Animation to convert: {}", dao.id);
        _queue.push_back(dao);
    }
    if (_queue.empty())
        return onSuccess();

    _onSuccess = std::move(onSuccess);
    _startTime = runtime().uptime();
    _total = countOf(_queue);
    _finished = 0;
    for (int free = _numConnections == 0 ? _total : _numConnections; free > 0; --free)
        convertNext();
}

void GAFAssetsManager::convertNext() {
    if (_queue.empty())
        return;
    GAFDao dao = std::move(_queue.front());
    _queue.pop_front();
    if (auto folder = _assetManager->getDirZipUncompressedByName(dao.assetName()))
        dao.file = std::move(folder);
    if (dao.file)
        dao.inExtFile = _assetManager->isInExtensionFile(*dao.file);
    _converters.push_back(make<GAFConverter>(std::move(dao), _assetManager, guard(&GAFAssetsManager::onConverted)));
}

void GAFAssetsManager::onConverted(const GAFDao& dao, const Ref<Timeline>& timeline) {
    _gafAssets[dao.id] = timeline;
    log::debug("CONVERTED {} {} Nombre: {}", ++_finished, _total, dao.id);
    if (_finished < _total)
        return convertNext();
    log::debug("GAF MANAGER FINISHED TIME {}", runtime().uptime() - _startTime);
    _converters.clear();
    std::exchange(_onSuccess, nullptr)();
}

Ref<Timeline> GAFAssetsManager::getAsset(const std::string& id) const {
    if (const auto found = _gafAssets.find(id); found != _gafAssets.end())
        return found->second;
    log::warning("[GAF ASSET NO ENCONTRADO] {}", id);
    return nullptr;
}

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

void GAFAssetsManager::onDispose() {
    _onSuccess = nullptr;
    _queue.clear();
    for (const Ref<GAFConverter>& converter : std::exchange(_converters, {}))
        converter->dispose();
    for (auto& [id, timeline] : std::exchange(_gafAssets, {}))
        disposeAndClear(timeline);
    Object::onDispose();
}

} // namespace velkaro

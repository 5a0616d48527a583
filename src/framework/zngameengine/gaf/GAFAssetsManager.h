#pragma once

#include "framework/zngameengine/gaf/GAFDao.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <deque>
#include <map>

namespace velkaro {

class GAFAnimation;
class GAFConverter;
class Sprite;
class Timeline;
class TimelineClip;
class ZNGECustomAssetManager;

/// Converts the animations that a screen's asset manager has loaded, and keeps their timelines until it is disposed.
class GAFAssetsManager final : public Object {
public:
    explicit GAFAssetsManager(Ref<ZNGECustomAssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

    /// Calls back once every animation has been converted or has failed; at once for an empty list.
    void convertAssets(const std::vector<GAFDao>& assetsToConvert, Callback<> onSuccess = {});
    /// How many conversions run at once; 0 for all of them. Each holds its atlases' decoded pixels until the frame
    /// thread has uploaded them, so a few at once keep the workers busy without holding every animation's pixels.
    int numConnections() const { return _numConnections; }
    void setNumConnections(int count) { _numConnections = count; }

    /// Empty for an animation that failed or was never listed.
    Ref<Timeline> getAsset(const std::string& id) const;
    bool hasAnimation(const std::string& id) const;
    const std::map<std::string, Ref<Timeline>>& gafAssets() const { return _gafAssets; }

    /// These three throw unless `hasAnimation`.
    Ref<TimelineClip> getClip(const std::string& id) const;
    Ref<GAFAnimation> getAnimation(const std::string& id, Callback<> onComplete = {}, bool removeAtEnd = true,
                                   int offsetY = 0) const;
    void playGAF(const std::string& id, const Ref<Sprite>& parent, Callback<> onComplete = {}) const;

private:
    void onDispose() override;
    void convertNext();
    void onConverted(const GAFDao& dao, const Ref<Timeline>& timeline);

    Ref<ZNGECustomAssetManager> _assetManager;
    std::map<std::string, Ref<Timeline>> _gafAssets;
    int _numConnections = 3;

    std::deque<GAFDao> _queue;
    std::vector<Ref<GAFConverter>> _converters;
    Callback<> _onSuccess;
    int _total = 0;
    int _finished = 0;
    double _startTime = 0;
};

} // namespace velkaro

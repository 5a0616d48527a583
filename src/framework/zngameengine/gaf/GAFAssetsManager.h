#pragma once

#include "framework/zngameengine/gaf/GAFDao.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <deque>
#include <map>
#include <vector>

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

    /// Converts one animation before it is needed, unless it is held or on its way. These run one at a time, after the
    /// screen's list, and keep a zip's bytes, so that an animation given back can be converted again.
    void convertAhead(const GAFDao& dao);
    /// Calls back once the animation is held or has failed: at once when it has been converted, when the conversion
    /// under way ends, or else after a conversion started now, ahead of those waiting.
    void whenConverted(const GAFDao& dao, Callback<> onReady);
    /// Whether the animation is held, waits for its conversion or is being converted.
    bool isConvertedOrComing(const std::string& id) const;
    /// Frees the animation's timeline, or drops its conversion. Clips made from it play on; their textures go with the
    /// last of them.
    void release(const std::string& id);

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
    GAFDao withFolder(GAFDao dao) const;
    void convertNext();
    void onConverted(const GAFDao& dao, const Ref<Timeline>& timeline);
    void startConverting(GAFDao dao);
    void convertNextAhead();
    void onConvertedAhead(const GAFDao& dao, const Ref<Timeline>& timeline);

    Ref<ZNGECustomAssetManager> _assetManager;
    std::map<std::string, Ref<Timeline>> _gafAssets;
    int _numConnections = 3;

    std::deque<GAFDao> _queue;
    std::vector<Ref<GAFConverter>> _converters;
    Callback<> _onSuccess;
    int _total = 0;
    int _finished = 0;
    double _startTime = 0;

    /// Those converted one by one, by id.
    std::deque<GAFDao> _ahead;
    std::map<std::string, Ref<GAFConverter>> _convertingAhead;
    std::map<std::string, std::vector<Callback<>>> _waiting;
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ZNGECustomAssetManager;

/// One hero, as a match shows them.
class ZNGEHeroView : public Sprite {
public:
    static constexpr double DEFAULT_AMNIM_DURATION = 0.6;

    /// Draws the view, then starts its entry.
    virtual void init(Ref<ZNGECustomAssetManager> assetManager, Ref<ZNGEHeroVO> hero, double delay = 0,
                      Point endingPos = {}, Point deltaPos = {});

    const Ref<ZNGEHeroVO>& hero() const { return _hero; }
    Point endingPos() const { return _endingPos; }
    Point deltaPos() const { return _deltaPos; }
    /// In whole seconds.
    int delay() const { return toInt(_delay); }
    virtual double tweenDuration() const { return DEFAULT_AMNIM_DURATION; }
    virtual std::string tweenTransition() const { return "easeInOutElastic"; }
    virtual std::string atlasName() const;

    virtual void updateHPs(int /*newHPs*/, bool /*animated*/ = true) {}
    virtual void updateEnergyValues(const EnergyTable& /*energyValues*/, bool /*animated*/ = true) {}

protected:
    const Ref<ZNGECustomAssetManager>& assetManager() const { return _assetManager; }
    virtual void draw() {}
    virtual void startInitialAnimations() {}
    /// A missing picture is logged, and drawn as nothing.
    Ref<Image> addImage(Sprite& parent, std::string_view name, Point corner = {}) const;

private:
    Ref<ZNGEHeroVO> _hero;
    Ref<ZNGECustomAssetManager> _assetManager;
    Point _endingPos;
    Point _deltaPos;
    double _delay = 0;
};

} // namespace velkaro

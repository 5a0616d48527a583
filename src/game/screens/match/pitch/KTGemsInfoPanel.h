#pragma once

#include "framework/zngameengine/models/vo/ZNGEGameVO.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class KTGemInfoPanelComponent;
class ZNGECustomAssetManager;

/// One coloured segment for each gem type, as wide as its share of the user's strength, the weakest on the left. It
/// belongs at the origin of the gem bar.
class KTGemsInfoPanel final : public Sprite {
public:
    explicit KTGemsInfoPanel(Ref<ZNGECustomAssetManager> assetManager);

    /// The segments span 681 units from x -19, more than the stage is wide: this draws them smaller, between 0 and
    /// `width`.
    void fitInto(double width);
    /// The first table fixes the number of segments; later ones move them.
    void update(const GemsDamageTable& gemDamages);
    /// Pulses the segment of that type, if there is one.
    void showAnim(const std::string& type);

private:
    struct GemDamage {
        std::string type;
        int damage;
        double size = 0;
    };

    void recalculateComponentsSizes();
    void updateValues(bool animated);
    void blurSlidingNumbers();

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<Sprite> _segments;
    /// The gems' pictures lie together, to be drawn at once.
    Ref<Sprite> _icons;
    /// One layer for all numbers, so that they share one blur.
    Ref<Sprite> _numbers;
    std::vector<GemDamage> _gemDamages;
    /// Component i shows entry i.
    std::vector<Ref<KTGemInfoPanelComponent>> _components;
};

} // namespace velkaro

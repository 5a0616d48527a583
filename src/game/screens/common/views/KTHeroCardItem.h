#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class AssetManager;
class Image;
class ZNGEHeroTemplate;
class ZNGETextField;

/// A hero's collectible card, drawn from the template: picture, name, starting level, position and stars.
class KTHeroCardItem : public LayoutGroup {
public:
    static constexpr double DEFAULT_CARD_WIDTH = 237;
    static constexpr double DEFAULT_CARD_HEIGHT = 335;

    /// Without a manager, or with one that lacks the hero's cover, the card has no picture.
    explicit KTHeroCardItem(Ref<AssetManager> assetManager, double ratio = 1)
        : _assetManager(std::move(assetManager)), _ratio(ratio) {}

    const Ref<ZNGEHeroTemplate>& data() const { return _data; }
    void setData(Ref<ZNGEHeroTemplate> data);
    double cardWidth() const { return DEFAULT_CARD_WIDTH * _ratio; }
    double cardHeight() const { return DEFAULT_CARD_HEIGHT * _ratio; }

protected:
    void construct() override;
    void draw() override;

private:
    Ref<AssetManager> _assetManager;
    double _ratio;
    Ref<ZNGEHeroTemplate> _data;
    Ref<Image> _picture;
    Ref<ZNGETextField> _nameLabel;
    Ref<Sprite> _stars;
    Ref<ZNGETextField> _levelLabel;
    Ref<ZNGETextField> _demarcationLabel;
};

} // namespace velkaro

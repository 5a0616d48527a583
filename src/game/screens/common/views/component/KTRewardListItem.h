#pragma once

#include "game/screens/common/views/component/Prize.h"
#include "platform/ui/ItemRenderer.h"

namespace velkaro {

class AssetManager;
class Image;
class ZNGETextField;

/// A tile that shows one prize over a label. A subclass reads both from the tile's data, and may mark the prize as
/// obtained or as still to be won.
class KTRewardListItem : public ItemRenderer {
public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 305;

    /// The manager holds the pictures of heroes, items and packets; one that it lacks is left out.
    explicit KTRewardListItem(Ref<AssetManager> assetManager) : _assetManager(std::move(assetManager)) {}

protected:
    void construct() override;
    void commitData() override;

    virtual void setCheck();
    virtual void disableFilter();
    /// Sets `_prize` and `_label` from `data()`.
    virtual void getValues() = 0;
    virtual void applyStyles() {}

    Prize _prize;
    std::string _label;
    /// The prize with its background and the name of its kind, pivoted on its centre.
    Ref<Sprite> _element;
    Ref<Image> _checkImage;

private:
    void drawPrize();
    void drawCoins();
    void drawHero();
    void drawPacket();
    void setKind(const char* background, const char* textKey);
    void addPicture(const AssetManager* assets, const std::string& name);
    void addCount();

    Ref<AssetManager> _assetManager;
    Ref<Image> _backgroundImage;
    Ref<Sprite> _itemElement;
    Ref<ZNGETextField> _typeElement;
    Ref<ZNGETextField> _labelElement;
    Ref<Image> _blockImage;
};

} // namespace velkaro

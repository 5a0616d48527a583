#pragma once

#include "platform/ui/ItemRenderer.h"

namespace velkaro {

class AssetManager;
class Image;
class KTHeroReserveItem;

/// What an empty reserve shows: a line that says so, and the way to the packs.
class KTBuyPacksItem final : public Sprite {
public:
    explicit KTBuyPacksItem(const AssetManager& assetManager);
};

/// A row of the reserve, for a `KTReservePlayer`, for `KTBuyPacks` or for nothing.
class KTHeroReserveItemRenderer final : public ItemRenderer {
public:
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 224;

    explicit KTHeroReserveItemRenderer(Ref<AssetManager> assetManager);

    /// Empty unless the row shows a player.
    Ref<KTHeroReserveItem> container() const;

private:
    void construct() override;
    void commitData() override;

    Ref<AssetManager> _assetManager;
    Ref<Image> _background;
    Ref<Sprite> _content;
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "platform/display/ImageButton.h"

namespace velkaro {

class ZNGECustomAssetManager;

/// A pack's button, drawn once into one texture. A tap sends one of the `KTPacksEvent`s.
class KTPackItemView final : public ImageButton {
public:
    /// The pack's first item is a packet, of which the player owns `num`.
    KTPackItemView(const ZNGECustomAssetManager& assetManager, const Ref<ZNGEPackTemplate>& itemPack, int num,
                   const ZNGESectionPackTemplate& sectionPack);

    const ZNGEItemTemplate& item() const { return *_itemPack->items.front().item; }

private:
    KTPackItemView(Ref<Texture> face, Ref<ZNGEPackTemplate> itemPack, int num);

    void construct() override;
    void onDispose() override;

    Ref<Texture> _face;
    Ref<ZNGEPackTemplate> _itemPack;
    int _num;
};

} // namespace velkaro

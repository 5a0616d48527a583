#pragma once

#include "platform/ui/ItemRenderer.h"

namespace velkaro {

class AssetManager;
class KTHeroListItem;
class KTHeroListItemSmall;
class TouchEvent;

/// One column of the heroes below the lineup. It announces each hero tile that it makes with `RESERVE_ITEM_CREATED`.
class KTTeamReserveListRenderer final : public ItemRenderer {
public:
    /// Its data. An entry is a hero or `KTConstants::HERO_SPACE_FLAG`.
    struct Column {
        std::vector<Value> entries;
    };

    explicit KTTeamReserveListRenderer(Ref<AssetManager> assetManager);

private:
    void construct() override;
    void commitData() override;
    void showEntry(Ref<KTHeroListItem>& item, const Value& entry);
    void onDragStarted(Event& event);
    void onTouch(TouchEvent& touch);

    Ref<AssetManager> _assetManager;
    std::vector<Ref<KTHeroListItem>> _items;
    Ref<KTHeroListItem> _draggedItem;
};

} // namespace velkaro

#pragma once

#include "game/screens/common/views/component/KTRewardListItem.h"
#include "platform/ui/List.h"

#include <functional>

namespace velkaro {

/// A row of reward tiles that scrolls sideways, and is centred while it fits.
class KTRewardsList : public List {
public:
    using TileFactory = std::function<Ref<KTRewardListItem>(const Ref<AssetManager>&)>;

    static constexpr const char* REWARDS_EVENT = "rewards_event";

    template <class Tile> static TileFactory tilesOf() {
        return [](const Ref<AssetManager>& assets) { return make<Tile>(assets); };
    }

    KTRewardsList(std::vector<Value> collection, TileFactory tileFactory)
        : _collection(std::move(collection)), _tileFactory(std::move(tileFactory)) {}

    /// Holds the prizes' pictures.
    Ref<AssetManager> assetManager;
    /// Runs for every `REWARDS_EVENT` of a tile.
    Callback<> eventFunction;

    /// Shows the tiles, once `assetManager` is set.
    void init();

protected:
    void construct() override;

private:
    std::vector<Value> _collection;
    TileFactory _tileFactory;
};

} // namespace velkaro

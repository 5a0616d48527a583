#pragma once

namespace velkaro {

/// All of them bubble up to the screen's view.
struct KTTeamReserveEvent {
    /// The data of these three is the reserve player.
    static constexpr const char* ADD_TO_TEMPLATE = "ADD_TO_TEMPLATE";
    static constexpr const char* TRAIN_HERO = "TRAIN_HERO";
    static constexpr const char* SELL = "SELL";
    /// Its data is the `PendingHeroList` of those who may be sold.
    static constexpr const char* SELL_ALL = "SELL_ALL";
    static constexpr const char* GO_TO_PACKS = "GO_TO_PACKS";
    /// Of the lineup screen; its data is the new tile.
    static constexpr const char* RESERVE_ITEM_CREATED = "RESERVE_ITEM_CREATED";
};

} // namespace velkaro

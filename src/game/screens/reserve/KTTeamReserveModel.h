#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"
#include "platform/core/Callback.h"

namespace velkaro {

/// A pending hero, and what the player can do with them.
class KTReservePlayer final : public Object {
public:
    enum class State { ADD_TO_TEMPLATE, TRAIN_PLAYER, NOTHING };

    explicit KTReservePlayer(Ref<ZNGEPendingHeroVO> pendingHero) : _pendingHero(std::move(pendingHero)) {}

    std::string pendingHeroId() const { return _pendingHero->id(); }
    const Ref<ZNGEHeroTemplate>& heroTemplate() const { return _pendingHero->heroTemplate(); }
    State state() const;
    /// Not a number for a hero who waits for ever.
    double expireTime() const;
    /// The id of the timing service's countdown to that time.
    std::string countdownId() const;
    /// What a sale pays in basic coins.
    int costValue() const;

    /// The squad's hero of the same template, if there is one.
    Ref<ZNGEHeroVO> hero;

private:
    Ref<ZNGEPendingHeroVO> _pendingHero;
};

/// The one item of an empty reserve's list.
struct KTBuyPacks {};

/// The savegame's pending heroes in their order, each with a running countdown.
class KTTeamReserveModel final : public Object {
public:
    static constexpr const char* RESERVE_PLAYER_COUNTDOWN_ID_PREFIX = "reserve_";

    /// Builds the list anew from the savegame.
    void update();
    /// Removes the countdowns, and keeps the list.
    void clear();
    const std::vector<Ref<KTReservePlayer>>& reservePlayers() const { return _reservePlayers; }

private:
    std::vector<Ref<KTReservePlayer>> _reservePlayers;
};

} // namespace velkaro

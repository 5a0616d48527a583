#pragma once

#include "backend/Call.h"

/// One function for each call of the protocol. It gives the payload of the reply or throws a `Refusal`.
namespace velkaro::backend::actions {

// Accounts.cpp
Json newAnonymousUser(Call& call);
Json me(Call& call);
Json setDisplayName(Call& call);
Json login(Call& call);
Json registerAccount(Call& call);

// Savegames.cpp
Json createSavegame(Call& call);
Json getSavegame(Call& call);
Json updateSavegame(Call& call);
Json consumeRewards(Call& call);

// Heroes.cpp
Json levelUpHero(Call& call);
Json upgradeHero(Call& call);
Json sellHero(Call& call);
Json sellHeroes(Call& call);

// Items.cpp
Json consumeItem(Call& call);
Json refillItem(Call& call);
Json consumePacket(Call& call);

// Purchases.cpp
Json purchase(Call& call);
Json purchaseInApp(Call& call);

// Matches.cpp
Json getPVPEventRival(Call& call);
Json resolveGame(Call& call);

// Rankings.cpp
Json rankingWithTarget(Call& call);
Json leaderboard(Call& call);

} // namespace velkaro::backend::actions

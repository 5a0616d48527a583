#pragma once

#include "backend/Call.h"

/// One function for each call of the protocol. It gives the payload of the reply or throws a `Refusal`.
namespace velkaro::backend::actions {

// Accounts.cpp
struct Credentials {
    std::string email;
    std::string password;
};
/// A password call's fields as the call takes them, checked from the request alone so that what they refuse costs
/// neither a digest nor a turn; they throw the call's refusal.
Credentials loginCredentials(const Params& params);
/// Checks the name too.
Credentials registrationCredentials(const Params& params);
/// The refusal of a login whose password does not match, or that is not tried.
Refusal wrongPassword();

Reply newAnonymousUser(Call& call);
Reply me(Call& call);
Reply setDisplayName(Call& call);
Reply login(Call& call);
Reply registerAccount(Call& call);

// Savegames.cpp
Reply createSavegame(Call& call);
Reply getSavegame(Call& call);
Reply updateSavegame(Call& call);
Reply consumeRewards(Call& call);

// Heroes.cpp
Reply levelUpHero(Call& call);
Reply upgradeHero(Call& call);
Reply sellHero(Call& call);
Reply sellHeroes(Call& call);

// Items.cpp
Reply consumeItem(Call& call);
Reply refillItem(Call& call);
Reply consumePacket(Call& call);

// Purchases.cpp
Reply purchase(Call& call);
Reply purchaseInApp(Call& call);

// Matches.cpp
Reply getPVPEventRival(Call& call);
Reply resolveGame(Call& call);

// Rankings.cpp
Reply rankingWithTarget(Call& call);
Reply leaderboard(Call& call);

} // namespace velkaro::backend::actions

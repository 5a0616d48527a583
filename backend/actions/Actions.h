#pragma once

#include "backend/Call.h"

#include <unordered_map>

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

// HeroWrites.cpp
/// A device's id, as the savegame and hero calls carry it.
inline constexpr std::size_t MAX_DEVICE_ID_BYTES = 64;
/// What a call does to a hero: what is paid for (an evolution among it), its stamina, or its sale.
enum class HeroChange { Grown, Evolved, Rested, Sold };
/// The "device" that makes the call; empty for the unnamed one.
std::string deviceOf(const Params& params);
/// The "heroId" of a paid call: the hero's id in the client part. A call without one is checked against nothing.
std::optional<std::string> paidHeroOf(const Params& params);
/// Refuses with "405" a call for a hero that has been sold, or, when the call says on which revision "basedOn" its
/// device saw the hero, that another device has changed since (its stamina too, for a drink).
void checkHeroUnchanged(Call& call, const std::string& heroId, HeroChange change);
/// Marks the hero as changed by the calling device in this call.
void noteHeroWrite(Call& call, const std::string& heroId, HeroChange change);
/// How many copies of each reserve hero a client part holds, by the id that devices know it by.
using ReserveCopies = std::unordered_map<std::string, int>;
ReserveCopies reserveCopiesOf(const Json& clientData);
/// The copies that the savegame's client part holds, counted once for all the sales of a call.
class ReserveCount {
public:
    int copiesHeld(Call& call, const std::string& reserveId);

private:
    const ReserveCopies& held(Call& call);
    std::optional<ReserveCopies> _held;
};
/// Refuses with "405" the sale of a reserve hero when the backend has paid for every copy that its client part holds.
void checkCopyLeft(Call& call, const std::string& reserveId, ReserveCount& count);
/// Marks the reserve hero as changed by the calling device, and counts the sale against the copies that the client
/// part holds.
void noteReserveSale(Call& call, const std::string& reserveId, ReserveCount& count);
/// Marks the heroes that an update of the client part from `before` to `after`, by `device` on the revision `basedOn`,
/// adds, changes or removes, and the reserve heroes that it takes from the reserve, with the copies that it uses;
/// forgets the reserve's sales that it shows. Refuses with "405" an update that spends as an evolution's card a copy
/// that another device has sold since `basedOn`.
void noteHeroWrites(Savegame& savegame, const Json& before, const Json& after, const std::string& device,
                    std::optional<int> basedOn);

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

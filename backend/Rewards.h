#pragma once

#include "backend/Call.h"

namespace velkaro::backend {

/// Adds coins, items and packets, each packet already rolled. Heroes live in the client's part, so it makes them
/// itself.
void handOver(Call& call, Savegame& savegame, const Prizes& prizes);

/// Adds the next day's reward, unless this UTC day counts as rewarded: each is rewarded once, however the clock moves.
void rewardToday(Call& call, Savegame& savegame);

/// Adds the reward for the final rank in each run that the player took part in and that has ended since the last look.
void rewardEndedEvents(Call& call, Savegame& savegame);

} // namespace velkaro::backend

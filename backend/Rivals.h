#pragma once

#include "backend/Call.h"

namespace velkaro::backend {

/// Offers the lineup in the savegame's client part to other players, or withdraws it when it is not three known heroes.
void publishLineup(Call& call, const Savegame& savegame);

/// The "rival" of an event entry: another player's lineup near this player's level, or else an invented team.
Json chooseRival(Call& call, Savegame& savegame, const std::string& exceptSavegameId);

} // namespace velkaro::backend

/*
 * Names the game modes; the texts of `EVENT` and `EVENT_PVP`, "EVENTS" and "EVENTSPVP", differ
 * from their constants' names.
 */
#pragma once

namespace velkaro {

/// Savegames hold these texts.
struct ZNGEGameMode {
    static constexpr const char* CAMPAIGN = "CAMPAIGN";
    static constexpr const char* EVENT = "EVENTS";
    static constexpr const char* EVENT_PVP = "EVENTSPVP";
    static constexpr const char* VERSUS = "VERSUS";
    static constexpr const char* DIVISIONS = "DIVISIONS";
};

} // namespace velkaro

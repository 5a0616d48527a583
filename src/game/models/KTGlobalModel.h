#pragma once

#include "framework/zngameengine/models/ZNGEGlobalModel.h"

namespace velkaro {

/// Adds the tuning values of a soccer match.
class KTGlobalModel : public ZNGEGlobalModel {
public:
    /// The turns charged for an unfinished match that had no chapter.
    int turnsPerMatch = 0;
    /// The length of the pitch.
    int fieldPoints = 0;
    int numFieldAreas = 0;
    /// The stamina that a move costs the hero credited with it.
    int resistanceLossPerAction = 0;
    /// How far beyond the goal line a move that is no shot must carry the ball.
    int minPointsToScore = 0;
    int minPointsToLosePossession = 0;
    /// "baseFactor", "minFactor", "maxFactor", and under "attacking" and "deffending" a table by area and gem number.
    JsonBox moveFactors;
    /// Text keys, in two tables like those of `moveFactors`.
    JsonBox moveTextsTypes;
    ByKey<std::vector<std::string>> moveTexts;

    int pointsPerFieldArea() const { return numFieldAreas > 0 ? fieldPoints / numFieldAreas : 0; }
};

/// Throws until the game variables have been loaded.
KTGlobalModel& ktGlobalModel();

} // namespace velkaro

#pragma once

#include "framework/zngameengine/models/vo/ZNGEGameVO.h"

namespace velkaro {

/// The record of one soccer match.
class KTGameVO : public ZNGEGameVO {
public:
    static constexpr int FORCE_WINNER_GOALS = 3;
    static constexpr int BEST_VALUE_MULTIPLIER = 5;

    int userGoals = 0;
    int rivalGoals = 0;
    bool abandoned = false;

    /// Clears the goals and the turn count too.
    void reset() override;

    /// A match plays one turn fewer than this.
    int maxTurns() const { return _maxTurns; }
    void setMaxTurns(int maxTurns) { _maxTurns = maxTurns; }
    int currentTurn() const { return _currentTurn; }
    int turnsLeft() const { return _maxTurns - _currentTurn; }
    bool gameFinished() const { return _currentTurn + 1 >= _maxTurns; }
    void onTurnFinished() { ++_currentTurn; }

    int secondsPlayed() const { return _secondsPlayed; }
    void incrementSecondsCounter() { ++_secondsPlayed; }

    int result() const { return userGoals - rivalGoals; }
    void onPlayerGoal() { ++userGoals; }
    void onRivalGoal() { ++rivalGoals; }

    /// The damage that a full attack bar stands for.
    double bestValue() const;

    /// Ends the match at once. The user's heroes share the stamina cost of the turns not played.
    void forceEndGame(bool win = false, bool isAbandoned = false);

private:
    int _currentTurn = 0;
    int _maxTurns = 0;
    int _secondsPlayed = 0;
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/game/ZNGEGameModel.h"
#include "game/models/vo/KTGameVO.h"
#include "game/models/vo/KTMove.h"

namespace velkaro {

/// The soccer rules. Matches only charge energy; a side's turn yields one move, credited to one hero; and the moves of
/// both sides are compared into one displacement of the ball, which `MOVE_FINISHED` reports with the `KTMove`. The host
/// then applies the goal or the change of possession, and calls `onTurnFinished`.
///
/// The pitch runs from 0, the user's goal line, to `fieldPoints`.
///
/// Behaviours change the moves of the heroes who carry them: a provoked hero plays every move of its side, a confused
/// one's moves count `CONFUSED_MOVE_FACTOR` of their value, and a counter-attacking one's moves count the behaviour's
/// value in percent more while its side defends.
class KTGameModel : public ZNGEGameModel {
public:
    static constexpr double CONFUSED_MOVE_FACTOR = 0.5;

    static constexpr const char* ATTACKING_LABEL = "attacking";
    static constexpr const char* DEFFENDING_LABEL = "deffending";
    static constexpr int MAX_AREAS_IN_ONE_MOVE = 2;

    static int fieldPoints();
    static int numFieldAreas();
    static int pointsPerfieldArea();
    static int midfieldArea() { return numFieldAreas() / 2; }
    static int midfieldPosition() { return fieldPoints() / 2; }
    static int resistanceLossPerAction();
    static int minPointsToScore();

    /// By how much the larger value exceeds the smaller, as a share of it; negative when it is the rival's.
    static double getResultFactor(double userValue, double rivalValue);
    /// The displacement in field points.
    static double getResult(double userValue, double rivalValue);
    /// -1, 0 or 1, with the more valuable power first.
    static int valueOrderFunction(const HeroPowerDAO& first, const HeroPowerDAO& second);

    /// The record must be a `KTGameVO`. The ball starts at midfield.
    void initGame(Ref<ZNGEGameVO> game) override;
    Ref<KTGameVO> soccerGame() const { return _game.as<KTGameVO>(); }
    bool gameFinished() const { return soccerGame()->gameFinished(); }
    /// None before the user's first move.
    const Ref<KTMove>& currentMove() const { return _currentMove; }

    bool userIsAttacking() const { return _userIsAttacking; }
    void setUserIsAttacking(bool attacking) { _userIsAttacking = attacking; }
    int fieldPosition() const { return _fieldPosition; }
    void setFieldPosition(int position) { _fieldPosition = position; }
    int currentFieldArea() const;

    /// What the place of the ball and the side's role make of a gem type's damage.
    double moveFactorForTypeAndTurn(std::string_view gemType, int side) const;
    double moveFactorForType(std::string_view gemType) const { return moveFactorForTypeAndTurn(gemType, turn()); }

    /// The acting side's move, from the matches of its turn or from a power. Both send `MATCH_RESOLVED`.
    void resolveTurn(const GemList& gems);
    void resolvePowerTurn(const std::string& heroId, const std::string& gemType, double factor);

    /// While set, the rival's move is worth at most half of the user's move before it, so that the duel that a new
    /// player is walked through is won, as the tutorial says it will be.
    void setRivalYields(bool yields) { _rivalYields = yields; }

    void changePossession() { _userIsAttacking = !_userIsAttacking; }
    void onPlayerGoal();
    void onRivalGoal();
    /// The side that conceded kicks off.
    void onGoal();
    void resetField() { _fieldPosition = midfieldPosition(); }
    /// Both sides have moved. Sends `GAME_FINISHED` after the last turn.
    void onTurnFinished();
    void forceEndGame(bool win = false, bool abandoned = false) { soccerGame()->forceEndGame(win, abandoned); }

    /// Whatever the state of its hero.
    bool isPlayerPowerCharged() const;
    /// The first charged power that is no soccer move; else the best soccer move, with its rating.
    std::optional<HeroPowerDAO> evaluateRivalPowers() const override;
    void adjustEngineAI() const override;

protected:
    void resolveAttack(const ZNMatch& match) override;
    double damageForGemTypeAndGroup(std::string_view gemType, int side) const override;
    void applyLifeModifier(int side, double value) override;
    Ref<ZNGEPowerEffectResponse> powerEffectResponseFactory() const override;

private:
    bool hasBall(int side) const { return (side == ZNPlayer::USER) == _userIsAttacking; }
    int damageForMatch(const ZNMatch& match, const Ref<ZNGEHeroVO>& hero) const;
    /// What the hero's behaviours make of its move; each that acts is launched.
    double launchBehaviors(const Ref<ZNGEHeroVO>& hero);
    const ZNMatch& leadingMatch(const MatchList& matches) const;
    void resolveMatchesAsMove(const MatchList& matches, const GemList& gems);
    void resolveMoveAttack(const Ref<ZNGEHeroVO>& hero, ZNGEAttackVO attack);
    void resolveMove();
    bool willScoreForMove(const KTMove& move) const;
    bool willPossessionChangeForMove(int displacement) const;
    void onMoveFinished();

    Ref<KTMove> _currentMove;
    int _fieldPosition = 0;
    bool _userIsAttacking = true;
    bool _rivalYields = false;
};

} // namespace velkaro

#pragma once

#include "framework/znengine/ZNBoard.h"
#include "framework/znengine/ZNPlay.h"

namespace velkaro {

class DelayedCall;
class Gesture;
class TouchEvent;
class ZNEngineAI;
struct Swipe;

/// The cells that take each new label.
using CellsByType = std::map<std::string, CellList>;

/// The match-3 board in play. A move runs through `interChangeGems`, `interchangeFinished`, then `onGemsMatched`,
/// `destroyMatchedGems`, `waitForGemsDestruction` and `recheckForMatches` for each step of the cascade, to `endOfTurn`.
/// It reports by `ZNEventTypes`, and leaves it to its host to change the turn.
class ZNEngine : public ZNBoard {
public:
    /// Makes it the player's turn, with input off.
    ZNEngine() { setTurn(ZNTurn::PLAYER_TURN); }

    /// For a host without an asset manager: loads the gems into the shared one, then starts the board.
    void loadResources();

    /// Whether touches act. While they do, an idle player gets a hint.
    bool isEnabled() const { return _isEnabled; }
    virtual void setEnabled(bool enabled);
    /// When false a tap only toggles a gem's selection, to pick the targets of a power, and swipes do nothing.
    bool fluxEnabled() const { return _fluxEnabled; }
    void setFluxEnabled(bool enabled);
    bool isFinished() const { return _isFinished; }
    void setFinished(bool finished);
    void deselectFirstGem();
    const GemList& highlightingGems() const { return _highlightingGems; }

    /// One of `ZNTurn`. It is kept in the settings.
    static int turn();
    static void setTurn(int turn);
    static ZNEngineAI& engineAI();
    void changeTurn();
    /// Without an event.
    void changeTurnToAI();
    /// Starts the move of the side in turn. All three reshuffle a board that has no move.
    virtual void enableMove();
    void enablePlayerMove();
    void pickAIMove();
    /// A move that the AI might play, with its value. Nothing is played.
    std::optional<ZNMove> getAIMove();
    void endOfTurn();

    /// The operations of powers do not end the turn. A new board calls back; the next three send
    /// `RECHECK_FOR_MATCHES_COMPLETE` once the board has settled, unless they were given nothing to do.
    void regenerateGrid(Callback<> onComplete);
    void destroyGemsAtPositions(const CellList& cells);
    void changeGemsTypes(const CellsByType& changes);
    /// Without animation; it reports before it returns when nothing matches.
    void swapGems(Cell first, Cell second);

    virtual void changeGemTypeAtPos(Cell cell, const std::string& type);
    /// No refill follows from these two.
    void destroyRow(int row, const CellList& kept = {});
    void destroyCollumn(int column, const CellList& kept = {});
    static bool isPosInArray(Cell cell, const CellList& cells);

protected:
    /// Makes the first board, and starts the first move.
    void onResourcesLoaded();

    void interChangeGems(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool lookForMatches = true);
    /// Exchanges the labels, and ends in `confirmSwap` or `restorePosition`.
    virtual void interchangeFinished(const Ref<ZNGem>& first, const Ref<ZNGem>& second, bool lookForMatches);
    void confirmSwap(const Ref<ZNGem>& first, const Ref<ZNGem>& second);
    void restorePosition(const Ref<ZNGem>& first, const Ref<ZNGem>& second);
    void onGemsMatched();
    /// What `GEMS_MATCHED` carries, and what is destroyed after it.
    virtual ZNPlay describePlay();
    virtual void destroyMatchedGems(const ZNPlay& play);
    virtual void destroyMatch(const ZNMatch& match);
    /// Destroys the gem of a match's cell and gives it, unless another match of the step has taken it.
    Ref<ZNGem> destroyMatchedGem(Cell cell);
    void waitForGemsDestruction(double extraDelay = 0);
    void recheckForMatches();

private:
    void onGemAdded(ZNGem& gem) override;
    void forgetSelection() override;
    void onGridGenerated();
    /// Goes on at once, or after a reshuffle.
    void ensureMove(Callback<> next);
    void animateInterchange(const Ref<ZNGem>& first, const Ref<ZNGem>& second, Callback<> onComplete);
    void animateInterchangeWrong(const Ref<ZNGem>& first, const Ref<ZNGem>& second, Callback<> onComplete);
    static void slide(const Ref<ZNGem>& gem, Cell cell, Callback<> onComplete = {});

    void onGemTouched(TouchEvent& touch);
    void onGemReleased(const Ref<ZNGem>& gem, bool isOverGem);
    void onSwipe(const Swipe& swipe);
    void selectFirstGem(const Ref<ZNGem>& gem);
    void selectSecondGem(const Ref<ZNGem>& gem);

    void watchForUnmatching();
    void stopWatchingForUnmatching();
    void showUnmatchedAnim();

    bool _isEnabled = false;
    bool _fluxEnabled = true;
    bool _isFinished = false;
    /// Whether the board's next settling ends the turn.
    bool _isEndingTurn = false;
    Ref<ZNGem> _firstGem;
    Ref<ZNGem> _touchedGem;
    Ref<Gesture> _swipeGesture;
    Ref<DelayedCall> _hint;
    GemList _highlightingGems;
};

} // namespace velkaro

#pragma once

#include "game/screens/match/tutorial/KTMatchTutorial.h"

namespace velkaro {

/// Walks the player through the first pair of moves, and holds the match at three points to explain them. Between those
/// it is hidden, so the texts of steps 3, 5 and 7 are never seen.
class KTTutorialFirstMove final : public KTMatchTutorial {
public:
    /// The tops of the board and of the gem bar, and the two cells to swap.
    KTTutorialFirstMove(double upperHeight, double fieldHeight, const Rectangle& matchBounds);

private:
    void showMatch3Dialogue();
    void onMatch3DialogueFinished();
    void showPlayerMoveDialogue();
    void onPlayerMoveDialogueFinished();
    void showRivalMoveDialogue();
    void onRivalMoveDialogueFinished();
    void showResolutionDialogue();
    void onTutorialFinished();

    /// Hides until the view sends `eventType`; then keeps the event's continuation, shows itself and goes on with
    /// `next`.
    void hideUntil(const char* eventType, void (KTTutorialFirstMove::*next)());
    /// The next step, over a hole that takes no touches.
    void explain(const Rectangle& hole);
    void releaseMatch() { std::exchange(_callback, nullptr)(); }

    double _upperHeight;
    double _fieldHeight;
    Rectangle _matchBounds;
    Callback<> _callback;
};

} // namespace velkaro

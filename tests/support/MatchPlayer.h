#pragma once

#include "game/models/vo/KTGameVO.h"
#include "game/screens/match/KTGameView.h"
#include "support/Journey.h"

namespace velkaro {

/// Plays the match that a journey has come to, by swipes and taps alone:
///
///     MatchPlayer match{game};
///     match.playToEnd();
///     game.waitForScreen(KTScreenTags::RESULT_MATCH);
class MatchPlayer {
public:
    /// Waits for the match screen.
    explicit MatchPlayer(Journey& game);

    /// Selects a chapter of the first act as the campaign does, for a journey that then shows the match directly.
    static Ref<ZNGEChapterTemplate> selectChapter(int order);

    KTGameView& view() const { return *_view; }
    /// It outlives the screen.
    KTGameVO& record() const { return *_record; }
    bool isOver() const;

    /// Until the board takes a swap; false when the match is over instead. It goes through any tutorial, and turns down
    /// a concession.
    bool waitForTurn();
    /// Waits for the turn, and swipes the most valuable move.
    void playMove();
    void playToEnd();
    /// Opens the picker of the user's nth hero, and taps their first power until it is released.
    void releasePower(int hero);
    /// Gives the targets that a power asks for, if it does.
    void chooseTargets();
    void giveUp();

    /// The most valuable swap, from gem to gem, of those that lie within the area if one is given. Throws when the
    /// board offers none.
    std::pair<Point, Point> bestMove(const std::optional<Rectangle>& within = {}) const;
    /// Whether the board takes a swap now, with no tutorial or popup over it.
    bool isAwaitingMove() const;

    Ref<DisplayObject> card(const Ref<ZNGEHeroVO>& hero) const;
    Ref<ZNGem> gemAt(int column, int row) const;

private:
    /// False when no tutorial is shown.
    bool followTutorial();
    void swipeBestMove(const std::optional<Rectangle>& within);

    Journey& _game;
    Weak<KTGameView> _view;
    Ref<KTGameVO> _record;
};

} // namespace velkaro

#pragma once

#include "framework/animations/IAnimation.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class ZNGECustomAssetManager;
class ZNGETextField;

/// The goals of both sides, and a clock that spreads ninety minutes over the match's turns. Its origin is the middle of
/// its top edge.
class KTScoreBoard : public Sprite {
public:
    KTScoreBoard(Ref<ZNGECustomAssetManager> assetManager, int maxTurns);

    void updateScore(int userScore, int rivalScore);
    /// `turn` is the number of turns played.
    void updateTimer(int turn, bool randomizeSeconds = true);

protected:
    void construct() override;
    void onDispose() override;

    virtual const char* boardBGTexture() const { return "scoreboard"; }
    /// Builds the pieces, which a variant then places.
    virtual void draw();
    virtual Ref<ZNGETextField> getScoreText();
    virtual Ref<ZNGETextField> getTimeText();
    /// `scoresMargin` runs from the board's middle to that of each score.
    void placeTexts(double scoresMargin, double scoresY, double timeY);

    Ref<ZNGETextField> _userScore;
    Ref<ZNGETextField> _rivalScore;
    Ref<ZNGETextField> _time;

private:
    void showGoals(const Ref<ZNGETextField>& label, int goals);

    Ref<ZNGECustomAssetManager> _assetManager;
    int _maxTurns;
    AnimationList _anims;
};

class KTScoreBoardBig final : public KTScoreBoard {
public:
    using KTScoreBoard::KTScoreBoard;

private:
    const char* boardBGTexture() const override { return "scoreboard_big"; }
    void draw() override;
};

class KTScoreBoardSmall final : public KTScoreBoard {
public:
    using KTScoreBoard::KTScoreBoard;

private:
    void draw() override;
};

} // namespace velkaro

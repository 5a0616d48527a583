#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

/// A tutorial over the match, whose coach fits whatever room the board and the balloon leave.
class KTMatchTutorial : public KTTutorial {
protected:
    static constexpr double NARRATOR_WIDTH = 250;

    /// Centred, standing on `bottom`.
    void fitNarrator(double top, double bottom);
    /// Adds the steps, in a balloon of that height at `top`, with the coach beneath it.
    void narrate(const char* textPrefix, int steps, double top, double balloonHeight);
    static Rectangle balloonAt(double top, double height) { return {BALLOON_MARGIN, top, BALLOON_WIDTH, height}; }

private:
    static constexpr double BALLOON_MARGIN = 20;
    static constexpr double BALLOON_WIDTH = 600;
};

/// The kinds of gem, then the bar that shows what each is worth.
class KTTutorialGems final : public KTMatchTutorial {
public:
    /// `fieldHeight` is the top of the gem bar.
    explicit KTTutorialGems(double fieldHeight);

private:
    void showGemsDialogue();
    void showGemsBarDialogue();

    double _fieldHeight;
    Ref<Sprite> _gemsContainer;
};

/// The player's first shot. The turn goes on when it ends.
class KTTutorialShot final : public KTMatchTutorial {
public:
    KTTutorialShot(double fieldHeight, Callback<> callback);

private:
    void onTutorialComplete() override;

    Callback<> _callback;
};

/// Has the player open the picker of a hero whose power is charged, and shows that power there.
class KTTutorialPowerCharged final : public KTMatchTutorial {
public:
    /// `upperHeight` is the top of the board.
    KTTutorialPowerCharged(double upperHeight, const Rectangle& characterBounds);

private:
    void showHighLightedCharacter();
    void onCharacterSelected();
    void showChargedPower();

    Rectangle _characterBounds;
};

} // namespace velkaro

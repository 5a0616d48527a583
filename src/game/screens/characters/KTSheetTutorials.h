#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

#include <functional>

namespace velkaro {

class Button;

/// A tutorial of the hero sheet, which leads up to one button.
class KTSheetTutorial : public KTTutorial {
protected:
    KTSheetTutorial(const char* textPrefix, int numTexts, Ref<Button> button);

    /// The coach, right of the middle and under the balloon.
    void showSideNarrator();
    /// Points down at an area that takes no touches; a tap advances.
    void pointAt(const Rectangle& area);
    void pointDownAt(const Rectangle& area, bool taps);
    /// Leaves only the button usable. A tap elsewhere ends the tutorial once the button can lead nowhere.
    void waitForButton();
    Rectangle buttonBounds() const;

    Ref<Button> _button;
    bool _wasRefused = false;
};

class KTTutorialLevelUp final : public KTSheetTutorial {
public:
    explicit KTTutorialLevelUp(Ref<Button> trainButton);

private:
    void onStep3();
};

class KTTutorialEvolve final : public KTSheetTutorial {
public:
    static constexpr int STEPS = 5;

    KTTutorialEvolve(Ref<Button> evolveButton, const Rectangle& evolutionsInfoBounds);

private:
    void step4();
};

class KTTutorialPowers final : public KTSheetTutorial {
public:
    static constexpr int STEPS = 4;

    KTTutorialPowers(std::function<Rectangle()> powerIconBounds, Ref<Button> upgradePowerBtn);

private:
    void step1();
    void step2(const Rectangle& icon);
    void step3();
    void showBalloonUnderRow();

    Rectangle _iconBounds;
};

} // namespace velkaro

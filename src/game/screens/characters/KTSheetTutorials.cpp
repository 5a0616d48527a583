#include "game/screens/characters/KTSheetTutorials.h"

#include "game/gui/KTTextBalloon.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/characters/KTCharacterSheetAbilityItem.h"
#include "game/screens/characters/KTCharacterSheetView.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr Rectangle DIALOG_BOUNDS{20, 50, 600, 200};
constexpr double SIDE_NARRATOR_WIDTH = 350;
constexpr double SIDE_NARRATOR_X = 320;
constexpr double NARRATOR_WIDTH = 250;
constexpr double NARRATOR_OVERLAP = 50;
constexpr Size POINTS_HOLE{280, 100};
/// From the bottom of a power's level icon to the bottom of its row.
constexpr double ICON_TO_ROW_BOTTOM = 40;

} // namespace

KTSheetTutorial::KTSheetTutorial(const char* textPrefix, int numTexts, Ref<Button> button)
    : _button(std::move(button)) {
    addTextsByPrefix(textPrefix, numTexts, DIALOG_BOUNDS);
}

void KTSheetTutorial::showSideNarrator() {
    showNarrator(SIDE_NARRATOR_WIDTH, DIALOG_BOUNDS.bottom(), SIDE_NARRATOR_X);
}

void KTSheetTutorial::pointAt(const Rectangle& area) {
    pointDownAt(area, false);
    createDisablerMask(area, true, true);
}

void KTSheetTutorial::pointDownAt(const Rectangle& area, bool taps) {
    showHand(KTHandComponent::DIRECTION_S, {area.center().x, area.y}, taps);
}

Rectangle KTSheetTutorial::buttonBounds() const {
    return _button->stageBounds();
}

void KTSheetTutorial::waitForButton() {
    createDisablerMask(buttonBounds(), false, true, false);
    addTapGestureToDisabler([this] {
        if (_wasRefused || !_button->isEnabled())
            onTutorialComplete();
    });
}

KTTutorialLevelUp::KTTutorialLevelUp(Ref<Button> trainButton)
    : KTSheetTutorial("art_levelup_", 3, std::move(trainButton)) {
    addAction(1, [this] {
        showNarrator(NARRATOR_WIDTH, DIALOG_BOUNDS.bottom() - NARRATOR_OVERLAP);
        createDisabler();
    });
    addAction(3, [this] { onStep3(); });
}

void KTTutorialLevelUp::onStep3() {
    waitForButton();
    showHand(KTHandComponent::DIRECTION_E, {buttonBounds().x, buttonBounds().center().y});
    onNext(view(), KTCharacterSheetView::LEVEL_UP_HERO_EVENT, [this] { onTutorialComplete(); });
}

KTTutorialEvolve::KTTutorialEvolve(Ref<Button> evolveButton, const Rectangle& evolutionsInfoBounds)
    : KTSheetTutorial("art_evolve_", STEPS, std::move(evolveButton)) {
    addAction(1, [this] {
        showSideNarrator();
        pointAt(buttonBounds());
    });
    addAction(3, [this, evolutionsInfoBounds] { pointAt(evolutionsInfoBounds); });
    addAction(4, [this] { step4(); });
    addAction(STEPS, [this] {
        // The copy is spent, so a player who closed the game now could not be shown this tutorial again, nor those that
        // wait for it.
        lhTutorialManager().markTutorialAsFinished(tutorialKey());
        pointAt(buttonBounds());
    });
}

void KTTutorialEvolve::step4() {
    waitForButton();
    pointDownAt(buttonBounds(), true);
    onNext(view(), KTCharacterSheetView::EVOLUTION_REFUSED_EVENT, [this] { _wasRefused = true; });
    advanceOn(view(), KTCharacterSheetView::HERO_EVOLVED_EVENT);
}

KTTutorialPowers::KTTutorialPowers(std::function<Rectangle()> powerIconBounds, Ref<Button> upgradePowerBtn)
    : KTSheetTutorial("art_powers_", STEPS, std::move(upgradePowerBtn)) {
    addAction(1, [this] { step1(); });
    addAction(2, [this, powerIconBounds] { step2(powerIconBounds()); });
    addAction(3, [this] { step3(); });
    addAction(STEPS, [this] { showSideNarrator(); });
}

// The player is asked to read what the first power's level does: the balloon leaves its row free, and the coach, who
// would stand over the upgrade button, steps away meanwhile.
void KTTutorialPowers::showBalloonUnderRow() {
    removeNarrator();
    if (const auto balloon = _currentTextContainer.as<KTTextBalloon>()) {
        balloon->setPointPos(KTTextBalloon::POINT_POSITION_NONE);
        balloon->setY(_iconBounds.bottom() + ICON_TO_ROW_BOTTOM);
    }
}

// The powers' rows fill the page, and the points are spent on their levels: the coach, who would stand over them, comes
// only once the player has spent one.
void KTTutorialPowers::step1() {
    const Rectangle points{1, stageHeight() - POINTS_HOLE.height, POINTS_HOLE.width, POINTS_HOLE.height};
    if (const auto balloon = _currentTextContainer.as<KTTextBalloon>())
        balloon->setPointPos(KTTextBalloon::POINT_POSITION_NONE);
    createDisablerMask(points, false, true);
    pointDownAt(points, false);
}

void KTTutorialPowers::step2(const Rectangle& icon) {
    _iconBounds = icon;
    showBalloonUnderRow();
    createDisablerMask(icon, false, true, false);
    pointDownAt(icon, false);
    advanceOn(view(), KTCharacterSheetAbilityItem::SELECT_ABILITY_LEVEL_EVENT);
}

void KTTutorialPowers::step3() {
    showBalloonUnderRow();
    waitForButton();
    pointDownAt(buttonBounds(), false);
    onNext(_button, Event::TRIGGERED, [this] {
        removeHand();
        createDisabler();
        nextAction();
    });
}

} // namespace velkaro

/*
 * Stages three tutorials over the match: the gems, the first shot and the first charged power.
 * Each constructor lays out its texts and coach through `narrate`, and two of them tie actions to
 * step numbers that put up hands and masks when their step comes. The power tutorial also waits
 * for events from the match view, so the player's own taps carry it forward.
 */
#include "game/screens/match/tutorial/KTMatchTutorial.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/screens/ZNGEScreenView.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr double NARRATOR_GAP = 10;
/// Below the top of the gem bar.
constexpr double BALLOON_DROP = 120;
constexpr double BALLOON_HEIGHT = 200;
constexpr Rectangle GEMS_BOUNDS{5, 30, 630, 40};

constexpr double GEMS_SEPARATION = 70;
constexpr double PAIR_GAP = 30;
constexpr double GEMS_ROW_RISE = 20;
constexpr double GEMS_FADE_IN_TIME = 0.4;
constexpr double GEMS_FADE_OUT_TIME = 0.3;

/// Below the top of the board.
constexpr double POWER_BALLOON_DROP = 20;
constexpr double POWER_BALLOON_HEIGHT = 150;

} // namespace

void KTMatchTutorial::fitNarrator(double top, double bottom) {
    const Ref<DisplayObject> narrator = showNarrator(NARRATOR_WIDTH, top);
    // The coach is only ever shrunk: 250 high in a room of 200, it gets 0.8 of its scale. The room
    // must be greater than zero, since it goes into the scale. The position is worked out
    // afterwards because it depends on the new size.
    if (narrator->height() > bottom - top)
        narrator->setScale(narrator->scale() * (bottom - top) / narrator->height());
    narrator->setPosition((stageWidth() - narrator->width()) / 2, bottom - narrator->height());
}

void KTMatchTutorial::narrate(const char* textPrefix, int steps, double top, double balloonHeight) {
    addTextsByPrefix(textPrefix, steps, balloonAt(top, balloonHeight));
    // With `top` at 620 and a balloon 200 high, the coach gets the room from 830 down to the
    // stage's bottom edge.
    fitNarrator(top + balloonHeight + NARRATOR_GAP, stageHeight());
}

KTTutorialGems::KTTutorialGems(double fieldHeight) : _fieldHeight(fieldHeight) {
    narrate("art_gameplay_gems_", 2, fieldHeight + BALLOON_DROP, BALLOON_HEIGHT);
    addAction(1, [this] { showGemsDialogue(); });
    addAction(2, [this] { showGemsBarDialogue(); });
}

void KTTutorialGems::showGemsDialogue() {
    _gemsContainer = add<Sprite>();
    _gemsContainer->setPosition(GEMS_SEPARATION, (_fieldHeight + GEMS_SEPARATION) / 2 - GEMS_ROW_RISE);
    _gemsContainer->setTouchable(false);
    for (int index = 0; index < countOf(KTConstants::GEMS_TYPES); ++index) {
        // Whole division gives a wider gap after every second gem: index 2 stands at 2 * 70 + 30 =
        // 170, index 3 at 240 and index 4 at 340.
        const int pairsBefore = index / 2;
        const Ref<Image> gem =
            addCenteredImage(*_gemsContainer, textureOf(_assetManager.get(), KTConstants::GEMS_TYPES[index]),
                             {index * GEMS_SEPARATION + pairsBefore * PAIR_GAP, 0});
        gem->setSize(GEMS_SEPARATION, GEMS_SEPARATION);
    }
    _gemsContainer->setAlpha(0);
    make<FadeInAnimation>(_gemsContainer, GEMS_FADE_IN_TIME);
    createDisabler();
}

void KTTutorialGems::showGemsBarDialogue() {
    // Relies on step 1 having run, as that is where the container is made.
    make<FadeOutAnimation>(_gemsContainer, GEMS_FADE_OUT_TIME);
    Rectangle bar = GEMS_BOUNDS;
    // The bounds are relative to the top of the gem bar: with a field height of 500, the bar spans
    // 530 to 570.
    bar.y += _fieldHeight;
    // From below, since a hand across the bar would hide what it shows.
    showHand(KTHandComponent::DIRECTION_N, {bar.center().x, bar.bottom()}, false);
    createDisablerMask(bar, false, true);
}

KTTutorialShot::KTTutorialShot(double fieldHeight, Callback<> callback) : _callback(std::move(callback)) {
    narrate("art_gameplay_first_shot_", 2, fieldHeight + BALLOON_DROP, BALLOON_HEIGHT);
}

void KTTutorialShot::onTutorialComplete() {
    // The opener's callback runs ahead of the base's own completion.
    _callback();
    KTMatchTutorial::onTutorialComplete();
}

KTTutorialPowerCharged::KTTutorialPowerCharged(double upperHeight, const Rectangle& characterBounds)
    : _characterBounds(characterBounds) {
    narrate("art_gameplay_first_power_charged_", 2, upperHeight + POWER_BALLOON_DROP, POWER_BALLOON_HEIGHT);
    addAction(1, [this] { showHighLightedCharacter(); });
    addAction(2, [this] { showChargedPower(); });
}

void KTTutorialPowerCharged::showHighLightedCharacter() {
    showHand(KTHandComponent::DIRECTION_N, _characterBounds.center());
    createDisablerMask(_characterBounds, false, true, false);
    // The step ends when the view reports the picker open, which is also what the next step needs
    // in order to find it.
    onNext(view(), KTEventTypes::POWERS_OPEN, [this] { onCharacterSelected(); });
}

void KTTutorialPowerCharged::onCharacterSelected() {
    removeHand();
    nextAction();
}

// The text asks for a tap on a charged power, which the picker then has chosen, so that the one tap releases it. A tap
// elsewhere lets the player keep it for later.
void KTTutorialPowerCharged::showChargedPower() {
    const auto match = view().as<KTGameView>();
    const Ref<KTPowersView> picker = match ? match->powersView() : nullptr;
    // This has to come before any area is measured: selecting resizes the buttons, the chosen one
    // to full size and the others to 0.7. A view of another type, a closed picker and a lack of
    // charged powers all end up as `nullopt`, and the step then goes without hand, mask opening or
    // wait for a release.
    const std::optional<int> charged = picker ? picker->selectCharged() : std::nullopt;
    if (!charged)
        return createDisabler();
    // Every power's area is kept clear, though the mask and the hand single out just the charged
    // one.
    for (int index = 0; index < picker->numPowers(); ++index)
        keepClear(picker->powerArea(index));
    const Rectangle power = picker->powerArea(*charged);
    createDisablerMask(power, false, true);
    // From below, leaving the power's picture in sight.
    showHand(KTHandComponent::DIRECTION_N, {power.center().x, power.bottom()});
    onNext(view(), KTEventTypes::RELEASE_POWER, [this] { nextAction(); });
}

} // namespace velkaro

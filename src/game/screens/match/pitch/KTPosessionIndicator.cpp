/*
 * Shows the side in possession by a coloured word and an arrow on a common line. The label is made
 * on the first update and reused, while the arrow and its sway are replaced on every update, even
 * if possession stays the same.
 */
#include "game/screens/match/pitch/KTPosessionIndicator.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/animations/KTPossessionAnimation.h"
#include "game/gui/Pieces.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr Color ATTACKING_COLOR = 0x00FF00;
constexpr Color DEFENDING_COLOR = 0xFF0000;

/// The middle of the tab on the gem bar.
constexpr double LINE_Y = 17;
constexpr double ARROW_X = 75;
/// From the middle to the label's nearer end, which leaves the arrow room to sway.
constexpr double LABEL_END = 38;
constexpr double LABEL_HEIGHT = 30;

constexpr double FADE_IN_DURATION = 1;
constexpr double SWAY_DELAY = 1.5;

} // namespace

KTPosessionIndicator::KTPosessionIndicator(Ref<ZNGECustomAssetManager> assetManager)
    : _assetManager(std::move(assetManager)), _line(add<Sprite>()) {
    _line->setY(LINE_Y);
    setTouchable(false);
}

void KTPosessionIndicator::updatePossession(bool playerAttacking) {
    if (!_label) {
        _label = addText(*_line, KTTextFormatConstants::FORMAT_ID_58, {0, -LABEL_HEIGHT / 2, 0, LABEL_HEIGHT});
        _label->setAutoSize(AutoSize::Horizontal);
    }
    _label->setText(text::upperCased(textOf(playerAttacking ? ATTACKING_LBL : DEFENDING_LBL)));
    _label->setColor(playerAttacking ? ATTACKING_COLOR : DEFENDING_COLOR);
    // Needs the new text to be set, since the width follows from it. A word 120 wide runs from -82
    // to 38 when attacking, with the arrow at 75; when defending it runs from -38 to 82, with the
    // arrow at -75.
    _label->setX(playerAttacking ? LABEL_END - _label->width() : -LABEL_END);

    removeArrow();
    const int direction = playerAttacking ? 1 : -1;
    const Point place{ARROW_X * direction, 0};
    _arrow = addCenteredImage(
        *_line, textureOf(_assetManager.get(), playerAttacking ? "possession_attacking" : "possession_deffending"),
        place);
    tween(_arrow, _arrow, FADE_IN_DURATION).alpha(1).from(0).ease(easing::CUBIC_IN);
    // The sway begins half a second after the fade-in ends. The call is registered on the arrow,
    // which the next update replaces, not on the indicator, which stays.
    frameClock().delayCall(_arrow.get(), SWAY_DELAY,
                           [this, place, direction] { _sway = make<KTPossessionAnimation>(_arrow, place, direction); });
}

void KTPosessionIndicator::removeArrow() {
    // The sway goes first because it works on the arrow.
    disposeAndClear(_sway);
    disposeAndClear(_arrow);
}

void KTPosessionIndicator::onDispose() {
    removeArrow();
    Sprite::onDispose();
}

} // namespace velkaro

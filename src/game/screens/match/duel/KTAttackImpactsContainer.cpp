/*
 * Draws the damage numbers of a duel and the burst that ends it. An impact becomes a number of its
 * own, left or right of the container's origin, and plays its timeline from construction without
 * further calls. Numbers that persist are also remembered, so that `resolve()` can later draw them
 * together while the burst plays over them.
 */
#include "game/screens/match/duel/KTAttackImpactsContainer.h"

#include "framework/animations/HighlightAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/gui/Pieces.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double IMPACT_POS = 140;
constexpr double IMPACTS_ENDING_POS = -60;
constexpr double GATHER_DURATION = 0.4;

constexpr Rectangle NUMBER_BOX{0, 0, 220, 80};
constexpr double NUMBER_FIRST_SCALE = 1.4;
constexpr double SETTLE_DELAY = 0.25;
constexpr double SETTLE_DURATION = 0.15;
constexpr double ECHO_SCALE = 1.5;
constexpr double ECHO_DURATION = 0.4;
constexpr double PASSING_SCALE = 2;
constexpr double PASSING_DELAY = 0.6;
constexpr double PASSING_DURATION = 0.15;

constexpr double SHINE_SCALE = 0.622;
constexpr double SHINE_FIRST_SCALE = 0.3;
constexpr double SHINE_END_SCALE = 2;
constexpr double SHINE_DURATION = 0.3;
constexpr double SPARKS_DELAY = 0.2;
constexpr double SPARKS_DURATION = 0.2;

} // namespace

// The number lands at 0.25 + 0.15 = 0.4 s, and its echo then swells and fades until 0.8 s. Without
// `persist` the number itself also grows and fades, from 0.6 to 0.75 s; with it, that tween is
// never made and the number stays for the container to move.
KTAttackDamageAnimation::KTAttackDamageAnimation(int damage, bool persist) : _damage(damage) {
    const auto number = addNumber();
    number->setAlpha(0);
    number->setScale(NUMBER_FIRST_SCALE);
    tween(this, number, SETTLE_DURATION).scale(1).alpha(1).ease(easing::LINEAR).delay(SETTLE_DELAY).onComplete([this] {
        echo();
    });
    if (!persist)
        tween(this, number, PASSING_DURATION)
            .scale(PASSING_SCALE)
            .alpha(0)
            .ease(easing::CUBIC_OUT)
            .delay(PASSING_DELAY);
}

Ref<DisplayObject> KTAttackDamageAnimation::addNumber() {
    // The number and its echo are both made here, so they share text, format and place. The pivot
    // is centred so that scaling grows them outwards from the same point.
    const auto number = addText(*this, KTTextFormatConstants::FORMAT_ID_57, NUMBER_BOX, std::to_string(_damage));
    number->alignPivot();
    return number;
}

void KTAttackDamageAnimation::echo() {
    const auto copy = addNumber();
    tween(this, copy, ECHO_DURATION).scale(ECHO_SCALE).alpha(0).ease(easing::LINEAR).onComplete([copy] {
        copy->dispose();
    });
}

KTAttackResolveAnimation::KTAttackResolveAnimation(const Ref<ZNGECustomAssetManager>& assetManager) {
    const auto shine = add<Sprite>();
    // The picture has its own fixed scale inside the sprite, which leaves the sprite's scale free
    // for the pulse. At a sprite scale of 1 the picture is drawn at 0.622, and at the final 2 at
    // 1.244.
    addCenteredImage(*shine, textureOf(assetManager.get(), "attack_shine"), {})->setScale(SHINE_SCALE);
    shine->setScale(SHINE_FIRST_SCALE);
    shine->setAlpha(0);
    _pulse = make<ScaleFadeHighlightAnimation>(shine, SHINE_DURATION, 1, SHINE_END_SCALE, 1, 0);

    if (const auto sparks = addParticles(*this, *assetManager, "result_ps"))
        frameClock().delayCall(this, SPARKS_DELAY, [sparks] { sparks->start(SPARKS_DURATION); });
}

// The pulse is held apart from the display tree, so it has to be disposed along with the sprite it
// animates.
void KTAttackResolveAnimation::onDispose() {
    disposeAndClear(_pulse);
    Sprite::onDispose();
}

KTAttackImpactsContainer::KTAttackImpactsContainer(Ref<ZNGECustomAssetManager> assetManager)
    : _assetManager(std::move(assetManager)) {}

void KTAttackImpactsContainer::startImpact(int damage, int dir, bool persist) {
    const auto number = add<KTAttackDamageAnimation>(damage, persist);
    number->setX(IMPACT_POS * dir);
    if (persist)
        _lastingNumbers.push_back(number);
}

void KTAttackImpactsContainer::resolve() {
    // The target is in the container's own coordinates: numbers at x = 140 and x = -140 both end
    // at the middle, 60 above the origin.
    for (const auto& number : _lastingNumbers)
        tween(this, number, GATHER_DURATION).position(0, IMPACTS_ENDING_POS).alpha(0).ease(easing::CUBIC_IN);
    add<KTAttackResolveAnimation>(_assetManager);
}

} // namespace velkaro

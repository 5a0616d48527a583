/*
 * Draws a hand turned to its direction which, if animated, pokes at its point while it is on the
 * stage. construct arranges the hand and the ring of the tap around the fingertip, which is the
 * pivot of the whole. Entering the stage starts an endless timeline, and leaving it disposes of
 * that timeline.
 */
#include "game/screens/common/tutorial/KTHandComponent.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "platform/display/Image.h"
#include "platform/tween/TweenTimeline.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double DISTANCE = 15;
/// The fingertip, in the picture.
constexpr double PIVOT_X = 115;
constexpr double PIVOT_Y = 65;
constexpr double RING_INSET = 20;
constexpr double RING_START_SCALE = 0.25;

constexpr double APPROACH_TIME = 0.6;
constexpr double RING_IN_TIME = 0.15;
constexpr double BEAT = 0.25;

} // namespace

void KTHandComponent::construct() {
    Sprite::construct();
    setTouchable(false);
    setPivot(PIVOT_X, PIVOT_Y);

    _clickEffect = add<Image>(uiAssetManager().getTexture(HAND_CLICK_EFFECT_TEXTURE_NAME));
    _handImage = add<Image>(uiAssetManager().getTexture(HAND_TEXTURE_NAME));
    _handImage->alignPivot();
    // Placing the picture at its own pivot keeps its corner at the origin, so the fingertip's
    // coordinates still hold.
    _handImage->setPosition(_handImage->pivotX(), _handImage->pivotY());

    _clickEffect->alignPivot();
    _clickEffect->setPosition(_handImage->width() - RING_INSET, _handImage->height() / 2);
    _clickEffect->setRotation(PI / 2);
    _clickEffect->setScale(RING_START_SCALE);
    _clickEffect->setAlpha(0);

    setRotation(degreesToRadians(_direction));
    // From 135 to 225 degrees the turn alone would leave the hand upside down, so it is mirrored;
    // at 90 and 270 it is not.
    if (_direction >= DIRECTION_SW && _direction <= DIRECTION_NW)
        _handImage->setScaleY(-1);
}

void KTHandComponent::onEnterStage() {
    Sprite::onEnterStage();
    if (_animated)
        startPoking();
}

void KTHandComponent::onLeaveStage() {
    disposeAndClear(_poke);
    Sprite::onLeaveStage();
}

void KTHandComponent::startPoking() {
    const Point target = position();
    // The poke starts 15 behind the target, against the pointing direction: to its left at 0
    // degrees, above it at 90.
    const Point start = target - Point{std::cos(rotation()), std::sin(rotation())} * DISTANCE;
    setPosition(start);
    _poke = tweenTimeline(this).repeat(TweenTimeline::FOR_EVER, BEAT);
    _poke->then(this, APPROACH_TIME).position(target).ease(easing::LINEAR);
    // The steps play in the order they are added, so the tap belongs between the approach and the
    // way back.
    if (_click)
        addTap();
    _poke->then(this, BEAT).position(start).ease(easing::LINEAR);
}

void KTHandComponent::addTap() {
    const auto show = [this](const char* name) {
        return [this, name] { _handImage->setTexture(uiAssetManager().getTexture(name)); };
    };
    _poke->call(_poke->duration(), show(HAND_CLICK_TEXTURE_NAME));
    _poke->then(_clickEffect, RING_IN_TIME).alpha(1);
    _poke->then(_clickEffect, BEAT).scale(1).alpha(0);
    // The plain hand returns one beat after the ring has faded: 0.6 + 0.15 + 0.25 + 0.25 = 1.25
    // seconds into each round.
    _poke->call(_poke->duration() + BEAT, show(HAND_TEXTURE_NAME));
}

} // namespace velkaro

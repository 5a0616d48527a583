/*
 * Moves the ball in two stages: a strike clip plays first, and its end starts the roll. The roll
 * runs separate tweens for the way along the pitch, the hop, the spin, the shadow and the particle
 * trail, and a delayed check then decides whether the ball burns. The strike and the fire share
 * one effect slot, which `removeEffect()` empties before the next stage, together with the pending
 * check and the looping sound. The ball moves inside this sprite, through `_holder`, so the
 * sprite's own position stays free for the owner.
 */
#include "game/screens/match/pitch/KTBall.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTQuality.h"
#include "game/gui/Pieces.h"
#include "platform/core/Log.h"
#include "platform/display/FrameClip.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr const char* SOUND_BOUNCE = "sound_ball_bounce";
constexpr const char* SOUND_ENERGY = "sound_ball_energy";
constexpr int ENERGY_LOOPS = 1000;

constexpr const char* HIT_FRAMES = "ball_hit_00";
constexpr double HIT_FRAME_RATE = 60;
constexpr const char* DANGER_FRAMES = "ball_danger_00";
constexpr double DANGER_FRAME_RATE = 24;

constexpr Point BALL_STARTING_POS{0, 0};
constexpr double POINTS_PER_AREA = 108;
/// Beyond the three middle areas.
constexpr double DANGER_DISTANCE = 1.5 * POINTS_PER_AREA;
// Slightly longer than `ROLL_DURATION`, so that the check sees the ball where it came to rest.
constexpr double DANGER_CHECK_DELAY = 1.1;

constexpr double ROLL_DURATION = 1;
constexpr double RISE_DURATION = 0.25;
constexpr double FALL_DURATION = 0.55;
constexpr double HOP_STRETCH = 1.1;
constexpr double TRAIL_DURATION = 0.7;
constexpr double TRAIL_TO_THE_LEFT = degreesToRadians(160);
constexpr double TRAIL_TO_THE_RIGHT = degreesToRadians(20);

// Up is negative, and a longer way gives a higher hop: from y = 0, a distance of 108 in either
// direction peaks at 0 - 20 - 36 = -56.
int hopTop(double y, double distance) {
    return toInt(y - 20 - std::abs(distance) / 3);
}

// The extra 1 keeps short rolls visibly turning: 30 gives 2 + 1 = 3, and -30 gives -3.
double spinOf(double distance) {
    return distance / 15 + (distance > 0 ? 1 : -1);
}

double particlesFactor() {
    if (KTQuality::isHigh())
        return 0.5;
    return KTQuality::quality() == KTQuality::MID ? 0.2 : 0.1;
}

} // namespace

KTBall::KTBall(Ref<ZNGECustomAssetManager> assetManager) : _assetManager(std::move(assetManager)) {
    _shadow = addCenteredImage(*this, textureOf(_assetManager.get(), "ball_shadow"), {});
    _particles = addParticles(*this, *_assetManager, "ball_particles");
    _holder = add<Sprite>();
    // The effects sit inside the holder, so strike and fire travel and hop with the ball. The
    // shadow and the particles are siblings of the holder, added earlier and thus drawn beneath
    // it.
    _effects = _holder->add<Sprite>();
    _ball = addCenteredImage(*_holder, textureOf(_assetManager.get(), "attack_ball"), {});
    addCenteredImage(*_holder, textureOf(_assetManager.get(), "ball_shine"), {});
    // Puts the shadow level with the ball's lower edge, measured while the effects are still
    // empty. Later only its x is tweened, so it stays on the ground during a hop.
    _shadow->setY(_holder->height() / 2);
    reset();
}

void KTBall::reset() {
    removeEffect();
    // The tweens must stop before the positions are set, or a roll in progress would carry the
    // pieces away again.
    stopTweens(_holder);
    stopTweens(_shadow);
    _holder->setPosition(BALL_STARTING_POS);
    _shadow->setX(BALL_STARTING_POS.x);
    if (_particles) {
        stopTweens(_particles);
        _particles->setEmitterX(BALL_STARTING_POS.x);
        _particles->setEmitterY(BALL_STARTING_POS.y);
    }
}

void KTBall::animateBy(int delta) {
    animateTo(toInt(_holder->x() + delta));
}

void KTBall::animateTo(int x) {
    // Kept in a field because the roll starts only when the strike clip has ended. Without strike
    // frames it starts at once.
    _targetX = x;
    if (!showEffect(HIT_FRAMES, HIT_FRAME_RATE))
        return roll();
    // The strike is drawn behind the ball; `checkDanger()` moves the same layer to the front for
    // the fire.
    _holder->setChildIndex(_effects, 0);
    _effect->setLoop(false);
    _effect->addEventListener(Event::COMPLETE, this, &KTBall::roll);
}

void KTBall::roll() {
    removeEffect();
    // Measured before the tweens begin to move the holder; its sign gives the direction of spin
    // and trail.
    const double distance = _targetX - _holder->x();
    tween(this, _holder, ROLL_DURATION).x(_targetX).ease(easing::CUBIC_OUT);
    tween(this, _shadow, ROLL_DURATION).x(_targetX).ease(easing::CUBIC_OUT);
    tween(this, _holder, RISE_DURATION).y(hopTop(_holder->y(), distance)).scaleY(HOP_STRETCH).ease(easing::CUBIC_OUT);
    // Waits for the rise to finish, so the ball is down again at 0.25 + 0.55 = 0.8 s, while it
    // still rolls until 1 s.
    tween(this, _holder, FALL_DURATION).y(0).scaleY(1).ease(easing::BOUNCE_OUT).delay(RISE_DURATION);
    tween(this, _ball, ROLL_DURATION).rotation(spinOf(distance)).ease(easing::CUBIC_OUT);
    if (_particles)
        trailParticles(distance);
    soundManager().playSound(SOUND_BOUNCE);
    _dangerCheck = frameClock().delayCall(this, DANGER_CHECK_DELAY, [this] { checkDanger(); });
}

void KTBall::trailParticles(double distance) {
    using Emitter = ParticleSystem;
    // The emitter point moves, not the particle system, so particles already released stay behind
    // as a trail. The tweens repeat the times and easings of the holder's to keep the emitter on
    // the ball.
    tween(this, _particles, ROLL_DURATION)
        .to(&Emitter::emitterX, &Emitter::setEmitterX, toInt(_particles->emitterX() + distance))
        .ease(easing::CUBIC_OUT);
    tween(this, _particles, RISE_DURATION)
        .to(&Emitter::emitterY, &Emitter::setEmitterY, hopTop(_particles->emitterY(), distance))
        .ease(easing::CUBIC_OUT);
    tween(this, _particles, FALL_DURATION)
        .to(&Emitter::emitterY, &Emitter::setEmitterY, 0)
        .ease(easing::BOUNCE_OUT)
        .delay(RISE_DURATION);

    _particles->setEmitAngle(distance > 0 ? TRAIL_TO_THE_LEFT : TRAIL_TO_THE_RIGHT);
    _particles->setSpeed(20 + std::abs(distance));
    // A longer way gets more particles, scaled by quality: a distance of 108 allows (50 + 108) *
    // 0.5 = 79 at high quality.
    _particles->setMaxNumParticles(toInt((50 + std::abs(distance)) * particlesFactor()));
    _particles->start(TRAIL_DURATION);
}

void KTBall::checkDanger() {
    if (std::abs(_holder->x()) <= DANGER_DISTANCE)
        return;
    showEffect(DANGER_FRAMES, DANGER_FRAME_RATE);
    _holder->addChild(_effects);
    // The sound plays even if the fire's frames are missing. The flag set below tells
    // `removeEffect()` that there is a sound to stop.
    soundManager().playSound(SOUND_ENERGY, ENERGY_LOOPS);
    _isInDanger = true;
}

bool KTBall::showEffect(const char* framesPrefix, double frameRate) {
    removeEffect();
    auto frames = _assetManager->getTextures(framesPrefix);
    if (frames.empty()) {
        log::warning("Missing texture {}", framesPrefix);
        return false;
    }
    _effect = _effects->add<FrameClip>(std::move(frames), frameRate);
    _effect->alignPivot();
    return true;
}

void KTBall::removeEffect() {
    // A check that fell into the next strike would replace the clip that the roll waits for.
    disposeAndClear(_dangerCheck);
    disposeAndClear(_effect);
    // Reads and clears the flag in one step, so a second call finds nothing to stop.
    if (!std::exchange(_isInDanger, false))
        return;
    // At shutdown the sound manager may have gone first.
    if (const auto sounds = findRegistered<ZNGESoundManager>(ZNGEModelContainerKeys::SOUND_MANAGER))
        sounds->stopSound(SOUND_ENERGY, true);
}

void KTBall::onDispose() {
    // Without this the energy sound, started with 1000 loops, could outlast the ball.
    removeEffect();
    Sprite::onDispose();
}

} // namespace velkaro

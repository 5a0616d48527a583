/*
 * Emits particles at a steady rate and draws them until their life spans end. `start` sets the
 * emission time left; the frame clock then drives `advanceTime`, which moves the living, drops the
 * expired and has `emit` add new ones to the list that `paint` draws. The system joins the clock
 * only while on the stage, and takes itself off once nothing is left to emit or move. Leaving the
 * stage keeps particles and emission time, so coming back resumes both.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velkaro {

namespace {

// Variance can carry a drawn life span to zero or below; this floor keeps `paint` dividing by a
// positive number.
constexpr double MIN_LIFE_SPAN = 0.001;

const XmlElement& present(const std::shared_ptr<const XmlElement>& configuration, const Ref<Texture>& texture) {
    if (!configuration || !texture)
        throw std::invalid_argument("A particle system needs a configuration and a texture");
    return *configuration;
}

void setOpaque(EmitterSettings::ColorRange& range, Color color) {
    const auto [red, green, blue] = channelsOf(color);
    range[0].mean = red;
    range[1].mean = green;
    range[2].mean = blue;
    range[3].mean = 1;
}

} // namespace

// `_settings` is declared before `_texture`, so `present` checks the texture before it is moved
// from.
ParticleSystem::ParticleSystem(const std::shared_ptr<const XmlElement>& configuration, Ref<Texture> texture)
    : _settings(EmitterSettings::read(present(configuration, texture))), _texture(std::move(texture)),
      _random(toUint(runtime().random() * std::numeric_limits<std::uint32_t>::max())) {
    setBlendMode(_settings.isAdditive ? BlendMode::Add : BlendMode::Normal);
}

void ParticleSystem::start(double seconds) {
    if (isDisposed())
        return;
    // Off the stage the time is only noted, and `onEnterStage` joins the clock later.
    _emissionLeft = seconds;
    if (stage())
        frameClock().add(this);
}

void ParticleSystem::clear() {
    stop();
    _particles.clear();
    requestRedraw();
}

void ParticleSystem::setEmitterVariance(double x, double y) {
    _settings.x.variance = x;
    _settings.y.variance = y;
}

void ParticleSystem::setMaxNumParticles(int count) {
    // When fewer are allowed than are alive, none are removed; `emit` finds no room until enough
    // have died.
    _settings.maxParticles = std::clamp(count, 0, EmitterSettings::MAX_PARTICLES);
}

void ParticleSystem::setColors(Color start, Color end) {
    setOpaque(_settings.startColor, start);
    setOpaque(_settings.endColor, end);
}

void ParticleSystem::onEnterStage() {
    DisplayObject::onEnterStage();
    if (isEmitting() || !_particles.empty())
        frameClock().add(this);
}

void ParticleSystem::onLeaveStage() {
    frameClock().remove(this);
    DisplayObject::onLeaveStage();
}

void ParticleSystem::onDispose() {
    clear();
    // Only after `clear`, since `paint` reads the texture for each particle left.
    _texture = nullptr;
    DisplayObject::onDispose();
}

void ParticleSystem::advanceTime(double seconds) {
    for (Particle& particle : _particles)
        move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifeSpan; });
    if (isEmitting()) {
        // Births follow the move above, because `emit` ages the newborn itself; moving them again
        // would count the step twice.
        emit(std::min(seconds, _emissionLeft));
        // A remainder within the clock's tolerance counts as spent; an unbounded time stays
        // unbounded.
        _emissionLeft = _emissionLeft - seconds > FrameClock::TOLERANCE ? _emissionLeft - seconds : 0;
    }
    requestRedraw();
    if (!isEmitting() && _particles.empty())
        frameClock().remove(this);
}

// Each particle is aged from its own moment within the step, or they would leave in rings. The youngest come first,
// since after a long step only they are still alive.
void ParticleSystem::emit(double seconds) {
    const double rate = _settings.maxParticles / _settings.lifeSpan.mean;
    double births = 0;
    // Whole births are taken out and the fraction waits for the next step. At 100 a second with
    // nothing owed, 0.025 seconds give 2.5: two births, aged 0.005 and 0.015 seconds, and 0.5
    // owed. Births that find no room are dropped, not owed.
    _owed = std::modf(_owed + seconds * rate, &births);
    const int room = _settings.maxParticles - numParticles();
    for (int born = 0; born < births && born < room; ++born) {
        Particle particle = drawParticle();
        move(particle, (_owed + born) / rate);
        if (particle.age < particle.lifeSpan)
            _particles.push_back(particle);
    }
}

double ParticleSystem::draw(EmitterSettings::Range range) {
    return range.mean + range.variance * (2 * _random.next() - 1);
}

ParticleSystem::Look ParticleSystem::drawLook(EmitterSettings::Range size, EmitterSettings::Range rotation,
                                              const EmitterSettings::ColorRange& color) {
    const auto channel = [&](int index) { return std::clamp(draw(color[index]), 0.0, 1.0); };
    Color rgb = 0;
    for (const int index : {0, 1, 2})
        rgb = rgb << 8 | toUint(roundHalfUp(channel(index) * 255));
    return {std::max(0.0, draw(size)), draw(rotation), rgb, channel(3)};
}

ParticleSystem::Particle ParticleSystem::drawParticle() {
    const double angle = draw(_settings.angle);
    // `origin` keeps the emitter's place at birth, so moving the emitter later does not bend the
    // paths of particles in flight.
    return {
        .origin = {emitterX(), emitterY()},
        .position = {draw(_settings.x), draw(_settings.y)},
        .velocity = Point{std::cos(angle), std::sin(angle)} * draw(_settings.speed),
        .radialAcceleration = draw(_settings.radialAcceleration),
        .tangentialAcceleration = draw(_settings.tangentialAcceleration),
        .lifeSpan = std::max(MIN_LIFE_SPAN, draw(_settings.lifeSpan)),
        .first = drawLook(_settings.startSize, _settings.startRotation, _settings.startColor),
        .last = drawLook(_settings.endSize, _settings.endRotation, _settings.endColor),
    };
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    const Point offset = particle.position - particle.origin;
    const double distance = std::hypot(offset.x, offset.y);
    // At the origin no direction is outward, so gravity alone acts there and nothing is divided by
    // zero.
    const Point outward = distance > 0 ? offset * (1 / distance) : Point{};
    const Point acceleration = _settings.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The acceleration counts as constant within the step: at speed 100 and acceleration 10 along
    // it, 0.1 seconds cover 10.05. This needs the old velocity, so it comes before the update
    // below.
    particle.position = particle.position + (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.age += seconds;
}

void ParticleSystem::paint(Painter& painter) {
    for (const Particle& particle : _particles) {
        const Look& first = particle.first;
        const Look& last = particle.last;
        const double share = particle.age / particle.lifeSpan;
        const double scale = std::lerp(first.size, last.size, share) / _texture->width();
        const Matrix placement =
            Matrix::placement(particle.position, {scale, scale}, std::lerp(first.rotation, last.rotation, share),
                              {_texture->width() / 2, _texture->height() / 2});
        painter.draw(*_texture, placement, mixColors(first.color, last.color, share),
                     std::lerp(first.alpha, last.alpha, share));
    }
}

} // namespace velkaro

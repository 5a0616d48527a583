#pragma once

#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/EmitterSettings.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

class Texture;

/// Emits particles while it is on the stage, and draws them in one batch. It has no size and takes no touches. Each
/// system keeps its own particles, so there is nothing shared to set up or release: disposing it is enough.
class ParticleSystem final : public DisplayObject, public Animatable {
public:
    /// Takes what an asset manager gives. Throws when either is missing or the configuration is malformed.
    ParticleSystem(const std::shared_ptr<const XmlElement>& configuration, Ref<Texture> texture);

    /// Emits for the configured time, or for `seconds`. Particles that are alive stay.
    void start() { start(_settings.duration); }
    void start(double seconds);
    /// Ends the emission; the particles live out their time.
    void stop() { _emissionLeft = 0; }
    /// Ends the emission and removes the particles.
    void clear();
    bool isEmitting() const { return _emissionLeft > 0; }
    /// For bursts that a loop sets off again and again: it then moves at the rate of ambient motion throughout.
    void setAmbient(bool ambient) { _isAmbient = ambient; }
    int numParticles() const { return countOf(_particles); }

    // These hold for the particles born from now on.
    double emitterX() const { return _settings.x.mean; }
    double emitterY() const { return _settings.y.mean; }
    void setEmitterX(double x) { _settings.x.mean = x; }
    void setEmitterY(double y) { _settings.y.mean = y; }
    void setEmitterVariance(double x, double y);
    /// In radians, from +x toward +y.
    void setEmitAngle(double angle) { _settings.angle.mean = angle; }
    void setSpeed(double speed) { _settings.speed.mean = speed; }
    /// It also sets the birth rate.
    void setMaxNumParticles(int count);
    /// Both opaque.
    void setColors(Color start, Color end);

    Rectangle localBounds() const override { return {}; }
    void advanceTime(double seconds) override;
    double timeToNextMoment() const override { return isEmitting() ? _emissionLeft : UNBOUNDED; }
    /// While it emits for ever, or when told so.
    bool isAmbient() const override { return _isAmbient || _emissionLeft == UNBOUNDED; }

private:
    struct Look {
        double size;
        double rotation;
        Color color;
        double alpha;
    };

    struct Particle {
        Point origin;
        Point position;
        Point velocity;
        double radialAcceleration;
        double tangentialAcceleration;
        double lifeSpan;
        Look first;
        Look last;
        double age = 0;
    };

    void paint(Painter& painter) override;
    void onEnterStage() override;
    void onLeaveStage() override;
    void onDispose() override;

    double draw(EmitterSettings::Range range);
    Look drawLook(EmitterSettings::Range size, EmitterSettings::Range rotation,
                  const EmitterSettings::ColorRange& color);
    Particle drawParticle();
    void emit(double seconds);
    void move(Particle& particle, double seconds) const;

    EmitterSettings _settings;
    Ref<Texture> _texture;
    /// Its own, so that the frame rate never changes what the game's source gives.
    Random _random;
    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    bool _isAmbient = false;
    /// The share of the next particle that time has already paid for.
    double _owed = 0;
};

} // namespace velkaro

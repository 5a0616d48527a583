#pragma once

#include "platform/core/Geometry.h"

#include <array>

namespace velkaro {

struct XmlElement;

/// What a ".pex" file says. Lengths are in stage units, times in seconds, angles in radians from +x toward +y.
struct EmitterSettings {
    static constexpr int MAX_PARTICLES = 10'000;

    /// Each particle draws its own value, evenly from within `variance` of `mean`.
    struct Range {
        double mean = 0;
        double variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using ColorRange = std::array<Range, 4>;

    /// Throws `std::runtime_error`, which says what is wrong.
    static EmitterSettings read(const XmlElement& file);

    /// So many are born in one mean life span.
    int maxParticles = 0;
    /// Of the emission; it may be unbounded.
    double duration = 0;
    Range lifeSpan;
    Range x, y, speed, angle;
    Point gravity;
    /// Away from the place where the emitter stood, and around it.
    Range radialAcceleration, tangentialAcceleration;
    /// The width of a particle.
    Range startSize, endSize;
    Range startRotation, endRotation;
    ColorRange startColor, endColor;
    bool isAdditive = false;
};

} // namespace velkaro

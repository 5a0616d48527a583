/*
 * Turns a particle file's XML into emitter settings. `Reader` looks up numbers by element name and
 * builds ranges, angles and colours from them, while `read` checks the values that must lie within
 * limits and fills in the result. An absent element counts as 0, so the checks also decide which
 * elements a file may leave out. A fault ends the reading with an exception, and no partial
 * settings are returned.
 */
#include "platform/particles/EmitterSettings.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/storage/Xml.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace velkaro {

namespace {

using Range = EmitterSettings::Range;

constexpr double MIN_LIFE_SPAN = 0.01;
constexpr double MAX_LIFE_SPAN = 600;
/// The destination factor of additive blending, by OpenGL's numbering.
constexpr double BLEND_ONE = 1;
constexpr double GRAVITY_EMITTER = 0;

// Keeps a reference to the XML element, which must therefore outlive the reader.
class Reader {
public:
    explicit Reader(const XmlElement& file) : _file(file) {}

    /// The format is not consistent in its capitals, so names match in any case. What is absent is 0.
    double number(std::string_view name, std::string_view attribute = "value") const {
        // Both sides are lower-cased for the comparison. If several children match, the first one
        // counts.
        const auto element = std::ranges::find(_file.children, text::lowerCased(name),
                                               [](const XmlElement& child) { return text::lowerCased(child.name); });
        if (element == _file.children.end())
            return 0;
        // An element that is present must hold a readable number in the attribute asked for.
        // Leniency is for missing elements alone.
        require(element->number(attribute).has_value(), fmt::format("{} has no number \"{}\"", name, attribute));
        return *element->number(attribute);
    }

    Range range(const std::string& name, std::string_view attribute = "value") const {
        // The variance is a separate element: "speed" is paired with "speedVariance". If that is
        // missing, the variance is 0.
        return {number(name, attribute), number(name + "Variance", attribute)};
    }

    Range angle(const std::string& name) const {
        const Range degrees = range(name);
        // The file gives degrees. A mean of 180 with a variance of 90 becomes about 3.142 and
        // 1.571.
        return {degreesToRadians(degrees.mean), degreesToRadians(degrees.variance)};
    }

    EmitterSettings::ColorRange color(const std::string& name) const {
        // The channels are attributes of one element, so the red range comes from "red" in
        // `startColor` and in `startColorVariance`.
        return {range(name, "red"), range(name, "green"), range(name, "blue"), range(name, "alpha")};
    }

    void require(bool condition, std::string_view fault) const {
        if (condition)
            return;
        // The texture's name serves to tell the user which file is at fault. Without a texture or
        // a name the message shows "?".
        const XmlElement* texture = _file.child("texture");
        const std::string name = texture ? texture->attribute("name").value_or("?") : "?";
        throw std::runtime_error(fmt::format("The particle file of {} cannot be used: {}", name, fault));
    }

private:
    const XmlElement& _file;
};

} // namespace

EmitterSettings EmitterSettings::read(const XmlElement& file) {
    const Reader reader(file);
    // A file without this element reads as 0 and so passes as a gravity emitter.
    reader.require(reader.number("emitterType") == GRAVITY_EMITTER, "its emitter type is unknown");
    const double count = reader.number("maxParticles");
    // A missing count reads as 0 and is refused. The range is checked before the conversion to an
    // integer below.
    reader.require(count >= 1 && count <= MAX_PARTICLES, "its number of particles is out of range");
    const Range lifeSpan = reader.range("particleLifeSpan");
    // The limits apply to the mean. A missing life span reads as 0, below the minimum of 0.01, and
    // is refused.
    reader.require(lifeSpan.mean >= MIN_LIFE_SPAN && lifeSpan.mean <= MAX_LIFE_SPAN, "its life span is out of range");
    const double duration = reader.number("duration");

    // A duration that is missing, 0 or negative means an emitter without an end. The two
    // accelerations are read by hand because their variance elements use a shortened name that
    // `range` would not find. Without a destination factor the blending is not additive, as 0
    // differs from 1.
    return {
        .maxParticles = toInt(count),
        .duration = duration > 0 ? duration : UNBOUNDED,
        .lifeSpan = lifeSpan,
        .x = reader.range("sourcePosition", "x"),
        .y = reader.range("sourcePosition", "y"),
        .speed = reader.range("speed"),
        .angle = reader.angle("angle"),
        .gravity = {reader.number("gravity", "x"), reader.number("gravity", "y")},
        .radialAcceleration = {reader.number("radialAcceleration"), reader.number("radialAccelVariance")},
        .tangentialAcceleration = {reader.number("tangentialAcceleration"), reader.number("tangentialAccelVariance")},
        .startSize = reader.range("startParticleSize"),
        .endSize = reader.range("finishParticleSize"),
        .startRotation = reader.angle("rotationStart"),
        .endRotation = reader.angle("rotationEnd"),
        .startColor = reader.color("startColor"),
        .endColor = reader.color("finishColor"),
        .isAdditive = reader.number("blendFuncDestination") == BLEND_ONE,
    };
}

} // namespace velkaro

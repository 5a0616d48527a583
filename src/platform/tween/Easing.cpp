/*
 * Computes easing curves and finds them by name. `easeIn` has the formula of each curve in its
 * easing-in form only, and `Easing::operator()` derives the other two forms by mirroring it. That
 * operator also fixes both ends, which some of the formulas only come close to.
 */
#include "platform/tween/Easing.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace velkaro {

namespace {

// The part of the run that one swing takes.
constexpr double ELASTIC_PERIOD = 0.3;

/// Four parabolas, each a quarter as high as the one before.
double bounceOut(double t) {
    // Time is stretched to 2.75 so that the arcs meet at 1, 2 and 2.5, each time at height 1. The
    // second has its lowest point at 1.5, where it is 1 - 1/4 = 0.75.
    constexpr double SPAN = 2.75;
    const auto arc = [t](double middle, double height) { return std::pow(t * SPAN - middle, 2) + 1 - height; };
    if (t < 1 / SPAN)
        return arc(0, 1);
    if (t < 2 / SPAN)
        return arc(1.5, 1.0 / 4);
    return t < 2.5 / SPAN ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double easeIn(const Easing& easing, double t) {
    switch (easing.curve) {
    case Easing::Curve::Linear:
        return t;
    case Easing::Curve::Quad:
        return t * t;
    case Easing::Curve::Cubic:
        return t * t * t;
    case Easing::Curve::Quart:
        return t * t * t * t;
    case Easing::Curve::Sine:
        return 1 - std::cos(t * PI / 2);
    case Easing::Curve::Expo:
        return std::exp2(10 * (t - 1));
    case Easing::Curve::Back:
        // Negative at first: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 - 1.70158),
        // about -0.088.
        return t * t * ((easing.overshoot + 1) * t - easing.overshoot);
    case Easing::Curve::Bounce:
        return 1 - bounceOut(1 - t);
    case Easing::Curve::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
    }
    return t;
}

// Leaves `text` as it was when the prefix does not match, so that prefixes can be tried in turn.
bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<Easing> Easing::named(std::string_view name) {
    if (name == "linear")
        return easing::LINEAR;

    Ends ends = Ends::In;
    // Must be tried before "easeIn", which would match as well and leave "Out", a name that is not
    // known below.
    if (takePrefix(name, "easeInOut"))
        ends = Ends::InOut;
    else if (takePrefix(name, "easeOut"))
        ends = Ends::Out;
    else if (!takePrefix(name, "easeIn"))
        return std::nullopt;

    if (name.empty())
        return Easing{Curve::Cubic, ends};
    if (name == "Back")
        return Easing{Curve::Back, ends};
    if (name == "Bounce")
        return Easing{Curve::Bounce, ends};
    if (name == "Elastic")
        return Easing{Curve::Elastic, ends};
    return std::nullopt;
}

// Out turns the curve by half a circle, and InOut joins a half-sized In to a half-sized Out. For
// Quad at 0.25, Out gives 1 - 0.75 * 0.75 = 0.4375 and InOut gives 0.5 * 0.5 / 2 = 0.125.
double Easing::operator()(double progress) const {
    // The exponential formula would give 1/1024 here rather than 0.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (ends == Ends::In)
        return easeIn(*this, progress);
    if (ends == Ends::Out)
        return 1 - easeIn(*this, 1 - progress);
    return progress < 0.5 ? easeIn(*this, progress * 2) / 2 : 1 - easeIn(*this, 2 - progress * 2) / 2;
}

} // namespace velkaro

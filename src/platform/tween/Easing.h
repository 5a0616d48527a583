/*
 * Describes an easing as a small value, made of a curve, the ends it applies to and an overshoot,
 * that is called with a progress and returns the eased share. Since it holds no function pointer
 * or state, it can be a compile-time constant, copied freely and kept in tables. The constants in
 * `easing` name the usual combinations, and `named` makes some of them from text.
 */
#pragma once

#include <optional>
#include <string_view>

namespace velkaro {

/// A curve from (0, 0) to (1, 1). The usual ones are in namespace `easing`.
struct Easing {
    // Each names the easing-in form, slow at the start for all but Linear; `Ends` decides how it
    // is mirrored. A new curve needs its formula in `easeIn`, and a name in `named` if text should
    // reach it.
    enum class Curve { Linear, Quad, Cubic, Quart, Sine, Expo, Back, Bounce, Elastic };
    // Where the curve's own shape lies: at the start, at the end, or half-sized at both.
    enum class Ends { In, Out, InOut };

    /// "linear", or "easeIn", "easeOut" or "easeInOut" (cubic), each also followed by "Back", "Bounce" or "Elastic".
    static std::optional<Easing> named(std::string_view name);

    /// Exactly 0 and 1 at the ends, and beyond them.
    double operator()(double progress) const;

    // These defaults make a plain `Easing{}` linear, for which the choice of ends changes nothing.
    Curve curve = Curve::Linear;
    Ends ends = Ends::In;
    /// How far a back curve swings past its end.
    double overshoot = 1.70158;
};

namespace easing {

inline constexpr Easing LINEAR{};
inline constexpr Easing QUAD_IN{Easing::Curve::Quad, Easing::Ends::In};
inline constexpr Easing QUAD_OUT{Easing::Curve::Quad, Easing::Ends::Out};
inline constexpr Easing QUAD_IN_OUT{Easing::Curve::Quad, Easing::Ends::InOut};
inline constexpr Easing CUBIC_IN{Easing::Curve::Cubic, Easing::Ends::In};
inline constexpr Easing CUBIC_OUT{Easing::Curve::Cubic, Easing::Ends::Out};
inline constexpr Easing CUBIC_IN_OUT{Easing::Curve::Cubic, Easing::Ends::InOut};
inline constexpr Easing QUART_IN{Easing::Curve::Quart, Easing::Ends::In};
inline constexpr Easing QUART_OUT{Easing::Curve::Quart, Easing::Ends::Out};
inline constexpr Easing QUART_IN_OUT{Easing::Curve::Quart, Easing::Ends::InOut};
inline constexpr Easing SINE_IN{Easing::Curve::Sine, Easing::Ends::In};
inline constexpr Easing SINE_OUT{Easing::Curve::Sine, Easing::Ends::Out};
inline constexpr Easing SINE_IN_OUT{Easing::Curve::Sine, Easing::Ends::InOut};
inline constexpr Easing EXPO_IN{Easing::Curve::Expo, Easing::Ends::In};
inline constexpr Easing EXPO_OUT{Easing::Curve::Expo, Easing::Ends::Out};
inline constexpr Easing EXPO_IN_OUT{Easing::Curve::Expo, Easing::Ends::InOut};
inline constexpr Easing BACK_IN{Easing::Curve::Back, Easing::Ends::In};
inline constexpr Easing BACK_OUT{Easing::Curve::Back, Easing::Ends::Out};
inline constexpr Easing BACK_IN_OUT{Easing::Curve::Back, Easing::Ends::InOut};
inline constexpr Easing BOUNCE_IN{Easing::Curve::Bounce, Easing::Ends::In};
inline constexpr Easing BOUNCE_OUT{Easing::Curve::Bounce, Easing::Ends::Out};
inline constexpr Easing BOUNCE_IN_OUT{Easing::Curve::Bounce, Easing::Ends::InOut};
inline constexpr Easing ELASTIC_IN{Easing::Curve::Elastic, Easing::Ends::In};
inline constexpr Easing ELASTIC_OUT{Easing::Curve::Elastic, Easing::Ends::Out};
inline constexpr Easing ELASTIC_IN_OUT{Easing::Curve::Elastic, Easing::Ends::InOut};

// The default of 1.70158 swings about a tenth of the way past the end. Zero leaves a plain cubic
// curve without a swing.
constexpr Easing backOut(double overshoot) {
    return {Easing::Curve::Back, Easing::Ends::Out, overshoot};
}

} // namespace easing

} // namespace velkaro

#pragma once

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace velkaro {

/// Means "unset", and compares false with everything.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();
inline constexpr double PI = std::numbers::pi;

/// Cuts toward zero and wraps into 32 bits; not-a-number and the infinities give 0.
int toInt(double number);
std::uint32_t toUint(double number);
/// Cuts toward zero and stops at the ends of the range; not-a-number gives 0.
std::int64_t toInt64(double number);

/// floor(number + 0.5), so -2.5 gives -2.
double roundHalfUp(double number);

/// The shortest text that reads back as the number: "500", "0.1", "1e+21", "NaN", "Infinity".
std::string toText(double number);
/// The number with exactly `decimals` digits after the point.
std::string toFixed(double number, int decimals);

/// The decimal or "0x" number that the whole text spells, blanks around it aside; 0 for an empty text, else
/// not-a-number.
double toNumber(std::string_view text);
/// The decimal number that the text begins with, or not-a-number.
double parseLeadingNumber(std::string_view text);

constexpr double degreesToRadians(double degrees) {
    return degrees / 180 * PI;
}

/// The size of a container, as the `int` that the game counts with.
template <class Container> int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

} // namespace velkaro

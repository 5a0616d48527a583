/*
 * Turns an alignment into the fraction of spare room that goes in front, and holds the padding of
 * four sides with its sums.
 */
#pragma once

namespace velkaro {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How much of the spare room lies before what is aligned.
constexpr double shareOf(HAlign align) {
    // With 40 to spare, Center puts 20 before the content and Right all 40.
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

constexpr double shareOf(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

struct Padding {
    // The sides run clockwise from the top, so {1, 2, 3, 4} sets right to 2 and left to 4.
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Padding all(double length) { return {length, length, length, length}; }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }

    friend constexpr bool operator==(const Padding&, const Padding&) = default;
};

} // namespace velkaro

#include "platform/text/Typesetting.h"

#include "platform/core/Numbers.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

/// What shrinking finds when it lays the text out at each size in turn.
Typesetting laidOutAtEachSize(const std::string& text, TextStyle style, Size box, bool wraps) {
    const double smallest = style.fontSize / 2;
    for (;;) {
        const Typesetting lines(text, style, wraps ? box.width : UNBOUNDED);
        const Size size = lines.size();
        style.fontSize *= 0.94;
        style.leading *= 0.94;
        const bool fits = (box.width <= 0 || size.width <= box.width + 1) &&
                          (box.height <= 0 || lines.lineCount() == 1 || size.height <= box.height + 1);
        if (fits || !(style.fontSize > smallest))
            return lines;
    }
}

// Most of the smaller sizes are passed over unseen, which must leave the one taken as it was.
TEST(Typesetting, ATextTooLargeForItsBoxTakesTheFirstSmallerSizeThatFits) {
    const TestRuntime test;
    struct Case {
        std::string text;
        Size box;
        bool wraps;
        double leading = 0;
        double indent = 0;
    };
    for (const auto& [text, box, wraps, leading, indent] : std::vector<Case>{
             {"Level", {36, 15}, true}, // one word, broken across lines until it fits on one
             {"Level", {36, 0}, true},  // the same with no height to keep
             {"Tap a charged power to unleash it on your rival", {200, 60}, true}, // fewer lines
             {"Tap a charged power to unleash it on your rival", {200, 60}, true, 8},
             {"Win the duel\nand the ball moves on", {90, 40}, false},  // too wide and too high
             {"Win the duel\nand the ball moves on", {400, 40}, false}, // too high alone
             {"Something went wrong", {120, 0}, false},
             {"Something went wrong", {120, 20}, false, 0, 30},
             {"Far too long to fit at half its size", {40, 20}, false}, // shrinks as far as it may
             {"Far too long to fit at half its size", {40, 20}, true},
             {"Fits", {200, 40}, true},
         }) {
        const TextStyle style{.fontSize = 25, .leading = leading, .indent = indent};
        const Typesetting first(text, style, wraps ? box.width : UNBOUNDED);
        const Typesetting taken = Typesetting::within(text, style, box, wraps, first);
        const Typesetting expected = laidOutAtEachSize(text, style, box, wraps);
        const Rectangle lines = taken.linesBounds();
        const Rectangle ink = taken.inkBounds();
        SCOPED_TRACE(fmt::format("{} {} {}x{}", text, wraps ? "wrapped in" : "in", box.width, box.height));
        EXPECT_EQ(std::tuple(lines.x, lines.y, lines.width, lines.height, taken.lineCount()),
                  std::tuple(expected.linesBounds().x, expected.linesBounds().y, expected.linesBounds().width,
                             expected.linesBounds().height, expected.lineCount()));
        const int columns = toInt(std::ceil(ink.width)) + 1;
        const int rows = toInt(std::ceil(ink.height)) + 1;
        const Point origin{-ink.x, -ink.y};
        EXPECT_EQ(taken.rasterize(columns, rows, origin, 1).pixels,
                  expected.rasterize(columns, rows, origin, 1).pixels);
    }
}

} // namespace

} // namespace velkaro

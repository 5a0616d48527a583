#include "platform/render/Opacity.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

constexpr std::uint32_t SOLID = 0xFF336699;
constexpr std::uint32_t HALF = 0x80000000;

TEST(Opacity, KnowsWhichCellsAreWhollyOpaque) {
    // Four cells across and two down, the last column only half as wide; one translucent pixel in the second cell.
    Bitmap pixels(28, 16, SOLID);
    pixels.at(12, 3) = HALF;
    const Opacity opacity(pixels);
    struct Case {
        Rectangle area;
        bool isOpaque;
    };
    for (const auto& [area, isOpaque] : std::vector<Case>{
             {{0, 0, 7, 16}, true},
             {{0, 0, 8, 8}, false}, // its right edge touches the second cell
             {{9, 0, 5, 5}, false},
             {{16, 0, 12, 16}, true},
             {{8, 8, 8, 8}, true},
             {{20, -6, 20, 30}, true}, // beyond the edges, as the edge pixels
             {{-6, -6, 10, 10}, true},
             {{2, 2, 0, 5}, false}, // nothing at all
         })
        EXPECT_EQ(opacity.isOpaque(area), isOpaque) << area.x << ", " << area.y << ", " << area.width;
}

TEST(Opacity, ForgetsWhatIsDrawnOverAndKnowsNothingUnmade) {
    Opacity opacity(Bitmap(32, 32, SOLID));
    opacity.forget(9, 9, 2, 2);
    EXPECT_FALSE(opacity.isOpaque({10, 10, 1, 1}));
    EXPECT_TRUE(opacity.isOpaque({16, 0, 16, 32}));
    EXPECT_FALSE(Opacity().isOpaque({0, 0, 1, 1}));
    EXPECT_FALSE(Opacity(Bitmap(8, 8, 0)).isOpaque({0, 0, 8, 8}));
}

} // namespace

} // namespace velkaro

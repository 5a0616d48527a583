#include "platform/render/Resample.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

struct Shrinking {
    const char* what;
    std::vector<std::uint32_t> row;
    int columns;
    std::vector<std::uint32_t> expected;
};

// Each pixel is the mean of the premultiplied pixels under it, a pixel cut by its edge counting for its share, down as
// across: there a source row that two rows share counts for both.
TEST(Resampling, AveragesTheAreaThatEachPixelCovers) {
    for (const auto& [what, row, columns, expected] : {
             Shrinking{"halves", {0xFF204060, 0xFF406080, 0x00000000, 0x80804020}, 2, {0xFF305070, 0x40402010}},
             Shrinking{"thirds", {0xFF0000FF, 0xFF0000FF, 0xFFFF0000}, 2, {0xFF0000FF, 0xFFAA0055}},
             Shrinking{"into one", {0xFFFFFFFF, 0x00000000, 0x00000000, 0x00000000}, 1, {0x40404040}},
             Shrinking{"not at all", {0x12345678}, 1, {0x12345678}},
         }) {
        Bitmap bitmap(static_cast<int>(row.size()), 2);
        std::ranges::copy(row, bitmap.pixels.begin());
        std::ranges::copy(row, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row.size()));
        const Bitmap shrunk = resampled(bitmap, columns, 1);
        EXPECT_EQ(shrunk.height, 1) << what;
        EXPECT_EQ(shrunk.pixels, expected) << what;

        Bitmap standing(2, static_cast<int>(row.size()));
        for (int y = 0; y < standing.height; ++y)
            standing.at(0, y) = standing.at(1, y) = row[static_cast<std::size_t>(y)];
        const Bitmap shrunkDown = resampled(standing, 1, columns);
        EXPECT_EQ(shrunkDown.width, 1) << what;
        EXPECT_EQ(shrunkDown.pixels, expected) << what << " down";
    }
    EXPECT_THROW(resampled(Bitmap(2, 2), 3, 2), std::invalid_argument);
}

} // namespace
} // namespace velkaro

#include "platform/render/Opacity.h"

#include <cmath>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <optional>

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

TEST(Opacity, FindsTheLargestOpaqueRectanglesKeptOffTheirEdgesByWhatFilteringReaches) {
    // Six cells across and four down, opaque but for the top right two by two cells and a translucent pixel in the
    // first cell of the third row: the largest rectangle of opaque cells is the second to fourth columns, all the way
    // down, and then the bottom right two by two cells, the top two of the first column and its bottom one.
    Bitmap pixels(48, 32, SOLID);
    for (int y = 0; y < 16; ++y)
        for (int x = 32; x < 48; ++x)
            pixels.at(x, y) = 0;
    pixels.at(3, 20) = HALF;
    const Opacity opacity(pixels);
    using Region = Opacity::Region;
    struct Case {
        const char* what;
        Region region;
        bool mipmapped;
        std::vector<Region> insides;
    };
    for (const auto& [what, region, mipmapped, insides] : std::vector<Case>{
             {"all of the page",
              {0, 0, 48, 32},
              false,
              {{10, 2, 30, 30}, {34, 18, 46, 30}, {2, 2, 6, 14}, {2, 26, 6, 30}}},
             {"mipmapped", {0, 0, 48, 32}, true, {{16, 8, 24, 24}}},
             {"within a region", {12, 4, 30, 20}, false, {{12, 4, 30, 20}}},
             {"within the clear corner", {34, 2, 44, 12}, false, {}},
         })
        EXPECT_EQ(opacity.opaqueInsides(region, mipmapped), insides) << what;
    EXPECT_TRUE(Opacity().opaqueInsides({0, 0, 8, 8}, false).empty());
}

TEST(Opacity, KnowsWhichCellsShowNothingWhereverTheyAreFiltered) {
    // Three cells across and down, transparent black but for a translucent pixel low in the middle cell and a pixel of
    // added light without alpha in the top right cell.
    Bitmap pixels(24, 24, 0);
    pixels.at(9, 14) = HALF;
    pixels.at(20, 2) = 0x00102030;
    Opacity opacity(pixels);
    struct Case {
        int column;
        int row;
        bool mipmapped;
        bool isEmpty;
    };
    for (const auto& [column, row, mipmapped, isEmpty] : std::vector<Case>{
             {1, 1, false, false},
             {0, 1, false, false}, // its right neighbour filters the pixel one column away in
             {1, 2, false, false},
             {2, 1, false, true},
             {1, 0, false, true},
             {2, 1, true, false}, // the deepest mipmap's texels reach across a whole cell
             {0, 2, false, false},
             {2, 0, false, false},
             {0, 0, false, true},
             {3, 0, false, false}, // beyond the page nothing is known
             {0, -1, false, false},
         })
        EXPECT_EQ(opacity.isEmpty(column, row, mipmapped), isEmpty) << column << ", " << row << ", " << mipmapped;

    opacity.forget(16, 16, 1, 1);
    EXPECT_FALSE(opacity.isEmpty(2, 2, false));
    EXPECT_FALSE(opacity.isEmpty(2, 1, false)) << "what may be drawn there reaches the cell above";
    EXPECT_TRUE(opacity.isEmpty(1, 0, false));
    EXPECT_FALSE(Opacity().isEmpty(0, 0, false));
}

/// Filtering at a point of the page reads a texel that is not transparent black, as the edge where it reads beyond.
bool readsInk(const Bitmap& page, Point point) {
    const int left = static_cast<int>(std::floor(point.x - 0.5));
    const int top = static_cast<int>(std::floor(point.y - 0.5));
    for (const int y : {top, top + 1})
        for (const int x : {left, left + 1})
            if (page.at(std::clamp(x, 0, page.width - 1), std::clamp(y, 0, page.height - 1)) != 0)
                return true;
    return false;
}

/// How many of the parts a point lies in, none lying on an edge of theirs.
int partsAt(const Opacity::Cover& cover, Point point) {
    const auto side = [](Point from, Point to, Point point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const auto isIn = [&](Point a, Point b, Point c) {
        const double first = side(a, b, point);
        const double second = side(b, c, point);
        const double third = side(c, a, point);
        return side(a, b, c) != 0 && ((first > 0 && second > 0 && third > 0) || (first < 0 && second < 0 && third < 0));
    };
    int count = 0;
    for (const auto& [topLeft, topRight, bottomLeft, bottomRight] : cover.parts)
        count += isIn(topLeft, topRight, bottomLeft) + isIn(bottomLeft, topRight, bottomRight);
    return count;
}

/// A vertex of one part that lies inside an edge of another.
std::optional<Point> tJunction(const Opacity::Cover& cover) {
    for (const Opacity::Part& part : cover.parts)
        for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}}) {
            const Point start = part[from];
            const Point end = part[to];
            for (const Opacity::Part& other : cover.parts)
                for (const Point vertex : other) {
                    const double across =
                        (end.x - start.x) * (vertex.y - start.y) - (end.y - start.y) * (vertex.x - start.x);
                    const double along =
                        (vertex.x - start.x) * (end.x - start.x) + (vertex.y - start.y) * (end.y - start.y);
                    const double length = (end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y);
                    if (across == 0 && along > 0 && along < length)
                        return vertex;
                }
        }
    return std::nullopt;
}

// Six cells across and down: an L of ink, a blob apart from it, and ink at the right edge. Every point where filtering
// reads ink lies in exactly one part, of any height, and no point in two; the parts for a turned quad meet only at
// whole edges and have no vertex on the region's edges but its corners.
TEST(Opacity, CoversEachCellThatShowsSomethingOnceWithPartsThatMeetAtWholeEdges) {
    Bitmap pixels(48, 48, 0);
    for (int y = 10; y < 38; ++y)
        pixels.at(12, y) = HALF;
    for (int x = 12; x < 30; ++x)
        pixels.at(x, 37) = SOLID;
    pixels.at(36, 12) = SOLID;
    Bitmap edged = pixels;
    edged.at(47, 30) = SOLID;
    for (const Bitmap* page : {&pixels, &edged})
        for (const Opacity::Region region : {Opacity::Region{0, 0, 48, 48}, {3, 2.5, 45, 44}}) {
            const Opacity opacity(*page);
            for (const int bandRows : {1, 2, 4})
                for (const bool meetsExactly : {false, true}) {
                    const Opacity::Cover& cover = opacity.cover(region, false, bandRows, meetsExactly);
                    const std::string what =
                        fmt::format("{} page, region from {}, {} rows, {}", page == &edged ? "edged" : "inner",
                                    region.left, bandRows, meetsExactly ? "meeting exactly" : "upright");
                    double area = 0;
                    for (const Opacity::Part& part : cover.parts) {
                        double twice = 0;
                        for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}})
                            twice += part[from].x * part[to].y - part[to].x * part[from].y;
                        area += std::abs(twice) / 2;
                    }
                    EXPECT_DOUBLE_EQ(area, cover.area) << what;
                    // One row high, the parts leave out every empty cell, but for the ring along the edges of a
                    // region whose edge has ink, when they meet exactly.
                    const auto cell = [](double place) { return static_cast<int>(place) / Opacity::CELL; };
                    const bool hasRing = meetsExactly && page == &edged;
                    for (double y = region.top + 0.37; y < region.bottom; y += 0.5)
                        for (double x = region.left + 0.29; x < region.right; x += 0.5) {
                            const int count = partsAt(cover, {x, y});
                            const bool isInRing = cell(x) == cell(region.left) || cell(x) == cell(region.right - 1) ||
                                                  cell(y) == cell(region.top) || cell(y) == cell(region.bottom - 1);
                            if (readsInk(*page, {x, y}))
                                ASSERT_EQ(count, 1) << what << " at " << x << ", " << y;
                            else if (bandRows == 1 && !(hasRing && isInRing) &&
                                     opacity.isEmpty(cell(x), cell(y), false))
                                ASSERT_EQ(count, 0) << what << " at " << x << ", " << y;
                            else
                                ASSERT_LE(count, 1) << what << " at " << x << ", " << y;
                        }
                    if (!meetsExactly)
                        continue;
                    const std::optional<Point> junction = tJunction(cover);
                    EXPECT_FALSE(junction) << what << " at " << junction->x << ", " << junction->y;
                    for (const Opacity::Part& part : cover.parts)
                        for (const Point vertex : part) {
                            const bool isOnEdge = vertex.x == region.left || vertex.x == region.right ||
                                                  vertex.y == region.top || vertex.y == region.bottom;
                            const bool isCorner = (vertex.x == region.left || vertex.x == region.right) &&
                                                  (vertex.y == region.top || vertex.y == region.bottom);
                            EXPECT_TRUE(!isOnEdge || isCorner) << what << " at " << vertex.x << ", " << vertex.y;
                        }
                }
        }
}

} // namespace

} // namespace velkaro

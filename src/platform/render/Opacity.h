#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace velkaro {

/// Which parts of a page are wholly opaque, and which wholly empty, in square cells of a few pixels. A quad drawn from
/// an opaque part with an opaque colour hides what lies beneath it, so that it need not be blended, and the driver may
/// drop what was drawn under it before. Where its texels are empty, a quad adds nothing, so that it need not be drawn
/// there at all.
class Opacity {
public:
    static constexpr int CELL = 8;

    /// A part of a region of the page, in its pixels: top left, top right, bottom left, bottom right. Two that meet
    /// share the corners along the edge where they do; a triangle repeats its last corner.
    using Part = std::array<Point, 4>;
    struct Cover {
        std::vector<Part> parts;
        /// In the page's pixels: what the parts cover, and how long their edges are together.
        double area = 0;
        double edges = 0;
    };
    /// The edges of a region of the page, in its pixels.
    struct Region {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;

        friend auto operator<=>(const Region&, const Region&) = default;
    };

    /// Knows nothing, so that nothing counts as opaque or empty.
    Opacity() = default;
    explicit Opacity(const Bitmap& pixels);

    /// In the rectangle at (x, y) on the page something else may have been drawn since.
    void forget(int x, int y, int width, int height);
    /// The page has grown to `rows`, all empty below those that it had.
    void growTo(int rows);
    /// Every pixel of `area`, in page pixels, is opaque. What lies beyond the edges counts as the edge, as a texture
    /// clamped to its edge samples it.
    bool isOpaque(const Rectangle& area) const;
    /// Every texel that filtering anywhere in the cell reads, on a page with or without mipmaps, is transparent black,
    /// so that the cell shows nothing. What lies beyond the page's edges counts as the edge.
    bool isEmpty(int column, int row, bool mipmapped) const;
    /// Parts of `region`, each a few cells high, that together cover each of its cells that is not empty, and some that
    /// are. When `meetsExactly`, two parts meet only along a whole edge of each, as a turned
    /// quad needs for each pixel along it to fall to one of them; only the region's corners then lie on its edges.
    /// Reckoned once for each region until the page is drawn into.
    const Cover& cover(const Region& region, bool mipmapped, int bandRows, bool meetsExactly) const;
    /// Upright rectangles within `region`, in page pixels, over which every texel that filtering reads is opaque, on a
    /// page with or without mipmaps: the largest, and then a few more, each the largest of the cells that those before
    /// leave. Reckoned once for each region until the page is drawn into.
    const std::vector<Region>& opaqueInsides(const Region& region, bool mipmapped) const;

private:
    Cover& coverOf(const Region& region, bool mipmapped, int bandRows, bool meetsExactly) const;
    /// From where to where, across the cell, filtering may read something; nowhere when it is empty.
    std::pair<double, double> shownAcross(int column, int row, bool mipmapped) const;

    /// The smallest rectangle, within a cell, around its pixels that are not transparent black.
    struct Ink {
        std::uint8_t left = CELL;
        std::uint8_t top = CELL;
        std::uint8_t right = 0;
        std::uint8_t bottom = 0;
    };

    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _isOpaque;
    std::vector<Ink> _ink;
    mutable std::map<std::tuple<Region, bool, int, bool>, Cover> _covers;
    mutable std::map<std::pair<Region, bool>, std::vector<Region>> _insides;
    /// How far across each cell of the region reckoned last something shows, within the region, row by row.
    struct Shown {
        Region region;
        bool mipmapped = false;
        std::vector<std::pair<double, double>> acrossCells;
    };
    mutable std::optional<Shown> _lastShown;
};

} // namespace velkaro

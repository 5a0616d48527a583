#include "platform/render/Opacity.h"

#include "platform/render/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <span>

namespace velkaro {

namespace {

constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;
/// How far from a pixel's place on its page, in the page's pixels, the texels that it is filtered from may lie: half a
/// texel and rounding, and on a mipmapped page as much at the deepest level, whose texels are four wide.
constexpr double FILTER_REACH = 2;
constexpr double MIPMAPPED_FILTER_REACH = 2 << TexturePage::DEEPEST_MIPMAP;

int cellsFor(int pixels) {
    return (pixels + Opacity::CELL - 1) / Opacity::CELL;
}

} // namespace

Opacity::Opacity(const Bitmap& pixels)
    : _columns(cellsFor(pixels.width)), _rows(cellsFor(pixels.height)),
      _isOpaque(static_cast<std::size_t>(_columns) * _rows, 1), _ink(_isOpaque.size()) {
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = &pixels.pixels[static_cast<std::size_t>(y) * pixels.width];
        const std::size_t firstCell = static_cast<std::size_t>(y / CELL) * _columns;
        const auto inCell = static_cast<std::uint8_t>(y % CELL);
        for (int x = 0; x < pixels.width; ++x) {
            if ((row[x] & OPAQUE_ALPHA) != OPAQUE_ALPHA)
                _isOpaque[firstCell + x / CELL] = 0;
            if (row[x] != 0) {
                Ink& ink = _ink[firstCell + x / CELL];
                const auto column = static_cast<std::uint8_t>(x % CELL);
                ink = {std::min(ink.left, column), std::min(ink.top, inCell),
                       std::max(ink.right, static_cast<std::uint8_t>(column + 1)),
                       std::max(ink.bottom, static_cast<std::uint8_t>(inCell + 1))};
            }
        }
    }
}

void Opacity::forget(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    const int left = std::clamp(x / CELL, 0, _columns);
    const int right = std::clamp(cellsFor(x + width), 0, _columns);
    const int top = std::clamp(y / CELL, 0, _rows);
    const int bottom = std::clamp(cellsFor(y + height), 0, _rows);
    for (int row = top; row < bottom; ++row) {
        std::fill_n(&_isOpaque[static_cast<std::size_t>(row) * _columns + left], right - left, 0);
        std::fill_n(&_ink[static_cast<std::size_t>(row) * _columns + left], right - left, Ink{0, 0, CELL, CELL});
    }
    _covers.clear();
    _insides.clear();
    _lastShown.reset();
}

void Opacity::growTo(int rows) {
    const int cells = cellsFor(rows);
    if (_isOpaque.empty() || cells <= _rows)
        return;
    _rows = cells;
    _isOpaque.resize(static_cast<std::size_t>(_columns) * _rows, 0);
    _ink.resize(_isOpaque.size());
    _covers.clear();
    _insides.clear();
    _lastShown.reset();
}

bool Opacity::isOpaque(const Rectangle& area) const {
    if (_isOpaque.empty() || area.isEmpty())
        return false;
    const auto cellOf = [](double pixel, int cells) {
        return std::clamp(static_cast<int>(std::floor(pixel / CELL)), 0, cells - 1);
    };
    for (int row = cellOf(area.y, _rows); row <= cellOf(area.bottom(), _rows); ++row)
        for (int column = cellOf(area.x, _columns); column <= cellOf(area.right(), _columns); ++column)
            if (!_isOpaque[static_cast<std::size_t>(row) * _columns + column])
                return false;
    return true;
}

bool Opacity::isEmpty(int column, int row, bool mipmapped) const {
    const auto [left, right] = shownAcross(column, row, mipmapped);
    return left >= right;
}

std::pair<double, double> Opacity::shownAcross(int column, int row, bool mipmapped) const {
    const double reach = mipmapped ? MIPMAPPED_FILTER_REACH : FILTER_REACH;
    static_assert(MIPMAPPED_FILTER_REACH <= CELL, "filtering reads no further than the cells beside");
    const double left = column * CELL;
    const double right = left + CELL;
    if (column < 0 || column >= _columns || row < 0 || row >= _rows)
        return {left, right};
    // Beyond the edges the texels repeat those on the edge, which lie within the cell's reach anyway.
    const double top = row * CELL - reach;
    const double bottom = (row + 1) * CELL + reach;
    double first = right;
    double last = left;
    for (int near = std::max(0, row - 1); near <= std::min(_rows - 1, row + 1); ++near)
        for (int beside = std::max(0, column - 1); beside <= std::min(_columns - 1, column + 1); ++beside) {
            const Ink& ink = _ink[static_cast<std::size_t>(near) * _columns + beside];
            const double inkLeft = beside * CELL + ink.left - reach;
            const double inkRight = beside * CELL + ink.right + reach;
            if (ink.left < ink.right && inkLeft < right && inkRight > left && near * CELL + ink.top < bottom &&
                near * CELL + ink.bottom > top) {
                first = std::min(first, std::max(left, inkLeft));
                last = std::max(last, std::min(right, inkRight));
            }
        }
    return {first, last};
}

namespace {

/// Of columns or of rows, from the first to the one after the last.
using Run = std::pair<int, int>;

/// Bands of rows, each with the runs of columns in which some of its cells are kept; neighbours with the same runs
/// are one band.
struct Band {
    int top = 0;
    int bottom = 0;
    std::vector<Run> runs;
};

/// The cells of a region: where their columns and rows begin and end, in the page's pixels, and the part of each,
/// across, that shows something.
struct Grid {
    int columns = 0;
    std::vector<double> xs;
    std::vector<double> ys;
    std::span<const std::pair<double, double>> shownAcross;

    std::pair<double, double> shown(int column, int row) const {
        return shownAcross[static_cast<std::size_t>(row) * columns + column];
    }
    bool isKept(int column, int row) const {
        const auto [from, to] = shown(column, row);
        return from < to;
    }
};

std::vector<Band> bandsOf(const Grid& grid, Run across, Run down, int bandRows) {
    std::vector<Band> bands;
    std::vector<std::uint8_t> isKept(grid.columns);
    for (int top = down.first; top < down.second; top += bandRows) {
        const int bottom = std::min(top + bandRows, down.second);
        std::ranges::fill(isKept, 0);
        for (int row = top; row < bottom; ++row)
            for (int column = across.first; column < across.second; ++column)
                isKept[column] |= static_cast<std::uint8_t>(grid.isKept(column, row));
        Band band{top, bottom, {}};
        for (int column = across.first; column < across.second; ++column)
            if (isKept[column] && (band.runs.empty() || band.runs.back().second != column))
                band.runs.emplace_back(column, column + 1);
            else if (isKept[column])
                band.runs.back().second = column + 1;
        if (!bands.empty() && bands.back().runs == band.runs)
            bands.back().bottom = bottom;
        else
            bands.push_back(std::move(band));
    }
    return bands;
}

// A run reaches into its first and last cells only as far as what they show. The vertices on a line between two bands
// are the ends of the runs of both, so that along that line each part above meets those below at their shared
// corners. A run is cut into four-sided pieces from the vertices along its top to those along its bottom, the side with
// fewer repeating its last.
void addRuns(Opacity::Cover& cover, const std::vector<Band>& bands, const Grid& grid, bool meetsExactly) {
    std::vector<std::vector<std::pair<double, double>>> ends(bands.size());
    for (std::size_t index = 0; index < bands.size(); ++index)
        for (const auto& [first, end] : bands[index].runs) {
            double left = grid.xs[first + 1];
            double right = grid.xs[end - 1];
            for (int row = bands[index].top; row < bands[index].bottom; ++row) {
                if (const auto [from, to] = grid.shown(first, row); from < to)
                    left = std::min(left, from);
                if (const auto [from, to] = grid.shown(end - 1, row); from < to)
                    right = std::max(right, to);
            }
            ends[index].emplace_back(left, right);
        }
    std::vector<double> top;
    std::vector<double> bottom;
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const Band& band = bands[index];
        const double upper = grid.ys[band.top];
        const double lower = grid.ys[band.bottom];
        for (const auto& [left, right] : ends[index]) {
            cover.area += (right - left) * (lower - upper);
            const auto chain = [&, left = left, right = right](std::size_t neighbour, std::vector<double>& into) {
                into = {left};
                if (meetsExactly && neighbour < bands.size())
                    for (const auto& [from, to] : ends[neighbour])
                        for (const double x : {from, to})
                            if (x > left && x < right)
                                into.push_back(x);
                into.push_back(right);
                std::ranges::sort(into);
                const auto [last, unused] = std::ranges::unique(into);
                into.erase(last, into.end());
            };
            chain(index - 1, top);
            chain(index + 1, bottom);
            const std::size_t pieces = std::max(top.size(), bottom.size()) - 1;
            for (std::size_t piece = 0; piece < pieces; ++piece) {
                const auto at = [](const std::vector<double>& side, std::size_t place) {
                    return side[std::min(place, side.size() - 1)];
                };
                cover.parts.push_back({Point{at(top, piece), upper}, Point{at(top, piece + 1), upper},
                                       Point{at(bottom, piece), lower}, Point{at(bottom, piece + 1), lower}});
            }
        }
    }
}

// The ring of cells along the region's edges, around an inner rectangle whose parts are made: four fans, each from
// the region's edge to the vertices that the inner parts have along the inner rectangle's side, so that the region's
// edges hold no vertex but its corners and the inner parts meet the fans at their own.
void addRing(Opacity::Cover& cover, const Opacity::Region& region, const Opacity::Region& inner) {
    const std::size_t innerParts = cover.parts.size();
    const auto fan = [&](Point from, Point to, std::vector<Point> chain, bool isAcross) {
        for (std::size_t part = 0; part < innerParts; ++part)
            for (const Point corner : cover.parts[part])
                if (isAcross ? corner.y == chain.front().y : corner.x == chain.front().x)
                    chain.push_back(corner);
        std::ranges::sort(
            chain, [&](Point first, Point second) { return isAcross ? first.x < second.x : first.y < second.y; });
        const auto [last, unused] = std::ranges::unique(chain);
        chain.erase(last, chain.end());
        cover.parts.push_back({to, from, chain.front(), chain.front()});
        for (std::size_t vertex = 0; vertex + 1 < chain.size(); ++vertex)
            cover.parts.push_back({to, chain[vertex], chain[vertex + 1], chain[vertex + 1]});
    };
    const Point topLeft{region.left, region.top};
    const Point topRight{region.right, region.top};
    const Point bottomLeft{region.left, region.bottom};
    const Point bottomRight{region.right, region.bottom};
    const Point innerTopLeft{inner.left, inner.top};
    const Point innerTopRight{inner.right, inner.top};
    const Point innerBottomLeft{inner.left, inner.bottom};
    const Point innerBottomRight{inner.right, inner.bottom};
    fan(topLeft, topRight, {innerTopLeft, innerTopRight}, true);
    fan(topLeft, bottomLeft, {innerTopLeft, innerBottomLeft}, false);
    fan(topRight, bottomRight, {innerTopRight, innerBottomRight}, false);
    fan(bottomLeft, bottomRight, {innerBottomLeft, innerBottomRight}, true);
    cover.area += (region.right - region.left) * (region.bottom - region.top) -
                  (inner.right - inner.left) * (inner.bottom - inner.top);
}

double edgesOf(const std::vector<Opacity::Part>& parts) {
    double edges = 0;
    for (const Opacity::Part& part : parts)
        for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}})
            edges += std::hypot(part[to].x - part[from].x, part[to].y - part[from].y);
    return edges;
}

} // namespace

const Opacity::Cover& Opacity::cover(const Region& region, bool mipmapped, int bandRows, bool meetsExactly) const {
    Cover& cover = coverOf(region, mipmapped, bandRows, meetsExactly);
    if (cover.edges == 0)
        cover.edges = edgesOf(cover.parts);
    return cover;
}

Opacity::Cover& Opacity::coverOf(const Region& region, bool mipmapped, int bandRows, bool meetsExactly) const {
    // A page drawn from in many places keeps only those of late: as many as a frame of the match takes from its atlas,
    // in each of the four heights of band, or every frame would reckon them all again.
    constexpr std::size_t MOST_COVERS = 1024;
    const auto key = std::tuple{region, mipmapped, bandRows, meetsExactly};
    if (const auto known = _covers.find(key); known != _covers.end())
        return known->second;
    if (_covers.size() >= MOST_COVERS)
        _covers.clear();
    Cover& cover = _covers[key];

    const int firstColumn = static_cast<int>(std::floor(region.left / CELL));
    const int firstRow = static_cast<int>(std::floor(region.top / CELL));
    const int columns = std::max(1, static_cast<int>(std::ceil(region.right / CELL)) - firstColumn);
    const int rows = std::max(1, static_cast<int>(std::ceil(region.bottom / CELL)) - firstRow);
    Grid grid{.columns = columns, .xs = std::vector<double>(columns + 1), .ys = std::vector<double>(rows + 1)};
    for (int column = 0; column <= columns; ++column)
        grid.xs[column] = column == 0 ? region.left : column == columns ? region.right : (firstColumn + column) * CELL;
    for (int row = 0; row <= rows; ++row)
        grid.ys[row] = row == 0 ? region.top : row == rows ? region.bottom : (firstRow + row) * CELL;
    // Within the region only, which is all that the quad shows. Each height of band is asked for in turn, and covers
    // the same cells.
    if (!_lastShown || _lastShown->region != region || _lastShown->mipmapped != mipmapped) {
        _lastShown = Shown{region, mipmapped, {}};
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const auto [from, to] = shownAcross(firstColumn + column, firstRow + row, mipmapped);
                _lastShown->acrossCells.emplace_back(std::max(from, grid.xs[column]),
                                                     std::min(to, grid.xs[column + 1]));
            }
    }
    grid.shownAcross = _lastShown->acrossCells;
    bool isEdgeKept = false;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            isEdgeKept |=
                grid.isKept(column, row) && (row == 0 || column == 0 || row == rows - 1 || column == columns - 1);

    if (!meetsExactly) {
        addRuns(cover, bandsOf(grid, {0, columns}, {0, rows}, bandRows), grid, false);
        return cover;
    }
    // The parts keep off the cells along the edges, which are either empty or covered by the ring.
    if (columns < 3 || rows < 3) {
        cover.area = (region.right - region.left) * (region.bottom - region.top);
        cover.parts = {{Point{region.left, region.top}, Point{region.right, region.top},
                        Point{region.left, region.bottom}, Point{region.right, region.bottom}}};
        return cover;
    }
    addRuns(cover, bandsOf(grid, {1, columns - 1}, {1, rows - 1}, bandRows), grid, true);
    if (isEdgeKept)
        addRing(cover, region, {grid.xs[1], grid.ys[1], grid.xs[columns - 1], grid.ys[rows - 1]});
    return cover;
}

// The largest rectangle of opaque cells, row by row from the top: each column counts the opaque cells that end in that
// row, and each run of columns at least as tall as the lowest of them is a rectangle, found as that column leaves a
// stack of ever taller ones. Each rectangle keeps off its cells' edges by as far as filtering reaches, and the next is
// the largest of the cells that are left.
const std::vector<Opacity::Region>& Opacity::opaqueInsides(const Region& region, bool mipmapped) const {
    // As many as the covers, for a page drawn from in many places.
    constexpr std::size_t MOST_REGIONS = 1024;
    constexpr std::size_t MOST_INSIDES = 4;
    const auto key = std::pair{region, mipmapped};
    if (const auto known = _insides.find(key); known != _insides.end())
        return known->second;
    if (_insides.size() >= MOST_REGIONS)
        _insides.clear();
    std::vector<Region>& insides = _insides[key];
    if (_isOpaque.empty())
        return insides;
    const double reach = mipmapped ? MIPMAPPED_FILTER_REACH : FILTER_REACH;
    const auto cellsAlong = [](double from, double to, int cells) {
        return std::pair{std::clamp(static_cast<int>(std::floor(from / CELL)), 0, cells),
                         std::clamp(static_cast<int>(std::ceil(to / CELL)), 0, cells)};
    };
    const auto [firstColumn, endColumn] = cellsAlong(region.left, region.right, _columns);
    const auto [firstRow, endRow] = cellsAlong(region.top, region.bottom, _rows);
    const int columns = endColumn - firstColumn;
    std::vector<std::uint8_t> left(static_cast<std::size_t>(columns) * (endRow - firstRow));
    for (int row = firstRow; row < endRow; ++row)
        for (int column = 0; column < columns; ++column)
            left[static_cast<std::size_t>(row - firstRow) * columns + column] =
                _isOpaque[static_cast<std::size_t>(row) * _columns + firstColumn + column];
    std::vector<int> heights(columns);
    std::vector<int> taller;
    for (std::size_t found = 0; found < MOST_INSIDES; ++found) {
        struct Best {
            Region inside;
            std::array<int, 4> cells;
            double area = 0;
        } best;
        std::ranges::fill(heights, 0);
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = 0; column < columns; ++column)
                heights[column] =
                    left[static_cast<std::size_t>(row - firstRow) * columns + column] ? heights[column] + 1 : 0;
            taller.clear();
            for (int column = 0; column <= columns; ++column) {
                const int height = column < columns ? heights[column] : 0;
                while (!taller.empty() && heights[taller.back()] >= height) {
                    const int top = row + 1 - heights[taller.back()];
                    taller.pop_back();
                    const int from = taller.empty() ? 0 : taller.back() + 1;
                    const Region inside{std::max(region.left, (firstColumn + from) * CELL + reach),
                                        std::max(region.top, top * CELL + reach),
                                        std::min(region.right, (firstColumn + column) * CELL - reach),
                                        std::min(region.bottom, (row + 1) * CELL - reach)};
                    if (const double area = (inside.right - inside.left) * (inside.bottom - inside.top);
                        inside.right > inside.left && inside.bottom > inside.top && area > best.area)
                        best = {inside, {from, top - firstRow, column, row + 1 - firstRow}, area};
                }
                taller.push_back(column);
            }
        }
        if (best.area == 0)
            break;
        insides.push_back(best.inside);
        const auto [fromColumn, fromRow, toColumn, toRow] = best.cells;
        for (int row = fromRow; row < toRow; ++row)
            std::fill_n(&left[static_cast<std::size_t>(row) * columns + fromColumn], toColumn - fromColumn, 0);
    }
    return insides;
}

bool isOpaqueQuad(const TexturePage* page, std::span<const Vertex> corners) {
    if (std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color >> 24 != 0xFF; }))
        return false;
    if (!page)
        return true;
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::u));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&Vertex::v));
    const double reach = page->mipmapped ? MIPMAPPED_FILTER_REACH : FILTER_REACH;
    return page->_opacity.isOpaque({left * page->width - reach, top * page->height - reach,
                                    (right - left) * page->width + 2 * reach,
                                    (bottom - top) * page->height + 2 * reach});
}

std::vector<Rectangle> opaqueInsidesOfQuad(const TexturePage* page, std::span<const Vertex> corners) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] =
        std::array{corners[0], corners[1], corners[2], corners[3]};
    const bool isUpright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                           topRight.x == bottomRight.x;
    const bool isUprightOnPage = topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
                                 topLeft.u == bottomLeft.u && topRight.u == bottomRight.u;
    if (!page || !isUpright || !isUprightOnPage || topLeft.u == topRight.u || topLeft.v == bottomLeft.v ||
        std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color >> 24 != 0xFF; }))
        return {};
    const double left = double{topLeft.u} * page->width;
    const double right = double{topRight.u} * page->width;
    const double top = double{topLeft.v} * page->height;
    const double bottom = double{bottomLeft.v} * page->height;
    // From the page to the target, along each axis, either way round.
    const auto along = [](double from, double to, double pageFrom, double pageTo, double first, double second) {
        const double scale = (to - from) / (pageTo - pageFrom);
        const double one = from + (first - pageFrom) * scale;
        const double other = from + (second - pageFrom) * scale;
        return std::pair{std::min(one, other), std::max(one, other)};
    };
    std::vector<Rectangle> insides;
    for (const Opacity::Region& inside : page->_opacity.opaqueInsides(
             {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)},
             page->mipmapped)) {
        const auto [x, xEnd] = along(topLeft.x, topRight.x, left, right, inside.left, inside.right);
        const auto [y, yEnd] = along(topLeft.y, bottomLeft.y, top, bottom, inside.top, inside.bottom);
        insides.push_back({x, y, xEnd - x, yEnd - y});
    }
    return insides;
}

} // namespace velkaro

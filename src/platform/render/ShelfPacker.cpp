/*
 * Keeps free space at two levels: shelves stacked from the top without gaps, and in each a row of
 * spans that together cover the whole width. `add` looks for a free span on a shelf of the rounded
 * height, then for room below the last shelf, then for an empty shelf to cut down. `remove` joins
 * free neighbours at both levels, so that no two free spans ever lie side by side.
 */
#include "platform/render/ShelfPacker.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

namespace {

/// Shelves are this many rows apart in height, so that rectangles of nearly the same height share them.
constexpr int HEIGHT_STEP = 8;

} // namespace

std::optional<ShelfPacker::Place> ShelfPacker::add(int width, int height) {
    if (!(width > 0 && width <= _width && height > 0 && height <= _height))
        return {};
    // A height of 13 becomes 16; in an area 100 high, 98 would become 104 and never fit, so it is
    // held to 100.
    const int shelfHeight = std::min((height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP, _height);

    for (Shelf& shelf : _shelves)
        if (shelf.height == shelfHeight)
            for (std::size_t span = 0; span < shelf.spans.size(); ++span)
                if (!shelf.spans[span].isTaken && shelf.spans[span].width >= width)
                    return take(shelf, span, width);

    if (const int bottom = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        _height - bottom >= shelfHeight) {
        _shelves.push_back(emptyShelf(bottom, shelfHeight));
        return take(_shelves.back(), 0, width);
    }

    // The lowest empty shelf that is high enough gives up what it does not need to a new empty one below.
    auto roomiest = _shelves.end();
    for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf)
        if (shelf->isEmpty() && shelf->height >= height &&
            (roomiest == _shelves.end() || shelf->height < roomiest->height))
            roomiest = shelf;
    if (roomiest == _shelves.end())
        return {};
    // An empty shelf of 40 rows taken for a height of 13 keeps 16 and leaves 24 below it.
    const int spare = roomiest->height - shelfHeight;
    if (spare > 0) {
        roomiest->height = shelfHeight;
        // Inserting may move the shelves, so the iterator is taken anew from the result.
        roomiest = _shelves.insert(roomiest + 1, emptyShelf(roomiest->y + shelfHeight, spare)) - 1;
    }
    return take(*roomiest, 0, width);
}

ShelfPacker::Place ShelfPacker::take(Shelf& shelf, std::size_t span, int width) {
    Span& free = shelf.spans[span];
    // Copied before the insertion below, which may leave `free` dangling.
    const Place place{free.x, shelf.y};
    if (free.width > width)
        shelf.spans.insert(shelf.spans.begin() + static_cast<std::ptrdiff_t>(span) + 1,
                           {free.x + width, free.width - width, false});
    shelf.spans[span] = {place.x, width, true};
    return place;
}

void ShelfPacker::remove(Place place) {
    const auto shelf = std::ranges::find(_shelves, place.y, &Shelf::y);
    if (shelf == _shelves.end())
        throw std::logic_error("Nothing was placed there");
    auto& spans = shelf->spans;
    auto span = std::ranges::find(spans, place.x, &Span::x);
    if (span == spans.end() || !span->isTaken)
        throw std::logic_error("Nothing was placed there");

    span->isTaken = false;
    // With 0 to 10 and 30 to 100 free, giving back 10 to 30 leaves one free span of 100, which is
    // how `Shelf::isEmpty` knows an empty shelf.
    if (const auto next = span + 1; next != spans.end() && !next->isTaken) {
        span->width += next->width;
        spans.erase(next);
    }
    if (span != spans.begin() && !(span - 1)->isTaken) {
        (span - 1)->width += span->width;
        spans.erase(span);
    }
    if (!shelf->isEmpty())
        return;

    // Empty neighbours become one shelf, and empty space at the bottom is no shelf at all.
    auto empty = shelf;
    if (const auto next = empty + 1; next != _shelves.end() && next->isEmpty()) {
        empty->height += next->height;
        _shelves.erase(next);
    }
    if (empty != _shelves.begin() && (empty - 1)->isEmpty()) {
        (empty - 1)->height += empty->height;
        empty = _shelves.erase(empty) - 1;
    }
    // One is enough, as the empty shelves above it have just been joined to it.
    if (empty + 1 == _shelves.end())
        _shelves.pop_back();
}

} // namespace velkaro

#pragma once

#include <optional>
#include <vector>

namespace velkaro {

/// Places rectangles of whole pixels in an area of fixed size, and takes them back. They stand side by side on shelves
/// of like height; space given back joins its free neighbours, and a shelf that empties may take any lower height.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;

        friend bool operator==(Place, Place) = default;
    };

    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    /// The top left corner of a free rectangle of that size, now taken; none when there is no room.
    [[nodiscard]] std::optional<Place> add(int width, int height);
    /// Gives back a rectangle that `add` placed there. Throws for any other place.
    void remove(Place place);
    bool isEmpty() const { return _shelves.empty(); }

private:
    struct Span {
        int x = 0;
        int width = 0;
        bool isTaken = false;
    };
    /// Its spans run across the whole width, left to right.
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Span> spans;

        bool isEmpty() const { return spans.size() == 1 && !spans.front().isTaken; }
    };

    Place take(Shelf& shelf, std::size_t span, int width);
    Shelf emptyShelf(int y, int height) const { return {y, height, {{0, _width, false}}}; }

    int _width;
    int _height;
    /// From the top down, each right below the last.
    std::vector<Shelf> _shelves;
};

} // namespace velkaro

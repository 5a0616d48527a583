#include "platform/render/DamageAreas.h"

#include "platform/render/Matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {

/// Each is drawn apart, so that a few small changes far from each other cost little.
constexpr std::size_t MOST_RECTANGLES = 16;
/// Two rectangles whose joint rectangle adds fewer pixels than this are drawn as that one: each costs the driver a pass
/// over the frame's commands and its set-up of each draw again, about as much as shading as many pixels.
constexpr double MOST_WASTE = 4096;
/// Around what changed, for the pixels that a quad's edge reaches and the texels that filtering mixes in.
constexpr double MARGIN = 1;
/// What is left of a change beside the quads that hide it counts as one rectangle beyond this many.
constexpr std::size_t MOST_PARTS = 4;

bool holds(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Adds what is left of `piece` beside `hider`.
void addUnhidden(const Rectangle& piece, const Rectangle& hider, std::vector<Rectangle>& left) {
    if (!meet(piece, hider))
        return left.push_back(piece);
    const double top = std::max(piece.y, hider.y);
    const double bottom = std::min(piece.bottom(), hider.bottom());
    for (const Rectangle& part : {Rectangle{piece.x, piece.y, piece.width, hider.y - piece.y},
                                  Rectangle{piece.x, hider.bottom(), piece.width, piece.bottom() - hider.bottom()},
                                  Rectangle{piece.x, top, hider.x - piece.x, bottom - top},
                                  Rectangle{hider.right(), top, piece.right() - hider.right(), bottom - top}})
        if (!part.isEmpty())
            left.push_back(part);
}

} // namespace

double areaOf(const Rectangle& rectangle) {
    return rectangle.width * rectangle.height;
}

double areaOf(const std::vector<Rectangle>& apart) {
    double area = 0;
    for (const Rectangle& rectangle : apart)
        area += areaOf(rectangle);
    return area;
}

bool meet(const Rectangle& first, const Rectangle& second) {
    return !intersect(first, second).isEmpty();
}

Rectangle around(const std::vector<Rectangle>& rectangles) {
    Rectangle all = rectangles.front();
    for (const Rectangle& rectangle : rectangles)
        all = unite(all, rectangle);
    return all;
}

Rectangle shifted(const Rectangle& rectangle, Point offset) {
    return {rectangle.x + offset.x, rectangle.y + offset.y, rectangle.width, rectangle.height};
}

Rectangle outward(const Rectangle& rectangle) {
    const double left = std::floor(rectangle.x - MARGIN);
    const double top = std::floor(rectangle.y - MARGIN);
    return {left, top, std::ceil(rectangle.right() + MARGIN) - left, std::ceil(rectangle.bottom() + MARGIN) - top};
}

Rectangle inward(const Rectangle& rectangle) {
    const double left = std::ceil(rectangle.x);
    const double top = std::ceil(rectangle.y);
    return {left, top, std::floor(rectangle.right()) - left, std::floor(rectangle.bottom()) - top};
}

// Merges rectangles that meet, grows each over the layers that it touches, and merges the closest while too many
// are left or while two lie so close that their joint rectangle wastes little.
void settle(std::vector<Rectangle>& rectangles, const std::vector<Rectangle>& layers) {
    for (bool again = true; again;) {
        again = false;
        for (Rectangle& rectangle : rectangles)
            for (const Rectangle& layer : layers)
                if (meet(rectangle, layer) && !holds(rectangle, layer)) {
                    rectangle = unite(rectangle, layer);
                    again = true;
                }
        for (std::size_t first = 0; first < rectangles.size(); ++first)
            for (std::size_t second = first + 1; second < rectangles.size(); ++second)
                if (meet(rectangles[first], rectangles[second])) {
                    rectangles[first] = unite(rectangles[first], rectangles[second]);
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(second));
                    second = first;
                    again = true;
                }
        std::pair<std::size_t, std::size_t> closest;
        double leastWaste = INFINITY;
        for (std::size_t first = 0; first < rectangles.size(); ++first)
            for (std::size_t second = first + 1; second < rectangles.size(); ++second)
                if (const double waste = areaOf(unite(rectangles[first], rectangles[second])) -
                                         areaOf(rectangles[first]) - areaOf(rectangles[second]);
                    waste < leastWaste) {
                    leastWaste = waste;
                    closest = {first, second};
                }
        if (rectangles.size() <= MOST_RECTANGLES && leastWaste >= MOST_WASTE)
            continue;
        rectangles[closest.first] = unite(rectangles[closest.first], rectangles[closest.second]);
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(closest.second));
        again = true;
    }
}

void cutOutHidden(std::vector<Rectangle>& changes, const std::vector<Rectangle>& hiders,
                  std::vector<Rectangle>& parts) {
    std::vector<Rectangle> unhidden;
    for (const Rectangle& change : changes) {
        parts.assign(1, change);
        for (const Rectangle& hider : hiders) {
            std::vector<Rectangle> left;
            for (const Rectangle& part : parts)
                addUnhidden(part, hider, left);
            parts = std::move(left);
        }
        if (parts.size() <= MOST_PARTS) {
            unhidden.insert(unhidden.end(), parts.begin(), parts.end());
        } else {
            unhidden.push_back(around(parts));
        }
    }
    changes = std::move(unhidden);
}

void leaveOut(std::vector<Rectangle>& rectangles, const Rectangle& cut, std::vector<Rectangle>& parts) {
    parts.clear();
    for (const Rectangle& rectangle : rectangles)
        addUnhidden(rectangle, cut, parts);
    std::swap(rectangles, parts);
}

void addApart(std::vector<Rectangle>& apart, const Rectangle& rectangle, std::vector<Rectangle>& parts) {
    if (rectangle.isEmpty())
        return;
    std::vector<Rectangle> added{rectangle};
    for (const Rectangle& there : apart)
        if (meet(there, rectangle))
            leaveOut(added, there, parts);
    apart.insert(apart.end(), added.begin(), added.end());
}

} // namespace velkaro

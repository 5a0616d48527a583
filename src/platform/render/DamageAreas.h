#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace velkaro {

/// Where a frame shows, in the window's pixels from the top left, what the frame before showed `offset` away: a list's
/// opaque rows that moved, which a window that still holds the frame before can move where they lie rather than be
/// given them again. Whole pixels, in rectangles that do not overlap.
struct MovedPixels {
    std::vector<Rectangle> areas;
    Point offset;
};

/// The rectangles that a frame draws again, and how the changes found are made into few of them: merged where they
/// meet or lie close, grown over the blurs that they touch, and cut around what hides them.

double areaOf(const Rectangle& rectangle);
double areaOf(const std::vector<Rectangle>& apart);
bool meet(const Rectangle& first, const Rectangle& second);
/// Moved by `offset`.
Rectangle shifted(const Rectangle& rectangle, Point offset);
/// Of rectangles, at least one.
Rectangle around(const std::vector<Rectangle>& rectangles);
/// Out to whole pixels, with a margin for the pixels that a quad's edge reaches and the texels that filtering mixes in.
Rectangle outward(const Rectangle& rectangle);
/// In to whole pixels: those that it covers all of.
Rectangle inward(const Rectangle& rectangle);
/// Merges rectangles that meet, grows each over the layers that it touches, and merges the closest while too many
/// are left or while two lie so close that their joint rectangle wastes little.
void settle(std::vector<Rectangle>& rectangles, const std::vector<Rectangle>& layers);
/// Leaves out of each change what `hiders` cover all of; what is left of one counts as the rectangle around it beyond
/// a few parts. `parts` is room to work in.
void cutOutHidden(std::vector<Rectangle>& changes, const std::vector<Rectangle>& hiders, std::vector<Rectangle>& parts);
/// Leaves out of `rectangles` all that `cut` covers, and nothing more. `parts` is room to work in.
void leaveOut(std::vector<Rectangle>& rectangles, const Rectangle& cut, std::vector<Rectangle>& parts);
/// Adds to `apart`, whose rectangles do not overlap, what `rectangle` covers beyond them, so that they still do not.
void addApart(std::vector<Rectangle>& apart, const Rectangle& rectangle, std::vector<Rectangle>& parts);

} // namespace velkaro

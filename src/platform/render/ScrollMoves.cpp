/*
 * Works out, for scrolls copied from kept pictures, which window pixels equal last frame's pixels
 * shifted by the scroll's offset. `find` runs first in a frame, after the pictures are updated,
 * and builds the records that the const queries then read. It starts from the content's opaque
 * quads and takes away whatever was redrawn or lies over the scroll. Last frame's records are kept
 * because what covered the scroll then matters too.
 */
#include "platform/render/ScrollMoves.h"

#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <span>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

/// Of what is drawn over a scroll, a command of more quads counts as the rectangle around them.
constexpr std::size_t MOST_OVERLAID_QUADS = 16;
/// A moved rectangle smaller than this is drawn and sent as the rest: each costs a pass beside it and a copy.
constexpr double LEAST_MOVED = 32.0 * 32.0;

} // namespace

void ScrollMoves::find(const DrawList& list, const ScrollPictures& scrolls) {
    std::swap(_before, _scrolls);
    _scrolls.clear();
    static const std::vector<Rectangle> NONE;
    for (const auto& [command, picture] : scrolls.pictures()) {
        // Matched by owner, since the command's index can differ from one frame to the next.
        const auto before = std::ranges::find(_before, picture.owner, &Scroll::owner);
        Scroll& scroll =
            _scrolls.emplace_back(Scroll{.owner = picture.owner, .command = command, .offset = picture.offset});
        // Found also for a scroll that stood still: the next frame needs these as its
        // `overlaysBefore`.
        findOverlays(list, picture.end, list.commands[command].area, scroll.overlays);
        if (picture.hasMoved)
            findMoved(scroll, picture, before != _before.end() ? before->overlays : NONE);
    }
}

std::optional<std::pair<std::size_t, std::vector<Rectangle>>>
ScrollMoves::movedWithin(const Rectangle& area, const std::function<bool(std::size_t command)>& isCopied) const {
    std::optional<std::pair<std::size_t, std::vector<Rectangle>>> most;
    for (const Scroll& scroll : _scrolls) {
        // The cheap tests come first, so `isCopied` is asked only about a scroll whose moved areas
        // may reach `area`.
        if (scroll.moved.empty() || !meet(around(scroll.moved), area) || !isCopied(scroll.command))
            continue;
        std::pair<std::size_t, std::vector<Rectangle>> moved{scroll.command, {}};
        for (const Rectangle& there : scroll.moved)
            if (const Rectangle inside = intersect(there, area); !inside.isEmpty())
                moved.second.push_back(inside);
        // Strictly greater, so of two equal scrolls the earlier in the list stays.
        if (!moved.second.empty() && (!most || areaOf(moved.second) > areaOf(most->second)))
            most = std::move(moved);
    }
    return most;
}

// Null only when no scroll has a picture; if none moved, it gives the first, whose `moved` is
// empty. `findMovedPixels` and `movedPixelsOf` both choose through it, so they speak of the same
// scroll.
const ScrollMoves::Scroll* ScrollMoves::mostMoved() const {
    const Scroll* most = nullptr;
    for (const Scroll& scroll : _scrolls)
        if (!most || areaOf(scroll.moved) > areaOf(most->moved))
            most = &scroll;
    return most;
}

void ScrollMoves::findMovedPixels(const std::vector<Rectangle>* drawn, MovedPixels& moved) const {
    moved.areas.clear();
    const Scroll* most = mostMoved();
    if (!most)
        return;
    // Left as it was when there is no scroll, so `offset` means something only while `areas` is
    // not empty.
    moved.offset = most->offset;
    std::vector<Rectangle> parts;
    for (const Rectangle& area : most->moved) {
        if (!drawn)
            moved.areas.push_back(area);
        else
            for (const Rectangle& there : *drawn)
                addApart(moved.areas, intersect(area, there), parts);
    }
}

const std::vector<Rectangle>& ScrollMoves::movedPixelsOf(std::size_t command) const {
    static const std::vector<Rectangle> NONE;
    const Scroll* most = mostMoved();
    return most && most->command == command ? most->moved : NONE;
}

void ScrollMoves::findOverlays(const DrawList& list, std::size_t end, const Rectangle& area,
                               std::vector<Rectangle>& overlays) {
    overlays.clear();
    for (std::size_t index = end + 1; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind != Kind::Quads) {
            // A layer shows nothing beyond its area, and neither does another scroll.
            if (command.depthChange() <= 0)
                continue;
            if (const Rectangle over = intersect(outward(command.area), area); !over.isEmpty())
                overlays.push_back(over);
            // Starts again at the opening command and stops on its matching end, which the outer
            // loop then steps past. What lies inside is already counted by the area.
            for (int depth = 0; index < list.commands.size(); ++index)
                if ((depth += list.commands[index].depthChange()) <= 0)
                    break;
            continue;
        }
        const Rectangle within = intersect(command.area, area);
        if (!meet(command.extent, within))
            continue;
        // Too large an overlay only shrinks what counts as moved. 16 quads are still taken one by
        // one; 17 become one rectangle.
        if (command.quadCount > MOST_OVERLAID_QUADS) {
            overlays.push_back(intersect(outward(command.extent), within));
            continue;
        }
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad)
            if (const Rectangle over =
                    intersect(outward(uprightExtent(std::span(list.vertices).subspan(quad * 4, 4))), within);
                !over.isEmpty())
                overlays.push_back(over);
    }
}

// A pixel of an opaque quad of the content shows that quad and what the content draws over it, whatever lies beneath,
// so where the content did not change it shows what it showed the frame before, where the content then lay.
void ScrollMoves::findMoved(Scroll& scroll, const ScrollPictures::Picture& picture,
                            const std::vector<Rectangle>& overlaysBefore) {
    const DrawList& content = *picture.content;
    const Rectangle& retained = picture.retained;
    int depth = 0;
    for (const DrawCommand& command : content.commands) {
        if (command.kind != Kind::Quads) {
            depth += command.depthChange();
            continue;
        }
        // A quad within a layer is opaque only there, not necessarily once the layer is brought
        // down.
        if (depth > 0 || (command.blendMode != BlendMode::Normal && command.blendMode != BlendMode::None))
            continue;
        // Only what was in view in both frames counts: a view 600 high whose content moves up by
        // 40 retains its top 560 rows.
        const Rectangle within = intersect(command.area, retained);
        if (!meet(command.extent, within))
            continue;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const auto corners = std::span(content.vertices).subspan(quad * 4, 4);
            if (!isUpright(corners) || !meet(uprightExtent(corners), within))
                continue;
            // Rounded inward, as a pixel that the quad covers in part also shows what lies
            // beneath.
            for (const Rectangle& inside : isOpaqueQuad(command.page.get(), corners)
                                               ? std::vector{uprightExtent(corners)}
                                               : opaqueInsidesOfQuad(command.page.get(), corners))
                addApart(scroll.moved, inward(intersect(inside, within)), _parts);
        }
    }
    for (const Rectangle& drawn : *picture.drawn)
        leaveOut(scroll.moved, drawn, _parts);
    for (const Rectangle& over : scroll.overlays)
        leaveOut(scroll.moved, over, _parts);
    // Last frame's window held these overlays, so moving its pixels would carry them along: one at
    // 100 to 120, with an offset of -40, would show at 60 to 80.
    for (const Rectangle& over : overlaysBefore)
        leaveOut(scroll.moved, shifted(over, picture.offset), _parts);
    // Judged after all the cutting, piece by piece: 64 by 16 is kept, 63 by 16 is dropped and
    // drawn as usual.
    std::erase_if(scroll.moved, [](const Rectangle& moved) { return areaOf(moved) < LEAST_MOVED; });
}

} // namespace velkaro

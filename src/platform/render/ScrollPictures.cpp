#include "platform/render/ScrollPictures.h"

#include "platform/core/Numbers.h"
#include "platform/render/DamageAreas.h"
#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

// A picture is copied over what lies beneath it as normal blending mixes it in, which shows the same only where all
// that it holds blends so too, or adds light over an opaque quad of its own drawn before, as a page's rays over its
// sky: such a pixel is opaque in the picture too, and holds what the content alone makes of it.
bool blendsNormally(const DrawList& list, std::size_t begin, std::size_t end) {
    const Rectangle& view = list.commands[begin].area;
    std::vector<Rectangle> opaque;
    int depth = 0;
    for (std::size_t index = begin + 1; index < end; ++index) {
        const DrawCommand& command = list.commands[index];
        const bool isQuads = command.kind == Kind::Quads;
        const bool isNormal =
            command.blendMode == BlendMode::Normal || (isQuads && command.blendMode == BlendMode::None);
        if (isQuads && isNormal && depth == 0 && meet(command.extent, intersect(command.area, view)))
            for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad)
                if (const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
                    isUpright(corners) && isOpaqueQuad(command.page.get(), corners))
                    opaque.push_back(intersect(uprightExtent(corners), command.area));
        const Rectangle lit = intersect(intersect(command.extent, command.area), view);
        const bool addsOverOpaque = isQuads && depth == 0 && command.blendMode == BlendMode::Add &&
                                    std::ranges::any_of(opaque, [&](const Rectangle& under) {
                                        return lit.isEmpty() || intersect(lit, under) == lit;
                                    });
        if (!isNormal && command.kind != Kind::BeginLayer && !addsOverOpaque)
            return false;
        depth += command.depthChange();
    }
    return true;
}

/// A picture pays where drawing the content shades this many times its area, since the frame copies the whole picture
/// where drawing the content would shade that: rows that mostly hide one another and what lies beneath do not.
constexpr double LEAST_CONTENT_DEPTH = 1.5;
/// A blur clears its layer, blurs it along each axis and brings it down.
constexpr double BLUR_PASSES = 4;
/// A picture that draws more than this share of its view again in this many frames in a row, while it moves, as a
/// carousel whose pages grow toward its middle does, costs the copy on top of what drawing the content in its place
/// would, so its scroll is drawn in its place from then on, until it comes to rest.
constexpr double MOST_REDRAWN_SHARE = 0.5;
constexpr int MOST_REDRAWN_FRAMES = 3;

// Of the quads as they lie, as dear as their weights say, and of each blur over its area.
double contentDepth(const DrawList& list, std::size_t begin, std::size_t end, std::span<const float> weights) {
    const Rectangle& area = list.commands[begin].area;
    double shaded = 0;
    for (std::size_t index = begin + 1; index < end; ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind == Kind::Quads)
            shaded +=
                shadedArea(list, command.firstQuad, command.firstQuad + command.quadCount, area, nullptr, weights);
        else if (command.kind == Kind::EndBlurred || command.kind == Kind::EndWithGlow)
            shaded += BLUR_PASSES * areaOf(intersect(command.area, area));
    }
    return shaded / areaOf(area);
}

/// Where the scroll that begins at `begin` ends; `begin` itself when it does not.
std::size_t endOfScroll(const DrawList& list, std::size_t begin) {
    int depth = 0;
    for (std::size_t index = begin; index < list.commands.size(); ++index) {
        depth += list.commands[index].depthChange();
        if (depth <= 0)
            return depth == 0 && list.commands[index].kind == Kind::EndScroll ? index : begin;
    }
    return begin;
}

/// The parts of `whole` that lie outside `inner`, which it holds: up to four.
void addOutside(const Rectangle& whole, const Rectangle& inner, std::vector<Rectangle>& parts) {
    const auto add = [&](double left, double top, double right, double bottom) {
        if (right > left && bottom > top)
            parts.push_back({left, top, right - left, bottom - top});
    };
    add(whole.x, whole.y, whole.right(), inner.y);
    add(whole.x, inner.bottom(), whole.right(), whole.bottom());
    add(whole.x, inner.y, inner.x, inner.bottom());
    add(inner.right(), inner.y, whole.right(), inner.bottom());
}

/// Of a whole shift, within `length`.
double wrapped(double shift, double length) {
    const double within = std::fmod(shift, length);
    return within < 0 ? within + length : within;
}

/// Whether the line at `at` runs through the span from `from` to `to`, which would cut it in two.
bool cuts(double at, double from, double to) {
    return at > from && at < to;
}

} // namespace

// A pixel shown left of the shift, or above it, lies a wrap further on. The picture is upward, so its origin counts up.
void ScrollPictures::forEachPart(Size size, Point shift, const Rectangle& area, const Part& each) {
    const double infinite = 1e9;
    for (const bool isLeft : {true, false})
        for (const bool isAbove : {true, false}) {
            const Rectangle wrap{isLeft ? -infinite : shift.x, isAbove ? -infinite : shift.y,
                                 infinite + (isLeft ? shift.x : 0), infinite + (isAbove ? shift.y : 0)};
            const Rectangle part = intersect(area, wrap);
            if (part.isEmpty())
                continue;
            each(part,
                 {toInt(isLeft ? shift.x - size.width : shift.x), toInt(isAbove ? size.height - shift.y : -shift.y)});
        }
}

void ScrollPictures::update(const DrawList& list, Size window, std::span<const float> weights,
                            const FrameDamage& damage, RenderState& state, const Draw& draw) {
    if (_window != window) {
        release(state);
        _window = window;
    }
    _pictures.clear();
    for (const std::unique_ptr<Kept>& kept : _kept)
        kept->isSeen = false;
    _owners.clear();
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind != Kind::BeginScroll)
            continue;
        const std::size_t end = endOfScroll(list, index);
        _owners.push_back(command.owner);
        if (end == index || !blendsNormally(list, index, end) ||
            contentDepth(list, index, end, weights) < LEAST_CONTENT_DEPTH ||
            std::ranges::find(_drawnInPlace, command.owner) != _drawnInPlace.end())
            continue;
        auto found = std::ranges::find_if(_kept, [&](const auto& kept) { return kept->owner == command.owner; });
        const bool isNew = found == _kept.end();
        if (!isNew && (*found)->isSeen)
            continue;
        if (isNew) {
            _kept.push_back(std::make_unique<Kept>());
            found = std::prev(_kept.end());
        }
        Kept& kept = **found;
        kept.owner = command.owner;
        kept.isSeen = true;
        const Picture& picture =
            _pictures.emplace_back(index, bringUpToDate(kept, list, index, end, isNew, damage, state, draw)).second;
        kept.redrawnFrames = picture.hasMoved && areaOf(kept.drawn) > MOST_REDRAWN_SHARE * areaOf(command.area)
                                 ? kept.redrawnFrames + 1
                                 : 0;
        if (kept.redrawnFrames >= MOST_REDRAWN_FRAMES)
            _drawnInPlace.push_back(command.owner);
        index = end;
    }
    std::erase_if(_drawnInPlace,
                  [&](std::uintptr_t owner) { return std::ranges::find(_owners, owner) == _owners.end(); });
    // A scroll that is not drawn as one may change in any way before it is again, so its picture is given up.
    for (auto kept = _kept.begin(); kept != _kept.end();) {
        if ((*kept)->isSeen) {
            ++kept;
            continue;
        }
        for (const RenderTarget& picture : (*kept)->pictures)
            if (picture.framebuffer)
                deleteTarget(picture);
        state.forgetBound();
        kept = _kept.erase(kept);
    }
}

const ScrollPictures::Picture* ScrollPictures::pictureAt(std::size_t command) const {
    const auto found = std::ranges::find(_pictures, command, &std::pair<std::size_t, Picture>::first);
    return found == _pictures.end() ? nullptr : &found->second;
}

void ScrollPictures::takeContent(const DrawList& list, std::size_t begin, std::size_t end, DrawList& content) {
    content.clear();
    content.colorMatrices = list.colorMatrices;
    for (std::size_t index = begin + 1; index < end; ++index) {
        DrawCommand command = list.commands[index];
        if (command.kind == Kind::Quads) {
            const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(4 * command.firstQuad);
            command.firstQuad = content.vertices.size() / 4;
            content.vertices.insert(content.vertices.end(), first,
                                    first + static_cast<std::ptrdiff_t>(4 * command.quadCount));
        }
        content.commands.push_back(std::move(command));
    }
}

// Content is cut only at the window's edges, which stay where they are; every other clip moves with it. A vertex that
// the move would round is given another colour, so that it counts as changed where it stood.
void ScrollPictures::moveContent(const DrawList& content, Point offset, Size window, DrawList& moved) {
    moved.clear();
    moved.colorMatrices = content.colorMatrices;
    moved.commands = content.commands;
    moved.vertices = content.vertices;
    const Rectangle whole{0, 0, window.width, window.height};
    for (DrawCommand& command : moved.commands) {
        if (command.area != whole)
            command.area = shifted(command.area, offset);
        command.extent = shifted(command.extent, offset);
    }
    for (Vertex& vertex : moved.vertices) {
        const double x = vertex.x + offset.x;
        const double y = vertex.y + offset.y;
        vertex.x = static_cast<float>(x);
        vertex.y = static_cast<float>(y);
        if (vertex.x != x || vertex.y != y)
            vertex.color ^= 1;
    }
}

ScrollPictures::Picture ScrollPictures::bringUpToDate(Kept& kept, const DrawList& list, std::size_t begin,
                                                      std::size_t end, bool isNew, const FrameDamage& damage,
                                                      RenderState& state, const Draw& draw) {
    const DrawCommand& scroll = list.commands[begin];
    const Rectangle& area = scroll.area;
    const Point offset = scroll.origin - kept.origin;
    takeContent(list, begin, end, _content);
    const Rectangle retained = intersect(area, shifted(kept.area, offset));
    bool isWhole = isNew || damage.hasLostTrack() || retained.isEmpty() || offset.x != std::round(offset.x) ||
                   offset.y != std::round(offset.y);
    _areas.clear();
    if (!isWhole) {
        moveContent(kept.content, offset, _window, _moved);
        _damage.forget();
        _damage.compare(_moved, _window);
        for (const auto& [page, areas] : damage.changedPages()) {
            if (areas.empty())
                _damage.notePageChange(*page);
            for (const Rectangle& changed : areas)
                _damage.notePageChange(*page, changed);
        }
        if (const std::vector<Rectangle>* changes = _damage.compare(_content, _window)) {
            for (const Rectangle& change : *changes)
                if (const Rectangle inside = intersect(change, retained); !inside.isEmpty())
                    _areas.push_back(inside);
            addOutside(area, retained, _areas);
        } else {
            isWhole = true;
        }
    }
    if (isWhole)
        _areas.assign(1, area);
    // A blur takes in its neighbours' pixels, so one that an area meets is drawn whole, also beyond the scroll's edges:
    // cut there, it would not look the same once moved.
    _blurs.clear();
    const Rectangle window{0, 0, _window.width, _window.height};
    for (const DrawCommand& command : _content.commands)
        if (command.kind == Kind::EndBlurred || command.kind == Kind::EndWithGlow)
            if (const Rectangle blur = intersect(outward(command.area), window); !blur.isEmpty())
                _blurs.push_back(blur);
    settle(_areas, _blurs);
    for (Rectangle& drawn : _areas)
        drawn = intersect(drawn, window);

    RenderTarget& shown = kept.pictures[kept.shown];
    if (!shown.framebuffer)
        shown = state.makeTarget(_window, true);
    // What stays in view stays where the picture holds it, and the shift follows the content; but a blur drawn across
    // the line where the picture wraps would be cut in two, so then what stays in view is copied back unshifted first.
    const Point shift = isWhole ? Point{}
                                : Point{wrapped(kept.shift.x + offset.x, _window.width),
                                        wrapped(kept.shift.y + offset.y, _window.height)};
    const bool cutsABlur = std::ranges::any_of(_blurs, [&](const Rectangle& blur) {
        return (cuts(shift.x, blur.x, blur.right()) || cuts(shift.y, blur.y, blur.bottom())) &&
               std::ranges::any_of(_areas, [&](const Rectangle& drawn) { return !intersect(drawn, blur).isEmpty(); });
    });
    if (isWhole || !cutsABlur) {
        kept.shift = shift;
    } else {
        moveHome(kept, retained, offset, state);
        kept.shift = {};
    }
    RenderTarget part = kept.pictures[kept.shown];
    for (const Rectangle& drawn : _areas)
        forEachPart(_window, kept.shift, drawn, [&](const Rectangle& inPart, const std::array<int, 2>& origin) {
            part.origin = origin;
            draw(part, inPart, begin + 1, end);
        });
    std::swap(kept.content, _content);
    kept.drawn = _areas;
    kept.area = area;
    kept.origin = scroll.origin;
    return {.target = &kept.pictures[kept.shown],
            .shift = kept.shift,
            .owner = kept.owner,
            .end = end,
            .content = &kept.content,
            .hasMoved = !isWhole,
            .offset = offset,
            .retained = retained,
            .drawn = &kept.drawn};
}

void ScrollPictures::moveHome(Kept& kept, const Rectangle& retained, Point offset, RenderState& state) const {
    const RenderTarget& shown = kept.pictures[kept.shown];
    RenderTarget& next = kept.pictures[1 - kept.shown];
    if (!next.framebuffer)
        next = state.makeTarget(_window, true);
    state.bindFramebuffer(GL_READ_FRAMEBUFFER, shown.framebuffer);
    state.bindFramebuffer(GL_DRAW_FRAMEBUFFER, next.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    const int height = toInt(_window.height);
    forEachPart(_window, kept.shift, shifted(retained, Point{} - offset),
                [&](const Rectangle& from, const std::array<int, 2>& origin) {
                    const Rectangle to = shifted(from, offset);
                    glBlitFramebuffer(toInt(from.x) - origin[0], height - toInt(from.bottom()) - origin[1],
                                      toInt(from.right()) - origin[0], height - toInt(from.y) - origin[1], toInt(to.x),
                                      height - toInt(to.bottom()), toInt(to.right()), height - toInt(to.y),
                                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
                    ++state.drawCalls;
                });
    glEnable(GL_SCISSOR_TEST);
    state.tally.addCovered(retained.width * retained.height);
    kept.shown = 1 - kept.shown;
}

void ScrollPictures::release(RenderState& state) {
    for (const std::unique_ptr<Kept>& kept : _kept)
        for (const RenderTarget& picture : kept->pictures)
            if (picture.framebuffer)
                deleteTarget(picture);
    if (!_kept.empty())
        state.forgetBound();
    forget();
}

void ScrollPictures::forget() {
    _kept.clear();
    _pictures.clear();
}

} // namespace velkaro

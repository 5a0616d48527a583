#include "platform/render/FrameDamage.h"

#include "platform/render/Matrix.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

/// Each is drawn apart, so that a few small changes far from each other cost little.
constexpr std::size_t MOST_RECTANGLES = 4;
/// Beyond this many, the changes count as one rectangle around them all, which merging them would take long to find.
constexpr std::size_t MOST_SCATTERED = 64;
/// Beyond this share of the target, drawing it whole costs no more.
constexpr double MOST_SHARE = 0.6;
/// Pages noted while nothing is drawn, as when the window is hidden.
constexpr std::size_t MOST_NOTED_PAGES = 512;
/// Around what changed, for the pixels that a quad's edge reaches and the texels that filtering mixes in.
constexpr double MARGIN = 1;
/// What is left of a change beside the quads that hide it counts as one rectangle beyond this many.
constexpr std::size_t MOST_PIECES = 4;

double areaOf(const Rectangle& rectangle) {
    return rectangle.width * rectangle.height;
}

bool meet(const Rectangle& first, const Rectangle& second) {
    return !intersect(first, second).isEmpty();
}

bool holds(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Out to whole pixels, with the margin.
Rectangle outward(const Rectangle& rectangle) {
    const double left = std::floor(rectangle.x - MARGIN);
    const double top = std::floor(rectangle.y - MARGIN);
    return {left, top, std::ceil(rectangle.right() + MARGIN) - left, std::ceil(rectangle.bottom() + MARGIN) - top};
}

const Vertex* quadAt(const std::vector<Vertex>& vertices, std::size_t quad) {
    return &vertices[quad * 4];
}

template <class Coordinate> Rectangle boundsOf(const Vertex* corners, Coordinate coordinate) {
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        const auto [x, y] = coordinate(corners[corner]);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    return {left, top, right - left, bottom - top};
}

/// In to whole pixels: those that it covers all of.
Rectangle inward(const Rectangle& rectangle) {
    const double left = std::ceil(rectangle.x);
    const double top = std::ceil(rectangle.y);
    return {left, top, std::floor(rectangle.right()) - left, std::floor(rectangle.bottom()) - top};
}

bool isUpright(const Vertex* corners) {
    return corners[0].x == corners[2].x && corners[1].x == corners[3].x && corners[0].y == corners[1].y &&
           corners[2].y == corners[3].y;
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

Rectangle placeOf(const Vertex* corners) {
    return boundsOf(corners, [](const Vertex& corner) { return Point{corner.x, corner.y}; });
}

Rectangle texelsOf(const Vertex* corners, const TexturePage& page) {
    return boundsOf(corners, [&](const Vertex& corner) {
        return Point{corner.u * page.width, corner.v * page.height};
    });
}

bool sameQuad(const Vertex* first, const Vertex* second) {
    // Bit for bit, since the same bits draw the same pixels: a vertex has no padding, and a zero of another sign or a
    // NaN counting as changed only draws again.
    static_assert(sizeof(Vertex) == 5 * sizeof(std::uint32_t));
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(first, second, 4 * sizeof(Vertex)) == 0;
}

bool samePage(const std::weak_ptr<TexturePage>& kept, const std::shared_ptr<TexturePage>& page) {
    return !kept.owner_before(page) && !page.owner_before(kept);
}

bool sameLayerEnd(const DrawCommand& first, const DrawCommand& second) {
    return first.blendMode == second.blendMode && first.area == second.area && first.alpha == second.alpha &&
           first.spread == second.spread && first.glowColor == second.glowColor && first.glowAlpha == second.glowAlpha;
}

/// Merges rectangles that meet, grows each over the layers that it touches, and merges the closest while too many
/// are left.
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
        if (rectangles.size() <= MOST_RECTANGLES)
            continue;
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
        rectangles[closest.first] = unite(rectangles[closest.first], rectangles[closest.second]);
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(closest.second));
        again = true;
    }
}

} // namespace

void FrameDamage::notePageChange(const TexturePage& page, std::optional<Rectangle> area) {
    const auto found = _changedPages.find(&page);
    if (found == _changedPages.end()) {
        if (_changedPages.size() >= MOST_NOTED_PAGES)
            _hasLostTrack = true;
        else
            _changedPages.emplace(&page, area ? std::vector{*area} : std::vector<Rectangle>());
    } else if (!area) {
        found->second.clear();
    } else if (!found->second.empty()) {
        found->second.push_back(*area);
    }
}

void FrameDamage::forget() {
    _isKept = false;
}

const std::vector<Rectangle>* FrameDamage::compare(const DrawList& list, Size target) {
    std::vector<Rectangle>& changes = _changes;
    changes.clear();
    _unchangedCommands = 0;
    const bool isComparable = _isKept && !_hasLostTrack && target == _target && findChanges(list, target, changes);
    const Rectangle whole{0, 0, target.width, target.height};
    std::vector<Rectangle>& layers = _layers;
    layers.clear();
    const auto addLayer = [&](const DrawCommand& command) {
        if (command.kind == Kind::BeginLayer && !command.area.isEmpty())
            layers.push_back(intersect(outward(command.area), whole));
    };
    // Those of the list before, which `keep` replaces.
    if (isComparable)
        for (const KeptCommand& kept : _commands)
            addLayer(kept.command);
    keep(list, target);
    if (!isComparable)
        return nullptr;
    std::ranges::for_each(list.commands, addLayer);
    for (Rectangle& change : changes)
        change = intersect(outward(change), whole);
    std::erase_if(changes, [](const Rectangle& change) { return change.isEmpty(); });

    settle(changes, layers);
    leaveOutHidden(list, changes);
    double covered = 0;
    for (const Rectangle& change : changes)
        covered += areaOf(change);
    return covered > MOST_SHARE * areaOf(whole) ? nullptr : &changes;
}

bool FrameDamage::findChanges(const DrawList& list, Size target, std::vector<Rectangle>& changes) {
    if (list.commands.size() != _commands.size())
        return false;
    std::size_t index = 0;
    _unchangedCommands = list.commands.size();
    _lastChanged = 0;
    // Once the changes are scattered over most of the target, looking further is of no use.
    const double mostArea = MOST_SHARE * target.width * target.height;
    bool isScattered = false;
    const auto change = [&](const Rectangle& place, const Rectangle& area) {
        _unchangedCommands = std::min(_unchangedCommands, index);
        _lastChanged = std::max(_lastChanged, index);
        const Rectangle changed = intersect(place, area);
        if (changed.isEmpty())
            return true;
        if (!isScattered && changes.size() < MOST_SCATTERED) {
            changes.push_back(changed);
            return true;
        }
        if (!std::exchange(isScattered, true)) {
            Rectangle around = changed;
            for (const Rectangle& earlier : changes)
                around = unite(around, earlier);
            changes.assign(1, around);
        }
        changes.front() = unite(changes.front(), changed);
        return areaOf(changes.front()) <= mostArea;
    };

    for (; index < list.commands.size(); ++index) {
        const DrawCommand& now = list.commands[index];
        const DrawCommand& before = _commands[index].command;
        if (now.kind != before.kind) {
            _unchangedCommands = std::min(_unchangedCommands, index);
            return false;
        }
        if (now.kind != Kind::Quads) {
            if (!sameLayerEnd(now, before) && !(change(before.area, before.area) && change(now.area, now.area)))
                return false;
            continue;
        }

        const bool hasSameMatrix =
            now.colorMatrix == before.colorMatrix &&
            (now.colorMatrix < 0 || list.colorMatrices[now.colorMatrix] == _colorMatrices[before.colorMatrix]);
        // A batch that gained or lost quads, such as the particles of an emitter, changed within what it covered.
        if (!hasSameMatrix || now.blendMode != before.blendMode || now.area != before.area ||
            now.quadCount != before.quadCount || !samePage(_commands[index].page, now.page)) {
            if (!(change(before.extent, before.area) && change(now.extent, now.area)))
                return false;
            continue;
        }
        const auto changedPage = now.page ? _changedPages.find(now.page.get()) : _changedPages.end();
        for (std::size_t quad = 0; quad < now.quadCount; ++quad) {
            const Vertex* corners = quadAt(list.vertices, now.firstQuad + quad);
            const Vertex* earlier = quadAt(_vertices, before.firstQuad + quad);
            if (!sameQuad(corners, earlier)) {
                if (!(change(placeOf(earlier), before.area) && change(placeOf(corners), now.area)))
                    return false;
            } else if (changedPage != _changedPages.end()) {
                const Rectangle texels = outward(texelsOf(corners, *now.page));
                const std::vector<Rectangle>& areas = changedPage->second;
                if ((areas.empty() ||
                     std::ranges::any_of(areas, [&](const auto& area) { return meet(area, texels); })) &&
                    !change(placeOf(corners), now.area))
                    return false;
            }
        }
    }
    return true;
}

// Upright quads that are drawn after the last change, just as they were drawn the frame before, and that hide what lies
// beneath them, hid it in both frames: of each change, only what lies beside them is drawn again.
void FrameDamage::leaveOutHidden(const DrawList& list, std::vector<Rectangle>& changes) {
    std::vector<Rectangle>& hiders = _hiders;
    hiders.clear();
    int depth = 0;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        const bool overwrites = command.blendMode == BlendMode::None;
        if (index > _lastChanged && depth == 0 && command.kind == Kind::Quads &&
            (overwrites || command.blendMode == BlendMode::Normal))
            for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
                const Vertex* corners = quadAt(list.vertices, quad);
                if (!isUpright(corners) || !(overwrites || isOpaqueQuad(command.page.get(), std::span(corners, 4))))
                    continue;
                if (const Rectangle hider = inward(intersect(placeOf(corners), command.area)); !hider.isEmpty())
                    hiders.push_back(hider);
            }
        depth += command.depthChange();
    }
    if (hiders.empty())
        return;
    std::vector<Rectangle> unhidden;
    std::vector<Rectangle>& pieces = _pieces;
    for (const Rectangle& change : changes) {
        pieces.assign(1, change);
        for (const Rectangle& hider : hiders) {
            std::vector<Rectangle> left;
            for (const Rectangle& piece : pieces)
                addUnhidden(piece, hider, left);
            pieces = std::move(left);
        }
        if (pieces.size() <= MOST_PIECES) {
            unhidden.insert(unhidden.end(), pieces.begin(), pieces.end());
        } else {
            Rectangle around = pieces.front();
            for (const Rectangle& piece : pieces)
                around = unite(around, piece);
            unhidden.push_back(around);
        }
    }
    changes = std::move(unhidden);
}

void FrameDamage::keep(const DrawList& list, Size target) {
    _isKept = true;
    _hasLostTrack = false;
    _target = target;
    _changedPages.clear();
    _vertices = list.vertices;
    _colorMatrices = list.colorMatrices;
    _commands.clear();
    for (const DrawCommand& command : list.commands) {
        _commands.push_back({command, command.page});
        _commands.back().command.page = nullptr;
    }
}

} // namespace velkaro

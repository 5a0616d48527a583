#include "platform/render/FrameDamage.h"

#include "platform/render/DamageAreas.h"
#include "platform/render/DrawnAlike.h"
#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

/// Beyond this share of the target, drawing it whole costs no more than drawing its changes in several rectangles, each
/// another pass over the commands that meet it. One rectangle is drawn as it is however large, as a dragged list's
/// view under a title that stands still: the whole would cost one pass too, and the pixels beside it, and sending them.
constexpr double MOST_SHARE = 0.75;
/// Pages noted while nothing is drawn, as when the window is hidden.
constexpr std::size_t MOST_NOTED_PAGES = 512;
/// Beyond this many pieces that come, go or change between two lists, all that lies between their common start and end
/// counts as changed.
constexpr int MOST_EDITS = 256;
constexpr std::size_t NO_QUAD = SIZE_MAX;
/// How long a piece that lies beyond one that moves stands still, at the least, before a picture may keep it apart.
constexpr int FRAMES_BEYOND_MOTION = 60;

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

Rectangle placeOf(const Vertex* corners) {
    return boundsOf(corners, [](const Vertex& corner) { return Point{corner.x, corner.y}; });
}

Rectangle texelsOf(const Vertex* corners, const TexturePage& page) {
    return boundsOf(corners, [&](const Vertex& corner) {
        return Point{corner.u * page.width, corner.v * page.height};
    });
}

bool samePage(const std::weak_ptr<TexturePage>& kept, const std::shared_ptr<TexturePage>& page) {
    return !kept.owner_before(page) && !page.owner_before(kept);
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
    outline(list, _now);
    const bool isComparable = _isKept && !_hasLostTrack && target == _target;
    bool isPartial = isComparable && findChanges(list, target, changes);
    const bool holdsKept = followPieces(isComparable);
    if (isPartial) {
        const Rectangle whole{0, 0, target.width, target.height};
        std::vector<Rectangle>& layers = _layers;
        layers.clear();
        // A blur or a glow takes in its neighbours' pixels, so a change that meets one draws it whole. A mask takes
        // each pixel from those of its two layers at the same place, so it is drawn only where the frame draws.
        std::vector<Rectangle> open;
        const auto addLayer = [&](const DrawCommand& command) {
            if (command.kind == Kind::BeginLayer || command.kind == Kind::BeginScroll) {
                open.push_back(command.area);
            } else if (command.kind == Kind::EndBlurred || command.kind == Kind::EndWithGlow) {
                if (!open.empty() && !open.back().isEmpty())
                    layers.push_back(intersect(outward(open.back()), whole));
                if (!open.empty())
                    open.pop_back();
            } else if (const int ends = -command.depthChange(); ends > 0) {
                open.resize(open.size() - std::min<std::size_t>(open.size(), ends));
            }
        };
        for (const KeptCommand& kept : _commands)
            addLayer(kept.command);
        open.clear();
        std::ranges::for_each(list.commands, addLayer);
        settle(changes, layers);
        for (Rectangle& change : changes)
            change = intersect(change, whole);
        leaveOutHidden(list, changes);
        double covered = 0;
        for (const Rectangle& change : changes)
            covered += areaOf(change);
        isPartial = covered <= MOST_SHARE * areaOf(whole) || (changes.size() == 1 && covered < areaOf(whole));
    }
    keep(list, target);
    _keptHolds = holdsKept && _keptPieces > 0;
    _keptOverlaps.clear();
    if (_keptHolds)
        walkBeneath([&](std::size_t piece) { return _before.kept[piece] != 0; }, [](std::size_t) {}, &_keptOverlaps);
    return isPartial ? &changes : nullptr;
}

void FrameDamage::outline(const DrawList& list, Outline& outline) const {
    outline.steps.clear();
    outline.sights.clear();
    outline.pieces.clear();
    int depth = 0;
    std::size_t firstStep = 0;
    std::uint64_t layerHash = 0;
    // Within a scroll, nothing shows beyond its area, though the content's quads are not cut there.
    constexpr double FAR = 1e9;
    const Rectangle everywhere{-FAR, -FAR, 2 * FAR, 2 * FAR};
    Rectangle sight = everywhere;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const DrawCommand& command = list.commands[index];
        if (command.kind != Kind::Quads) {
            if (depth == 0) {
                firstStep = outline.steps.size();
                layerHash = HASH_START;
            }
            if (command.kind == Kind::BeginScroll && sight == everywhere)
                sight = command.area;
            outline.steps.push_back({index, NO_QUAD});
            outline.sights.push_back(sight);
            if (command.kind == Kind::EndScroll)
                sight = everywhere;
            layerHash = mixHash(layerHash, hashOfLayerStep(command));
            depth = std::max(0, depth + command.depthChange());
            if (depth == 0)
                outline.pieces.push_back({layerHash, firstStep, outline.steps.size()});
            continue;
        }
        const std::uint64_t commandHash = hashOfQuadsCommand(command);
        const auto changedPage = command.page ? _changedPages.find(command.page.get()) : _changedPages.end();
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const Vertex* corners = quadAt(list.vertices, quad);
            const std::uint64_t hash = hashOfQuad(commandHash, corners);
            bool isRepainted = false;
            if (changedPage != _changedPages.end()) {
                const Rectangle texels = outward(texelsOf(corners, *command.page));
                const std::vector<Rectangle>& areas = changedPage->second;
                isRepainted =
                    areas.empty() || std::ranges::any_of(areas, [&](const auto& area) { return meet(area, texels); });
            }
            outline.steps.push_back({index, quad, isRepainted});
            outline.sights.push_back(sight);
            if (depth == 0)
                outline.pieces.push_back({hash, outline.steps.size() - 1, outline.steps.size()});
            else
                layerHash = mixHash(layerHash, hash);
        }
    }
    // A layer left open still counts as one piece.
    if (depth > 0)
        outline.pieces.push_back({layerHash, firstStep, outline.steps.size()});
}

// A layer may touch all of its area; a quad, where it lies within its clip.
Rectangle FrameDamage::placeOfStep(const Step& step, const DrawCommand& command, const std::vector<Vertex>& vertices) {
    return step.quad == NO_QUAD ? command.area : intersect(placeOf(quadAt(vertices, step.quad)), command.area);
}

Rectangle FrameDamage::placeBefore(const Step& step) const {
    const std::size_t index = static_cast<std::size_t>(&step - _before.steps.data());
    return intersect(placeOfStep(step, _commands[step.command].command, _vertices), _before.sights[index]);
}

Rectangle FrameDamage::placeNow(const Step& step, const DrawList& list) const {
    const std::size_t index = static_cast<std::size_t>(&step - _now.steps.data());
    return intersect(placeOfStep(step, list.commands[step.command], list.vertices), _now.sights[index]);
}

bool FrameDamage::sameStep(const Step& before, const DrawList& list, const Step& now) const {
    const KeptCommand& kept = _commands[before.command];
    const DrawCommand& was = kept.command;
    const DrawCommand& is = list.commands[now.command];
    if (was.kind != is.kind || now.isRepainted)
        return false;
    if (is.kind != Kind::Quads)
        return sameLayerEnd(was, is);
    return is.blendMode == was.blendMode && is.area == was.area && samePage(kept.page, is.page) &&
           (is.colorMatrix < 0) == (was.colorMatrix < 0) &&
           (is.colorMatrix < 0 || list.colorMatrices[is.colorMatrix] == _colorMatrices[was.colorMatrix]) &&
           sameQuad(quadAt(_vertices, before.quad), quadAt(list.vertices, now.quad));
}

bool FrameDamage::samePiece(const Piece& before, const DrawList& list, const Piece& now) const {
    const std::size_t steps = now.endStep - now.firstStep;
    if (before.hash != now.hash || before.endStep - before.firstStep != steps)
        return false;
    for (std::size_t step = 0; step < steps; ++step)
        if (!sameStep(_before.steps[before.firstStep + step], list, _now.steps[now.firstStep + step]))
            return false;
    return true;
}

bool FrameDamage::findChanges(const DrawList& list, Size target, std::vector<Rectangle>& changes) {
    const std::vector<Piece>& before = _before.pieces;
    const std::vector<Piece>& now = _now.pieces;
    std::size_t start = 0;
    while (start < before.size() && start < now.size() && samePiece(before[start], list, now[start]))
        ++start;
    std::size_t endBefore = before.size();
    std::size_t endNow = now.size();
    while (endBefore > start && endNow > start && samePiece(before[endBefore - 1], list, now[endNow - 1])) {
        --endBefore;
        --endNow;
    }
    _firstStill = endNow;
    _isMatchedBefore.assign(before.size(), true);
    _isMatchedNow.assign(now.size(), true);
    std::fill(_isMatchedBefore.begin() + static_cast<std::ptrdiff_t>(start),
              _isMatchedBefore.begin() + static_cast<std::ptrdiff_t>(endBefore), false);
    std::fill(_isMatchedNow.begin() + static_cast<std::ptrdiff_t>(start),
              _isMatchedNow.begin() + static_cast<std::ptrdiff_t>(endNow), false);
    // When there are too many to line up, all that lies between differs.
    _lineUp.match(
        static_cast<int>(endBefore - start), static_cast<int>(endNow - start), MOST_EDITS,
        [&](int x, int y) { return samePiece(before[start + x], list, now[start + y]); }, start, _isMatchedBefore,
        _isMatchedNow);

    // Once the changes are scattered over most of the target, looking further is of no use.
    const Rectangle whole{0, 0, target.width, target.height};
    const double mostArea = MOST_SHARE * areaOf(whole);
    bool isScattered = false;
    const auto change = [&](const Rectangle& place) {
        const Rectangle changed = intersect(outward(place), whole);
        if (changed.isEmpty())
            return true;
        if (!isScattered && changes.size() < ChangeTiles::MOST_SCATTERED) {
            changes.push_back(changed);
            return true;
        }
        if (!std::exchange(isScattered, true))
            _tiles.start(target, changes);
        return _tiles.mark(changed) <= mostArea;
    };
    const auto placeBefore = [&](const Step& step) { return this->placeBefore(step); };
    const auto placeNow = [&](const Step& step) { return this->placeNow(step, list); };
    // Two layers built alike differ only where their steps do, as a light that sweeps through a mask and shows only
    // within it: what they hold touches the target only within the layer's area, and a blur or glow that a change
    // meets is drawn whole.
    const auto changeWithin = [&](const Piece& was, const Piece& is) {
        for (std::size_t step = 0; step < is.endStep - is.firstStep; ++step) {
            const Step& earlier = _before.steps[was.firstStep + step];
            const Step& later = _now.steps[is.firstStep + step];
            if (!sameStep(earlier, list, later) && !(change(placeBefore(earlier)) && change(placeNow(later))))
                return false;
        }
        return true;
    };
    const auto isBuiltAlike = [&](const Piece& was, const Piece& is) {
        if (was.endStep - was.firstStep != is.endStep - is.firstStep || _now.steps[is.firstStep].quad != NO_QUAD)
            return false;
        for (std::size_t step = 0; step < is.endStep - is.firstStep; ++step)
            if (_commands[_before.steps[was.firstStep + step].command].command.kind !=
                list.commands[_now.steps[is.firstStep + step].command].kind)
                return false;
        return true;
    };
    // The pieces left out between the same two that both draw stand in each other's place, in order.
    for (std::size_t x = start, y = start; x < endBefore || y < endNow;) {
        if (x < endBefore && y < endNow && _isMatchedBefore[x] && _isMatchedNow[y]) {
            ++x, ++y;
            continue;
        }
        std::size_t gapBefore = x;
        std::size_t gapNow = y;
        while (gapBefore < endBefore && !_isMatchedBefore[gapBefore])
            ++gapBefore;
        while (gapNow < endNow && !_isMatchedNow[gapNow])
            ++gapNow;
        for (; x < gapBefore && y < gapNow; ++x, ++y) {
            const bool isChanged = isBuiltAlike(before[x], now[y])
                                       ? changeWithin(before[x], now[y])
                                       : change(placeBefore(_before.steps[before[x].firstStep])) &&
                                             change(placeNow(_now.steps[now[y].firstStep]));
            if (!isChanged)
                return false;
        }
        for (; x < gapBefore; ++x)
            if (!change(placeBefore(_before.steps[before[x].firstStep])))
                return false;
        for (; y < gapNow; ++y)
            if (!change(placeNow(_now.steps[now[y].firstStep])))
                return false;
    }
    if (isScattered)
        _tiles.toChanges(changes);
    return true;
}

// The pieces that both lists draw alike stand in the same order in each.
bool FrameDamage::followPieces(bool isComparable) {
    constexpr int OLDEST = 1 << 20;
    _now.ages.assign(_now.pieces.size(), 0);
    _now.kept.assign(_now.pieces.size(), 0);
    _now.keepable.assign(_now.pieces.size(), 0);
    std::size_t carried = 0;
    for (std::size_t x = 0, y = 0; isComparable && x < _before.pieces.size() && y < _now.pieces.size();) {
        if (!_isMatchedBefore[x]) {
            ++x;
        } else if (!_isMatchedNow[y]) {
            ++y;
        } else {
            _now.ages[y] = std::min(_before.ages[x] + 1, OLDEST);
            _now.kept[y] = _before.kept[x];
            carried += _now.kept[y];
            ++x, ++y;
        }
    }
    return isComparable && carried == _keptPieces;
}

// What a piece may touch is its first step's place: a quad's, or the area of the layer that it begins. Beyond as many
// places as a frame should need to hold, they count as the rectangle around them all.
template <class IsCandidate, class Take>
std::size_t FrameDamage::walkBeneath(IsCandidate isCandidate, Take take, std::vector<Rectangle>* overlaps) const {
    constexpr std::size_t MOST_PLACES = 64;
    std::vector<Rectangle>& others = _beneath;
    others.clear();
    std::size_t count = 0;
    for (std::size_t piece = 0; piece < _before.pieces.size(); ++piece) {
        const Step& step = _before.steps[_before.pieces[piece].firstStep];
        const Rectangle place = placeOfStep(step, _commands[step.command].command, _vertices);
        const auto meets = [&](const Rectangle& other) { return meet(other, place); };
        if (isCandidate(piece) && (overlaps || std::ranges::none_of(others, meets))) {
            if (overlaps)
                for (const Rectangle& other : others)
                    if (meets(other))
                        overlaps->push_back(outward(intersect(other, place)));
            take(piece);
            ++count;
            continue;
        }
        if (place.isEmpty())
            continue;
        if (others.size() == MOST_PLACES)
            others.assign(1, around(others));
        others.push_back(place);
    }
    return count;
}

std::size_t FrameDamage::findKeepable(int frames, bool& holdsKept) {
    std::ranges::fill(_before.keepable, 0);
    // Motion often pauses for a while: from the first command that draws a piece that has not stood still for long
    // enough, a piece is kept only once it has stood still for as long as a while of ambient motion.
    const auto commandOf = [&](std::size_t piece) { return _before.steps[_before.pieces[piece].firstStep].command; };
    std::size_t firstMoving = SIZE_MAX;
    for (std::size_t piece = 0; piece < _before.pieces.size() && firstMoving == SIZE_MAX; ++piece)
        if (_before.ages[piece] < frames)
            firstMoving = commandOf(piece);
    const auto isOldEnough = [&](std::size_t piece) {
        return _before.ages[piece] >=
               (commandOf(piece) >= firstMoving ? std::max(frames, FRAMES_BEYOND_MOTION) : frames);
    };
    std::size_t heldKept = 0;
    const std::size_t count = walkBeneath(isOldEnough, [&](std::size_t piece) {
        _before.keepable[piece] = 1;
        heldKept += _before.kept[piece];
    });
    holdsKept = heldKept == _keptPieces;
    return count;
}

void FrameDamage::keepKeepable() {
    _before.kept = _before.keepable;
    _keptPieces = static_cast<std::size_t>(std::ranges::count(_before.kept, 1));
    _keptHolds = _keptPieces > 0;
    _keptOverlaps.clear();
}

void FrameDamage::forgetKept() {
    std::ranges::fill(_before.kept, 0);
    _keptPieces = 0;
    _keptHolds = false;
    _keptOverlaps.clear();
}

void FrameDamage::markKept(bool keepable, std::vector<std::uint8_t>& quads, std::vector<std::uint8_t>& layers) const {
    quads.assign(_vertices.size() / 4, 0);
    layers.assign(_commands.size(), 0);
    const std::vector<std::uint8_t>& marks = keepable ? _before.keepable : _before.kept;
    for (std::size_t piece = 0; piece < _before.pieces.size(); ++piece) {
        if (!marks[piece])
            continue;
        const auto [hash, firstStep, endStep] = _before.pieces[piece];
        if (_before.steps[firstStep].quad == NO_QUAD)
            layers[_before.steps[firstStep].command] = 1;
        for (std::size_t step = firstStep; step < endStep; ++step)
            if (_before.steps[step].quad != NO_QUAD)
                quads[_before.steps[step].quad] = 1;
    }
}

// Upright quads that are drawn after the last change, just as they were drawn the frame before, and that hide what lies
// beneath them, hid it in both frames: of each change, only what lies beside them is drawn again.
void FrameDamage::leaveOutHidden(const DrawList& list, std::vector<Rectangle>& changes) {
    std::vector<Rectangle>& hiders = _hiders;
    hiders.clear();
    for (std::size_t index = _firstStill; index < _now.pieces.size(); ++index) {
        const Step& step = _now.steps[_now.pieces[index].firstStep];
        const DrawCommand& command = list.commands[step.command];
        const bool overwrites = command.blendMode == BlendMode::None;
        if (step.quad == NO_QUAD || !(overwrites || command.blendMode == BlendMode::Normal))
            continue;
        const Vertex* corners = quadAt(list.vertices, step.quad);
        if (!isUpright(std::span(corners, 4)) ||
            !(overwrites || isOpaqueQuad(command.page.get(), std::span(corners, 4))))
            continue;
        if (const Rectangle hider = inward(intersect(placeOf(corners), command.area)); !hider.isEmpty())
            hiders.push_back(hider);
    }
    if (hiders.empty())
        return;
    cutOutHidden(changes, hiders, _parts);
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
    std::swap(_before, _now);
}

} // namespace velkaro

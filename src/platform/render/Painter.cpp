#include "platform/render/Painter.h"

#include "platform/core/Numbers.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

/// Joining an earlier run moves the vertices of all that lies between.
constexpr std::size_t MOST_QUADS_PASSED = 32;

constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

/// What a scroll's content is cut to where nothing within it cuts it: far beyond any window, so that a quad across the
/// window's edge keeps its corners and texels as it moves, and lines up with itself moved, as a dragged page's sky. The
/// scissor still ends its pixels at the window's edge.
constexpr Rectangle UNCUT{-1e6, -1e6, 2e6, 2e6};

/// The matrix that takes one rectangle onto another.
Matrix stretching(const Rectangle& from, const Rectangle& to) {
    return Matrix::placement({to.x, to.y}, {to.width / from.width, to.height / from.height}, 0, {from.x, from.y});
}

Rectangle between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

/// Within a scroll, a corner lies on a grid of this many steps to the pixel. A vertex so placed is held exactly, and
/// moving it by whole pixels gives the very bits that placing it there gives, so that what only moved draws alike;
/// without it, a position reckoned at a scale other than one may land one bit of a float apart from where the frame
/// before, moved as far, put it, and count as changed.
constexpr double SCROLL_GRID = 1024;

} // namespace

Painter::Painter(DrawList& list, Size target) : _list(list), _target{0, 0, target.width, target.height} {
    _state.clip = _target;
    _state.sight = _target;
}

void Painter::setBlendMode(BlendMode mode) {
    if (mode != BlendMode::Inherit)
        _state.blendMode = mode;
}

void Painter::clip(const Rectangle& rectangle) {
    const Rectangle area = _state.matrix.apply(rectangle);
    const Rectangle pixels =
        between(std::round(area.x), std::round(area.y), std::round(area.right()), std::round(area.bottom()));
    _state.clip = intersect(_state.clip, pixels);
    _state.sight = intersect(_state.sight, pixels);
}

// A colour matrix is linear in premultiplied colour, so applying it to each quad equals applying it to their sum.
void Painter::transformColors(const ColorMatrix& matrix) {
    auto& matrices = _list.colorMatrices;
    const ColorMatrix combined = _state.colorMatrix < 0 ? matrix : matrices[_state.colorMatrix] * matrix;
    if (matrices.empty() || matrices.back() != combined)
        matrices.push_back(combined);
    _state.colorMatrix = countOf(matrices) - 1;
}

void Painter::snapToPixels() {
    if (Matrix& matrix = _state.matrix; matrix.b == 0 && matrix.c == 0) {
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }
}

void Painter::fill(const Rectangle& rectangle, Color color) {
    const Scope scope(*this);
    if (const int index = std::exchange(_state.colorMatrix, -1); index >= 0)
        color = _list.colorMatrices[index].apply(color);
    addQuad(nullptr, _state.matrix, rectangle, {}, color, 1);
}

void Painter::draw(const Texture& texture, const Rectangle& destination, Color tint, double alpha) {
    if (!texture.page() || texture._content.isEmpty())
        return;
    const Rectangle& content = texture._content;
    const double across = destination.width / texture.width();
    const double down = destination.height / texture.height();
    if (addQuad(texture.page(), _state.matrix,
                {destination.x + content.x * across, destination.y + content.y * down, content.width * across,
                 content.height * down},
                texture._region, tint, alpha))
        holdPlaceOf(texture);
}

void Painter::draw(const Texture& texture, const Matrix& placement, Color tint, double alpha) {
    if (!texture.page())
        return;
    if (addQuad(texture.page(), _state.matrix * placement, texture._content, texture._region, tint, alpha))
        holdPlaceOf(texture);
}

void Painter::drawPart(const Texture& texture, const Rectangle& source, const Rectangle& destination, Color tint) {
    const Rectangle drawn = intersect(source, texture._content);
    if (!texture.page() || drawn.isEmpty() || destination.isEmpty())
        return;
    if (addQuad(texture.page(), _state.matrix, stretching(source, destination).apply(drawn), texture.onPage(drawn),
                tint, 1))
        holdPlaceOf(texture);
}

void Painter::holdPlaceOf(const Texture& texture) {
    if (const auto& place = texture.place(); place && (_list.places.empty() || _list.places.back() != place))
        _list.places.push_back(place);
}

// A quad may be drawn ahead of its turn as long as it touches nothing that it passes.
DrawCommand* Painter::runToJoin(const std::shared_ptr<TexturePage>& page, const Rectangle& area,
                                const Rectangle& extent) {
    std::size_t passed = 0;
    for (auto run = _list.commands.rbegin(); run != _list.commands.rend() && run->kind == Kind::Quads; ++run) {
        if (run->page == page && run->blendMode == _state.blendMode && run->colorMatrix == _state.colorMatrix &&
            (run->area == area || run->area == _state.clip))
            return &*run;
        passed += run->quadCount;
        if (passed > MOST_QUADS_PASSED || !intersect(run->extent, extent).isEmpty())
            break;
    }
    return nullptr;
}

bool Painter::addQuad(const std::shared_ptr<TexturePage>& page, const Matrix& matrix, const Rectangle& destination,
                      const Rectangle& region, Color tint, double alpha) {
    const Rectangle extent = intersect(matrix.apply(destination), _state.clip);
    if (intersect(extent, _state.sight).isEmpty())
        return false;
    auto& commands = _list.commands;
    // An upright quad is cut to the clip here, so that it can share a run with quads under other clips.
    const bool isUpright = matrix.b == 0 && matrix.c == 0;
    const Rectangle area = isUpright || _state.clip == UNCUT ? _target : _state.clip;
    DrawCommand* run = runToJoin(page, area, extent);
    if (!run) {
        commands.push_back({.blendMode = _state.blendMode,
                            .area = area,
                            .page = page,
                            .colorMatrix = _state.colorMatrix,
                            .firstQuad = _list.vertices.size() / 4,
                            .extent = extent});
        run = &commands.back();
    }

    const std::uint32_t color = premultiplied(tint, _state.alpha * alpha);
    run->tinted |= color != OPAQUE_WHITE;
    const auto corner = [&](double x, double y, double u, double v) {
        Point at = matrix.apply(Point{x, y});
        if (_state.isInScroll)
            at = {std::round(at.x * SCROLL_GRID) / SCROLL_GRID, std::round(at.y * SCROLL_GRID) / SCROLL_GRID};
        if (isUpright) {
            const Point cut{std::clamp(at.x, _state.clip.x, _state.clip.right()),
                            std::clamp(at.y, _state.clip.y, _state.clip.bottom())};
            u += (cut.x - at.x) * region.width / (destination.width * matrix.a);
            v += (cut.y - at.y) * region.height / (destination.height * matrix.d);
            at = cut;
        }
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u), static_cast<float>(v),
                      color};
    };
    _list.vertices.insert(_list.vertices.begin() + static_cast<std::ptrdiff_t>(4 * (run->firstQuad + run->quadCount)),
                          {corner(destination.x, destination.y, region.x, region.y),
                           corner(destination.right(), destination.y, region.right(), region.y),
                           corner(destination.x, destination.bottom(), region.x, region.bottom()),
                           corner(destination.right(), destination.bottom(), region.right(), region.bottom())});
    ++run->quadCount;
    run->extent = unite(run->extent, extent);
    for (DrawCommand& later : std::span(run + 1, commands.data() + commands.size()))
        ++later.firstQuad;
    return true;
}

Painter::Layer Painter::beginLayer() {
    const Layer layer{_list.commands.size(), _list.vertices.size(), _state};
    _list.commands.push_back({.kind = Kind::BeginLayer});
    _state.alpha = 1;
    _state.blendMode = BlendMode::Normal;
    ++_state.layers;
    return layer;
}

void Painter::endBlurred(const Layer& layer, Point spread) {
    _state = layer.outer;
    const Point pixels = toPixels(spread);
    endLayer(layer, {.kind = Kind::EndBlurred, .area = coveredSince(layer, pixels), .spread = pixels});
}

void Painter::endWithGlow(const Layer& layer, double spread, Color color, double alpha) {
    _state = layer.outer;
    const Point pixels = toPixels({spread, spread});
    endLayer(layer, {.kind = Kind::EndWithGlow,
                     .area = coveredSince(layer, pixels),
                     .spread = pixels,
                     .glowColor = color,
                     .glowAlpha = alpha});
}

void Painter::endMasked(const Layer& content, const Layer& mask, bool inverted) {
    _state = content.outer;
    // Nothing shows beyond a plain mask, nor beyond what the content covers within it, so that part need not be
    // cleared, masked or copied: a light that rests beside the shape that it sweeps over leaves out the layers.
    const Rectangle area =
        inverted ? coveredSince(content, {}) : intersect(coveredSince(mask, {}), coveredSince(content, {}, &mask));
    _list.commands[mask.firstCommand].area = area;
    endLayer(content, {.kind = inverted ? Kind::EndMaskedInverted : Kind::EndMasked, .area = area});
}

void Painter::endLayer(const Layer& layer, DrawCommand end) {
    _list.commands[layer.firstCommand].area = end.area;
    end.alpha = _state.alpha;
    end.blendMode = _state.blendMode == BlendMode::None ? BlendMode::Normal : _state.blendMode;
    _list.commands.push_back(std::move(end));
}

// The content's origin goes onto a whole pixel as `snapToPixels` puts it, and its clip is lifted, so that what lies
// across the area's edges, or the window's, is drawn whole and moves with the rest.
std::optional<Painter::Scroll> Painter::beginScroll(const void* owner, const Rectangle& view, const Matrix& content) {
    const Matrix& matrix = _state.matrix;
    if (_state.layers > 0 || _state.isInScroll || _state.blendMode != BlendMode::Normal || matrix.b != 0 ||
        matrix.c != 0)
        return std::nullopt;
    const Rectangle placed = matrix.apply(view);
    const Rectangle area = intersect(_state.clip, between(std::round(placed.x), std::round(placed.y),
                                                          std::round(placed.right()), std::round(placed.bottom())));
    if (area.isEmpty())
        return std::nullopt;
    const Scroll scroll{_list.commands.size(), _state};
    const Matrix origin = matrix * content;
    _list.commands.push_back({.kind = Kind::BeginScroll,
                              .area = area,
                              .owner = reinterpret_cast<std::uintptr_t>(owner),
                              .origin = {std::round(origin.tx), std::round(origin.ty)}});
    _state.clip = UNCUT;
    _state.sight = area;
    _state.isInScroll = true;
    return scroll;
}

void Painter::endScroll(const Scroll& scroll) {
    _state = scroll.outer;
    _list.commands.push_back({.kind = Kind::EndScroll, .area = _list.commands[scroll.firstCommand].area});
}

Point Painter::toPixels(Point length) const {
    const Matrix& matrix = _state.matrix;
    return {length.x * std::hypot(matrix.a, matrix.b), length.y * std::hypot(matrix.c, matrix.d)};
}

Rectangle Painter::coveredSince(const Layer& layer, Point spread, const Layer* until) const {
    std::optional<Rectangle> covered;
    const auto cover = [&](const Rectangle& area) { covered = covered ? unite(*covered, area) : area; };
    for (std::size_t index = layer.firstVertex; index < (until ? until->firstVertex : _list.vertices.size()); ++index)
        cover({_list.vertices[index].x, _list.vertices[index].y, 0, 0});
    for (std::size_t index = layer.firstCommand; index < (until ? until->firstCommand : _list.commands.size()); ++index)
        if (const DrawCommand& inner = _list.commands[index]; inner.kind != Kind::Quads && !inner.area.isEmpty())
            cover(inner.area);
    if (!covered)
        return {};
    const Point reach = spread * DrawCommand::BLUR_REACH;
    // A layer holds no more than the window shows, in a scroll too.
    return intersect(intersect(_state.clip, _target),
                     between(std::floor(covered->x - reach.x), std::floor(covered->y - reach.y),
                             std::ceil(covered->right() + reach.x), std::ceil(covered->bottom() + reach.y)));
}

} // namespace velkaro

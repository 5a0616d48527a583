#include "platform/render/SoftwareDriver.h"

#include "platform/core/Numbers.h"
#include "platform/render/DamageAreas.h"
#include "platform/render/Matrix.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace velkaro {

bool SoftwareDriver::isSoftware(const char* name) {
    return name && std::string_view(name).find("llvmpipe") != std::string_view::npos;
}

// This driver keeps the textures that a batch of drawing read from until it takes the batch's place for another, and
// it takes the first place that is free. Going from framebuffer to framebuffer starts batches faster than they are
// drawn, so that more places come into use, and the later ones may hold textures deleted long before: so the frame
// waits for it there.
SoftwareDriver::SoftwareDriver(RenderState& state, bool allowsSpans)
    : _state(state), _drawsSpans(allowsSpans && hasExtension("GL_EXT_texture_format_BGRA8888")),
      _canMix(_drawsSpans && hasExtension("GL_EXT_read_format_bgra")),
      _canMixScaled(_canMix && hasExtension("GL_EXT_color_buffer_float")) {
    state.setDriverNeeds({.waitsBetweenFramebuffers = true, .isBlueFirst = _drawsSpans});
    glGenSamplers(1, &_nearestSampler);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &_pictureArray);
    glGenBuffers(1, &_pictureBuffer);
    glBindVertexArray(_pictureArray);
    glBindBuffer(GL_ARRAY_BUFFER, _pictureBuffer);
    describeVertices();
    glBindVertexArray(state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.vertexBuffer);
}

void SoftwareDriver::release() {
    _crossfades.release();
    glDeleteBuffers(1, &_pictureBuffer);
    glDeleteVertexArrays(1, &_pictureArray);
    glDeleteSamplers(1, &_nearestSampler);
}

// Drawing a picture to be mixed binds the page's own filtering. A filtered picture that is drawn from a mix in the
// window costs what a copy does, so that the kept picture does not take it in, which would leave the one faded in over
// it to be blended, filtered, over the copy.
void SoftwareDriver::findCrossfades(const DrawList& list, Size window, const std::array<int, 2>& largestViewport,
                                    bool mixes) {
    if (!_canMix || !mixes)
        return _crossfades.forget();
    _crossfades.find(list, _canMixScaled ? std::optional(window) : std::nullopt, largestViewport, _state);
    glBindSampler(0, _samplesNearest ? _nearestSampler : 0);
    if (mixesInWindow())
        _shadingWeights[list.commands[*mixedCommand()].firstQuad] = 1;
}

bool SoftwareDriver::showsMixHere() const {
    const RenderTarget& drawn = _state.drawn();
    const std::optional<Rectangle>& area = _crossfades.windowArea();
    return !area ||
           (drawn.size == _crossfades.windowPicture().size && drawn.isUpward && drawn.origin == std::array{0, 0});
}

// The mix covers the pixels of the first picture, which are all opaque, one to one.
void SoftwareDriver::showMix() {
    const Rectangle scissored = _state.scissorArea();
    if (_state.scissor(intersect(scissored, *_crossfades.windowArea()))) {
        applyBlendMode(BlendMode::None);
        showPicture(_crossfades.windowPicture());
    }
    _state.scissor(scissored);
}

const std::vector<Vertex>& SoftwareDriver::split(const DrawList& list, bool leavesOutEmptyCells) {
    _splits.split(list, leavesOutEmptyCells);
    return _splits.parts();
}

// A quad that filters its texels is drawn the general way, which shades a pixel at up to twice the cost of the spans in
// which a quad that shows its texels as they are, a plain quad or a copied picture is drawn. It counts one and a half
// times: at twice, pictures that stand still beside the figures that sway on the main menu are kept so soon that they
// are drawn again more often than they save.
void SoftwareDriver::weighShading(const DrawList& list) {
    constexpr float FILTERED_WEIGHT = 1.5;
    _shadingWeights.assign(list.vertices.size() / 4, 1);
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Kind::Quads && command.page)
            for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad)
                if (!showsTexelsAsTheyAre(*command.page, std::span(list.vertices).subspan(quad * 4, 4)))
                    _shadingWeights[quad] = FILTERED_WEIGHT;
}

void SoftwareDriver::startQuads(const DrawCommand& command, const Program& program, float rowScale) {
    _program = &program;
    _spanning = command.tinted ? &_state.shaders.spanTextured : &_state.shaders.spanUntinted;
    _hasPage = command.page != nullptr;
    _spans = _drawsSpans && command.page && !command.page->mipmapped && command.colorMatrix < 0;
    if (_spans) {
        _spanning->use();
        glUniform1f(_spanning->uniform("rowScale"), rowScale);
    }
    _used = _spans ? _spanning : _program;
}

// Runs of opaque quads go unblended, which draws the same and spares the driver reading what lies beneath: it even
// drops what was drawn before under a whole tile that such a quad covers. Runs of quads that show their texels as they
// are take the nearest texel, which draws the same and spares the driver filtering four, and a program that a driver
// which draws in spans can draw them with.
bool SoftwareDriver::joins(std::size_t first, std::size_t quad) const {
    return _splits.isOpaque(quad) == _splits.isOpaque(first) &&
           _splits.showsTexels(quad) == _splits.showsTexels(first) && !_splits.partsOf(quad).isSplit;
}

void SoftwareDriver::startRun(const DrawCommand& command, std::size_t first) {
    useSampler(_splits.showsTexels(first));
    applyBlendMode(_splits.isOpaque(first) ? BlendMode::None : command.blendMode);
}

void SoftwareDriver::useSampler(bool showsTexels) {
    if (const Program* wanted = _spans && showsTexels ? _spanning : _program; std::exchange(_used, wanted) != wanted)
        wanted->use();
    if (_hasPage)
        sampleNearest(showsTexels);
}

// A quad with an opaque middle is drawn in its parts at its place in the run, and so is one that leaves out its empty
// cells; the parts of such quads that follow one another lie one after another too, and are drawn in one go.
std::size_t SoftwareDriver::drawApart(const DrawList& list, const DrawCommand& command, std::size_t next,
                                      std::size_t end, const std::function<bool(std::size_t quad)>& isSkipped) {
    const bool showsTexels = _splits.showsTexels(next);
    const bool isSkippedRun = isSkipped(next);
    const QuadSplits::Parts& parts = _splits.partsOf(next);
    if (parts.hasOpaqueMiddle) {
        if (!isSkippedRun && _state.isInSight(list, next)) {
            _state.tally.addShaded(list, next, next + 1, _state.scissorArea());
            useSampler(showsTexels);
            applyBlendMode(command.blendMode);
            _state.drawQuads(parts.first, parts.first + QuadSplits::RIM_PARTS);
            applyBlendMode(BlendMode::None);
            _state.drawQuads(parts.first + QuadSplits::RIM_PARTS, parts.first + QuadSplits::RIM_PARTS + 1);
        }
        return next + 1;
    }
    if (parts.isDrawnInBoxes) {
        if (!isSkippedRun && _state.isInSight(list, next)) {
            _state.tally.addShadedParts(_splits.cornersOf(parts.first, parts.first + parts.count),
                                        _state.scissorArea());
            useSampler(showsTexels);
            applyBlendMode(command.blendMode);
            drawInBoxes(list, next, parts);
        }
        return next + 1;
    }
    std::size_t partsEnd = parts.first;
    bool isAnyInSight = false;
    for (; next < end && _splits.partsOf(next).isSplit && !_splits.partsOf(next).hasOpaqueMiddle &&
           !_splits.partsOf(next).isDrawnInBoxes && _splits.partsOf(next).first == partsEnd &&
           _splits.showsTexels(next) == showsTexels && isSkipped(next) == isSkippedRun;
         ++next) {
        const QuadSplits::Parts& nextParts = _splits.partsOf(next);
        if (!isSkippedRun)
            _state.tally.addShadedParts(_splits.cornersOf(nextParts.first, nextParts.first + nextParts.count),
                                        _state.scissorArea());
        partsEnd += nextParts.count;
        isAnyInSight = isAnyInSight || _state.isInSight(list, next);
    }
    if (!isSkippedRun && isAnyInSight && partsEnd > parts.first) {
        useSampler(showsTexels);
        applyBlendMode(command.blendMode);
        _state.drawQuads(parts.first, partsEnd);
    }
    return next;
}

// A pixel falls to the box of the part that holds its centre. Along the quad's own edges the box reaches a pixel
// further, and the quad's triangles decide, since the driver rounds their corners to its own grid first.
void SoftwareDriver::drawInBoxes(const DrawList& list, std::size_t quad, const QuadSplits::Parts& parts) {
    const Rectangle whole = uprightExtent(std::span(list.vertices).subspan(quad * 4, 4));
    for (std::size_t part = parts.first; part < parts.first + parts.count; ++part) {
        const Rectangle extent = uprightExtent(_splits.cornersOf(part, part + 1));
        const auto edge = [](double place, double quadEdge, double outward) {
            return place == quadEdge ? std::floor(place) + outward : std::ceil(place - 0.5);
        };
        const double left = edge(extent.x, whole.x, -1);
        const double top = edge(extent.y, whole.y, -1);
        const double right = edge(extent.right(), whole.right(), 1);
        const double bottom = edge(extent.bottom(), whole.bottom(), 1);
        const Rectangle box = intersect({left, top, right - left, bottom - top}, _state.scissorArea());
        if (box.isEmpty())
            continue;
        const RenderTarget& target = _state.target();
        const double y = target.isUpward ? target.size.height - box.bottom() : box.y;
        const std::array<int, 2>& origin = _state.drawn().origin;
        glScissor(toInt(box.x) - origin[0], toInt(y) - origin[1], toInt(box.width), toInt(box.height));
        _state.drawQuads(quad, quad + 1);
    }
    _state.applyScissor();
}

// A scroll's picture is opaque where it shows what the window showed moved, so nothing beneath it is drawn there.
std::optional<Hiders::Hider>
SoftwareDriver::hiderWithin(const DrawList& list, const Rectangle& area,
                            const std::function<bool(std::size_t quad)>& isDrawn,
                            const std::function<bool(std::size_t command)>& isShown) const {
    std::optional<Hiders::Hider> hider = _hiders.within(list, area, _shadingWeights, isDrawn, [&](std::size_t scroll) {
        return isShown(scroll) && !_moves.hasPicture(scroll);
    });
    const auto isCopied = [&](std::size_t command) {
        return isShown(command) && !_hiders.hasLayerBefore(command, area);
    };
    if (auto moved = _moves.movedWithin(area, isCopied);
        moved && (!hider || areaOf(moved->second) > areaOf(hider->areas)))
        hider = Hiders::Hider{.command = moved->first, .areas = std::move(moved->second)};
    return hider;
}

// What it hides shows what it draws there and what is drawn after it, as when all is drawn there.
std::vector<Rectangle> SoftwareDriver::besideHider(const Hiders::Hider& hider, const Rectangle& area) {
    std::vector<Rectangle> beside{area};
    std::vector<Rectangle> parts;
    for (const Rectangle& hidden : hider.areas) {
        cutOutHidden(beside, {hidden}, parts);
        _state.tally.pixels += hidden.width * hidden.height;
    }
    return beside;
}

void SoftwareDriver::sampleNearest(bool nearest) {
    if (std::exchange(_samplesNearest, nearest) != nearest)
        glBindSampler(0, nearest ? _nearestSampler : 0);
}

// As a quad that takes the nearest texel, which the driver draws faster than a triangle over the box that fetches each
// pixel's texel itself: a pixel's centre lies at the centre of its texel, so each shows the very texel that it would.
// A fan of four corners, which a driver that draws in spans takes as one rectangle.
void SoftwareDriver::showPicture(const RenderTarget& picture) {
    const Rectangle area = _state.scissorArea();
    showPicture(picture, std::span(&area, 1));
}

void SoftwareDriver::showPicture(const RenderTarget& picture, std::span<const Rectangle> areas) {
    const Rectangle& box = _state.scissorArea();
    const RenderTarget& target = _state.target();
    const auto u = [&](double x) { return static_cast<float>((x - picture.origin[0]) / picture.size.width); };
    const auto v = [&](double y) {
        const double row = target.isUpward ? target.size.height - y : y;
        return static_cast<float>((row - picture.origin[1]) / picture.size.height);
    };
    const auto corner = [&](double x, double y) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), u(x), v(y), 0xFFFFFFFF};
    };
    // Two triangles a rectangle, which meet along its diagonal, so that each pixel is drawn once, as by a fan.
    _pictureCorners.clear();
    double covered = 0;
    for (const Rectangle& wanted : areas) {
        const Rectangle area = intersect(wanted, box);
        if (area.isEmpty())
            continue;
        covered += area.width * area.height;
        const std::array corners{corner(area.x, area.y), corner(area.right(), area.y),
                                 corner(area.right(), area.bottom()), corner(area.x, area.bottom())};
        for (const std::size_t at : {0, 1, 2, 0, 2, 3})
            _pictureCorners.push_back(corners[at]);
    }
    if (_pictureCorners.empty())
        return;
    const Program& program = _state.shaders.spanUntinted;
    program.use();
    glUniform1f(program.uniform("rowScale"), 1);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glBindSampler(0, _nearestSampler);
    glBindVertexArray(_pictureArray);
    glBindBuffer(GL_ARRAY_BUFFER, _pictureBuffer);
    // Given new storage, so that the driver need not wait for a copy that still reads the corners before.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_pictureCorners) * GLsizeiptr{sizeof(Vertex)}, _pictureCorners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_pictureCorners.size()));
    glBindVertexArray(_state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state.vertexBuffer);
    glBindSampler(0, _samplesNearest ? _nearestSampler : 0);
    _state.tally.addCovered(covered);
    ++_state.drawCalls;
}

} // namespace velkaro

/*
 * Draws the effects that need a picture of their own first: a blur, a glow or a mask. The layers
 * form a stack in `_layers`, of which the first `_depth` are open. begin() opens the next one and
 * draws into it; endBlurred() and endMasked() close what was opened and mix it into what lies
 * below, so they must find their layers open. Closed layers keep their textures for reuse until
 * settle() has seen enough frames in a row that needed far less. A simple mask can do without
 * layers: drawsThroughMask() tests for it, and drawThroughMask() then draws it in one pass.
 */
#include "platform/render/Layers.h"

#include "platform/core/Numbers.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <span>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

constexpr int MOST_BLUR_TAPS = 16;
/// Layers are given back after this many frames in a row that needed less than half of them...
constexpr int LAYER_PATIENCE = 60;
/// ...unless they are this small anyway.
constexpr double FEWEST_PIXELS_TO_GIVE_BACK = 256.0 * 256.0;

} // namespace

void Layers::begin(RenderState& state) {
    // The reference below is taken only after push_back, which may move the layers in memory.
    if (_depth == _layers.size()) {
        _layers.push_back({.texture = createTexture()});
        glGenFramebuffers(1, &_layers.back().framebuffer);
    }
    RenderTarget& layer = _layers[_depth++];
    const std::array<int, 4>& box = state.scissorBox();
    // An empty scissor box still asks for one pixel, so that the texture has a size.
    const Size need{static_cast<double>(std::max(1, box[2])), static_cast<double>(std::max(1, box[3]))};
    _need = {std::max(_need.width, need.width), std::max(_need.height, need.height)};
    if (layer.size.width < need.width || layer.size.height < need.height) {
        // Neither side shrinks: a layer that held 300 by 20 and now needs 20 by 300 becomes 300 by
        // 300, and then serves both shapes without allocating again.
        layer.size = {std::max(layer.size.width, need.width), std::max(layer.size.height, need.height)};
        state.fillTexture(layer.texture, toInt(layer.size.width), toInt(layer.size.height), nullptr);
        state.drawInto(layer.framebuffer, layer.texture);
    }
    // The layer's first pixel stands for the corner of the scissor box, so whatever reads the
    // layer later has to shift by this origin, as blur() does for its area.
    layer.origin = {box[0], box[1]};
    state.tally.pixels += need.width * need.height;
    state.bindDrawn(&layer);
    glClear(GL_COLOR_BUFFER_BIT);
}

RenderTarget Layers::leave(RenderState& state) {
    // Needs an open layer, since `_depth` is unsigned and would wrap below 0. The closed layer
    // keeps its picture until begin() reaches this depth again, which lets the callers still draw
    // from it.
    const RenderTarget left = _layers[--_depth];
    state.bindDrawn(_depth > 0 ? &_layers[_depth - 1] : nullptr);
    return left;
}

void Layers::endBlurred(RenderState& state, const DrawCommand& command) {
    // A copy, as begin() may grow the vector and move the layer that a reference would point to.
    const RenderTarget content = _layers[_depth - 1];
    begin(state);
    applyBlendMode(BlendMode::None);
    blur(state, content, {command.spread.x, 0}, false, faded(Colors::WHITE, 1));
    const RenderTarget blurredAcross = leave(state);

    // Drawing is back in the content's layer here. A plain blur has no more use for the sharp
    // content, so it leaves that layer as well and blurs the second axis straight into what lies
    // below.
    if (command.kind == Kind::EndBlurred) {
        leave(state);
        applyBlendMode(command.blendMode);
        return blur(state, blurredAcross, {0, command.spread.y}, false, faded(Colors::WHITE, command.alpha));
    }
    // The halo goes beneath the content inside its layer, so that the two fade as one.
    glEnable(GL_BLEND);
    // The halo gets only the share that the content leaves open: where the content's alpha is
    // 0.75, a quarter of the halo is added, and where it is 1, nothing.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    blur(state, blurredAcross, {0, command.spread.y}, true, faded(command.glowColor, command.glowAlpha));
    applyBlendMode(command.blendMode);
    copy(state, leave(state), command.alpha);
}

void Layers::endMasked(RenderState& state, const DrawCommand& command) {
    glEnable(GL_BLEND);
    // The mask's own colour counts for nothing; its alpha scales what the content's layer holds.
    // Content of alpha 0.8 under a mask of 0.25 becomes 0.2 with EndMasked, and 0.6 with the
    // inverse.
    glBlendFunc(GL_ZERO, command.kind == Kind::EndMasked ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA);
    // The mask is the upper layer and the content the one beneath. leave() runs before copy()
    // starts, so the copy already draws into the layer below the one it reads.
    copy(state, leave(state), 1);
    applyBlendMode(command.blendMode);
    copy(state, leave(state), command.alpha);
}

namespace {

/// A quad of a command that the program draws through a mask takes it from a page, unrecoloured and normally.
bool isPlainTextured(const DrawCommand& command) {
    return command.kind == Kind::Quads && command.page && command.colorMatrix < 0 &&
           command.blendMode == BlendMode::Normal && command.quadCount > 0;
}

/// An upright quad whose page's place goes the same way as its corners, and of one colour.
bool isUprightPart(std::span<const Vertex> corners) {
    const Vertex& first = corners[0];
    const Vertex& last = corners[3];
    return first.x < last.x && first.y < last.y && corners[1].y == first.y && corners[2].x == first.x &&
           corners[1].x == last.x && corners[2].y == last.y && corners[1].v == first.v && corners[2].u == first.u &&
           corners[1].u == last.u && corners[2].v == last.v &&
           std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == first.color; });
}

constexpr std::size_t MOST_MASK_PARTS = 4;

} // namespace

bool Layers::drawsThroughMask(const DrawList& list, std::size_t begin) {
    const std::span<const DrawCommand> commands = list.commands;
    // The pattern takes five commands in a row: the content's layer, its quad, the mask's layer,
    // its quads and the end, which must not be the inverse kind.
    if (begin + 4 >= commands.size())
        return false;
    const DrawCommand& content = commands[begin + 1];
    const DrawCommand& mask = commands[begin + 3];
    if (commands[begin + 2].kind != Kind::BeginLayer || commands[begin + 4].kind != Kind::EndMasked ||
        !isPlainTextured(content) || content.quadCount != 1 || !isPlainTextured(mask) ||
        mask.quadCount > MOST_MASK_PARTS)
        return false;
    const std::span<const Vertex> parts = std::span(list.vertices).subspan(mask.firstQuad * 4, mask.quadCount * 4);
    for (std::size_t part = 0; part < mask.quadCount; ++part) {
        const std::span<const Vertex> corners = parts.subspan(part * 4, 4);
        if (!isUprightPart(corners))
            return false;
        // Side by side, so that each pixel of the mask comes from one of them.
        for (std::size_t other = 0; other < part; ++other) {
            const Vertex& first = parts[other * 4];
            const Vertex& last = parts[other * 4 + 3];
            // Parts that only share an edge pass: with one from 0 to 10 and another from 10 to 20,
            // 10 < 10 fails, so they do not overlap.
            if (first.x < corners[3].x && corners[0].x < last.x && first.y < corners[3].y && corners[0].y < last.y)
                return false;
        }
    }
    return true;
}

void Layers::drawThroughMask(RenderState& state, const DrawList& list, std::size_t begin) {
    const DrawCommand& content = list.commands[begin + 1];
    const DrawCommand& mask = list.commands[begin + 3];
    const DrawCommand& end = list.commands[begin + 4];
    std::array<float, 4 * MOST_MASK_PARTS> edges{};
    std::array<float, 4 * MOST_MASK_PARTS> mapping{};
    std::array<float, MOST_MASK_PARTS> alphas{};
    for (std::size_t part = 0; part < mask.quadCount; ++part) {
        const Vertex& first = list.vertices[(mask.firstQuad + part) * 4];
        const Vertex& last = list.vertices[(mask.firstQuad + part) * 4 + 3];
        // Gives u as x * across + offset. A part from x 100 to 200 with u from 0.25 to 0.75 has
        // across 0.005 and offset -0.25. The divisions rely on drawsThroughMask() having refused
        // parts without width or height.
        const double across = (double{last.u} - first.u) / (double{last.x} - first.x);
        const double down = (double{last.v} - first.v) / (double{last.y} - first.y);
        const std::size_t at = part * 4;
        edges[at] = first.x, edges[at + 1] = first.y, edges[at + 2] = last.x, edges[at + 3] = last.y;
        mapping[at] = static_cast<float>(across), mapping[at + 1] = static_cast<float>(first.u - first.x * across);
        mapping[at + 2] = static_cast<float>(down), mapping[at + 3] = static_cast<float>(first.v - first.y * down);
        alphas[part] = static_cast<float>(first.color >> 24) / 255.0F;
    }
    const Program& program = state.shaders.throughMask;
    program.use();
    glUniform1i(program.uniform("mask"), 1);
    glUniform1i(program.uniform("parts"), static_cast<int>(mask.quadCount));
    glUniform4fv(program.uniform("edges"), MOST_MASK_PARTS, edges.data());
    glUniform4fv(program.uniform("mapping"), MOST_MASK_PARTS, mapping.data());
    // One vector of four holds the alphas of all the parts, so MOST_MASK_PARTS cannot grow without
    // changing this and the shader.
    glUniform4fv(program.uniform("alphas"), 1, alphas.data());
    glUniform4fv(program.uniform("color"), 1, faded(Colors::WHITE, end.alpha).data());
    const auto rowScaleOf = [](const TexturePage& page) {
        return static_cast<float>(page.height) / static_cast<float>(page.rowsOnCard);
    };
    glUniform1f(program.uniform("maskRowScale"), rowScaleOf(*mask.page));
    glUniform1f(program.uniform("rowScale"), rowScaleOf(*content.page));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask.page->_name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, content.page->_name);
    // Both pages are filtered as their own quads' are in the layers, whatever sampler the run before took.
    GLint sampler = 0;
    // The query answers for the active texture unit, so unit 0 has to be active again by now; its
    // sampler is put back after the draw.
    glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
    glBindSampler(0, 0);
    applyBlendMode(end.blendMode);
    state.tally.addShaded(list, content.firstQuad, content.firstQuad + 1, state.scissorArea());
    state.drawQuads(content.firstQuad, content.firstQuad + 1);
    endBlendMode(end.blendMode);
    glBindSampler(0, static_cast<GLuint>(sampler));
}

// A wide blur skips pixels instead of taking more samples.
void Layers::blur(RenderState& state, const RenderTarget& source, Point spread, bool silhouette,
                  const std::array<float, 4>& color) const {
    // One axis of `spread` is 0 in each pass, so the sum is the deviation along the other.
    const double deviation = spread.x + spread.y;
    const double reach = deviation * DrawCommand::BLUR_REACH;
    // With a reach of 40, 40 / 16 is 2.5, so the stride is 3 and 13 taps are taken. The stride is
    // at least 1, which keeps the division below valid when there is no blur.
    const int stride = std::max(1, toInt(std::ceil(reach / MOST_BLUR_TAPS)));
    const int taps = toInt(reach / stride);

    const Program& program = state.shaders.blur;
    program.use();
    const std::array<int, 2> offset = state.offsetTo(source);
    const std::array<int, 4>& box = state.scissorBox();
    glUniform2i(program.uniform("offset"), offset[0], offset[1]);
    glUniform4fv(program.uniform("color"), 1, color.data());
    glUniform4i(program.uniform("area"), box[0] - source.origin[0], box[1] - source.origin[1], box[2], box[3]);
    glUniform2i(program.uniform("stride"), spread.x > 0 ? stride : 0, spread.y > 0 ? stride : 0);
    glUniform1i(program.uniform("taps"), taps);
    // A Gaussian's exponent n taps away is n * n times this. Without taps the deviation may be 0,
    // so it is not divided by.
    glUniform1f(program.uniform("falloff"), taps > 0 ? static_cast<float>(std::pow(stride / deviation, 2) / 2) : 0);
    glUniform1i(program.uniform("silhouette"), silhouette);
    state.cover(source);
}

void Layers::copy(RenderState& state, const RenderTarget& source, double alpha) const {
    const Program& program = state.shaders.copy;
    program.use();
    const std::array<int, 2> offset = state.offsetTo(source);
    glUniform2i(program.uniform("offset"), offset[0], offset[1]);
    glUniform4fv(program.uniform("color"), 1, faded(Colors::WHITE, alpha).data());
    state.cover(source);
}

double Layers::pixels() const {
    double pixels = 0;
    for (const RenderTarget& layer : _layers)
        pixels += layer.size.width * layer.size.height;
    return pixels;
}

void Layers::settle(RenderState& state) {
    const auto pixelsOf = [](Size size) { return size.width * size.height; };
    double held = 0;
    for (const RenderTarget& layer : _layers)
        held = std::max(held, pixelsOf(layer.size));
    // Compares the largest single layer with this frame's need. One of 2000 by 1000 has room to
    // spare at a need of 900 by 1000, but not at 1100 by 1000, which starts the count again.
    const bool hasRoomToSpare = held > FEWEST_PIXELS_TO_GIVE_BACK && held > 2 * pixelsOf(_need);
    _framesWithLayersToSpare = hasRoomToSpare ? _framesWithLayersToSpare + 1 : 0;
    if (_framesWithLayersToSpare < LAYER_PATIENCE)
        return;
    release();
    // The state must not go on taking a deleted layer for the bound one.
    state.forgetBound();
}

// Needs the context, unlike forget(), which only drops the records. Neither resets `_depth`, so no
// layer may be open.
void Layers::release() {
    for (const RenderTarget& layer : _layers)
        deleteTarget(layer);
    forget();
}

void Layers::forget() {
    _layers.clear();
    _framesWithLayersToSpare = 0;
}

} // namespace velkaro

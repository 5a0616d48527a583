#include "platform/render/Layers.h"

#include "platform/core/Numbers.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>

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
    if (_depth == _layers.size()) {
        _layers.push_back({.texture = createTexture()});
        glGenFramebuffers(1, &_layers.back().framebuffer);
    }
    RenderTarget& layer = _layers[_depth++];
    const std::array<int, 4>& box = state.scissorBox();
    const Size need{static_cast<double>(std::max(1, box[2])), static_cast<double>(std::max(1, box[3]))};
    _need = {std::max(_need.width, need.width), std::max(_need.height, need.height)};
    if (layer.size.width < need.width || layer.size.height < need.height) {
        layer.size = {std::max(layer.size.width, need.width), std::max(layer.size.height, need.height)};
        state.fillTexture(layer.texture, toInt(layer.size.width), toInt(layer.size.height), nullptr);
        state.drawInto(layer.framebuffer, layer.texture);
    }
    layer.origin = {box[0], box[1]};
    state.tally.pixels += need.width * need.height;
    state.bindDrawn(&layer);
    glClear(GL_COLOR_BUFFER_BIT);
}

RenderTarget Layers::leave(RenderState& state) {
    const RenderTarget left = _layers[--_depth];
    state.bindDrawn(_depth > 0 ? &_layers[_depth - 1] : nullptr);
    return left;
}

void Layers::endBlurred(RenderState& state, const DrawCommand& command) {
    const RenderTarget content = _layers[_depth - 1];
    begin(state);
    applyBlendMode(BlendMode::None);
    blur(state, content, {command.spread.x, 0}, false, faded(Colors::WHITE, 1));
    const RenderTarget blurredAcross = leave(state);

    if (command.kind == Kind::EndBlurred) {
        leave(state);
        applyBlendMode(command.blendMode);
        return blur(state, blurredAcross, {0, command.spread.y}, false, faded(Colors::WHITE, command.alpha));
    }
    // The halo goes beneath the content inside its layer, so that the two fade as one.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    blur(state, blurredAcross, {0, command.spread.y}, true, faded(command.glowColor, command.glowAlpha));
    applyBlendMode(command.blendMode);
    copy(state, leave(state), command.alpha);
}

void Layers::endMasked(RenderState& state, const DrawCommand& command) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, command.kind == Kind::EndMasked ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA);
    copy(state, leave(state), 1);
    applyBlendMode(command.blendMode);
    copy(state, leave(state), command.alpha);
}

// A wide blur skips pixels instead of taking more samples.
void Layers::blur(RenderState& state, const RenderTarget& source, Point spread, bool silhouette,
                  const std::array<float, 4>& color) const {
    const double deviation = spread.x + spread.y;
    const double reach = deviation * DrawCommand::BLUR_REACH;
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
    const bool hasRoomToSpare = held > FEWEST_PIXELS_TO_GIVE_BACK && held > 2 * pixelsOf(_need);
    _framesWithLayersToSpare = hasRoomToSpare ? _framesWithLayersToSpare + 1 : 0;
    if (_framesWithLayersToSpare < LAYER_PATIENCE)
        return;
    release();
    state.forgetBound();
}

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

/*
 * Wraps the GL calls that the renderer shares: making and filling textures, choosing blend modes,
 * binding framebuffers and drawing quads. `begin` comes first, since it sets the target, bounds,
 * viewport and projection on which `scissor`, `bindDrawn`, `cover` and `drawQuads` rely. Areas are
 * given with y running down from the top, and are flipped for targets whose rows run upward.
 * Viewport and scissor box are kept in the target's own pixels, and a surface's origin is
 * subtracted only as they are handed to GL.
 */
#include "platform/render/RenderState.h"

#include "platform/core/Numbers.h"
#include "platform/render/DrawList.h"
#include "platform/render/Matrix.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace velkaro {

namespace {

/// Bytes in the order blue, green, red, alpha: a format and, for this extension, also a texture's internal format.
constexpr GLenum BLUE_FIRST = 0x80E1;

} // namespace

// The new texture stays bound, as `readAsKept` and `patchTexture` need. GL's default minifying
// filter reads mipmaps, so without the linear one a texture with only its first level would be
// incomplete.
unsigned createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool hasExtension(std::string_view wanted) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::string_view extensions = all ? all : "";
    // Compares whole names between spaces, since a plain search would also find a name that merely
    // begins with the wanted one. The last name ends at the string's size.
    for (std::size_t start = 0; start < extensions.size();) {
        const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

void deleteTarget(const RenderTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
}

// Colours are taken as already multiplied by their alpha, hence the source factor of one. `None`
// only switches blending off and leaves equation and factors as they were.
void applyBlendMode(BlendMode mode) {
    if (mode == BlendMode::None)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The minimum ignores the blend factors, but the equation stays set until `endBlendMode`,
    // which has to run before another mode is applied.
    if (mode == BlendMode::Darken)
        return glBlendEquation(GL_MIN);
    // Adds colour but keeps the alpha beneath: 0.25 under an added 0.5 becomes 0.75, while its
    // alpha stays.
    if (mode == BlendMode::Add)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(mode == BlendMode::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void endBlendMode(BlendMode mode) {
    if (mode == BlendMode::Darken)
        glBlendEquation(GL_FUNC_ADD);
}

// Needs the vertex array and the vertex buffer bound, as GL records both here. Colour bytes are
// normalized, so 255 reaches the shader as 1; floats pass unchanged.
void describeVertices() {
    const auto describe = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

std::array<float, 4> faded(Color color, double alpha) {
    const auto [red, green, blue] = channelsOf(color);
    const auto opacity = static_cast<float>(alpha);
    return {red * opacity, green * opacity, blue * opacity, opacity};
}

// Null `pixels` only reserve storage, whose content is undefined until drawn or patched. The
// texture stays bound.
void RenderState::fillTexture(unsigned texture, int width, int height, const void* pixels, int level) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum format = _needs.isBlueFirst ? BLUE_FIRST : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, level, _needs.isBlueFirst ? BLUE_FIRST : GL_RGBA8, width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
}

void RenderState::patchTexture(int left, int top, int width, int height, const void* pixels) const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, _needs.isBlueFirst ? BLUE_FIRST : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

// Acts on the bound texture. Where blue-first bytes were uploaded as RGBA, blue lies in the red
// channel, so sampling swaps the two back.
void RenderState::readAsKept() const {
    if (_needs.isBlueFirst)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
}

// Binding the framebuffer that is bound already starts no batch, so the rectangles of a frame are drawn in one.
void RenderState::bindFramebuffer(unsigned binding, unsigned framebuffer) {
    const bool draws = binding != GL_READ_FRAMEBUFFER;
    const bool reads = binding != GL_DRAW_FRAMEBUFFER;
    const bool isBound = (!draws || _bound.drawn == framebuffer) && (!reads || _bound.read == framebuffer);
    // Waits only when the binding really changes; `GL_FRAMEBUFFER` counts as both drawing and
    // reading, so both records must match.
    if (_needs.waitsBetweenFramebuffers && !isBound) {
        glFinish();
        ++tally.waits;
    }
    glBindFramebuffer(binding, framebuffer);
    if (draws)
        _bound.drawn = framebuffer;
    if (reads)
        _bound.read = framebuffer;
}

void RenderState::drawInto(unsigned framebuffer, unsigned texture) {
    // Forgets the earlier bindings, since a new attachment changes what is drawn into even under
    // the same framebuffer name.
    _bound = {};
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// The caller owns both GL objects and frees them with `deleteTarget`. The new framebuffer is left
// bound.
RenderTarget RenderState::makeTarget(Size size, bool isTransparent) {
    RenderTarget target{.texture = createTexture(), .size = size, .isUpward = true, .isTransparent = isTransparent};
    glGenFramebuffers(1, &target.framebuffer);
    fillTexture(target.texture, toInt(size.width), toInt(size.height), nullptr);
    drawInto(target.framebuffer, target.texture);
    return target;
}

void RenderState::begin(const RenderTarget& target, const std::optional<Rectangle>& area,
                        const std::array<int, 2>& largestViewport) {
    const Size size = target.size;
    _target = target;
    _layer = nullptr;
    _bounds = Rectangle{0, 0, size.width, size.height};
    _bounds = area ? intersect(*area, _bounds) : _bounds;
    bindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const std::array<int, 2> sides{toInt(size.width), toInt(size.height)};
    // A software driver clips what reaches out of the viewport, one triangle at a time, where the scissor box would
    // cut it anyway. A viewport twice as large, centred on the target, spares that for quads that cross the edge:
    // with the projection halved to match, every point lands on the very same spot, since halving and doubling are
    // exact. It takes a side that is even and fits twice.
    for (std::size_t axis = 0; axis < sides.size(); ++axis)
        _enlarged[axis] = sides[axis] % 2 == 0 && 2 * sides[axis] <= largestViewport[axis] ? 2 : 1;
    // A side of 800 that is doubled starts at 400 * (1 - 2) = -400 and spans 1600, thus reaching
    // from -400 to 1200. An undoubled side starts at 0.
    _viewport = {sides[0] / 2 * (1 - _enlarged[0]), sides[1] / 2 * (1 - _enlarged[1]), sides[0] * _enlarged[0],
                 sides[1] * _enlarged[1]};
    glViewport(_viewport[0] - target.origin[0], _viewport[1] - target.origin[1], _viewport[2], _viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    scissor(_bounds);
    const float downward = target.isUpward ? -1 : 1;
    for (const Program* program : shaders.quadPrograms()) {
        program->use();
        // For that side of 800, x = 800 maps to 800 * 0.00125 - 0.5 = 0.5, which the doubled
        // viewport puts back at pixel 800.
        glUniform4f(program->uniform("projection"), static_cast<float>(2 / size.width) / _enlarged[0],
                    static_cast<float>(downward * 2 / size.height) / _enlarged[1], -1.0F / _enlarged[0],
                    -downward / _enlarged[1]);
    }
}

bool RenderState::scissor(const Rectangle& wanted) {
    const Rectangle area = intersect(wanted, _bounds);
    _scissorArea = area;
    // GL counts an upward target's rows from the bottom: in a height of 600, an area from 100 to
    // 150 starts at 600 - 150 = 450.
    const double y = _target.isUpward ? _target.size.height - area.bottom() : area.y;
    _scissorBox = {toInt(area.x), toInt(y), toInt(area.width), toInt(area.height)};
    applyScissor();
    return !area.isEmpty();
}

void RenderState::applyScissor() const {
    const std::array<int, 2>& origin = drawn().origin;
    glScissor(_scissorBox[0] - origin[0], _scissorBox[1] - origin[1], _scissorBox[2], _scissorBox[3]);
}

// Keeps the pointer, so the layer must outlive its use here. Projection and scissor flip stay
// those of the target given to `begin`, so a layer has to be the same way up.
void RenderState::bindDrawn(const RenderTarget* layer) {
    _layer = layer;
    const RenderTarget& target = drawn();
    bindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(_viewport[0] - target.origin[0], _viewport[1] - target.origin[1], _viewport[2], _viewport[3]);
    applyScissor();
}

// Added to a pixel's place in the drawn surface, this gives its place in `source`: origins of 100
// and 20 give 80.
std::array<int, 2> RenderState::offsetTo(const RenderTarget& source) const {
    const std::array<int, 2>& origin = drawn().origin;
    return {origin[0] - source.origin[0], origin[1] - source.origin[1]};
}

void RenderState::cover(const RenderTarget& source) {
    if (_scissorBox[2] <= 0 || _scissorBox[3] <= 0)
        return;
    // Multiplying by 1.0 first reckons the area in floating point, where large sides cannot
    // overflow an int.
    tally.addCovered(1.0 * _scissorBox[2] * _scissorBox[3]);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // The four corners are drawn without the quads' vertex array, which is bound again afterwards
    // because `drawQuads` takes its indices from it.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(vertexArray);
    ++drawCalls;
}

// Draws the quads from `first` up to but not including `end`, all in one call, so they share
// program, texture and blend mode.
void RenderState::drawQuads(std::size_t first, std::size_t end) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * QUAD_CORNERS.size()), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer
                   reinterpret_cast<const void*>(first * sizeof(QUAD_CORNERS)));
    ++drawCalls;
    tally.quads += static_cast<double>(end - first);
}

// Tests the quad's upright extent against the unflipped area, as vertices are unflipped too. A
// turned quad may count as in sight when only its extent's corner reaches in.
bool RenderState::isInSight(const DrawList& list, std::size_t quad) const {
    return !intersect(uprightExtent(std::span(list.vertices).subspan(quad * 4, 4)), _scissorArea).isEmpty();
}

} // namespace velkaro

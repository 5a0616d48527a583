#include "platform/render/SoftwareDriver.h"

#include "platform/render/DrawList.h"

#include <GLES3/gl3.h>
#include <array>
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
    : _state(state), _drawsSpans(allowsSpans && hasExtension("GL_EXT_texture_format_BGRA8888")) {
    state.setDriverNeeds({.waitsBetweenFramebuffers = true, .isBlueFirst = _drawsSpans});
    glGenSamplers(1, &_nearestSampler);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // As `_samplesNearest` says, also where a context that was given up still holds the last binding.
    glBindSampler(0, 0);
    glGenVertexArrays(1, &_pictureArray);
    glGenBuffers(1, &_pictureBuffer);
    glBindVertexArray(_pictureArray);
    glBindBuffer(GL_ARRAY_BUFFER, _pictureBuffer);
    describeVertices();
    glBindVertexArray(state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.vertexBuffer);
}

void SoftwareDriver::release() const {
    glDeleteBuffers(1, &_pictureBuffer);
    glDeleteVertexArrays(1, &_pictureArray);
    glDeleteSamplers(1, &_nearestSampler);
}

void SoftwareDriver::sampleNearest(bool nearest) {
    if (std::exchange(_samplesNearest, nearest) != nearest)
        glBindSampler(0, nearest ? _nearestSampler : 0);
}

// As a quad that takes the nearest texel, which the driver draws faster than a triangle over the box that fetches each
// pixel's texel itself: a pixel's centre lies at the centre of its texel, so each shows the very texel that it would.
// A fan of four corners, which a driver that draws in spans takes as one rectangle.
void SoftwareDriver::showPicture(const RenderTarget& picture) {
    const Rectangle& area = _state.scissorArea();
    if (area.isEmpty())
        return;
    const RenderTarget& target = _state.target();
    const auto u = [&](double x) { return static_cast<float>((x - picture.origin[0]) / picture.size.width); };
    const auto v = [&](double y) {
        const double row = target.isUpward ? target.size.height - y : y;
        return static_cast<float>((row - picture.origin[1]) / picture.size.height);
    };
    const auto corner = [&](double x, double y) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), u(x), v(y), 0xFFFFFFFF};
    };
    const std::array corners{corner(area.x, area.y), corner(area.right(), area.y), corner(area.right(), area.bottom()),
                             corner(area.x, area.bottom())};
    const Program& program = _state.shaders.spanUntinted;
    program.use();
    glUniform1f(program.uniform("rowScale"), 1);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glBindSampler(0, _nearestSampler);
    glBindVertexArray(_pictureArray);
    glBindBuffer(GL_ARRAY_BUFFER, _pictureBuffer);
    // Given new storage, so that the driver need not wait for a copy that still reads the corners before.
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(_state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state.vertexBuffer);
    glBindSampler(0, _samplesNearest ? _nearestSampler : 0);
    _state.tally.addCovered(area.width * area.height);
    ++_state.drawCalls;
}

} // namespace velkaro

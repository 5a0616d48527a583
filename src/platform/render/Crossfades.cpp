#include "platform/render/Crossfades.h"

#include "platform/core/Numbers.h"
#include "platform/render/QuadSplits.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

/// The bytes of a texture or a picture read back, blue, green, red, alpha, as the game keeps its pixels.
constexpr GLenum BLUE_FIRST = 0x80E1;
/// Below this, reading the pictures and mixing them spares little of the driver's blend.
constexpr double LEAST_MIXED_AREA = 256.0 * 256.0;

/// A command that draws one quad from a page, as it is, with normal blending.
bool drawsOnePicture(const DrawCommand& command) {
    return command.kind == Kind::Quads && command.quadCount == 1 && command.page && !command.page->mipmapped &&
           command.colorMatrix < 0 && command.blendMode == BlendMode::Normal &&
           command.page->rowsOnCard == command.page->height;
}

/// Of the quad's corners, the colour that they all have, or none.
std::optional<std::uint32_t> colourOf(std::span<const Vertex> corners) {
    for (const Vertex& corner : corners)
        if (corner.color != corners[0].color)
            return std::nullopt;
    return corners[0].color;
}

bool hasOpaqueTexels(const TexturePage& page, std::span<const Vertex> corners) {
    std::array<Vertex, 4> opaque{corners[0], corners[1], corners[2], corners[3]};
    for (Vertex& corner : opaque)
        corner.color = 0xFFFFFFFF;
    return isOpaqueQuad(&page, opaque);
}

bool isSamePlace(std::span<const Vertex> one, std::span<const Vertex> other) {
    for (std::size_t corner = 0; corner < 4; ++corner)
        if (one[corner].x != other[corner].x || one[corner].y != other[corner].y || one[corner].u != other[corner].u ||
            one[corner].v != other[corner].v)
            return false;
    return true;
}

/// A channel times a level, both of 255, as the driver rounds it.
constexpr unsigned times(unsigned channel, unsigned level) {
    const unsigned product = channel * level;
    return (product + (product >> 8) + 128) >> 8;
}

/// Sixteen channels at a time, each widened to sixteen bits, in which no step of `times` overflows.
using Channels = std::uint8_t __attribute__((vector_size(16)));
using WideChannels = std::uint16_t __attribute__((vector_size(32)));

} // namespace

// Every channel is mixed alike: an opaque alpha comes out opaque, as the level and what is left of it add up to 255.
void Crossfades::mix(std::span<const std::uint32_t> under, std::span<const std::uint32_t> over, unsigned level,
                     std::span<std::uint32_t> mixed) {
    const auto* lower = reinterpret_cast<const std::uint8_t*>(under.data());
    const auto* upper = reinterpret_cast<const std::uint8_t*>(over.data());
    auto* into = reinterpret_cast<std::uint8_t*>(mixed.data());
    const std::size_t count = under.size_bytes();
    const auto shown = static_cast<std::uint16_t>(level);
    const auto left = static_cast<std::uint16_t>(255 - level);
    std::size_t channel = 0;
    for (; channel + sizeof(Channels) <= count; channel += sizeof(Channels)) {
        Channels lowerChannels;
        Channels upperChannels;
        std::memcpy(&lowerChannels, lower + channel, sizeof(Channels));
        std::memcpy(&upperChannels, upper + channel, sizeof(Channels));
        const WideChannels overProduct = __builtin_convertvector(upperChannels, WideChannels) * shown;
        const WideChannels underProduct = __builtin_convertvector(lowerChannels, WideChannels) * left;
        const Channels sum = __builtin_convertvector(((overProduct + (overProduct >> 8) + 128) >> 8) +
                                                         ((underProduct + (underProduct >> 8) + 128) >> 8),
                                                     Channels);
        std::memcpy(into + channel, &sum, sizeof(Channels));
    }
    for (; channel < count; ++channel)
        into[channel] = static_cast<std::uint8_t>(times(upper[channel], level) + times(lower[channel], 255 - level));
}

// The driver multiplies the filtered channels by the tint, the level over 255, in floats, rounds the product times
// 255 to the nearest whole level, an even one at a half, as it blends, and adds what is left of the picture beneath,
// rounded as in `mix`. Adding and taking away 2 to the 23rd rounds so a float below it, sixteen channels at a time.
void Crossfades::mixShaded(std::span<const std::uint32_t> under, std::span<const float> over, unsigned level,
                           std::span<std::uint32_t> mixed) {
    using Floats = float __attribute__((vector_size(64)));
    using Whole = std::int32_t __attribute__((vector_size(64)));
    constexpr float ROUNDS = 8388608.0F;
    const float tint = static_cast<float>(level) / 255;
    const auto* lower = reinterpret_cast<const std::uint8_t*>(under.data());
    auto* into = reinterpret_cast<std::uint8_t*>(mixed.data());
    const std::size_t count = under.size_bytes();
    const auto left = static_cast<std::uint16_t>(255 - level);
    std::size_t channel = 0;
    for (; channel + sizeof(Channels) <= count; channel += sizeof(Channels)) {
        Floats shades;
        Channels lowerChannels;
        std::memcpy(&shades, over.data() + channel, sizeof(Floats));
        std::memcpy(&lowerChannels, lower + channel, sizeof(Channels));
        const Floats product = shades * tint * 255.0F;
        const WideChannels shown =
            __builtin_convertvector(__builtin_convertvector((product + ROUNDS) - ROUNDS, Whole), WideChannels);
        const WideChannels beneath = __builtin_convertvector(lowerChannels, WideChannels) * left;
        const Channels sum = __builtin_convertvector(shown + ((beneath + (beneath >> 8) + 128) >> 8), Channels);
        std::memcpy(into + channel, &sum, sizeof(Channels));
    }
    for (; channel < count; ++channel)
        into[channel] = static_cast<std::uint8_t>(static_cast<unsigned>(std::nearbyint(over[channel] * tint * 255.0F)) +
                                                  times(lower[channel], left));
}

void Crossfades::release() {
    forgetMix();
    glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
    glDeleteBuffers(1, &_cornerBuffer);
    glDeleteVertexArrays(1, &_cornerArray);
    _cornerBuffer = 0;
    _cornerArray = 0;
}

void Crossfades::forget() {
    _command.reset();
    _windowArea.reset();
    if (_picture || !_under.pixels.empty())
        forgetMix();
}

void Crossfades::forgetMix() {
    glDeleteTextures(1, &_picture);
    _picture = 0;
    _pictureSize = {};
    _under = {};
    _over = {};
    _mix = {};
    _isMixed = false;
    if (_drawn.framebuffer)
        deleteTarget(std::exchange(_drawn, {}));
    if (_shaded.framebuffer)
        deleteTarget(std::exchange(_shaded, {}));
}

namespace {

/// Of corners drawn scaled, upright, on whole pixels and within the window, the pixels that they cover.
std::optional<Rectangle> wholePixelsOf(std::span<const Vertex> corners, Size window) {
    const Rectangle extent = uprightExtent(corners);
    const auto isWhole = [](double place) { return place == std::floor(place); };
    if (!isUpright(corners) || !isWhole(extent.x) || !isWhole(extent.y) || !isWhole(extent.right()) ||
        !isWhole(extent.bottom()) || extent.x < 0 || extent.y < 0 || extent.right() > window.width ||
        extent.bottom() > window.height || extent.isEmpty())
        return std::nullopt;
    return extent;
}

} // namespace

void Crossfades::find(const DrawList& list, const std::optional<Size>& window,
                      const std::array<int, 2>& largestViewport, RenderState& state) {
    _command.reset();
    const auto cornersOf = [&](const DrawCommand& command) {
        return std::span(list.vertices).subspan(command.firstQuad * 4, 4);
    };
    // A layer or a scroll's picture draws what it holds elsewhere than in the window's place.
    int depth = 0;
    for (std::size_t index = 0; index + 1 < list.commands.size(); ++index) {
        const DrawCommand& under = list.commands[index];
        const DrawCommand& over = list.commands[index + 1];
        depth += under.depthChange();
        if (!drawsOnePicture(under) || !drawsOnePicture(over) || under.page->width != over.page->width ||
            under.page->height != over.page->height || under.extent.width * under.extent.height < LEAST_MIXED_AREA)
            continue;
        const std::span<const Vertex> corners = cornersOf(under);
        const std::optional<std::uint32_t> tint = colourOf(cornersOf(over));
        const std::uint32_t level = tint.value_or(0) >> 24;
        if (!tint || *tint != level * 0x01010101 || level == 0 || level == 255 ||
            !isSamePlace(corners, cornersOf(over)) || !isOpaqueQuad(under.page.get(), corners) ||
            !hasOpaqueTexels(*over.page, corners))
            continue;
        if (!showsTexelsAsTheyAre(*under.page, corners)) {
            const std::optional<Rectangle> area = depth == 0 && window ? wholePixelsOf(corners, *window) : std::nullopt;
            if (!area)
                continue;
            if (*window != _window || !_windowArea || !isSamePlace(corners, _corners))
                forgetMix();
            _window = *window;
            _largestViewport = largestViewport;
            _windowArea = area;
            std::ranges::copy(corners, _corners.begin());
            _command = index;
            return update(
                under.page, over.page, corners,
                {toInt(area->x), toInt(window->height - area->bottom()), toInt(area->width), toInt(area->height)},
                level, state);
        }
        const std::array<int, 4> texels{static_cast<int>(std::lround(corners[0].u * under.page->width)),
                                        static_cast<int>(std::lround(corners[0].v * under.page->height)),
                                        static_cast<int>(std::lround(corners[1].x - corners[0].x)),
                                        static_cast<int>(std::lround(corners[2].y - corners[0].y))};
        if (texels[0] < 0 || texels[1] < 0 || texels[0] + texels[2] > under.page->width ||
            texels[1] + texels[3] > under.page->height)
            continue;
        if (std::exchange(_windowArea, std::nullopt))
            forgetMix();
        _command = index;
        return update(under.page, over.page, corners, texels, level, state);
    }
    forget();
}

// Only what changed is done again: the pages are read once while they stay as they are, and mixed at each new level.
void Crossfades::update(const std::shared_ptr<TexturePage>& under, const std::shared_ptr<TexturePage>& over,
                        std::span<const Vertex> corners, const std::array<int, 4>& texels, unsigned level,
                        RenderState& state) {
    if (texels != _texels)
        forgetMix();
    _texels = texels;
    if (level != _level)
        _isMixed = false;
    _level = level;
    read(under, corners, _under, state);
    read(over, corners, _over, state);
    if (std::exchange(_isMixed, true))
        return;
    _mix.resize(_under.pixels.size());
    if (_windowArea)
        mixShaded(_under.pixels, _over.shades, level, _mix);
    else
        mix(_under.pixels, _over.pixels, level, _mix);
    const std::array<int, 2> size =
        _windowArea ? std::array{toInt(_window.width), toInt(_window.height)} : std::array{under->width, under->height};
    if (!_picture)
        _picture = createTexture();
    glBindTexture(GL_TEXTURE_2D, _picture);
    if (std::exchange(_pictureSize, size) != size)
        state.fillTexture(_picture, size[0], size[1], nullptr);
    state.patchTexture(texels[0], texels[1], texels[2], texels[3], _mix.data());
}

void Crossfades::read(const std::shared_ptr<TexturePage>& page, std::span<const Vertex> corners, Read& read,
                      RenderState& state) {
    if (read.page.lock() == page && read.changes == page->_changes &&
        read.pixels.size() == static_cast<std::size_t>(_texels[2]) * static_cast<std::size_t>(_texels[3]))
        return;
    _isMixed = false;
    read.page = page;
    read.changes = page->_changes;
    read.pixels.resize(static_cast<std::size_t>(_texels[2]) * static_cast<std::size_t>(_texels[3]));
    if (_windowArea)
        return readDrawn(*page, corners, read, state);
    if (!_framebuffer)
        glGenFramebuffers(1, &_framebuffer);
    state.bindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->_name, 0);
    glReadPixels(_texels[0], _texels[1], _texels[2], _texels[3], BLUE_FIRST, GL_UNSIGNED_BYTE, read.pixels.data());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

// Drawn into a picture as large as the window, with the projection and the viewport that the window is drawn with and
// the two triangles of a quad of the list, a pixel filters the very texels with the very weights that it does in the
// window. The one beneath is drawn there unblended, so its eight bits a channel are what the window holds; of the one
// faded in over it, the driver's blend takes the filtered channels times the level, rounded to eight bits only then,
// so those are read as the program gives them, in a picture of floats.
void Crossfades::readDrawn(const TexturePage& page, std::span<const Vertex> corners, Read& read, RenderState& state) {
    const bool isFaded = &read == &_over;
    RenderTarget& drawn = isFaded ? _shaded : _drawn;
    if (!drawn.framebuffer && isFaded) {
        drawn = {.texture = createTexture(), .size = _window, .isUpward = true};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, toInt(_window.width), toInt(_window.height), 0, GL_RGBA, GL_FLOAT,
                     nullptr);
        glGenFramebuffers(1, &drawn.framebuffer);
        state.drawInto(drawn.framebuffer, drawn.texture);
    } else if (!drawn.framebuffer)
        drawn = state.makeTarget(_window, false);
    state.begin(drawn, _windowArea, _largestViewport);
    const Program& program = state.shaders.untinted;
    program.use();
    glUniform1f(program.uniform("rowScale"), 1);
    glBindTexture(GL_TEXTURE_2D, page._name);
    glBindSampler(0, 0);
    applyBlendMode(BlendMode::None);
    std::array<Vertex, QUAD_CORNERS.size()> triangles{};
    for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
        triangles[corner] = corners[QUAD_CORNERS[corner]];
        triangles[corner].color = 0xFFFFFFFF;
    }
    if (!_cornerArray) {
        glGenVertexArrays(1, &_cornerArray);
        glGenBuffers(1, &_cornerBuffer);
        glBindVertexArray(_cornerArray);
        glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
        describeVertices();
    }
    glBindVertexArray(_cornerArray);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(triangles), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glBindVertexArray(state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.vertexBuffer);
    state.tally.addCovered(_windowArea->width * _windowArea->height);
    state.bindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
    if (!isFaded)
        return glReadPixels(_texels[0], _texels[1], _texels[2], _texels[3], BLUE_FIRST, GL_UNSIGNED_BYTE,
                            read.pixels.data());
    read.shades.resize(4 * read.pixels.size());
    glReadPixels(_texels[0], _texels[1], _texels[2], _texels[3], GL_RGBA, GL_FLOAT, read.shades.data());
    // In the order of the bytes beneath, blue first.
    for (std::size_t pixel = 0; pixel < read.shades.size(); pixel += 4)
        std::swap(read.shades[pixel], read.shades[pixel + 2]);
}

} // namespace velkaro

#include "platform/render/Crossfades.h"

#include "platform/render/QuadSplits.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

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

void Crossfades::release() {
    forgetMix();
    glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
}

void Crossfades::forget() {
    _command.reset();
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
}

void Crossfades::find(const DrawList& list, RenderState& state) {
    _command.reset();
    const auto cornersOf = [&](const DrawCommand& command) {
        return std::span(list.vertices).subspan(command.firstQuad * 4, 4);
    };
    for (std::size_t index = 0; index + 1 < list.commands.size(); ++index) {
        const DrawCommand& under = list.commands[index];
        const DrawCommand& over = list.commands[index + 1];
        if (!drawsOnePicture(under) || !drawsOnePicture(over) || under.page->width != over.page->width ||
            under.page->height != over.page->height || under.extent.width * under.extent.height < LEAST_MIXED_AREA)
            continue;
        const std::span<const Vertex> corners = cornersOf(under);
        const std::optional<std::uint32_t> tint = colourOf(cornersOf(over));
        const std::uint32_t level = tint.value_or(0) >> 24;
        if (!tint || *tint != level * 0x01010101 || level == 0 || level == 255 ||
            !isSamePlace(corners, cornersOf(over)) || !showsTexelsAsTheyAre(*under.page, corners) ||
            !isOpaqueQuad(under.page.get(), corners) || !hasOpaqueTexels(*over.page, corners))
            continue;
        const std::array<int, 4> texels{static_cast<int>(std::lround(corners[0].u * under.page->width)),
                                        static_cast<int>(std::lround(corners[0].v * under.page->height)),
                                        static_cast<int>(std::lround(corners[1].x - corners[0].x)),
                                        static_cast<int>(std::lround(corners[2].y - corners[0].y))};
        if (texels[0] < 0 || texels[1] < 0 || texels[0] + texels[2] > under.page->width ||
            texels[1] + texels[3] > under.page->height)
            continue;
        _command = index;
        return update(under.page, over.page, texels, level, state);
    }
    forget();
}

// Only what changed is done again: the pages are read once while they stay as they are, and mixed at each new level.
void Crossfades::update(const std::shared_ptr<TexturePage>& under, const std::shared_ptr<TexturePage>& over,
                        const std::array<int, 4>& texels, unsigned level, RenderState& state) {
    if (texels != _texels)
        forgetMix();
    _texels = texels;
    if (level != _level)
        _isMixed = false;
    _level = level;
    read(under, _under, state);
    read(over, _over, state);
    if (std::exchange(_isMixed, true))
        return;
    _mix.resize(_under.pixels.size());
    mix(_under.pixels, _over.pixels, level, _mix);
    const std::array<int, 2> size{under->width, under->height};
    if (!_picture)
        _picture = createTexture();
    glBindTexture(GL_TEXTURE_2D, _picture);
    if (std::exchange(_pictureSize, size) != size)
        state.fillTexture(_picture, size[0], size[1], nullptr);
    state.patchTexture(texels[0], texels[1], texels[2], texels[3], _mix.data());
}

void Crossfades::read(const std::shared_ptr<TexturePage>& page, Read& read, RenderState& state) {
    if (read.page.lock() == page && read.changes == page->_changes &&
        read.pixels.size() == static_cast<std::size_t>(_texels[2]) * static_cast<std::size_t>(_texels[3]))
        return;
    _isMixed = false;
    read.page = page;
    read.changes = page->_changes;
    read.pixels.resize(static_cast<std::size_t>(_texels[2]) * static_cast<std::size_t>(_texels[3]));
    if (!_framebuffer)
        glGenFramebuffers(1, &_framebuffer);
    state.bindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->_name, 0);
    glReadPixels(_texels[0], _texels[1], _texels[2], _texels[3], BLUE_FIRST, GL_UNSIGNED_BYTE, read.pixels.data());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

} // namespace velkaro

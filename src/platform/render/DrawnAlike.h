#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DrawList.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velkaro {

/// Whether pieces of two draw lists draw alike: hashes of what they draw, which tell most apart at once, and the
/// comparisons, bit for bit, that settle it.

inline constexpr std::uint64_t HASH_START = 0xCBF29CE484222325;

inline std::uint64_t mixHash(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001B3;
}

inline std::uint64_t bitsOfNumber(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

inline std::uint64_t hashOfArea(const Rectangle& rectangle, std::uint64_t hash) {
    for (const double side : {rectangle.x, rectangle.y, rectangle.width, rectangle.height})
        hash = mixHash(hash, bitsOfNumber(side));
    return hash;
}

/// Of what all the quads of a command share but the colour matrix, which two lists hold at their own places.
inline std::uint64_t hashOfQuadsCommand(const DrawCommand& command) {
    return hashOfArea(command.area, mixHash(mixHash(HASH_START, static_cast<std::uint64_t>(command.blendMode)),
                                            std::bit_cast<std::uintptr_t>(command.page.get())));
}

inline std::uint64_t hashOfQuad(std::uint64_t hash, const Vertex* corners) {
    std::array<std::uint32_t, 4 * sizeof(Vertex) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), corners, sizeof(words));
    for (const std::uint32_t word : words)
        hash = mixHash(hash, word);
    return hash;
}

inline std::uint64_t hashOfLayerStep(const DrawCommand& command) {
    return hashOfArea(command.area, mixHash(mixHash(HASH_START, static_cast<std::uint64_t>(command.kind)),
                                            bitsOfNumber(command.alpha)));
}

inline bool sameLayerEnd(const DrawCommand& first, const DrawCommand& second) {
    return first.blendMode == second.blendMode && first.area == second.area && first.alpha == second.alpha &&
           first.spread == second.spread && first.glowColor == second.glowColor &&
           first.glowAlpha == second.glowAlpha && first.owner == second.owner && first.origin == second.origin;
}

inline bool sameQuad(const Vertex* first, const Vertex* second) {
    // Bit for bit, since the same bits draw the same pixels: a vertex has no padding, and a zero of another sign or a
    // NaN counting as changed only draws again.
    static_assert(sizeof(Vertex) == 5 * sizeof(std::uint32_t));
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(first, second, 4 * sizeof(Vertex)) == 0;
}

} // namespace velkaro

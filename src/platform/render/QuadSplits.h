#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velkaro {

class TexturePage;

/// Each pixel of a quad of these corners shows one texel of the page as it is: the quad stands upright at the page's
/// own scale, with the texels' centres on the pixels' centres, so that filtering mixes in nothing and the nearest texel
/// draws the very same.
bool showsTexelsAsTheyAre(const TexturePage& page, std::span<const Vertex> corners);

/// How each quad of a draw list is best drawn, as the renderer sends the list to the card: unblended where it hides
/// what lies beneath it, from the nearest texel where it shows each texel on a pixel of its own, or as parts of it that
/// are sent after the list's quads: the opaque middle of a picture apart from its rim, or the parts of a large picture
/// that leave out its cells that are wholly empty, where that saves the driver more than the parts cost it.
class QuadSplits {
public:
    /// Where the parts that a quad is drawn as lie among those sent after the list's, and how many there are: those of
    /// an opaque middle, or those that leave out its empty cells.
    struct Parts {
        std::size_t first = 0;
        std::size_t count = 0;
        bool isSplit = false;
        bool hasOpaqueMiddle = false;
        /// Drawn as the quad itself within the scissor box of each part, which shows exactly the pixels that it
        /// would show there, since they come from the same triangles.
        bool isDrawnInBoxes = false;
    };
    /// An opaque middle comes last, after the rim's parts.
    static constexpr std::size_t RIM_PARTS = 4;

    /// Reckons the quads of `list` anew. Without `leavesOutEmptyCells`, a quad is drawn whole also where its texels are
    /// all empty, as it shows the same.
    void split(const DrawList& list, bool leavesOutEmptyCells);

    bool isOpaque(std::size_t quad) const { return _isOpaque[quad] != 0; }
    bool showsTexels(std::size_t quad) const { return _showsTexels[quad] != 0; }
    const Parts& partsOf(std::size_t quad) const { return _quadParts[quad]; }
    /// All parts, four corners each, as they are sent after the quads of the list.
    const std::vector<Vertex>& parts() const { return _parts; }
    /// The corners of the parts from `first` to `end`, counted as they are sent.
    std::span<const Vertex> cornersOf(std::size_t first, std::size_t end) const {
        return std::span(_parts).subspan((first - _quadParts.size()) * 4, (end - first) * 4);
    }

private:
    /// Adds to `_parts` the rim of the quad and the middle within it, whose texels are all opaque; false when the quad
    /// has no such middle that is large enough.
    bool splitAtOpaqueMiddle(const TexturePage& page, std::span<const Vertex> corners);
    /// Adds to `_parts` the parts of the quad whose texels are not all empty; false when drawing it whole costs less.
    /// The parts of an upright quad are upright rectangles on the screen too.
    bool splitAtEmptyCells(const TexturePage& page, std::span<const Vertex> corners, bool& isUpright);

    /// For each quad of the list last split.
    std::vector<std::uint8_t> _isOpaque;
    std::vector<std::uint8_t> _showsTexels;
    std::vector<Parts> _quadParts;
    std::vector<Vertex> _parts;
};

} // namespace velkaro

#pragma once

#include "platform/render/RenderState.h"

namespace velkaro {

/// What the renderer does only for a software driver, which shades every pixel on the processor and so pays for each
/// pixel, each texel filtered and each byte turned round far more than for a command: drawing in spans, with pages and
/// targets that hold their bytes as the game keeps them, waiting for it between framebuffers, and copying pictures from
/// the nearest texel. The renderer makes one only where the driver is such, and asks it only then: a frame on any other
/// driver is drawn without all of this.
class SoftwareDriver {
public:
    /// Whether the driver that the context names is one.
    static bool isSoftware(const char* name);

    /// In the current context, for the state that the renderer draws with, which it tells how this driver is drawn
    /// for. It draws in spans where `allowsSpans` and the context takes the bytes of textures blue first.
    SoftwareDriver(RenderState& state, bool allowsSpans);
    SoftwareDriver(const SoftwareDriver&) = delete;
    SoftwareDriver& operator=(const SoftwareDriver&) = delete;
    /// Deletes what it made in the context, which is still there.
    void release() const;

    /// Whether the driver draws upright quads in spans of eight bits to a channel, where a tile of its own holds
    /// nothing else, which costs it half as much a pixel as its general way. It does that only from and into textures
    /// whose bytes go blue, green, red, alpha, as the game keeps its pixels, so pages and targets are made so.
    bool drawsSpans() const { return _drawsSpans; }

    /// Samples the bound page from its nearest texel, or else as the page filters, from now on.
    void sampleNearest(bool nearest);
    /// Fills the scissor box from `picture`, a pixel from the texel that it holds there as its origin says, blending as
    /// set.
    void showPicture(const RenderTarget& picture);

private:
    RenderState& _state;
    bool _drawsSpans = false;
    /// Bound in place of the pages' own filtering, for quads that show each texel on a pixel of its own.
    unsigned _nearestSampler = 0;
    bool _samplesNearest = false;
    /// The corners of a picture that `showPicture` draws.
    unsigned _pictureArray = 0;
    unsigned _pictureBuffer = 0;
};

} // namespace velkaro

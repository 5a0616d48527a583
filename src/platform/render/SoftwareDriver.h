#pragma once

#include "platform/render/Crossfades.h"
#include "platform/render/DrawList.h"
#include "platform/render/Hiders.h"
#include "platform/render/QuadSplits.h"
#include "platform/render/RenderState.h"
#include "platform/render/ScrollMoves.h"
#include "platform/render/ScrollPictures.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

/// What the renderer does only for a software driver, which shades every pixel on the processor and so pays for each
/// pixel shaded, texel filtered and byte turned round far more than for a command. It waits for the driver between
/// framebuffers; has pages and targets hold their bytes as the game keeps them, and draws in spans; parts the runs of
/// quads into those that go unblended and those that take the nearest texel, and draws some quads in parts of them
/// (`QuadSplits`); draws what lies before a quad that hides part of a rectangle only beside it (`Hiders`), or beside
/// what a scroll's picture shows moved (`ScrollMoves`), which it also tells a window that keeps its picture; and copies
/// pictures from the nearest texel. The renderer makes one only where the driver is such, and asks it only then: a
/// frame on any other driver is drawn without all of this.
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
    void release();

    /// Whether the driver draws upright quads in spans of eight bits to a channel, where a tile of its own holds
    /// nothing else, which costs it half as much a pixel as its general way. It does that only from and into textures
    /// whose bytes go blue, green, red, alpha, as the game keeps its pixels, so pages and targets are made so.
    bool drawsSpans() const { return _drawsSpans; }

    /// Reckons how each quad of `list` is best drawn, as its vertices are sent, and gives the parts that are sent after
    /// them. Without `leavesOutEmptyCells`, a quad is drawn whole also where its texels are all empty.
    const std::vector<Vertex>& split(const DrawList& list, bool leavesOutEmptyCells);
    /// The runs of the command's quads follow, which `program` draws otherwise, in use, with the page's rows so
    /// scaled.
    void startQuads(const DrawCommand& command, const Program& program, float rowScale);
    /// Whether the run that begins at `first` goes on to `quad`.
    bool joins(std::size_t first, std::size_t quad) const;
    /// Before the run that begins at `first` is drawn: how it blends and samples, and the program that draws it.
    void startRun(const DrawCommand& command, std::size_t first);
    /// Whether the quad is drawn in parts of its own, and draws it so, with those after it that join it, unless
    /// `isSkipped`; gives the quad after them.
    bool drawsApart(std::size_t quad) const { return _splits.partsOf(quad).isSplit; }
    std::size_t drawApart(const DrawList& list, const DrawCommand& command, std::size_t quad, std::size_t end,
                          const std::function<bool(std::size_t quad)>& isSkipped);

    /// Reckons anew what shading a pixel of each quad of `list` costs, counted in pixels that a picture is copied by.
    void weighShading(const DrawList& list);
    std::span<const float> shadingWeights() const { return _shadingWeights; }
    /// Reckons the quads of `list` that hide what lies beneath them anew, once its pages are on the card.
    void findHiders(const DrawList& list) { _hiders.find(list); }
    /// Mixes the pictures of `list`, drawn into a window of that size, of which one fades in over another
    /// (`Crossfades`), once its pages are on the card, where it `mixes` them and draws in spans; else the driver blends
    /// them.
    void findCrossfades(const DrawList& list, Size window, const std::array<int, 2>& largestViewport, bool mixes);
    /// The command whose picture is drawn from the mix of it and the one faded in over it, in the next command, which
    /// is then left out, where both are drawn; and the texture that holds the mix.
    std::optional<std::size_t> mixedCommand() const { return _crossfades.mixedCommand(); }
    unsigned mixedPicture() const { return _crossfades.picture(); }
    /// Whether the mix can be shown where the list is drawn now: a mix of the pictures as the window shows them, only
    /// into a picture of the window. Such a mix is shown in place of the command's quads.
    bool showsMixHere() const;
    bool mixesInWindow() const { return _crossfades.windowArea().has_value(); }
    void showMix();
    /// Reckons where the pictures that `scrolls` keeps of the scrolls of `list` show what the window showed the frame
    /// before, moved, once they are up to date.
    void findMoves(const DrawList& list, const ScrollPictures& scrolls) { _moves.find(list, scrolls); }
    /// Where the frame that drew `drawn` of the window, or else all of it, shows what the one before showed moved.
    void findMovedPixels(const std::vector<Rectangle>* drawn, MovedPixels& moved) const {
        _moves.findMovedPixels(drawn, moved);
    }
    /// Where a window that moves the pixels that the frame only moved needs none from the picture of the scroll that
    /// begins at the command.
    const std::vector<Rectangle>& movedPixelsOf(std::size_t command) const { return _moves.movedPixelsOf(command); }
    /// Within `area`, the quad that spares the most of what lies beneath it, of those that `isDrawn` there and, within
    /// a scroll, of those whose scroll `isShown` there and is drawn in its place; or where a scroll's picture, of those
    /// that `isShown` there, shows more of what the window showed the frame before, moved, that picture, as it hides
    /// all beneath it there: the commands before are then drawn only beside it.
    std::optional<Hiders::Hider> hiderWithin(const DrawList& list, const Rectangle& area,
                                             const std::function<bool(std::size_t quad)>& isDrawn,
                                             const std::function<bool(std::size_t command)>& isShown) const;
    /// The parts of `area` beside what `hider` hides, which count as drawn.
    std::vector<Rectangle> besideHider(const Hiders::Hider& hider, const Rectangle& area);

    /// Samples the bound page from its nearest texel, or else as the page filters, from now on.
    void sampleNearest(bool nearest);
    /// Fills the scissor box from `picture`, a pixel from the texel that it holds there as its origin says, blending as
    /// set.
    void showPicture(const RenderTarget& picture);
    /// The same over each of `areas`, within the scissor box, in one call: the driver's cost of a call, as it readies
    /// its threads and bins what is drawn, stays that of one however many parts a picture is shown in.
    void showPicture(const RenderTarget& picture, std::span<const Rectangle> areas);

private:
    /// Draws the quad in the scissor box of each of its parts.
    void drawInBoxes(const DrawList& list, std::size_t quad, const QuadSplits::Parts& parts);
    void useSampler(bool showsTexels);

    RenderState& _state;
    bool _drawsSpans = false;
    /// It draws in spans and reads pictures back blue first, as the mix needs, and draws into floats, as a mix of
    /// scaled pictures needs.
    bool _canMix = false;
    bool _canMixScaled = false;
    QuadSplits _splits;
    std::vector<float> _shadingWeights;
    Hiders _hiders;
    Crossfades _crossfades;
    ScrollMoves _moves;
    /// For the command whose quads are drawn: the program that draws them in general and the one in spans, whether
    /// they are drawn from a page and may be drawn in spans, and the program in use.
    const Program* _program = nullptr;
    const Program* _spanning = nullptr;
    bool _hasPage = false;
    bool _spans = false;
    const Program* _used = nullptr;
    /// Bound in place of the pages' own filtering, for quads that show each texel on a pixel of its own.
    unsigned _nearestSampler = 0;
    bool _samplesNearest = false;
    /// The corners of a picture that `showPicture` draws.
    unsigned _pictureArray = 0;
    unsigned _pictureBuffer = 0;
    std::vector<Vertex> _pictureCorners;
};

} // namespace velkaro

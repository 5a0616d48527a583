#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderState.h"

#include <vector>

namespace velkaro {

/// The offscreen layers of a draw list's effects, one for each depth of nesting, and the passes that bring a layer
/// down into the one below: a blur, a glow beneath what the layer holds, or a mask. Decides how large the layers are,
/// and when they give their memory back.
class Layers {
public:
    Layers() = default;
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    /// A frame begins, which has needed no layer yet.
    void startFrame() { _need = {}; }
    /// Outside every layer, as a list begins.
    void restart() { _depth = 0; }
    /// How many layers are open.
    std::size_t depth() const { return _depth; }
    /// Clears the scissor box of a new layer, which covers just that, and draws there from now on.
    void begin(RenderState& state);
    void endBlurred(RenderState& state, const DrawCommand& command);
    void endMasked(RenderState& state, const DrawCommand& command);
    /// Whether the masked layers that `begin` opens hold a single quad through a mask of up to four upright quads side
    /// by side, each drawn normally from a page, which `drawThroughMask` then draws in one pass without them.
    static bool drawsThroughMask(const DrawList& list, std::size_t begin);
    /// Draws the content's quad multiplied by its mask within the scissor box, as the layers bring it down.
    static void drawThroughMask(RenderState& state, const DrawList& list, std::size_t begin);
    /// Fills the scissor box from `source`, faded to `alpha`, as the blend mode set mixes it in.
    void copy(RenderState& state, const RenderTarget& source, double alpha) const;
    /// How many pixels the layers hold together.
    double pixels() const;
    /// Gives the layers back once a few frames in a row have needed much less of them.
    void settle(RenderState& state);
    void release();
    /// The context has gone, and the layers with it.
    void forget();

private:
    /// Goes back to the layer below, or to the target itself, and gives the layer left.
    RenderTarget leave(RenderState& state);
    /// One axis of a Gaussian blur.
    void blur(RenderState& state, const RenderTarget& source, Point spread, bool silhouette,
              const std::array<float, 4>& color) const;

    /// Each as large as the largest area that it has covered since it was made.
    std::vector<RenderTarget> _layers;
    std::size_t _depth = 0;
    /// The largest area of a layer in this frame, and how many frames in a row have needed much less than they hold.
    Size _need;
    int _framesWithLayersToSpare = 0;
};

} // namespace velkaro

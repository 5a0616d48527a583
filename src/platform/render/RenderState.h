#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"
#include "platform/render/ShadedPixels.h"
#include "platform/render/Shaders.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velkaro {

struct DrawList;

/// The corners of each quad's two triangles, as the index buffer holds them.
inline constexpr std::array<unsigned, 6> QUAD_CORNERS{0, 1, 2, 2, 1, 3};

/// A framebuffer that a draw list is drawn into, with the texture that holds its pixels where the renderer made one.
struct RenderTarget {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    Size size;
    /// As a window's: the first row is the lowest.
    bool isUpward = false;
    /// Cleared to nothing rather than to black, as a picture that is copied over what lies beneath.
    bool isTransparent = false;
    /// Where its first pixel lies in the target of the list: a layer covers only the area of its effect.
    std::array<int, 2> origin{};
};

/// A texture that filters linearly and clamps to its edges, bound.
unsigned createTexture();
/// Whether the current context offers the extension of that name.
bool hasExtension(std::string_view wanted);
/// Deletes the framebuffer and the texture of a target that the renderer made.
void deleteTarget(const RenderTarget& target);
void applyBlendMode(BlendMode mode);
/// Once drawing in `mode` is done: the darker one takes the smaller of the two, where every other pass adds.
void endBlendMode(BlendMode mode);
/// The corners of quads, as `Vertex`es, as the array buffer bound holds them, for the vertex array bound.
void describeVertices();
/// Premultiplied, as the shaders take it.
std::array<float, 4> faded(Color color, double alpha);

/// What the parts of the renderer share while they carry out a draw list: the programs and the vertices of the
/// context, the framebuffers bound, the target and the box within it that is drawn, and what drawing has cost. It
/// decides when the frame thread waits for the driver: only where drawing goes from one framebuffer to another.
class RenderState {
public:
    RenderState() = default;
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;

    /// How the driver is drawn for, which a software one's seam sets and any other leaves as it is: whether the frame
    /// waits for it where drawing goes from one framebuffer to another, and whether pages and targets hold their bytes
    /// blue, green, red, alpha, as the game keeps its pixels, rather than red first.
    struct DriverNeeds {
        bool waitsBetweenFramebuffers = false;
        bool isBlueFirst = false;
    };
    void setDriverNeeds(DriverNeeds needs) { _needs = needs; }
    /// Gives `texture`, bound, `width` by `height` pixels at mipmap `level`, from `pixels` as the game keeps them, or
    /// left unset.
    void fillTexture(unsigned texture, int width, int height, const void* pixels, int level = 0) const;
    /// Replaces part of the pixels of the bound texture with some as the game keeps them.
    void patchTexture(int left, int top, int width, int height, const void* pixels) const;
    /// For the bound texture filled from the game's pixels: where a texture takes its bytes as red, green, blue,
    /// alpha, it swaps red and blue back as it is read.
    void readAsKept() const;
    /// Once the drawing so far is done, where the driver needs that: when it is another framebuffer than the one bound.
    void bindFramebuffer(unsigned binding, unsigned framebuffer);
    /// The same, also when the framebuffer is bound, since it is given something else to draw into.
    void drawInto(unsigned framebuffer, unsigned texture);
    /// A new target of `size` upward as the window, bound to be drawn into; its pixels are not yet set.
    RenderTarget makeTarget(Size size, bool isTransparent);
    /// Deleting a framebuffer that is bound binds the window's instead, and its name may come back.
    void forgetBound() { _bound = {}; }

    /// Draws `target`, within `area` or else all of it, from now on, outside every layer, with a viewport that keeps
    /// every point where it falls and the quads' programs projecting onto it.
    void begin(const RenderTarget& target, const std::optional<Rectangle>& area,
               const std::array<int, 2>& largestViewport);
    /// Within the area that is being drawn. False when that leaves nothing.
    bool scissor(const Rectangle& area);
    void applyScissor() const;
    /// The layer that is drawn into, or else the target.
    const RenderTarget& drawn() const { return _layer ? *_layer : _target; }
    /// Draws into `layer`, or the target when none, from now on, within the scissor box.
    void bindDrawn(const RenderTarget* layer);
    /// From a pixel of `drawn()` to the same pixel of `source`.
    std::array<int, 2> offsetTo(const RenderTarget& source) const;
    /// Fills the scissor box from `source` with the program in use, which reads it at the offset given.
    void cover(const RenderTarget& source);
    /// Draws the quads from `first` to `end` of those sent, with the program in use, and counts them.
    void drawQuads(std::size_t first, std::size_t end);
    /// Whether the quad of `list` meets the scissor box.
    bool isInSight(const DrawList& list, std::size_t quad) const;

    const RenderTarget& target() const { return _target; }
    /// What is being drawn of the target, in the list's coordinates.
    const Rectangle& bounds() const { return _bounds; }
    /// How much of the projection the viewport's enlargement takes back, along each axis.
    const std::array<int, 2>& enlarged() const { return _enlarged; }
    /// In the target's pixels, as OpenGL counts them.
    const std::array<int, 4>& viewport() const { return _viewport; }
    const std::array<int, 4>& scissorBox() const { return _scissorBox; }
    /// The same in the draw list's coordinates.
    const Rectangle& scissorArea() const { return _scissorArea; }

    Shaders shaders;
    /// What draws the list's quads, as bound between commands.
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    RenderTally tally;
    /// Of the frame being drawn.
    int drawCalls = 0;

private:
    DriverNeeds _needs;
    /// The framebuffers that the renderer bound to draw into and to read from, while it knows them.
    struct Bound {
        std::optional<unsigned> drawn;
        std::optional<unsigned> read;
    } _bound;

    RenderTarget _target;
    const RenderTarget* _layer = nullptr;
    Rectangle _bounds;
    std::array<int, 2> _enlarged{1, 1};
    std::array<int, 4> _viewport{};
    std::array<int, 4> _scissorBox{};
    Rectangle _scissorArea;
};

} // namespace velkaro

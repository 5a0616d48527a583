#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Shaders.h"
#include "platform/render/TexturePage.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

struct Bitmap;

/// Carries out draw lists in the current OpenGL ES 3 context, which it first touches when asked to draw or upload.
class Renderer {
public:
    /// What the frames have cost since the renderer was made.
    struct Tally {
        int frames = 0;
        /// Cleared and drawn again, in the window, its layers and its pages alike.
        double pixels = 0;
        /// Each of those once for every quad or layer that is drawn over it: what the driver shades.
        double shaded = 0;
        /// How often the frame thread waited for the driver to finish what it had been given.
        int waits = 0;
        /// Given to the driver to draw, each once for every rectangle or layer that it is drawn in.
        double quads = 0;
    };

    static Renderer& current();

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws over black, and gives the number of draw calls. Only where the picture differs from the last one is it
    /// drawn again: in the window when it keeps its picture, else on a copy that is kept and then given whole.
    int drawToWindow(const DrawList& list, Size window, bool windowKeepsPicture);
    /// The next frame draws the whole window again.
    void forgetPicture() { _damage.forget(); }
    /// How much of the window the last frame drew again: 1 for all of it.
    double drawnShare() const { return _drawnShare; }
    /// Where the last frame drew again, in the window's pixels from the top left; none when it drew all of it.
    const std::vector<Rectangle>* drawnAreas() const { return _isDrawnWhole ? nullptr : &_drawnAreas; }
    const Tally& tally() const { return _tally; }
    /// How many pixels the layers of effects hold together.
    double layerPixels() const;
    Bitmap readWindow(Size window);
    /// Brings the page's copy on the card up to date, with those of its drawn parts that `list` shows.
    void prepare(TexturePage& page, const DrawList* list = nullptr);
    /// The context has gone, and all that it held. Everything is made again when next needed.
    void forgetContext();
    /// Whether it has drawn or uploaded in the current context, which then stands ready for more.
    bool hasContext() const { return static_cast<bool>(_context); }
    /// Off, a quad is drawn whole also where its texels are all empty, as it shows the same: to compare the two.
    bool leavesOutEmptyCells = true;

private:
    static constexpr int FRAMES_TO_KEEP = 10;

    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        Size size;
        /// As a window's: the first row is the lowest.
        bool isUpward = false;
        /// Where its first pixel lies in the target of the list: a layer covers only the area of its effect.
        std::array<int, 2> origin{};
    };

    void setUp();
    void upload(TexturePage& page, const Bitmap& pixels);
    void renderInto(TexturePage& page);
    void renderPart(TexturePage& page, const TexturePage::DrawnPart& part);
    void preparePages(const DrawList& list);
    /// Of the window's list, what is left out: the pieces that the kept picture shows, or those that it does not.
    enum class Skip : std::uint8_t { None, Kept, Unkept };
    /// Clears `area`, or else the whole target, and draws there only. The vertices may be there from the last area.
    /// Leaving out what the kept picture shows, copies that instead of clearing.
    void execute(const DrawList& list, const Target& target, const std::optional<Rectangle>& area = {},
                 bool isUploaded = false, Skip skip = Skip::None);
    void execute(const DrawList& list, unsigned framebuffer, Size size, const std::optional<Rectangle>& area = {}) {
        execute(list, Target{.framebuffer = framebuffer, .size = size}, area);
    }
    /// Gives the window's copy of the picture, made anew when the window's size has changed.
    const Target& canvas(Size window);
    void releaseCanvas();
    /// Whether the frame copies a kept picture of the pieces of the list that lie beneath all the rest, made when it
    /// pays where the frame draws (`changes`, or all of the window) and they have stayed as they are for a while.
    /// Uploads the list's vertices when it makes the picture.
    bool usesKeptPicture(const DrawList& list, Size window, const std::vector<Rectangle>* changes, bool& isUploaded);
    void releaseKept();
    void uploadVertices(const DrawList& list);
    /// Adds to `_parts` the rim of the quad and the middle within it, whose texels are all opaque; false when the quad
    /// has no such middle that is large enough.
    bool splitAtOpaqueMiddle(const TexturePage& page, std::span<const Vertex> corners);
    /// Adds to `_parts` the parts of the quad whose texels are not all empty; false when drawing it whole costs less.
    /// The parts of an upright quad are upright rectangles on the screen too.
    bool splitAtEmptyCells(const TexturePage& page, std::span<const Vertex> corners, bool& isUpright);
    void drawRange(std::size_t first, std::size_t end);
    void drawQuads(const DrawList& list, const DrawCommand& command);
    void tallyShaded(const DrawList& list, std::size_t first, std::size_t end);
    struct Parts;
    void tallyShaded(const Parts& parts);
    void drawInBoxes(const DrawList& list, std::size_t quad, const Parts& parts);
    /// Clears the scissor box of a new layer, which covers just that, and draws there from now on.
    void beginLayer();
    void endBlurred(const DrawCommand& command);
    void endMasked(const DrawCommand& command);
    void blur(const Target& source, Point spread, bool silhouette, const std::array<float, 4>& color);
    void copy(const Target& source, double alpha);
    void cover(const Target& source);
    /// Goes back to the layer below, or to the target itself, and gives the layer left.
    Target leaveLayer();
    /// The layer that is drawn into, or else the target.
    const Target& drawn() const { return _depth > 0 ? _layers[_depth - 1] : _target; }
    /// Draws into `drawn()` from now on, within the scissor box.
    void bindDrawn();
    /// Once the drawing so far is done, where the driver needs that: when it is another framebuffer than the one bound.
    void bindFramebuffer(unsigned binding, unsigned framebuffer);
    /// The same, also when the framebuffer is bound, since it is given something else to draw into.
    void drawInto(unsigned framebuffer, unsigned texture);
    /// Within the area that is being drawn. False when that leaves nothing.
    bool scissor(const Rectangle& area);
    void applyScissor() const;
    /// From a pixel of `drawn()` to the same pixel of `source`.
    std::array<int, 2> offsetTo(const Target& source) const;
    /// Gives back the layers once a few frames in a row have needed much less of them.
    void settleLayers();

    /// Pages watch this to learn that their copies are gone.
    std::shared_ptr<const void> _context;
    Shaders _shaders;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _pageFramebuffer = 0;
    std::size_t _indexedQuads = 0;
    std::array<int, 2> _largestViewport{};
    bool _drawsOutEachBatch = false;
    /// The framebuffers that the renderer bound to draw into and to read from, while it knows them: deleting one that
    /// is bound binds the window's instead, and its name may come back.
    struct Bound {
        std::optional<unsigned> drawn;
        std::optional<unsigned> read;
    } _bound;
    /// One for each depth of nesting, each as large as the largest area that it has covered since it was made.
    std::vector<Target> _layers;
    /// The largest area of a layer in this frame, and how many frames in a row have needed much less than they hold.
    Size _layerNeed;
    int _framesWithLayersToSpare = 0;
    /// Where a part of a page is drawn that shows something of that page itself.
    Target _scratch;

    /// The picture in the window, kept so that a frame draws only what changed.
    Target _canvas;
    /// A picture of the pieces of the window's list that stand still beneath what moves.
    Target _kept;
    /// For each quad of the window's list, and each command that begins a layer, whether the picture shows it.
    std::vector<std::uint8_t> _keptQuads;
    std::vector<std::uint8_t> _keptLayers;
    Skip _skip = Skip::None;
    /// How many frames a piece stands still before the picture is drawn, and since the last picture was given up.
    int _framesToKeep = FRAMES_TO_KEEP;
    int _framesSinceKept = 0;
    /// Since the picture was drawn, and how many it takes to save what drawing it cost.
    int _framesKept = 0;
    double _framesToPayBack = 0;
    FrameDamage _damage;
    bool _drawsInWindow = false;

    Target _target;
    /// What is being drawn of the target.
    Rectangle _bounds;
    std::size_t _depth = 0;
    /// In the target's pixels, as OpenGL counts them.
    std::array<int, 4> _viewport{};
    std::array<int, 4> _scissorBox{};
    /// The same in the draw list's coordinates.
    Rectangle _scissorArea;
    int _drawCalls = 0;
    double _drawnShare = 0;
    std::vector<Rectangle> _drawnAreas;
    bool _isDrawnWhole = true;
    Tally _tally;
    /// For each quad of the list last sent to the card.
    std::vector<std::uint8_t> _isOpaque;
    std::vector<std::uint8_t> _showsTexels;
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
    std::vector<Parts> _quadParts;
    std::vector<Vertex> _parts;
    static constexpr std::size_t RIM_PARTS = 4;
    /// Bound in place of the pages' own filtering, for quads that show each texel on a pixel of its own.
    unsigned _nearestSampler = 0;
    bool _samplesNearest = false;
};

} // namespace velkaro

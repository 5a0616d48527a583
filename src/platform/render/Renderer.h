#pragma once

#include "platform/render/DamageAreas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Hiders.h"
#include "platform/render/KeptPicture.h"
#include "platform/render/Layers.h"
#include "platform/render/PageCopies.h"
#include "platform/render/RenderState.h"
#include "platform/render/ScrollPictures.h"
#include "platform/render/SoftwareDriver.h"
#include "platform/render/TexturePage.h"

#include <array>
#include <optional>
#include <vector>

namespace velkaro {

struct Bitmap;

/// Carries out draw lists in the current OpenGL ES 3 context, which it first touches when asked to draw or upload. It
/// walks a list's commands and draws each run of quads within the rectangles that the frame's damage gives, leaving to
/// its parts what each decides: `PageCopies` how pages reach the card, `Layers` how effects are drawn offscreen and
/// brought down, `KeptPicture` when what stands still is kept in a picture, `ScrollPictures` how a scroll's content is
/// moved rather than drawn again, and `RenderState` what drawing costs. Where the driver is a software one, it asks
/// `SoftwareDriver` too, and only then, for what is done for such a driver alone.
class Renderer {
public:
    using Tally = RenderTally;

    static Renderer& current();

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws over black, and gives the number of draw calls. Only where the picture differs from the last one is it
    /// drawn again: in the window when it keeps its picture, else on a copy that is kept and then given whole. A window
    /// that `movesPixels` itself where the frame says that it only moved them (`movedAreas`) is left to: the picture
    /// drawn does not hold them, and shows there what it showed before.
    int drawToWindow(const DrawList& list, Size window, bool windowKeepsPicture, bool movesPixels = false);
    /// The next frame draws the whole window again.
    void forgetPicture() { _damage.forget(); }
    /// How much of the window the last frame drew again: 1 for all of it.
    double drawnShare() const { return _drawnShare; }
    /// Where the last frame drew again, in the window's pixels from the top left; none when it drew all of it.
    const std::vector<Rectangle>* drawnAreas() const { return _isDrawnWhole ? nullptr : &_drawnAreas; }
    /// Where the last frame, drawn in the window, shows what the one before showed moved, within what it drew; none
    /// where it moved nothing so.
    const MovedPixels* movedAreas() const { return _moved.areas.empty() ? nullptr : &_moved; }
    const Tally& tally() const { return _state.tally; }
    /// How many pixels the layers of effects hold together.
    double layerPixels() const { return _layers.pixels(); }
    Bitmap readWindow(Size window);
    /// Brings the page's copy on the card up to date, with those of its drawn parts that `list` shows.
    void prepare(TexturePage& page, const DrawList* list = nullptr);
    /// The context has gone, and all that it held. Everything is made again when next needed.
    void forgetContext();
    /// Whether it has drawn or uploaded in the current context, which then stands ready for more.
    bool hasContext() const { return static_cast<bool>(_context); }
    /// Off, a quad is drawn whole also where its texels are all empty, as it shows the same: to compare the two.
    bool leavesOutEmptyCells = true;
    /// Off, what lies beneath a quad's opaque inside is drawn there too, as it shows the same: to compare the two.
    bool drawsBesideHiders = true;
    /// Off, a moving scroll's content is drawn in its place, within its view, as it is at rest: to compare the two.
    bool keepsScrollPictures = true;
    /// Off, a picture faded in over another is blended over it as it is drawn, rather than mixed with it first, as it
    /// shows the same: to compare the two.
    bool mixesCrossfades = true;
    /// Off, from the next context on, a driver that can draw in spans is given pages and targets whose bytes go red,
    /// green, blue, alpha, and no program that it draws in spans, as a driver that cannot is: to compare the two.
    bool drawsInSpans = true;
    /// Off, from the next context on, a software driver is drawn for as any other driver is: to compare the two.
    bool drawsForSoftware = true;

private:
    void setUp();
    /// Of the window's list, what is left out: the pieces that the kept picture shows, or those that it does not.
    enum class Skip : std::uint8_t { None, Kept, Unkept };
    /// Clears `area`, or else the whole target, and draws there only the commands from `first` to `end`. The vertices
    /// may be there from the last area. Leaving out what the kept picture shows, copies that instead of clearing.
    void execute(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area = {},
                 bool isUploaded = false, Skip skip = Skip::None, std::size_t first = 0, std::size_t end = SIZE_MAX,
                 bool isContinued = false);
    /// The same for the whole list within `area`, or else the whole target, drawing what lies before a quad that hides
    /// some of it only beside that quad, where the driver is a software one.
    void executeAround(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area,
                       bool isUploaded, Skip skip);
    /// Gives the window's copy of the picture, made anew when the window's size has changed.
    const RenderTarget& canvas(Size window);
    void releaseCanvas();
    /// Sends the list's vertices to the card, and after them the parts that its quads are drawn as.
    void uploadVertices(const DrawList& list);
    void drawQuads(const DrawList& list, const DrawCommand& command);
    /// Fills the scissor box from `picture`, a pixel from the texel that it holds there as its origin says, blending as
    /// set.
    void showPicture(const RenderTarget& picture);
    /// Copies the picture of the scroll that begins at the command over what is in sight, less what the window moves
    /// itself.
    void showScroll(const RenderTarget& target, std::size_t command, const ScrollPictures::Picture& picture);

    /// Pages watch this to learn that their copies are gone.
    std::shared_ptr<const void> _context;
    RenderState _state;
    FrameDamage _damage;
    PageCopies _pages{_state, _damage,
                      [this](const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area) {
                          execute(list, target, area);
                      }};
    Layers _layers;
    KeptPicture _kept;
    ScrollPictures _scrolls;
    /// Of the scroll whose content is drawn in its place, which shows nothing beyond it.
    std::optional<Rectangle> _scrollArea;
    /// The same for the next `execute`, which begins within such a scroll.
    std::optional<Rectangle> _startsWithin;
    /// The commands that `execute` draws, from the first to the end.
    std::array<std::size_t, 2> _drawnCommands{};
    unsigned _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
    std::array<int, 2> _largestViewport{};

    /// The picture in the window, kept so that a frame draws only what changed.
    RenderTarget _canvas;
    bool _drawsInWindow = false;
    Skip _skip = Skip::None;
    double _drawnShare = 0;
    std::vector<Rectangle> _drawnAreas;
    bool _isDrawnWhole = true;
    MovedPixels _moved;
    /// The window moves the pixels that the frame only moved, so the picture drawn in it leaves them out.
    bool _leavesMovedOut = false;
    /// Kept, so that a steady frame allocates little.
    std::vector<Rectangle> _shown;
    std::vector<Rectangle> _parts;
    /// Where the driver is a software one, what is done only for it.
    std::optional<SoftwareDriver> _software;
};

} // namespace velkaro

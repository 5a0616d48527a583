#pragma once

#include "platform/render/DamageAreas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/RenderState.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

/// A picture of each scroll of the window's list, its content alone over nothing, which the frame copies into the
/// scroll's area in place of drawing the content. Decides which scrolls are kept so: those whose content all blends
/// normally, since a copy over what lies beneath then shows what drawing it there would, and shades enough more than
/// the copy, so that a column of opaque rows is drawn as it is. Each frame moves the picture
/// by the whole pixels that the content moved and draws only the band that comes into view and where the content
/// changed, found by lining its commands up with those of the frame before, moved as far. The picture is a ring: the
/// pixel shown at a point lies at that point less the picture's shift, wrapped around its edges, so that moving the
/// content moves only the shift, and what stays in view is not copied. Over the content's opaque quads that stayed in
/// view as they were, with nothing drawn over them, the window shows what it showed the frame before, moved: nothing
/// beneath the copy need be drawn there, and a window that holds its last picture can move those pixels itself. A
/// picture is given up as soon as its scroll is no longer drawn as one.
class ScrollPictures {
public:
    /// The picture of a scroll as the frame copies it.
    struct Picture {
        const RenderTarget* target = nullptr;
        /// Where the picture holds what it shows, less where it shows it: whole pixels, within its size.
        Point shift;
        /// Where the window shows what it showed in the frame before, moved as the content moved: the content's opaque
        /// parts that stayed in view as they were, with nothing drawn over them, then or now.
        const std::vector<Rectangle>* moved = nullptr;
        Point offset;
    };
    /// The parts of `area`, in the list's coordinates, that lie within one wrap of a picture shifted so, each with the
    /// picture's origin there, so that a pixel drawn or read at a point of the part lands where the picture holds it.
    using Part = std::function<void(const Rectangle& part, const std::array<int, 2>& origin)>;
    static void forEachPart(Size size, Point shift, const Rectangle& area, const Part& each);

    /// Draws the commands from `first` to `end` of the list into `target`, within `area` only, over nothing.
    using Draw =
        std::function<void(const RenderTarget& target, const Rectangle& area, std::size_t first, std::size_t end)>;

    ScrollPictures() = default;
    ScrollPictures(const ScrollPictures&) = delete;
    ScrollPictures& operator=(const ScrollPictures&) = delete;

    /// Brings the picture of each scroll of `list` up to date, before `damage` compares the list: it knows which
    /// pages changed since the frame before.
    void update(const DrawList& list, Size window, const FrameDamage& damage, RenderState& state, const Draw& draw);
    /// The picture of the scroll that begins at the command of the list last updated; none where its content is
    /// drawn in its place.
    const Picture* pictureAt(std::size_t command) const;
    /// Of the scrolls of the list last updated that `isCopied` says the frame copies the pictures of, the one whose
    /// picture shows most, within `area`, of what the window showed the frame before, moved: the command that begins
    /// it and where. The window holds nothing there that the copy needs, as it is opaque.
    std::optional<std::pair<std::size_t, std::vector<Rectangle>>>
    movedWithin(const Rectangle& area, const std::function<bool(std::size_t command)>& isCopied) const;
    /// Where the frame that drew `drawn` of the window, or else all of it, shows what the one before showed moved: of
    /// the scroll that moved most.
    void findMovedPixels(const std::vector<Rectangle>* drawn, MovedPixels& moved) const;
    void release(RenderState& state);
    /// The context has gone, and the pictures with it.
    void forget();

private:
    struct Kept {
        std::uintptr_t owner = 0;
        /// The picture shown, and the one that what stays in view is copied into when the picture comes home.
        std::array<RenderTarget, 2> pictures{};
        int shown = 0;
        Point shift;
        Rectangle area;
        Point origin;
        /// The content as the picture shows it.
        DrawList content;
        /// How far the content moved in the frame last drawn, and what the window shows there as it did the frame
        /// before.
        Point offset;
        std::vector<Rectangle> moved;
        /// What the window's list drew over the scroll's area, after it, in the frame last drawn.
        std::vector<Rectangle> overlays;
        bool isSeen = false;
    };

    /// Of the scroll's content, between its commands, as a list of its own.
    static void takeContent(const DrawList& list, std::size_t begin, std::size_t end, DrawList& content);
    /// The same moved by `offset`; a vertex that cannot move exactly so goes where nothing is drawn alike.
    static void moveContent(const DrawList& content, Point offset, Size window, DrawList& moved);
    void bringUpToDate(Kept& kept, const DrawList& list, std::size_t begin, std::size_t end, bool isNew,
                       const FrameDamage& damage, RenderState& state, const Draw& draw);
    /// What the commands after the scroll that ends at `end` draw over `area`, as rectangles that hold it.
    static void findOverlays(const DrawList& list, std::size_t end, const Rectangle& area,
                             std::vector<Rectangle>& overlays);
    /// Where the window shows what it did moved by `offset`: within `retained`, over the content's opaque quads,
    /// less what the picture drew again and what lies over the scroll now and lay over it before.
    void findMoved(Kept& kept, const Rectangle& retained, Point offset);
    /// Copies what stays in view into the other picture, unshifted, moved by `offset`.
    void moveHome(Kept& kept, const Rectangle& retained, Point offset, RenderState& state) const;

    std::vector<std::unique_ptr<Kept>> _kept;
    Size _window;
    /// For the list last updated, the picture of each scroll kept, by the command that begins it.
    std::vector<std::pair<std::size_t, Picture>> _pictures;
    /// Kept, so that a steady frame allocates little.
    FrameDamage _damage;
    DrawList _content;
    DrawList _moved;
    std::vector<Rectangle> _areas;
    std::vector<Rectangle> _blurs;
    std::vector<Rectangle> _overlays;
    std::vector<Rectangle> _parts;
};

} // namespace velkaro

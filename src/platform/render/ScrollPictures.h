#pragma once

#include "platform/render/DamageAreas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/RenderState.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace velkaro {

/// A picture of each scroll of the window's list, its content alone over nothing, which the frame copies into the
/// scroll's area in place of drawing the content. Decides which scrolls are kept so: those whose content all blends
/// normally, since a copy over what lies beneath then shows what drawing it there would, and shades enough more than
/// the copy, so that a column of opaque rows is drawn as it is. Each frame moves the picture
/// by the whole pixels that the content moved and draws only the band that comes into view and where the content
/// changed, found by lining its commands up with those of the frame before, moved as far. The picture is a ring: the
/// pixel shown at a point lies at that point less the picture's shift, wrapped around its edges, so that moving the
/// content moves only the shift, and what stays in view is not copied. A picture is given up as soon as its scroll is
/// no longer drawn as one.
class ScrollPictures {
public:
    /// The picture of a scroll as the frame copies it.
    struct Picture {
        const RenderTarget* target = nullptr;
        /// Where the picture holds what it shows, less where it shows it: whole pixels, within its size.
        Point shift;
        /// Whose scroll it is, the command that ends the scroll, and the content as the picture now shows it.
        std::uintptr_t owner = 0;
        std::size_t end = 0;
        const DrawList* content = nullptr;
        /// Whether the content only moved, by `offset`, since the frame before: then what stayed in view of its area
        /// is `retained`, and the picture drew again only `drawn`.
        bool hasMoved = false;
        Point offset;
        Rectangle retained;
        const std::vector<Rectangle>* drawn = nullptr;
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
    /// pages changed since the frame before. What a pixel of each quad costs to shade, counted in pixels of a copy, its
    /// weight says, where the driver gives them; else each costs one.
    void update(const DrawList& list, Size window, std::span<const float> weights, const FrameDamage& damage,
                RenderState& state, const Draw& draw);
    /// The picture of the scroll that begins at the command of the list last updated; none where its content is
    /// drawn in its place.
    const Picture* pictureAt(std::size_t command) const;
    /// For the list last updated, the picture of each scroll kept, in order, by the command that begins it.
    const std::vector<std::pair<std::size_t, Picture>>& pictures() const { return _pictures; }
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
        /// The content as the picture shows it, and where the picture drew it again in the frame last drawn.
        DrawList content;
        std::vector<Rectangle> drawn;
        bool isSeen = false;
        /// How many frames in a row it moved and drew most of its view again.
        int redrawnFrames = 0;
    };

    /// Of the scroll's content, between its commands, as a list of its own.
    static void takeContent(const DrawList& list, std::size_t begin, std::size_t end, DrawList& content);
    /// The same moved by `offset`; a vertex that cannot move exactly so goes where nothing is drawn alike.
    static void moveContent(const DrawList& content, Point offset, Size window, DrawList& moved);
    /// Gives the picture as the frame copies it.
    Picture bringUpToDate(Kept& kept, const DrawList& list, std::size_t begin, std::size_t end, bool isNew,
                          const FrameDamage& damage, RenderState& state, const Draw& draw);
    /// Copies what stays in view into the other picture, unshifted, moved by `offset`.
    void moveHome(Kept& kept, const Rectangle& retained, Point offset, RenderState& state) const;

    std::vector<std::unique_ptr<Kept>> _kept;
    /// The scrolls whose content changed over most of the view frame after frame, drawn in their place until they
    /// are no longer drawn as scrolls.
    std::vector<std::uintptr_t> _drawnInPlace;
    Size _window;
    /// For the list last updated, the picture of each scroll kept, by the command that begins it.
    std::vector<std::pair<std::size_t, Picture>> _pictures;
    /// Kept, so that a steady frame allocates little.
    FrameDamage _damage;
    DrawList _content;
    DrawList _moved;
    std::vector<Rectangle> _areas;
    std::vector<Rectangle> _blurs;
    /// Of the scrolls of the list last updated.
    std::vector<std::uintptr_t> _owners;
};

} // namespace velkaro

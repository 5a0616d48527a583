#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Opacity.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

/// The pixels behind a texture and its parts: a copy on the graphics card, and the means to make that copy again.
class TexturePage {
public:
    TexturePage(int columns, int rows) : width(columns), height(rows), rowsOnCard(rows) {}
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    /// Deeper levels would mix the neighbours of an atlas.
    static constexpr int DEEPEST_MIPMAP = 2;

    const int width;
    const int height;
    /// How many of its rows, from the top, the copy on the card has: a page that fills from the top down need not
    /// hold the rest yet. Places on the page still count in shares of its whole height. Where it grows, the copy keeps
    /// the rows that it had, and the new ones are empty.
    int rowsOnCard;
    bool mipmapped = false;
    /// The copy on the card is out of date.
    bool stale = true;

    /// Dropped after the upload when `paint` can give them again.
    Bitmap pixels;
    std::function<Bitmap()> paint;
    /// A part painted since the last upload, to be sent on its own: its corner on the page, and the means to paint it.
    struct Patch {
        int x = 0;
        int y = 0;
        std::function<Bitmap()> paint;
    };
    /// Sent when the rest is up to date; a stale page is painted whole instead.
    std::vector<Patch> patches;
    /// A part of the page that shows a drawing of its own, as a small render texture does. `area` includes a clear
    /// border, and the drawing is already placed and clipped in the page's pixels. It is drawn when a list that holds
    /// its place is, so that a part out of sight costs nothing.
    struct DrawnPart {
        Rectangle area;
        const void* place = nullptr;
        DrawList drawing;
        bool stale = true;
    };
    std::vector<std::shared_ptr<DrawnPart>> drawnParts;
    /// What a render texture shows, in place of pixels.
    std::optional<DrawList> drawing;

private:
    friend class Renderer;
    friend class PageCopies;
    friend class Crossfades;
    friend class Layers;
    friend class QuadSplits;
    friend bool isOpaqueQuad(const TexturePage* page, std::span<const Vertex> corners);
    friend std::vector<Rectangle> opaqueInsidesOfQuad(const TexturePage* page, std::span<const Vertex> corners);

    unsigned _name = 0;
    /// How many rows the copy on the card was made with.
    int _rowsCopied = 0;
    /// Of the copy on the card.
    Opacity _opacity;
    /// How often the copy on the card has changed, so that what was read of it can tell when it is out of date.
    unsigned _changes = 0;
    /// Expires with the context that `_name` belongs to.
    std::weak_ptr<const void> _context;
};

/// A quad of these corners, drawn from the page or else in plain colour, hides what lies beneath it: its colour is
/// opaque and so is every texel that its pixels are filtered from.
bool isOpaqueQuad(const TexturePage* page, std::span<const Vertex> corners);
/// Of an upright quad of these corners with an opaque colour, drawn from an upright part of the page, upright
/// rectangles on the target over which its pixels are filtered from opaque texels only, so that it hides what lies
/// beneath there: the largest first, and a few more that do not overlap it; none where there is none.
std::vector<Rectangle> opaqueInsidesOfQuad(const TexturePage* page, std::span<const Vertex> corners);

} // namespace velkaro

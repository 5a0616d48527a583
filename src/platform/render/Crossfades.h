#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

class TexturePage;

/// On a software driver: where an opaque picture is drawn over a large rectangle and another one, opaque too, is faded
/// in over it at the same place, each showing its texels as they are, as a backdrop that gives way to the next page's,
/// the two are mixed on the processor into a picture of their own, which is drawn in place of the first, unblended,
/// while the faded one is left out. The driver would blend every pixel of the faded one in a pass of its own, which
/// costs it several times what mixing costs here; the mix gives the very bytes that its blend gives. The pictures'
/// pixels are read from their copies on the card once, and kept while the fade goes on. Where the two are drawn
/// scaled, upright on whole pixels and outside every layer and scroll, as a backdrop in a window at another scale than
/// one, each is first drawn filtered as the frame draws it, once, into a picture of the window, the faded one as the
/// floats that its program gives, which the driver's blend rounds only after it multiplies them by the level; those are
/// mixed, and the mix is copied one to one into the window where the first is drawn.
class Crossfades {
public:
    /// Gives `mixed` the pixels of opaque `under` with opaque `over` faded in over them at `level` of 255, as the
    /// driver blends them, which rounds each product of two channels in a way of its own.
    static void mix(std::span<const std::uint32_t> under, std::span<const std::uint32_t> over, unsigned level,
                    std::span<std::uint32_t> mixed);
    /// The same with the channels of `over`, in the order of those of `under`, as the driver's program gives them,
    /// filtered.
    static void mixShaded(std::span<const std::uint32_t> under, std::span<const float> over, unsigned level,
                          std::span<std::uint32_t> mixed);

    Crossfades() = default;
    Crossfades(const Crossfades&) = delete;
    Crossfades& operator=(const Crossfades&) = delete;
    /// Deletes what it made in the context, which is still there.
    void release();

    /// Finds the first such pair of commands in `list`, whose pages are on the card, and brings its mix up to date;
    /// gives back what it keeps where there is none. Scaled pictures are mixed only given the `window` that the list
    /// is drawn into, and the largest viewport of the context.
    void find(const DrawList& list, const std::optional<Size>& window, const std::array<int, 2>& largestViewport,
              RenderState& state);
    /// There is none in the frame, and what it keeps is given back.
    void forget();
    /// The command drawn from the mix, where it is drawn with the one faded in over it, which follows it.
    std::optional<std::size_t> mixedCommand() const { return _command; }
    /// The texture that holds the mix, where the page of the command drawn from it is.
    unsigned picture() const { return _picture; }
    /// Where the mix is of the pictures as the window shows them, the pixels that the first covers, which the mix
    /// covers one to one from a picture as large as the window, upward as it is.
    const std::optional<Rectangle>& windowArea() const { return _windowArea; }
    RenderTarget windowPicture() const { return {.texture = _picture, .size = _window, .isUpward = true}; }

private:
    /// What was read of a page's copy on the card, within the quad's texels.
    struct Read {
        std::weak_ptr<const TexturePage> page;
        unsigned changes = 0;
        std::vector<std::uint32_t> pixels;
        /// Of a picture faded in within the window, its channels as the driver's program gives them, blue first.
        std::vector<float> shades;
    };
    /// Mixes the pages within their `texels`, the left, top, width and height, unless the picture shows that mix.
    void update(const std::shared_ptr<TexturePage>& under, const std::shared_ptr<TexturePage>& over,
                std::span<const Vertex> corners, const std::array<int, 4>& texels, unsigned level, RenderState& state);
    /// Reads the page's pixels within the texels, unless it holds them already as they are on the card: those of the
    /// page itself, or, for a mix in the window, those that drawing `corners` of it gives there.
    void read(const std::shared_ptr<TexturePage>& page, std::span<const Vertex> corners, Read& read,
              RenderState& state);
    /// Draws the corners of the page, filtered as the frame draws them, untinted, into a picture of the window, and
    /// reads the area that they cover.
    void readDrawn(const TexturePage& page, std::span<const Vertex> corners, Read& read, RenderState& state);
    void forgetMix();

    std::optional<std::size_t> _command;
    /// Of the pages in the picture, the left, top, width and height; for a mix in the window, those of the window's
    /// pixels, and the corners drawn there.
    std::array<int, 4> _texels{};
    std::optional<Rectangle> _windowArea;
    std::array<Vertex, 4> _corners{};
    Size _window;
    std::array<int, 2> _largestViewport{};
    Read _under;
    Read _over;
    unsigned _level = 0;
    bool _isMixed = false;
    std::vector<std::uint32_t> _mix;
    unsigned _picture = 0;
    std::array<int, 2> _pictureSize{};
    unsigned _framebuffer = 0;
    /// What a picture is drawn into, as the window, to be read, in bytes and in floats, and the corners that are drawn
    /// there.
    RenderTarget _drawn;
    RenderTarget _shaded;
    unsigned _cornerArray = 0;
    unsigned _cornerBuffer = 0;
};

} // namespace velkaro

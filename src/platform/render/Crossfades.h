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
/// pixels are read from their copies on the card once, and kept while the fade goes on.
class Crossfades {
public:
    /// Gives `mixed` the pixels of opaque `under` with opaque `over` faded in over them at `level` of 255, as the
    /// driver blends them, which rounds each product of two channels in a way of its own.
    static void mix(std::span<const std::uint32_t> under, std::span<const std::uint32_t> over, unsigned level,
                    std::span<std::uint32_t> mixed);

    Crossfades() = default;
    Crossfades(const Crossfades&) = delete;
    Crossfades& operator=(const Crossfades&) = delete;
    /// Deletes what it made in the context, which is still there.
    void release();

    /// Finds the first such pair of commands in `list`, whose pages are on the card, and brings its mix up to date;
    /// gives back what it keeps where there is none.
    void find(const DrawList& list, RenderState& state);
    /// There is none in the frame, and what it keeps is given back.
    void forget();
    /// The command drawn from the mix, where it is drawn with the one faded in over it, which follows it.
    std::optional<std::size_t> mixedCommand() const { return _command; }
    /// The texture that holds the mix, where the page of the command drawn from it is.
    unsigned picture() const { return _picture; }

private:
    /// What was read of a page's copy on the card, within the quad's texels.
    struct Read {
        std::weak_ptr<const TexturePage> page;
        unsigned changes = 0;
        std::vector<std::uint32_t> pixels;
    };
    /// Mixes the pages within their `texels`, the left, top, width and height, unless the picture shows that mix.
    void update(const std::shared_ptr<TexturePage>& under, const std::shared_ptr<TexturePage>& over,
                const std::array<int, 4>& texels, unsigned level, RenderState& state);
    /// Reads the page's pixels within the texels, unless it holds them already as they are on the card.
    void read(const std::shared_ptr<TexturePage>& page, Read& read, RenderState& state);
    void forgetMix();

    std::optional<std::size_t> _command;
    /// Of the pages in the picture, the left, top, width and height.
    std::array<int, 4> _texels{};
    Read _under;
    Read _over;
    unsigned _level = 0;
    bool _isMixed = false;
    std::vector<std::uint32_t> _mix;
    unsigned _picture = 0;
    std::array<int, 2> _pictureSize{};
    unsigned _framebuffer = 0;
};

} // namespace velkaro

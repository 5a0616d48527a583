/*
 * Brings the card's copy of a page up to date by the cheapest way that still holds: growing the
 * texture, refilling it whole, patching rectangles, or redrawing single parts. Control enters
 * through prepare, which may come back to itself through prepareAll when a page is drawn from
 * other pages, so stale flags are cleared before the drawing starts. Whichever way is taken, the
 * damage is told, the page's change count rises, and its opacity record is replaced, extended or
 * partly forgotten to match the new pixels.
 */
#include "platform/render/PageCopies.h"

#include "platform/core/Numbers.h"
#include "platform/render/FrameDamage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <utility>

namespace velkaro {

namespace {

// Works on each 8-bit channel apart. The added 2 rounds to the nearest: 0, 0, 1 and 1 give (2 + 2)
// / 4 = 1. Four times 255 gives 1022 / 4 = 255, so no channel spills into the next.
std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 0xFF; };
        mean |= (channel(a) + channel(b) + channel(c) + channel(d) + 2) / 4 << shift;
    }
    return mean;
}

/// Each pixel is the mean of four, and an odd row or column at the end counts twice: a mipmap is never rounded up.
Bitmap nextMipmap(const Bitmap& source) {
    // A source 5 wide gives 2 columns, averaged from source columns 0 to 3. The clamps below
    // matter for a side of 1, where column 0 is read twice.
    Bitmap half(std::max(1, source.width / 2), std::max(1, source.height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, source.height - 1);
        const int bottom = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, source.width - 1);
            const int right = std::min(2 * x + 1, source.width - 1);
            half.at(x, y) =
                meanOf(source.at(left, top), source.at(right, top), source.at(left, bottom), source.at(right, bottom));
        }
    }
    return half;
}

} // namespace

void PageCopies::setUp() {
    glGenFramebuffers(1, &_pageFramebuffer);
}

void PageCopies::release() const {
    glDeleteFramebuffers(1, &_pageFramebuffer);
    deleteTarget(_scratch);
}

void PageCopies::prepare(TexturePage& page, const DrawList* list, const std::shared_ptr<const void>& context) {
    // The old texture name went with its context, so it is replaced without being deleted. The new
    // texture has no pixels yet, hence stale.
    if (page._context.expired()) {
        page._name = createTexture();
        page._context = context;
        page.stale = true;
    }
    // Drawn pages draw their parts again anyway, and mipmaps are made from the pixels.
    if (page._rowsCopied != page.rowsOnCard && (page.drawing || page.mipmapped || page.rowsOnCard < page._rowsCopied))
        page.stale = true;
    // Only a plain page that gained rows gets here: from 256 rows to 512 it grows, while from 512
    // to 256 it was marked stale above.
    if (page._rowsCopied != page.rowsOnCard && !page.stale)
        grow(page);
    // A whole refill overwrites everything, so waiting patches are dropped and each drawn part
    // must be drawn again on top.
    if (std::exchange(page.stale, false)) {
        _damage.notePageChange(page);
        ++page._changes;
        page.patches.clear();
        for (const auto& part : page.drawnParts)
            part->stale = true;
        // A page with a painter gives up its kept pixels on the first upload and is painted anew
        // for a later one. A page without a painter keeps its pixels, as nothing else could supply
        // them.
        if (page.drawing)
            renderInto(page, context);
        else if (!page.paint)
            upload(page, page.pixels);
        else
            upload(page, page.pixels.pixels.empty() ? page.paint() : std::exchange(page.pixels, {}));
    }
    // Patches come after growing or refilling, so that they land in the texture that stays.
    if (!page.patches.empty()) {
        glBindTexture(GL_TEXTURE_2D, page._name);
        for (const TexturePage::Patch& patch : page.patches) {
            const Bitmap pixels = patch.paint();
            _damage.notePageChange(page,
                                   Rectangle{static_cast<double>(patch.x), static_cast<double>(patch.y),
                                             static_cast<double>(pixels.width), static_cast<double>(pixels.height)});
            page._opacity.forget(patch.x, patch.y, pixels.width, pixels.height);
            ++page._changes;
            _state.patchTexture(patch.x, patch.y, pixels.width, pixels.height, pixels.pixels.data());
        }
        page.patches.clear();
    }
    // Without a list no part is known to be shown, so stale parts stay stale until a list shows
    // them.
    if (!list)
        return;
    // By index, since drawing a part may prepare this page again, and that draws others.
    for (std::size_t index = 0; index < page.drawnParts.size(); ++index)
        if (const auto part = page.drawnParts[index];
            part->stale &&
            std::ranges::find(list->places, part->place, &std::shared_ptr<const void>::get) != list->places.end()) {
            // Cleared before drawing, since renderPart prepares the pages its own list draws from,
            // which may include this one; a flag still set could start the same part again without
            // end.
            part->stale = false;
            _damage.notePageChange(page, part->area);
            ++page._changes;
            renderPart(page, *part, context);
        }
}

// A page without pixels still gets a texture of one pixel.
void PageCopies::upload(TexturePage& page, const Bitmap& pixels) {
    if (pixels.pixels.empty())
        return upload(page, Bitmap(1, 1));
    page._rowsCopied = page.rowsOnCard;
    page._opacity = Opacity(pixels);
    glBindTexture(GL_TEXTURE_2D, page._name);
    _state.readAsKept();
    // Told of the mipmaps only after the pixels, a driver makes the whole texture a second time.
    if (page.mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, TexturePage::DEEPEST_MIPMAP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    _state.fillTexture(page._name, pixels.width, pixels.height, pixels.pixels.data());
    if (!page.mipmapped)
        return;
    // A software driver would compile a shader to make them, which costs more than a frame.
    Bitmap level = nextMipmap(pixels);
    // Each level is made from the one before, down to the deepest that the texture was told of,
    // since a missing level would leave it incomplete. Once a level is 1 by 1, those below it stay
    // so.
    for (int depth = 1; depth <= TexturePage::DEEPEST_MIPMAP; ++depth) {
        _state.fillTexture(page._name, level.width, level.height, level.pixels.data(), depth);
        if (depth < TexturePage::DEEPEST_MIPMAP)
            level = nextMipmap(level);
    }
}

// The rows that the copy had are copied on the card into a larger one, so that the pictures on them, each painted
// when it came, need not be painted again, as the first frame of a screen with many new texts would.
void PageCopies::grow(TexturePage& page) {
    _damage.notePageChange(page);
    ++page._changes;
    const unsigned held = std::exchange(page._name, createTexture());
    _state.readAsKept();
    // Null pixels only reserve storage with undefined contents, so the clear below is needed for
    // the rows that the copy does not reach.
    _state.fillTexture(page._name, page.width, page.rowsOnCard, nullptr);
    _state.drawInto(_pageFramebuffer, page._name);
    // Clearing obeys the scissor, which would otherwise leave some of the new rows undefined.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    // The old texture takes the new one's place in the framebuffer, so that the copy reads from it
    // and writes to the bound new one.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, held, 0);
    glBindTexture(GL_TEXTURE_2D, page._name);
    // Still the old count of rows, which is why it is updated only at the end.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.width, page._rowsCopied);
    glEnable(GL_SCISSOR_TEST);
    _state.drawInto(_pageFramebuffer, 0);
    glDeleteTextures(1, &held);
    page._opacity.growTo(page.rowsOnCard);
    page._rowsCopied = page.rowsOnCard;
}

void PageCopies::renderInto(TexturePage& page, const std::shared_ptr<const void>& context) {
    page._rowsCopied = page.rowsOnCard;
    page._opacity = {};
    // Done before this page becomes the target, because preparing other pages may use the same
    // framebuffer.
    prepareAll(*page.drawing, context);
    _state.fillTexture(page._name, page.width, page.rowsOnCard, nullptr);
    _state.drawInto(_pageFramebuffer, page._name);
    _execute(
        *page.drawing,
        {.framebuffer = _pageFramebuffer, .size = {static_cast<double>(page.width), static_cast<double>(page.height)}},
        {});
    _state.drawInto(_pageFramebuffer, 0);
}

void PageCopies::renderPart(TexturePage& page, const TexturePage::DrawnPart& part,
                            const std::shared_ptr<const void>& context) {
    const auto [left, top, right, bottom] =
        std::array{toInt(part.area.x), toInt(part.area.y), toInt(part.area.right()), toInt(part.area.bottom())};
    page._opacity.forget(left, top, right - left, bottom - top);
    prepareAll(part.drawing, context);
    const Size size{static_cast<double>(page.width), static_cast<double>(page.height)};
    // Compares addresses, so only a command that draws from this very page sends the part through
    // the scratch target.
    const auto isThisPage = [&](const DrawCommand& command) { return command.page.get() == &page; };
    if (std::ranges::none_of(part.drawing.commands, isThisPage)) {
        _state.drawInto(_pageFramebuffer, page._name);
        _execute(part.drawing, {.framebuffer = _pageFramebuffer, .size = size}, part.area);
        return _state.drawInto(_pageFramebuffer, 0);
    }

    // A page cannot be drawn from while it is drawn into, so the part is drawn apart and copied in.
    if (!_scratch.framebuffer) {
        _scratch.texture = createTexture();
        glGenFramebuffers(1, &_scratch.framebuffer);
    }
    const Size onCard{size.width, static_cast<double>(page.rowsOnCard)};
    // The scratch only ever grows, each side by itself: 512 by 1024, then a need of 1024 by 256,
    // makes 1024 by 1024.
    if (_scratch.size.width < onCard.width || _scratch.size.height < onCard.height) {
        _scratch.size = {std::max(_scratch.size.width, onCard.width), std::max(_scratch.size.height, onCard.height)};
        _state.fillTexture(_scratch.texture, toInt(_scratch.size.width), toInt(_scratch.size.height), nullptr);
        _state.drawInto(_scratch.framebuffer, _scratch.texture);
    }
    // Drawn at the same place as on the page, so the blit can use one rectangle for both source
    // and destination.
    _execute(part.drawing, {.framebuffer = _scratch.framebuffer, .size = size}, part.area);
    _state.drawInto(_pageFramebuffer, page._name);
    // Set after drawInto, so that reading comes from the scratch while writing goes to the page.
    _state.bindFramebuffer(GL_READ_FRAMEBUFFER, _scratch.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(left, top, right, bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    _state.drawInto(_pageFramebuffer, 0);
}

// A page that several commands use costs little after the first, whose call has already cleared
// its flags.
void PageCopies::prepareAll(const DrawList& list, const std::shared_ptr<const void>& context) {
    for (const DrawCommand& command : list.commands)
        if (command.page)
            prepare(*command.page, &list, context);
}

} // namespace velkaro

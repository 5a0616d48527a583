#pragma once

#include "platform/render/RenderState.h"
#include "platform/render/TexturePage.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class FrameDamage;

/// Keeps the copies of pages on the card up to date, and tells the frame's damage where their pixels changed: uploads
/// a page's pixels with the mipmaps that it makes itself, or the patches painted since, and draws what a render
/// texture, or a drawn part of a page, shows.
class PageCopies {
public:
    /// Draws a list into a framebuffer of that size, within the area or else all of it.
    using Execute = std::function<void(const DrawList&, const RenderTarget&, const std::optional<Rectangle>&)>;

    PageCopies(RenderState& state, FrameDamage& damage, Execute execute)
        : _state(state), _damage(damage), _execute(std::move(execute)) {}
    PageCopies(const PageCopies&) = delete;
    PageCopies& operator=(const PageCopies&) = delete;

    void setUp();
    void release() const;
    /// The context has gone, and the pages' copies with it.
    void forget() { _scratch = {}; }

    /// Brings the page's copy on the card of `context` up to date, with those of its drawn parts that `list` shows.
    void prepare(TexturePage& page, const DrawList* list, const std::shared_ptr<const void>& context);
    /// The same for every page that the list draws from.
    void prepareAll(const DrawList& list, const std::shared_ptr<const void>& context);

private:
    void upload(TexturePage& page, const Bitmap& pixels);
    void grow(TexturePage& page);
    void renderInto(TexturePage& page, const std::shared_ptr<const void>& context);
    void renderPart(TexturePage& page, const TexturePage::DrawnPart& part, const std::shared_ptr<const void>& context);

    RenderState& _state;
    FrameDamage& _damage;
    Execute _execute;
    unsigned _pageFramebuffer = 0;
    /// Where a part of a page is drawn that shows something of that page itself.
    RenderTarget _scratch;
};

} // namespace velkaro

#pragma once

#include "platform/render/Texture.h"
#include "platform/render/TexturePage.h"

namespace velkaro {

/// Pages that small pictures made at run time have in common, so that many of them are drawn in one batch: texts on
/// pages of painted pictures, small render textures on pages of drawings. Each picture is made when it is first drawn,
/// in its own place on a page, and again only when it changes or after a lost context. Its place goes to another
/// picture once its texture is disposed or freed and no kept drawing of it is left.
class SharedPages {
public:
    /// Where a render texture draws.
    struct Drawing {
        std::shared_ptr<TexturePage> page;
        /// In shares of the page.
        Rectangle region;
        std::shared_ptr<TexturePage::DrawnPart> part;
        /// In the page's pixels, within the part's border.
        Rectangle pixels;
        std::shared_ptr<const void> place;
    };

    /// Like `Texture::fromPainter`; a picture too large to share a page gets one of its own.
    static Ref<Texture> add(int columns, int rows, double scale, std::function<Bitmap()> paint);
    /// A place for a drawing of that many pixels; none when it is too large to share a page.
    static std::optional<Drawing> reserveDrawing(int columns, int rows);
    /// How many pixels the copies of the pages on the card hold together.
    static double pixelsOnCard();
};

} // namespace velkaro

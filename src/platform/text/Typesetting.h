#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextStyle.h"

#include <memory>

struct _PangoLayout;

namespace velkaro {

/// A text broken into lines, in stage units. It needs no graphics card, and copies share the lines.
class Typesetting {
public:
    /// Lines break between words at `wrapWidth`, which may be `UNBOUNDED`.
    Typesetting(const std::string& text, TextStyle style, double wrapWidth);
    /// The text laid out within `box`, wrapped at its width where `wraps`, from `first`, its layout as it stands: that
    /// where it fits, or else the first of ever smaller sizes that does, down to half its own. One line may be higher
    /// than its box, since most of a line's height is air.
    static Typesetting within(const std::string& text, TextStyle style, Size box, bool wraps, const Typesetting& first);

    Size size() const;
    /// The same unrounded, from the corner of the lines.
    Rectangle linesBounds() const;
    int lineCount() const;
    /// The height of the lowest line.
    double shortestLineHeight() const;
    /// What the glyphs and their effects cover, seen from the corner of the lines.
    Rectangle inkBounds() const;
    /// Draws the lines with their corner at the pixel `origin`, and `density` pixels to a unit.
    Bitmap rasterize(int columns, int rows, Point origin, double density) const;

private:
    TextStyle _style;
    FontFace _face;
    std::shared_ptr<_PangoLayout> _layout;
};

} // namespace velkaro

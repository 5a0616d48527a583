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

    Size size() const;
    int lineCount() const;
    /// What the glyphs and their effects cover, seen from the corner of the lines.
    Rectangle inkBounds() const;
    /// Draws the lines with their corner at the pixel `origin`, and `density` pixels to a unit.
    Bitmap rasterize(int columns, int rows, Point origin, double density) const;

private:
    Rectangle linesBounds() const;

    TextStyle _style;
    FontFace _face;
    std::shared_ptr<_PangoLayout> _layout;
};

} // namespace velkaro

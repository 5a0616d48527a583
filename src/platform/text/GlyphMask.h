#pragma once

#include "platform/render/Bitmap.h"
#include "platform/text/TextStyle.h"

namespace velkaro {

/// How much of each pixel a text covers, from 0 to 1.
class GlyphMask {
public:
    /// How far, in units, an effect may spread beyond what it is applied to.
    static double reachOf(const TextEffect& effect);

    GlyphMask(const unsigned char* coverage, int stride, int columns, int rows);

    /// The text in its colour, over its effects.
    Bitmap colored(Color color, const TextEffects& effects, double density) const;

private:
    /// A box blur of `radius` pixels, along rows or columns, which also moves the picture by `shift`.
    void smear(bool alongRows, double radius, double shift);

    int _columns;
    int _rows;
    std::vector<float> _values;
};

} // namespace velkaro

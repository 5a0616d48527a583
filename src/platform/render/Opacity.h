#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace velkaro {

/// Which parts of a page are wholly opaque, in square cells of a few pixels. A quad drawn from such a part with an
/// opaque colour hides what lies beneath it, so that it need not be blended, and the driver may drop what was drawn
/// under it before.
class Opacity {
public:
    static constexpr int CELL = 8;

    /// Knows nothing, so that nothing counts as opaque.
    Opacity() = default;
    explicit Opacity(const Bitmap& pixels);

    /// In the rectangle at (x, y) on the page something else may have been drawn since.
    void forget(int x, int y, int width, int height);
    /// Every pixel of `area`, in page pixels, is opaque. What lies beyond the edges counts as the edge, as a texture
    /// clamped to its edge samples it.
    bool isOpaque(const Rectangle& area) const;

private:
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _isOpaque;
};

} // namespace velkaro

#include "game/screens/common/views/KTBottomBar.h"

#include "game/globals/KTConstants.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <vector>

namespace velkaro {

namespace {

/// From its top to its foot, navy darkening toward the night.
constexpr Color BAND_TOP = 0x212F79;
constexpr Color BAND_FOOT = 0x161E52;
/// The line along the top: ink, then the gold of the game's trim, lit from above.
constexpr Color LINE_ROWS[] = {0x1B1238, 0x1B1238, 0xC4A03E, 0xFFC928, 0xFFC928, 0xFFC928};

std::uint32_t opaque(Color color) {
    return 0xFF000000 | color;
}

/// One pixel wide, since it only varies downward; the image stretches it across.
Ref<Texture> columnOf(const std::vector<Color>& rows) {
    Bitmap column(1, static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        column.pixels[row] = opaque(rows[row]);
    return Texture::fromBitmap(std::move(column));
}

Color between(Color from, Color to, double share) {
    const auto channel = [&](int shift) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        return static_cast<Color>(toInt(a + (b - a) * share)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

Ref<Image> stretched(const Ref<Texture>& column, double width, double height) {
    const auto image = make<Image>(column);
    image->setSize(width, height);
    image->setOpaque(true);
    return image;
}

} // namespace

void KTBottomBar::construct() {
    Sprite::construct();
    const double width = Stage::current() ? Stage::current()->stageWidth() : KTConstants::STAGE_WIDTH;
    std::vector<Color> band;
    for (int row = 0; row < HEIGHT; ++row)
        band.push_back(between(BAND_TOP, BAND_FOOT, row / (HEIGHT - 1)));
    _band = stretched(columnOf(band), width, HEIGHT);
    addChild(_band);
    _line = stretched(columnOf({std::begin(LINE_ROWS), std::end(LINE_ROWS)}), width, std::size(LINE_ROWS));
    addChild(_line);
}

void KTBottomBar::setWidth(double width) {
    _band->setWidth(width);
    _line->setWidth(width);
}

void KTBottomBar::setHeight(double height) {
    _band->setHeight(height);
}

} // namespace velkaro

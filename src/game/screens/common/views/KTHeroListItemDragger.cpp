/*
 * Lays a bar over its background and reveals it from the left by clipping, so that the picture is
 * never stretched.
 */
#include "game/screens/common/views/KTHeroListItemDragger.h"

#include "game/gui/Pieces.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr Point INNER_BAR_OFFSET{3, 4};

} // namespace

KTHeroListItemDragger::KTHeroListItemDragger(const AssetManager& assets) {
    showTexture(*add<Image>(), textureOf(&assets, "plantilla_drag_bar_2"));
    _bar = add<Sprite>();
    _bar->setPosition(INNER_BAR_OFFSET);
    showTexture(*_bar->add<Image>(), textureOf(&assets, "plantilla_drag_bar_1"));
    // The whole bar is measured before the first clip, because each later width is a share of it.
    _barSize = {_bar->width(), _bar->height()};
    setValue(0);
}

void KTHeroListItemDragger::setValue(double progress) {
    _progress = progress;
    // A bar 200 wide at 0.256 shows floor(51.2) = 51. At 0 it still shows a width of 1, so the
    // clip is never empty.
    _bar->setClipRect(Rectangle{0, 0, std::max(1.0, std::floor(_barSize.width * progress)), _barSize.height});
}

} // namespace velkaro

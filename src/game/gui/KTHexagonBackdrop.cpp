#include "game/gui/KTHexagonBackdrop.h"

#include "framework/parallex/ParallaxAccelerator.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

/// Wider than the hexagon by the tilt's reach on both sides.
constexpr double PICTURE_SIDE = 470;
constexpr int PICTURE_LEVEL = 3;

} // namespace

KTHexagonBackdrop::KTHexagonBackdrop(const AssetManager* assets) : _tilt(make<ParallaxAccelerator>(true, true)) {
    const auto hexagon = make<Image>();
    showTexture(*hexagon, textureOf(assets, "hex_mask"));
    hexagon->alignPivot();
    setMask(hexagon);
    // Or the drifting picture would count in the bounds.
    setClipRect(hexagon->bounds());

    const Ref<Image> picture = addCenteredImage(*this, textureOf(assets, "gems_info_bg"), {});
    picture->setSize(PICTURE_SIDE, PICTURE_SIDE);
    _tilt->setAccelerationBase(0.02);
    _tilt->setAccelerationFactor(0.6);
    _tilt->registerObjectAtLevel(picture, PICTURE_LEVEL);
    _tilt->initWithAccelerometer();
}

void KTHexagonBackdrop::onDispose() {
    disposeAndClear(_tilt);
    MaskedSprite::onDispose();
}

} // namespace velkaro

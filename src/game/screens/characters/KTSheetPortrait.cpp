/*
 * Stacks the hero's body picture over a backdrop and a frame. show() swaps the body's texture,
 * then showPowered() matches the frame, the backdrop's colour and the aura to the hero's powered
 * factor. Backdrop, frame and aura share one sprite and the body has another, so the compact form
 * can scale the two by different amounts.
 */
#include "game/screens/characters/KTSheetPortrait.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/animations/KTImageHighlightAnimation.h"
#include "game/gui/KTHexagonBackdrop.h"
#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/display/FrameClip.h"

namespace velkaro {

namespace {

/// Body pictures are drawn taller than the frame.
constexpr double BODY_SCALE = 0.74;
constexpr double COMPACT_SETTING_SCALE = 0.8;
constexpr double COMPACT_BODY_SCALE = 0.82;
constexpr double AURA_FRAME_RATE = 20;
constexpr Color POWERED_TINT = 0xB35809;

Ref<Filter> poweredLook() {
    const Ref<ColorMatrixFilter> filter = saturationFilter(-0.9);
    filter->adjustBrightness(0.1).tint(POWERED_TINT, 0.6);
    return filter;
}

} // namespace

KTSheetPortrait::KTSheetPortrait(Ref<AssetManager> assets, bool compact) : _assets(std::move(assets)) {
    _setting = add<Sprite>();
    _setting->setScale(compact ? COMPACT_SETTING_SCALE : 1);
    _backdrop = _setting->add<KTHexagonBackdrop>(_assets.get());
    _frame = _setting->add<Image>();

    // The outer sprite holds the scale, 0.74 or about 0.61 when compact. The inner one is left
    // free for the pivot and the highlight.
    const auto sized = add<Sprite>();
    sized->setScale(BODY_SCALE * (compact ? COMPACT_BODY_SCALE : 1));
    _figure = sized->add<Sprite>();
    _body = _figure->add<Image>();
}

void KTSheetPortrait::show(const ZNGEHeroVO& hero) {
    const std::string name =
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, hero.templateID());
    showTexture(*_body, textureOf(_assets.get(), name));
    // Taken anew with each picture, whose size may differ, so that the body's middle stays on the
    // origin.
    _figure->setPivot(_body->width() / 2, _body->height() / 2);
    // A factor of exactly 1 counts as not powered.
    showPowered(hero.poweredFactor() > 1);
}

void KTSheetPortrait::showPowered(bool isPowered) {
    showTexture(*_frame, textureOf(_assets.get(), isPowered ? "pentagono" : "marcopersonaje"));
    _frame->alignPivot();
    _backdrop->setFilter(isPowered ? poweredLook() : nullptr);
    if (!isPowered)
        return disposeAndClear(_aura);
    const std::vector<Ref<Texture>> frames = uiAssetManager().getTextures("powered");
    // An aura that is already there is kept, so a refresh doesn't start it over. Without frames
    // none is made.
    if (!_aura && !frames.empty()) {
        _aura = _setting->add<FrameClip>(frames, AURA_FRAME_RATE);
        _aura->alignPivot();
    }
}

void KTSheetPortrait::highlight() {
    if (_body->texture())
        make<KTImageHighlightAnimation>(_figure, _body->texture(), nullptr, 1, 1.5);
}

} // namespace velkaro

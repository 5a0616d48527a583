/*
 * Runs two three-step animations side by side, one for the tinted splash and one for the text
 * above it. The end of the text disposes the sprite, as it lasts 0.61 in all against 0.6 for the
 * splash.
 */
#include "game/animations/KTImpactAnimation.h"

#include "framework/animations/FullAnimation.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr Size TEXT_BOX{640, 400};
const AnimationPropertiesSet SPLASH_STEPS{.durations = {0, 0.25, 0.35}, .scales = {1.4, 1, 1.9}, .alphas = {0.5, 1, 0}};
const AnimationPropertiesSet TEXT_STEPS{
    .durations = {0, 0.25, 0.36}, .scales = {0.2, 1, 0.6}, .alphas = {0.25, 1, 0.8}};

/// The first step is taken at once, or a frame would be drawn without it.
void play(const Ref<DisplayObject>& target, const AnimationPropertiesSet& steps, Callback<> onEnd = {}) {
    // The pivot depends on the current size, so the target must have its size before it comes
    // here. The scales and alphas must not be empty, as their first entries are read.
    target->alignPivot();
    target->setScale(steps.scales.front());
    target->setAlpha(steps.alphas.front());
    make<FullAnimation>(target, steps, std::move(onEnd));
}

} // namespace

KTImpactAnimation::KTImpactAnimation(Ref<Texture> texture, Color color, std::string text,
                                     std::vector<double> textScales)
    : _texture(std::move(texture)), _color(color), _text(std::move(text)), _textScales(std::move(textScales)) {}

void KTImpactAnimation::construct() {
    Sprite::construct();
    setTouchable(false);
    const auto splash = add<Image>(_texture);
    splash->setColor(_color);
    play(splash, SPLASH_STEPS);

    const auto text = ZNGETextManager::getTextfield(KTTextFormatConstants::FORMAT_ID_56, ZNGETextFormat::HALIGN_CENTER,
                                                    ZNGETextFormat::VALIGN_CENTER);
    text->setSize(TEXT_BOX.width, TEXT_BOX.height);
    text->setText(_text);
    addChild(text);
    AnimationPropertiesSet steps = TEXT_STEPS;
    // Only the scales are replaced, so the caller's three values still run with the durations 0,
    // 0.25 and 0.36.
    if (!_textScales.empty())
        steps.scales = _textScales;
    play(text, steps, guard([this] { dispose(); }));
}

} // namespace velkaro

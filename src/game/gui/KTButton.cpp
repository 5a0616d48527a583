/*
 * Keeps the button's settings apart from the parts that show them. The setters defined here record
 * a value and call refresh(), which does nothing until build() has made the inner button on the
 * first entry to the stage. From then on each refresh applies the settings in a fixed order:
 * label, icon, price and badge, then the layout in setElements(), then the pulse and the glow.
 * Taps on the inner button arrive in onTap(), which may start an effect before it passes them to
 * the callback.
 */
#include "game/gui/KTButton.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/animations/KTRenderAnimation.h"
#include "game/gui/KTBadge.h"
#include "game/gui/KTButtonGlow.h"
#include "game/gui/KTPriceTag.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/core/Text.h"
#include "platform/display/Filters.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/SlicedImage.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double SKIN_CAP = 30;
constexpr double SKIN_MIDDLE = 75;
constexpr double LABEL_MARGIN = 20;
/// The skin's face lies above its lip.
constexpr double LABEL_LIFT = 3;
constexpr double ICON_LABEL_OVERLAP = 8;
constexpr double PRICE_INSET = 15;
constexpr const char* GLOW_MASK = "blue_button_off";
/// A pressed skin is drawn this much lower than the face that the glow lights.
constexpr double GLOW_MASK_LIFT = 6;

constexpr double PULSE_SCALE = 1.05;
constexpr double PULSE_DURATION = 0.6;
constexpr double PULSE_LAG = 0.1;
constexpr double TAP_EFFECT_SCALE = 1.5;
constexpr double TAP_EFFECT_DURATION = 0.3;

struct Look {
    // A string_view, so that the search in lookOf() compares the text and not the pointers.
    std::string_view type;
    const char* defaultSkin;
    const char* downSkin;
    const char* labelFormat;
};

using Formats = KTTextFormatConstants;

// The first row is also the fallback of lookOf(), so yellow has to stay on top.
constexpr Look LOOKS[] = {
    {KTButton::YELLOW_BUTTON_TYPE, "yellow_button_on", "yellow_button_off", Formats::FORMAT_ID_BUTTON_YELLOW},
    {KTButton::BLUE_BUTTON_TYPE, "blue_button_on", "blue_button_off", Formats::FORMAT_ID_BUTTON_BLUE},
    {KTButton::GREEN_BUTTON_TYPE, "green_button_on", "green_button_off", Formats::FORMAT_ID_BUTTON_GREEN},
    {KTButton::RED_BUTTON_TYPE, "red_button_on", "red_button_off", Formats::FORMAT_ID_BUTTON_RED},
    {KTButton::PURPLE_BUTTON_TYPE, "purple_button_on", "purple_button_off", Formats::FORMAT_ID_BUTTON_PURPLE},
};

const Look& lookOf(std::string_view type) {
    const Look* found = std::ranges::find(LOOKS, type, &Look::type);
    return found == std::end(LOOKS) ? LOOKS[0] : *found;
}

Ref<Image> skinOf(const char* textureName) {
    return make<ThreeSliceImage>(uiAssetManager().getTexture(textureName), SKIN_CAP, SKIN_MIDDLE);
}

Ref<DisplayObject> iconOf(std::string_view type, Ref<DisplayObject> custom) {
    // These three type names are also the names of their textures, and an image passed along with
    // them is ignored.
    if (type == KTButton::COIN_ICON_TYPE || type == KTButton::PREMIUM_ICON_TYPE || type == KTButton::DRINK_ICON_TYPE)
        return make<Image>(uiAssetManager().getTexture(type));
    return type == KTButton::CUSTOM_ICON_TYPE ? custom : nullptr;
}

} // namespace

void KTButton::setType(std::string type) {
    _type = std::move(type);
    if (_button)
        updateButton();
    refresh();
}

void KTButton::setText(std::string text) {
    _text = std::move(text);
    refresh();
}

void KTButton::setLabelFormat(std::string formatId) {
    _labelFormat = std::move(formatId);
    if (_button)
        updateLabelFormat();
    refresh();
}

void KTButton::setEnabled(bool enabled) {
    LayoutGroup::setEnabled(enabled);
    refresh();
}

void KTButton::setCustomWidth(double width) {
    _customWidth = width;
    refresh();
}

void KTButton::icon(std::string_view iconType, Ref<DisplayObject> iconImage) {
    // An unknown type gives null here, which takes an earlier icon off again.
    _icon = iconOf(iconType, std::move(iconImage));
    refresh();
}

void KTButton::price(double value, std::string_view iconType, Ref<DisplayObject> iconImage) {
    // A price of 0 still shows a tag, because updatePrice() asks only whether a value is set.
    _price = value;
    _priceIcon = iconOf(iconType, std::move(iconImage));
    refresh();
}

void KTButton::setBullet(int count) {
    _bullet = count;
    refresh();
}

void KTButton::setScaleAnimation(bool on) {
    _scaleAnimation = on;
    refresh();
}

void KTButton::setGlowAnimation(bool on) {
    _glowAnimation = on;
    refresh();
}

void KTButton::onEnterStage() {
    // Built once. Later entries keep the same parts and only run the callback again.
    if (!_button)
        build();
    LayoutGroup::onEnterStage();
    _onAddedToStage();
}

void KTButton::build() {
    _buttonContainer = add<Sprite>();
    _button = _buttonContainer->add<Button>();
    _button->addEventListener(Event::TRIGGERED, this, &KTButton::onTap);
    // Skins and label format are set here and in their own setters. refresh() leaves them alone,
    // so a new text does not make new skins.
    updateButton();
    updateLabelFormat();
    refresh();
}

void KTButton::refresh() {
    // Before the build the settings are only stored, and build() ends with a refresh that applies
    // them. After disposal a late setter changes nothing on display.
    if (!_button || isDisposed())
        return;
    // Labels stand in capitals, as the game's lettering does.
    _button->setLabel(text::upperCased(_text));
    updateEnabled();
    updateIcon();
    updatePrice();
    updateBadge();
    // The layout needs the icon, tag and badge as they now are, and updateGlow() needs the width
    // that the layout gives.
    setElements();
    updatePulse();
    updateGlow();
}

void KTButton::updateButton() {
    _button->setDefaultSkin(skinOf(lookOf(_type).defaultSkin));
    _button->setDownSkin(skinOf(lookOf(_type).downSkin));
}

void KTButton::updateLabelFormat() {
    // An empty format stands for the one that belongs to the type.
    const std::string format = _labelFormat.empty() ? lookOf(_type).labelFormat : _labelFormat;
    _button->setLabelRenderer(ZNGETextManager::getTextRenderer(format, ZNGETextFormat::HALIGN_CENTER));
}

void KTButton::updateEnabled() {
    _button->setEnabled(enabled());
    setFilter(enabled() ? nullptr : tintFilter(SWITCHED_OFF_TINT));
}

void KTButton::updateIcon() {
    // Emptied at every refresh, or a replaced icon would stay beside the new one.
    if (_iconContainer)
        _iconContainer->removeChildren();
    if (!_icon)
        return disposeAndClear(_iconContainer);
    if (!_iconContainer) {
        _iconContainer = add<Sprite>();
        _iconContainer->setTouchable(false);
    }
    _iconContainer->addChild(_icon);
    // Aligned once the icon is inside, as the pivot comes from its bounds. The container's x stays
    // 0, so the icon starts at the left edge.
    _iconContainer->alignPivot(0, 0.5);
}

void KTButton::updatePrice() {
    if (!_price)
        return;
    if (!_priceTag)
        _priceTag = add<KTPriceTag>();
    const double middle = _button->height() / 2;
    // The plate is centred on the skin's face, 3 above the button's middle, and the icon on the
    // middle itself.
    _priceTag->show(*_price, _priceIcon, middle - LABEL_LIFT, middle);
}

void KTButton::updateBadge() {
    if (!_bullet)
        return;
    if (!_badge) {
        _badge = add<KTBadge>();
        _badge->alignPivot();
        _badge->setTouchable(false);
    }
    _badge->setCount(*_bullet);
}

void KTButton::setElements() {
    // The button begins under the middle of the icon. With an icon 60 wide, a tag span of 70 and a
    // custom width of 200, it runs from x 30 to 230, pads its label by 42 on the left and 110 on
    // the right, and the tag goes to x 145.
    const double offset = _iconContainer ? _iconContainer->width() / 2 : 0;
    _button->setX(offset);
    _button->setWidth(_customWidth > 0 ? _customWidth : NOT_A_NUMBER);
    // The bottom padding is twice the lift because a centred label moves up by only half of it.
    _button->setPadding({.right = LABEL_MARGIN + (_priceTag ? _priceTag->span() + LABEL_MARGIN : 0),
                         .bottom = 2 * LABEL_LIFT,
                         .left = LABEL_MARGIN + (_iconContainer ? offset - ICON_LABEL_OVERLAP : 0)});
    // The sizes read below depend on the settings just made, so the layout has to run now.
    _button->validate();

    const double right = offset + _button->width();
    if (_iconContainer)
        _iconContainer->setY(_button->height() / 2);
    if (_priceTag)
        _priceTag->setX(right - PRICE_INSET - _priceTag->span());
    if (_badge)
        _badge->setX(right);
    setSize(right, _button->height());
}

void KTButton::updatePulse() {
    // A running pulse is left alone, or each refresh would start it afresh.
    if (_scaleAnimation == static_cast<bool>(_pulseX))
        return;
    if (!_scaleAnimation) {
        disposeAndClear(_pulseX);
        disposeAndClear(_pulseY);
        // The tweens can be cut off at any point of a pulse, so the scale is put back.
        return setScale(1);
    }
    const auto pulse = [this]() -> Tween& {
        return tween(this, this, PULSE_DURATION).ease(easing::CUBIC_IN_OUT).repeat(Tween::FOR_EVER).yoyo().sideBySide();
    };
    _pulseX = pulse().scaleX(PULSE_SCALE);
    // The height trails the width by 0.1, which gives a wobble instead of an even swelling.
    _pulseY = pulse().scaleY(PULSE_SCALE).delay(PULSE_LAG);
}

void KTButton::updateGlow() {
    // The mask keeps the size it was made with, so another button width needs a new glow. The
    // sweep's direction is likewise read only when a glow is made.
    if (!_glowAnimation || (_glow && _glow->mask()->width() != _button->width()))
        disposeAndClear(_glow);
    if (!_glowAnimation)
        return;
    if (!_glow) {
        const Ref<Image> shape = skinOf(GLOW_MASK);
        shape->setSize(_button->width(), _button->height());
        shape->setY(-GLOW_MASK_LIFT);
        _glow = _buttonContainer->add<KTButtonGlow>(shape, _glowLeftToRight);
    }
    // An icon can move the button without changing its width, so an existing glow has to follow.
    _glow->setX(_button->x());
}

void KTButton::onTap(Event& event) {
    // The effect comes first, while the button is still as it was tapped. The callback may change
    // or dispose it.
    if (_animateOnTriggered)
        playTapEffect();
    _onTriggered(event);
}

void KTButton::playTapEffect() {
    const Ref<Image> skin = skinOf(lookOf(_type).defaultSkin);
    skin->setSize(_button->width(), _button->height());
    const auto effect = make<KTRenderAnimation>(make<RenderTexture>(skin->width(), skin->height()));
    effect->renderTexture->draw(skin);
    effect->image = _buttonContainer->add<Image>(effect->renderTexture);
    effect->image->alignPivot();
    effect->image->setPosition(_button->bounds().center());
    effect->image->setTouchable(false);

    // A plain pointer, since a Ref would make the effect, its animation and this callback hold
    // each other. The effect leaves the list only after its disposal, as the list may hold the
    // last reference.
    const auto finish = [this, finished = effect.get()] {
        finished->dispose();
        std::erase(_tapEffects, finished);
    };
    effect->animation = make<ScaleFadeAnimation>(effect->image, TAP_EFFECT_DURATION, TAP_EFFECT_SCALE, 0, guard(finish),
                                                 Transition::LINEAR);
    // Quick taps can have several effects running at once.
    _tapEffects.push_back(effect);
}

void KTButton::onDispose() {
    // The list is swapped out first, so nothing that a disposal sets off can change it during the
    // loop.
    for (const Ref<KTRenderAnimation>& effect : std::exchange(_tapEffects, {}))
        effect->dispose();
    disposeAndClear(_pulseX);
    disposeAndClear(_pulseY);
    _onTriggered = nullptr;
    _onAddedToStage = nullptr;
    LayoutGroup::onDispose();
}

} // namespace velkaro

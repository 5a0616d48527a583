/*
 * Draws one segment of the gem bar and animates changes of its place, width, type and value. The
 * bar itself is a child of the panel, while the picture and the number live in two separate
 * sprites that the owner puts into layers of its own, so each move and the disposal must include
 * them. Picture and number are placed from the segment's current size, which is why a new size has
 * to be set before a new value.
 */
#include "game/screens/match/pitch/KTGemInfoPanelComponent.h"

#include "framework/animations/FullAnimation.h"
#include "framework/animations/HighlightAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTQuality.h"
#include "game/gui/Pieces.h"
#include "platform/display/SlicedImage.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace velkaro {

namespace {

constexpr std::pair<const char*, Color> BAR_COLORS[]{
    {KTConstants::PINK_GEM_ID, 0xE99FF7},  {KTConstants::BLUE_GEM_ID, 0x3794C9}, {KTConstants::YELLOW_GEM_ID, 0xEDD922},
    {KTConstants::GREEN_GEM_ID, 0x10C510}, {KTConstants::RED_GEM_ID, 0xEA3737},  {KTConstants::BLACK_GEM_ID, 0x0C0C13},
    {KTConstants::SHOOT_GEM_ID, 0xDCDCDC},
};

constexpr double BAR_CAP = 30;
constexpr double BAR_MIDDLE = 30;
constexpr Rectangle NUMBER_BOX{0, 18, 64, 36};
constexpr double NUMBER_FONT_SIZE = 22;
/// The gem's picture stands left of the middle of the segment, and its number right of it.
constexpr double NUMBER_SHIFT = 13;
constexpr double ICON_SHIFT = -21;
constexpr Size ICON_ROOM{26, 26};

constexpr double ANIMATIONS_DURATION = 1;
constexpr double TINT_DURATION = 0.5;
constexpr double SLIDE_OVERRUN = 50;

constexpr double BAR_PULSE_DURATION = 0.3;
constexpr double BAR_PULSE_PEAK = 1.15;
constexpr double BAR_PULSE_END = 1.3;
constexpr double NUMBER_PULSE_DURATION = 0.4;
constexpr double NUMBER_PULSE_PEAK = 1.5;

} // namespace

// The two outer sprites are made here and filled in `construct()`.
KTGemInfoPanelComponent::KTGemInfoPanelComponent(Ref<ZNGECustomAssetManager> assetManager, std::string type)
    : _assetManager(std::move(assetManager)), _type(std::move(type)), _icons(make<Sprite>()), _numbers(make<Sprite>()) {
}

void KTGemInfoPanelComponent::construct() {
    Sprite::construct();
    _bg = addBar(*this);
    _bg->setColor(barColor());
    addImage(*this, textureOf(_assetManager.get(), "gem_info_bar_glow"));
    _separator = addImage(*this, textureOf(_assetManager.get(), "gem_info_bar_separator"));
    _valueText = addNumber();
    // The number must exist by now, because the picture takes its height from it.
    _icon =
        addCenteredImage(*_icons, textureOf(_assetManager.get(), _type), {iconPosition(), _valueText->y()}, ICON_ROOM);
}

double KTGemInfoPanelComponent::numberPosition() const {
    // The middle is a whole number, rounded down: a size of 65 gives 32, which puts the number at
    // 45 and the picture at 32 - 21 = 11.
    return textPosition() + NUMBER_SHIFT;
}

double KTGemInfoPanelComponent::iconPosition() const {
    return textPosition() + ICON_SHIFT;
}

Color KTGemInfoPanelComponent::barColor() const {
    for (const auto& [type, color] : BAR_COLORS)
        if (_type == type)
            return color;
    throw std::invalid_argument("Bad type for gem. Use only the KTConstants...._GEM_ID types.");
}

Ref<Image> KTGemInfoPanelComponent::addBar(Sprite& parent) const {
    // The sliced picture lets the bar change width without distorting its ends. If the texture is
    // missing, an empty image stands in, so callers can still set colour and width.
    if (const Ref<Texture> texture = textureOf(_assetManager.get(), "gem_info_bar"))
        return parent.add<ThreeSliceImage>(texture, BAR_CAP, BAR_MIDDLE);
    return parent.add<Image>();
}

Ref<ZNGETextField> KTGemInfoPanelComponent::addNumber() {
    auto number = addText(*_numbers, KTTextFormatConstants::FORMAT_ID_9, NUMBER_BOX, std::to_string(_value));
    number->setFontSize(NUMBER_FONT_SIZE);
    number->setColor(Colors::WHITE);
    number->alignPivot();
    number->setX(numberPosition());
    return number;
}

void KTGemInfoPanelComponent::updatePosition(int pos, bool animated) {
    const auto move = [&](Sprite* piece) {
        if (animated)
            tween(this, piece, ANIMATIONS_DURATION).x(pos).ease(easing::CUBIC_OUT);
        else
            piece->setX(pos);
    };
    // The three sprites have different parents, so each is given the same x. They stay aligned
    // only if their layers share an origin.
    move(this);
    move(_icons.get());
    move(_numbers.get());
}

void KTGemInfoPanelComponent::updateSize(int value, bool animated) {
    _size = value;
    const double separatorX = _size - _separator->width();
    if (animated) {
        tween(this, _bg, ANIMATIONS_DURATION).width(_size).ease(easing::CUBIC_OUT);
        tween(this, _separator, ANIMATIONS_DURATION).x(separatorX).ease(easing::CUBIC_OUT);
        // The number is left out here, since `updateValue()` slides the old one away and brings
        // the new one to the new middle.
        tween(this, _icon, ANIMATIONS_DURATION).x(iconPosition()).ease(easing::CUBIC_OUT);
    } else {
        _bg->setWidth(_size);
        _separator->setX(separatorX);
        _valueText->setX(numberPosition());
        _icon->setX(iconPosition());
    }
}

void KTGemInfoPanelComponent::updateType(const std::string& value, bool animated) {
    if (value == _type)
        return;
    // Set before the colour is chosen, as `barColor()` looks it up by `_type`.
    _type = value;
    showTexture(*_icon, textureOf(_assetManager.get(), _type));
    // The new texture may differ in size, so the pivot has to be centred again.
    _icon->alignPivot();
    if (animated)
        tween(this, _bg, TINT_DURATION).color(&Quad::color, &Quad::setColor, barColor());
    else
        _bg->setColor(barColor());
}

void KTGemInfoPanelComponent::updateValue(int value, bool animated) {
    _value = value;
    // At low quality the slide is skipped and the number changes at once.
    if (animated && KTQuality::quality() != KTQuality::LOW)
        slideValueIn();
    else
        settleValue();
}

void KTGemInfoPanelComponent::slideValueIn() {
    // The copy owns both tweens of a slide, so disposing it also cancels an unfinished one.
    // Otherwise the earlier completion would settle the number in the middle of the new slide.
    disposeAndClear(_copyText);
    // `_value` is already the new one, so the copy shows it while `_valueText` still shows the
    // old.
    _copyText = addNumber();
    _copyText->setX(-SLIDE_OVERRUN);
    // With a size of 100 the old number leaves to x = 150, while the copy comes in from -50.
    tween(_copyText, _valueText, SLIDE_DURATION).x(_size + SLIDE_OVERRUN).alpha(0).ease(easing::CUBIC_IN);
    tween(_copyText, _copyText, SLIDE_DURATION).x(numberPosition()).alpha(0).ease(easing::CUBIC_OUT).onComplete([this] {
        settleValue();
    });
}

// Ends a slide, finished or not: the copy goes, and the lasting number takes over with the new
// text. Its place and alpha must be restored because the slide has moved it out and faded it.
void KTGemInfoPanelComponent::settleValue() {
    disposeAndClear(_copyText);
    _valueText->setText(std::to_string(_value));
    _valueText->setX(numberPosition());
    _valueText->setAlpha(1);
}

void KTGemInfoPanelComponent::animate() {
    const auto flash = add<Sprite>();
    // The bar gets its width inside a sprite of its own, so the pulse can scale the sprite without
    // touching that width. It copies the width shown at this moment, which during a size tween
    // differs from `_size`.
    addBar(*flash)->setWidth(_bg->width());
    flash->alignPivot();
    // With the pivot centred, half the width and height puts the copy exactly over the bar, and it
    // swells evenly to all sides.
    flash->setPosition(_bg->width() / 2, _bg->height() / 2);
    pulse(flash, BAR_PULSE_DURATION, BAR_PULSE_PEAK, BAR_PULSE_END);
    // The number's copy grows to 1.5 and shrinks back to 1 as it fades, whereas the bar's goes on
    // growing from 1.15 to 1.3.
    pulse(addNumber(), NUMBER_PULSE_DURATION, NUMBER_PULSE_PEAK, 1);
}

void KTGemInfoPanelComponent::pulse(const Ref<DisplayObject>& copy, double duration, double peakScale,
                                    double endScale) {
    copy->setAlpha(0);
    // The list holds the animation while it runs and lets `onDispose()` end it early. The callback
    // keeps its own reference to the copy and removes it at the end.
    keepRunning(_anims, make<ScaleFadeHighlightAnimation>(copy, duration, peakScale, endScale, 1, 0, 1, 0,
                                                          [copy] { copy->dispose(); }));
}

void KTGemInfoPanelComponent::onDispose() {
    // The animations go first, because they still act on copies that are disposed with the sprites
    // below.
    AnimationProperties::disposeAnimsList(_anims);
    _icons->dispose();
    _numbers->dispose();
    Sprite::onDispose();
}

} // namespace velkaro

#pragma once

#include "platform/ui/LayoutGroup.h"

namespace velkaro {

class Button;
class KTBadge;
class KTButtonGlow;
class KTPriceTag;
class KTRenderAnimation;
class Tween;

/// The game's text button. Everything may be set before it is on the stage or after; it has a size once it is there.
///
///     const auto play = add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
///     play->setText(text);
///     play->setOnTriggered(guard([this] { startMatch(); }));
///
/// A tap also bubbles through it as `Event::TRIGGERED`.
class KTButton : public LayoutGroup {
public:
    /// Any other type is yellow.
    static constexpr const char* YELLOW_BUTTON_TYPE = "yellow_button_type";
    static constexpr const char* BLUE_BUTTON_TYPE = "blue_button_type";
    static constexpr const char* GREEN_BUTTON_TYPE = "green_button_type";
    static constexpr const char* RED_BUTTON_TYPE = "red_button_type";
    /// The look of a disabled button of the game, also for buttons that only wear its skins.
    static constexpr Color SWITCHED_OFF_TINT = 0x808080;
    static constexpr const char* PURPLE_BUTTON_TYPE = "purple_button_type";

    /// Any other type is no icon, and so is the custom one without an image.
    static constexpr const char* COIN_ICON_TYPE = "coin_button_icon";
    static constexpr const char* PREMIUM_ICON_TYPE = "premium_button_icon";
    static constexpr const char* DRINK_ICON_TYPE = "drink_button_icon";
    static constexpr const char* CUSTOM_ICON_TYPE = "custom_icon_type";

    explicit KTButton(std::string type = YELLOW_BUTTON_TYPE) : _type(std::move(type)) {}

    /// Once the button is built, its label keeps the format that it has.
    void setType(std::string type);
    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setLabelFormat(std::string formatId);
    /// A disabled button is grey.
    bool enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    /// The width without the icon. At 0 the skin and the label decide.
    double customWidth() const { return _customWidth; }
    void setCustomWidth(double width);

    /// Sticks out on the left.
    void icon(std::string_view iconType, Ref<DisplayObject> iconImage = nullptr);
    /// A tag at the right end.
    void price(double value, std::string_view iconType = {}, Ref<DisplayObject> iconImage = nullptr);
    /// A badge on the upper right corner, which stays even for 0.
    void setBullet(int count);

    /// An endless pulse.
    bool scaleAnimation() const { return _scaleAnimation; }
    void setScaleAnimation(bool on);
    /// A light that sweeps across and back every few seconds.
    void setGlowAnimation(bool on);
    void setGlowLeftToRight(bool leftToRight) { _glowLeftToRight = leftToRight; }
    /// A copy of the skin grows and fades at each tap.
    void setAnimateOnTriggered(bool animate) { _animateOnTriggered = animate; }

    void setOnTriggered(Callback<Event&> callback) { _onTriggered = std::move(callback); }
    /// Runs each time the button has built itself on the stage.
    void setOnAddedToStage(Callback<> callback) { _onAddedToStage = std::move(callback); }

protected:
    void onEnterStage() override;
    void onDispose() override;

private:
    void build();
    void refresh();
    void updateButton();
    void updateLabelFormat();
    void updateEnabled();
    void updateIcon();
    void updatePrice();
    void updateBadge();
    void setElements();
    void updatePulse();
    void updateGlow();
    void onTap(Event& event);
    void playTapEffect();

    std::string _type;
    std::string _text;
    std::string _labelFormat;
    double _customWidth = 0;
    Ref<DisplayObject> _icon;
    std::optional<double> _price;
    Ref<DisplayObject> _priceIcon;
    std::optional<int> _bullet;
    bool _scaleAnimation = false;
    bool _glowAnimation = false;
    bool _glowLeftToRight = false;
    bool _animateOnTriggered = false;
    Callback<Event&> _onTriggered;
    Callback<> _onAddedToStage;

    Ref<Sprite> _buttonContainer;
    /// Empty until the button first reaches the stage.
    Ref<Button> _button;
    Ref<Sprite> _iconContainer;
    Ref<KTPriceTag> _priceTag;
    Ref<KTBadge> _badge;
    Ref<KTButtonGlow> _glow;
    Ref<Tween> _pulseX;
    Ref<Tween> _pulseY;
    std::vector<Ref<KTRenderAnimation>> _tapEffects;
};

} // namespace velkaro

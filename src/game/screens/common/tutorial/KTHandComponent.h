#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class TweenTimeline;

/// The pointing hand of the tutorials. Its position, set before it is added, is the point that the finger touches.
class KTHandComponent final : public Sprite {
public:
    // In degrees, clockwise.
    static constexpr int DIRECTION_E = 0;
    static constexpr int DIRECTION_SE = 45;
    static constexpr int DIRECTION_S = 90;
    static constexpr int DIRECTION_SW = 135;
    static constexpr int DIRECTION_W = 180;
    static constexpr int DIRECTION_NW = 225;
    static constexpr int DIRECTION_N = 270;
    static constexpr int DIRECTION_NE = 315;

    static constexpr const char* HAND_TEXTURE_NAME = "hand";
    static constexpr const char* HAND_CLICK_TEXTURE_NAME = "hand_click";
    static constexpr const char* HAND_CLICK_EFFECT_TEXTURE_NAME = "hand_click_effect";

    /// An animated hand pokes at its point for ever; with `click` it also taps there.
    explicit KTHandComponent(int direction = DIRECTION_E, bool click = false, bool animated = true)
        : _direction(direction), _click(click), _animated(animated) {}

    /// Whether it shows a tap, rather than points.
    bool taps() const { return _click; }

private:
    void construct() override;
    void onEnterStage() override;
    void onLeaveStage() override;
    void startPoking();
    void addTap();

    int _direction;
    bool _click;
    bool _animated;
    Ref<Image> _handImage;
    Ref<Image> _clickEffect;
    Ref<TweenTimeline> _poke;
};

} // namespace velkaro

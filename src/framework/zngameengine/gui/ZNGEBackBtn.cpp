/*
 * Draws an icon button, fades and slides it in and out, and passes its trigger on as an event of
 * its own. `construct` makes the button through `draw`, and the other methods rely on it being
 * there. One animation is held at a time, so showing, hiding and disposal each stop the current
 * one first.
 */
#include "framework/zngameengine/gui/ZNGEBackBtn.h"

#include "framework/animations/BasicAnimation.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"

namespace velkaro {

ZNGEBackBtn::ZNGEBackBtn(std::string texture, std::string disabledTexture, int horizontalPadding, int verticalPadding)
    : _backBtnTexture(std::move(texture)), _backBtnTextureDownState(std::move(disabledTexture)),
      _horizontalPadding(horizontalPadding), _verticalPadding(verticalPadding) {}

void ZNGEBackBtn::construct() {
    Sprite::construct();
    draw();
}

void ZNGEBackBtn::draw() {
    const double across = _horizontalPadding;
    const double down = _verticalPadding;
    _button = add<Button>();
    _button->setIcon(make<Image>(uiAssetManager().getTexture(_backBtnTexture)));
    _button->setPadding({down, across, down, across});
    // The button starts fully transparent and stays so until `show` fades it in.
    _button->setAlpha(0);
    _button->addEventListener(Event::TRIGGERED, this, [this](Event& event) {
        // It is sent anew, so that listeners hear it once and from this object.
        event.stopPropagation();
        dispatchEventWith(Event::TRIGGERED, true);
    });
}

void ZNGEBackBtn::setEnabled(bool enabled) {
    _button->setEnabled(enabled);
    _button->setIcon(make<Image>(uiAssetManager().getTexture(enabled ? _backBtnTexture : _backBtnTextureDownState)));
}

void ZNGEBackBtn::show() {
    // A hide still under way must go first, since its end would make the button invisible again.
    stopAnimation();
    // Needed before the animation, as a finished `hide` leaves the whole object invisible.
    setVisible(true);
    setTouchable(true);
    _animation = make<MoveFadeAnimation>(_button, SHOW_ANIM_DURATION_DEFAULT, 0, 0, 1, [this] { setTouchable(true); });
}

void ZNGEBackBtn::hide() {
    stopAnimation();
    // Touches end at once, but the object stays visible until the slide is over.
    setTouchable(false);
    _animation = make<MoveFadeAnimation>(_button, HIDE_ANIM_DURATION_DEFAULT, HIDE_POSITION, 0, 0,
                                         [this] { setVisible(false); });
}

void ZNGEBackBtn::stopAnimation() {
    disposeAndClear(_animation);
}

void ZNGEBackBtn::onDispose() {
    // The animation's callback holds `this`, so it is stopped before the base class disposes of
    // the object.
    stopAnimation();
    Sprite::onDispose();
}

} // namespace velkaro

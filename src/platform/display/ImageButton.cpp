/*
 * Follows a touch from its start to its end and shows one picture as up or down. `_held` says
 * whether the current touch may still trigger the button, `_pressed` only which look is shown.
 * `construct` must have run before a setter is called, since it makes the picture.
 */
#include "platform/display/ImageButton.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace velkaro {

namespace {

constexpr double PRESSED_SCALE = 0.9;
constexpr double SWITCHED_OFF_ALPHA = 0.5;
/// How far the finger may stray from the button and still trigger it.
constexpr double SLACK = 50;

} // namespace

ImageButton::ImageButton(Ref<Texture> upState, Ref<Texture> downState)
    : _upState(std::move(upState)), _downState(std::move(downState)) {}

void ImageButton::construct() {
    Sprite::construct();
    _picture = add<Image>(_upState);
    addEventListener(TouchEvent::TOUCH, this, &ImageButton::onTouch);
}

void ImageButton::setUpState(Ref<Texture> texture) {
    _upState = std::move(texture);
    showPressed(_pressed);
}

void ImageButton::setDownState(Ref<Texture> texture) {
    _downState = std::move(texture);
    showPressed(_pressed);
}

void ImageButton::setEnabled(bool enabled) {
    // Setting the same value again must not break off a press.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    _picture->setAlpha(enabled ? 1 : SWITCHED_OFF_ALPHA);
    letGo();
}

void ImageButton::onLeaveStage() {
    letGo();
    Sprite::onLeaveStage();
}

void ImageButton::onTouch(TouchEvent& touch) {
    if (touch.phase() == TouchPhase::Began && stage()) {
        _held = _enabled;
        stage()->addEventListener(TouchEvent::TAKEN, this, &ImageButton::letGo);
    }
    if (!_held)
        return;
    // Measured before `showPressed` rescales the picture. A finger may leave the grown area and
    // come back, since only the phase ends the hold.
    const Rectangle area = stageBounds();
    const bool isNear = area.grownBy(SLACK).contains(touch.position());
    _held = touch.phase() == TouchPhase::Began || touch.phase() == TouchPhase::Moved;
    showPressed(_held && isNear);
    if (touch.phase() == TouchPhase::Ended && isNear)
        dispatchEventWith(Event::TRIGGERED, true);
}

void ImageButton::letGo() {
    _held = false;
    showPressed(false);
}

void ImageButton::showPressed(bool pressed) {
    _pressed = pressed;
    // The image keeps the size of its first texture, so one of another size is stretched to it.
    _picture->setTexture(pressed && _downState ? _downState : _upState);
    const double scale = pressed && !_downState ? PRESSED_SCALE : 1;
    _picture->setScale(scale);
    // Keeps the centre in place: a picture 100 wide at scale 0.9 moves by 50 * 0.1 = 5 and covers
    // 5 to 95.
    _picture->setPosition(_picture->localBounds().center() * (1 - scale));
}

} // namespace velkaro

/*
 * Shows one of three skins behind an icon and a label, and turns a touch into a trigger. Setters
 * swap parts and mark an aspect; `draw` then stacks the parts, picks the skin and has the base lay
 * them out through `measure` and `arrange`. A touch that begins here sets `_held`, moves update
 * `_down`, and a release within reach triggers. `letGo` ends the hold early when the touch is
 * taken or the button leaves the stage.
 */
#include "platform/ui/Button.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace velkaro {

namespace {

/// How far the finger may stray from the button and still trigger it.
constexpr double SLACK = 20;

} // namespace

// The skin is measured here, before `arrange` stretches it. `_skinSize` must stay declared after
// `_defaultSkin`, which it reads.
Button::Button(const Ref<Texture>& up, const Ref<Texture>& down)
    : _defaultSkin(make<Image>(up)), _downSkin(down ? make<Image>(down) : nullptr),
      _skinSize(sizeInParent(*_defaultSkin)) {}

void Button::construct() {
    Control::construct();
    addChild(_parts);
    // Skins, icon and label take no touches of their own, so `hitContent` falls back to the
    // button's area.
    _parts->setTouchable(false);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::setDefaultSkin(const Ref<DisplayObject>& skin) {
    // Setting the same skin again must not measure it, since by then it may have been stretched.
    if (_defaultSkin != skin)
        _skinSize = skin ? sizeInParent(*skin) : Size{};
    replacePart(_defaultSkin, skin);
}

void Button::setLabelRenderer(const Ref<Label>& renderer) {
    // Without this return the renderer would be disposed and then kept.
    if (_labelRenderer == renderer)
        return;
    disposeAndClear(_labelRenderer);
    _labelRenderer = renderer;
    invalidate(DATA);
}

void Button::replacePart(Ref<DisplayObject>& part, const Ref<DisplayObject>& replacement) {
    const Ref<DisplayObject> former = std::exchange(part, replacement);
    if (former == replacement)
        return;
    // The member already holds the replacement here, so a match means that the former part still
    // serves as another skin and must live on.
    if (former && former != _defaultSkin && former != _downSkin && former != _disabledSkin)
        former->dispose();
    invalidate(DATA);
}

void Button::draw() {
    if (!_labelRenderer && !_label.empty())
        _labelRenderer = make<Label>();
    // An empty text is passed on too, so that a label which was cleared does not stay visible.
    if (_labelRenderer)
        _labelRenderer->setText(_label);
    // Being disabled wins over being pressed.
    const Ref<DisplayObject>& wanted = !isEnabled() ? _disabledSkin : _down ? _downSkin : _defaultSkin;
    for (const Ref<DisplayObject>& skin : {_defaultSkin, _downSkin, _disabledSkin})
        if (skin) {
            _parts->addChildAt(skin, 0);
            skin->setVisible(skin == (wanted ? wanted : _defaultSkin));
        }
    for (const Ref<DisplayObject>& part : {_icon, Ref<DisplayObject>(_labelRenderer)})
        if (part)
            _parts->addChild(part);
    // Laying out comes last, since measuring needs the label's new text.
    Control::draw();
}

double Button::iconRoom() const {
    // The gap counts only between an icon and a label: an icon of 24 with a gap of 8 takes 32
    // beside a label and 24 alone.
    return _icon ? _icon->width() + (_label.empty() ? 0 : _gap) : 0;
}

Size Button::measure() {
    Size content{iconRoom(), _icon ? _icon->height() : 0};
    if (!_label.empty() && _labelRenderer) {
        // The width open to the label comes from the set width, or else from the maximum. A width
        // of 200 with 20 of padding and 32 for the icon leaves 148.
        const double room = sizeFor({UNBOUNDED, 0}).width - _padding.horizontal() - iconRoom();
        _labelRenderer->setMaxSize({std::max(room, 1.0), UNBOUNDED});
        content = {content.width + _labelRenderer->width(), std::max(content.height, _labelRenderer->height())};
    }
    return {std::max(_skinSize.width, content.width + _padding.horizontal()),
            std::max(_skinSize.height, content.height + _padding.vertical())};
}

void Button::arrange(Size size) {
    for (const Ref<DisplayObject>& skin : {_defaultSkin, _downSkin, _disabledSkin})
        if (skin)
            skin->setSize(size.width, size.height);
    const Size label = _labelRenderer ? sizeInParent(*_labelRenderer) : Size{};
    // Icon and label are centred as one group. In a width of 200, with 10 of padding on each side,
    // 32 for the icon and a label of 60, the icon starts at 10 + 88 / 2 = 54 and the label at 86.
    const double left = _padding.left + (size.width - _padding.horizontal() - iconRoom() - label.width) / 2;
    const double middle = _padding.top + (size.height - _padding.vertical()) / 2;
    if (_icon)
        placeCorner(*_icon, {left, middle - _icon->height() / 2});
    if (_labelRenderer)
        placeCorner(*_labelRenderer, {left + iconRoom(), middle - label.height / 2});
}

DisplayObject* Button::hitContent(Point point) {
    DisplayObject* child = Control::hitContent(point);
    return child ? child : DisplayObject::hitContent(point); // NOLINT(bugprone-parent-virtual-call): its own area
}

void Button::onLeaveStage() {
    letGo();
    Control::onLeaveStage();
}

void Button::onTouch(TouchEvent& touch) {
    if (touch.phase() == TouchPhase::Began && isEnabled() && stage()) {
        _held = true;
        stage()->addEventListener(TouchEvent::TAKEN, this, &Button::letGo);
    }
    // Once `letGo` has run, the rest of the touch is ignored, even if the finger comes back.
    if (!_held)
        return;
    // In local coordinates, a button of 100 by 40 is reached from -20 to 120 across and from -20
    // to 60 down.
    const Rectangle reach{-SLACK, -SLACK, actualWidth() + 2 * SLACK, actualHeight() + 2 * SLACK};
    // A finger that has not moved counts as over, even if the button has moved or shrunk beneath
    // it.
    const bool isOver = touch.phase() == TouchPhase::Began || reach.contains(globalToLocal(touch.position())) ||
                        touch.position() == touch.start();
    if (touch.phase() == TouchPhase::Began || touch.phase() == TouchPhase::Moved)
        return changeAspect(_down, isOver, STATE);
    // The pressed state is cleared before `trigger`, so listeners find the button released.
    // `isEnabled` is asked again because it may have changed during the touch.
    letGo();
    if (touch.phase() == TouchPhase::Ended && isOver && isEnabled())
        trigger();
}

void Button::letGo() {
    _held = false;
    changeAspect(_down, false, STATE);
}

void Button::trigger() {
    dispatchEventWith(Event::TRIGGERED, true);
}

void Button::releaseOwned() {
    // Parts join `_parts` only in `draw`, so they are disposed by name, which also covers those
    // set since the last one.
    for (const Ref<DisplayObject>& part :
         {_defaultSkin, _downSkin, _disabledSkin, _icon, Ref<DisplayObject>(_labelRenderer)})
        if (part)
            part->dispose();
    Control::releaseOwned();
}

} // namespace velkaro

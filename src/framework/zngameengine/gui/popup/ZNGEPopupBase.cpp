/*
 * Builds a popup's layers once, on its first entry to the stage, and keeps the background
 * stretched to the size that was set. Later changes of image or size redraw the background only
 * after the content has been initialized; earlier ones are merely stored.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupBase.h"

#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

void ZNGEPopupBase::onEnterStage() {
    Sprite::onEnterStage();
    if (_backgroundContainer)
        return;
    _backgroundContainer = make<Sprite>();
    addChildAt(_backgroundContainer, 0);
    _contentContainer = add<Sprite>();
    initializeContent();
    updateSize();
    updateBackground();
}

void ZNGEPopupBase::initializeContent() {
    _initialized = true;
}

void ZNGEPopupBase::updateSize() {
    // Written as a negation so that not-a-number, the unset height, also counts as missing.
    if (!(_popUpHeight > 0))
        _popUpHeight = height();
}

void ZNGEPopupBase::updateBackground() {
    // Taken out first, so that disposeChildren() destroys a replaced image but not the current
    // one.
    _backgroundContainer->removeChild(_backgroundImage);
    _backgroundContainer->disposeChildren();
    if (!_backgroundImage)
        return;
    if (!std::isnan(_popUpWidth))
        _backgroundImage->setWidth(_popUpWidth);
    if (!std::isnan(_popUpHeight))
        _backgroundImage->setHeight(_popUpHeight);
    _backgroundContainer->addChild(_backgroundImage);
}

void ZNGEPopupBase::setBackgroundImage(Ref<DisplayObject> image) {
    _backgroundImage = std::move(image);
    if (_initialized)
        updateBackground();
}

void ZNGEPopupBase::setPopUpWidth(double width) {
    resize(_popUpWidth, std::max(MIN_WIDTH, width));
}

void ZNGEPopupBase::setPopUpHeight(double height) {
    resize(_popUpHeight, std::max(MIN_HEIGHT, height));
}

void ZNGEPopupBase::resize(double& side, double length) {
    // Not-a-number differs from every length, so setting an unset side always counts as a change.
    if (std::exchange(side, length) != length && _initialized)
        updateBackground();
}

void ZNGEPopupBase::reposition() {
    setPosition(position() + Point{positionOffsetX, positionOffsetY});
}

void ZNGEPopupBase::onDispose() {
    resetAnimationFunction = nullptr;
    showAnimationFunction = nullptr;
    hideAnimationFunction = nullptr;
    // Otherwise the manager's stack would keep a disposed popup.
    ZNGEPopupManager::forget(this);
    Sprite::onDispose();
}

} // namespace velkaro

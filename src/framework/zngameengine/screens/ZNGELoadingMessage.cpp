/*
 * Builds a loading view from the pieces its subclass supplies and keeps the message and progress
 * on display up to date. The setters store their value first and then draw it, which is skipped
 * while the application is deactivated; activation draws both again. Progress is shown by widening
 * a mask over a full-size bar.
 */
#include "framework/zngameengine/screens/ZNGELoadingMessage.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "platform/core/Numbers.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/Quad.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

namespace velkaro {

namespace {

Point stageSize() {
    return StageLayoutUtils::stageSize().value_or(
        Point{ZNGEGlobalData::STAGE_WIDTH_DEFAULT, ZNGEGlobalData::STAGE_HEIGHT_DEFAULT});
}

} // namespace

void ZNGELoadingMessage::construct() {
    Sprite::construct();
    runtime().application().addEventListener(ApplicationEvent::ACTIVATE, this, &ZNGELoadingMessage::onActivate);
    runtime().application().addEventListener(ApplicationEvent::DEACTIVATE, this, [this] { _suspended = true; });
    // The pieces are added from back to front, so the order of these calls decides what covers
    // what. A hook that returns null leaves its piece out.
    place(createBackground(), backgroundOffset());
    place(createIcon(), iconOffset());
    place(_messageField = createMessage(), messageOffset());
    if ((_barBackground = createProgressBarBackground()))
        _barBackground->setSize(progressBarWidth(), progressBarHeight());
    place(_barBackground, progressBarOffset());
    if ((_innerBar = createProgressBarInnerBar()))
        initializeInnerProgressBar();
    updateProgressBar();
    createAdditionalContent();
}

void ZNGELoadingMessage::onDispose() {
    for (const Ref<Texture>& texture : _embeddedTextures)
        texture->dispose();
    Sprite::onDispose();
}

Ref<TextField> ZNGELoadingMessage::createMessage() {
    return nullptr;
}

void ZNGELoadingMessage::place(const Ref<DisplayObject>& piece, Point offset) {
    if (!piece)
        return;
    piece->setPosition(offset);
    addChild(piece);
}

void ZNGELoadingMessage::initializeInnerProgressBar() {
    const Point inset = progressBarInnerOffset();
    _innerBar->setSize(progressBarWidth() - 2 * inset.x, progressBarHeight() - 2 * inset.y);
    // The mask copies the bar's size, so the bar has to be sized first. With the default 100 by 30
    // and an inset of 2, both are 96 by 26.
    _maskedBar = make<MaskedSprite>(make<Quad>(_innerBar->width(), _innerBar->height(), Colors::BLACK));
    _maskedBar->addChild(_innerBar);
    place(_maskedBar, progressBarOffset() + inset);
}

void ZNGELoadingMessage::onActivate() {
    // Cleared first, since both updates below do nothing while the view is suspended.
    _suspended = false;
    updateProgressBar();
    updateMessage();
}

void ZNGELoadingMessage::setMessage(const std::string& message) {
    _message = message;
    updateMessage();
}

void ZNGELoadingMessage::updateMessage() {
    if (_messageField && !_suspended)
        _messageField->setText(_message);
}

void ZNGELoadingMessage::showProgressBar(bool show) {
    for (const auto& piece : {_barBackground, Ref<DisplayObject>(_maskedBar)})
        if (piece)
            piece->setVisible(show);
}

void ZNGELoadingMessage::setProgress(int percent) {
    _percent = std::clamp(percent, 0, 100);
    updateProgressBar();
}

void ZNGELoadingMessage::updateProgressBar() {
    if (_maskedBar && !_suspended)
        _maskedBar->mask()->setWidth(std::max(1, toInt(_innerBar->width() * _percent / 100)));
}

Ref<Texture> ZNGELoadingMessage::getEmbeddedTexture(const std::string& url) {
    Ref<Texture> texture = Texture::fromFile(url);
    // Only a texture that was found is recorded for disposal; otherwise the caller gets the null.
    if (texture)
        _embeddedTextures.push_back(texture);
    return texture;
}

double ZNGELoadingMessage::getStageWidth() {
    return stageSize().x;
}

double ZNGELoadingMessage::getStageHeight() {
    return stageSize().y;
}

} // namespace velkaro

/*
 * Draws a black sheet with a star-shaped hole into a texture and shows that texture through a
 * canvas, its only child; the sheet and the star are not on display themselves. The canvas stays
 * hidden until fadeOut, which shrinks the hole to nothing in one turn and redraws the texture on
 * each update of the tween.
 */
#include "game/animations/KTStarFadeAnimation.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* STAR_TEXTURE = "estrella_cortina";
constexpr double STAR_INNER_RADIUS = 55;
constexpr double DURATION = 1;

} // namespace

void KTStarFadeAnimation::construct() {
    Sprite::construct();
    _background = make<Quad>(_size.width, _size.height, Colors::BLACK);
    _background->setBlendMode(BlendMode::Normal);

    _star = make<Image>(uiAssetManager().getTexture(STAR_TEXTURE));
    _star->alignPivot();
    _star->setPosition(_size.width / 2, _size.height / 2);
    _star->setBlendMode(BlendMode::Erase);

    _renderTexture = make<RenderTexture>(_size.width, _size.height);
    _canvas = add<Image>(_renderTexture);
    _canvas->setVisible(false);
}

void KTStarFadeAnimation::fadeOut(Callback<> completeCallback) {
    // On 640 by 960 the scale is 960 / 55, about 17.5, which takes the inner radius to 960. That
    // is more than the 577 from the centre to a corner, so the hole starts larger than the screen.
    _star->setScale(std::max(_size.width, _size.height) / STAR_INNER_RADIUS);
    // Drawn before the canvas is shown, or it could appear with an empty texture.
    redraw();
    _canvas->setVisible(true);
    tween(this, _star, DURATION)
        .scale(0)
        .rotation(2 * PI)
        .onUpdate([this] { redraw(); })
        .onComplete([this, completeCallback] {
            // Disposed before the callback, so a caller that wants the screen to stay black has to
            // cover it itself.
            dispose();
            completeCallback();
        });
}

void KTStarFadeAnimation::redraw() {
    _renderTexture->clear();
    _renderTexture->draw(_background);
    // Drawn last, because Erase takes away from what is already in the texture.
    _renderTexture->draw(_star);
}

void KTStarFadeAnimation::onDispose() {
    disposeAndClear(_renderTexture);
    Sprite::onDispose();
}

} // namespace velkaro

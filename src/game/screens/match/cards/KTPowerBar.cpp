/*
 * Shows energy with two copies of one gem picture: a faint whole one, and a solid one above it
 * that is clipped to the filled share. The fill and the charged sparkle are separate states, so a
 * caller has to set both.
 */
#include "game/screens/match/cards/KTPowerBar.h"

#include "game/gui/Pieces.h"
#include "platform/tween/Tween.h"

namespace velkaro {

namespace {

constexpr double EMPTY_ALPHA = 0.25;
constexpr double FILL_SECONDS = 0.5;
constexpr double SHINE_ALPHA = 0.6;
constexpr double SHINE_SECONDS = 0.5;
constexpr double LIGHT_SECONDS = 1;
constexpr Point LIGHT_START{5, KTPowerBar::SIZE.height - 8};
constexpr Point LIGHT_END{KTPowerBar::SIZE.width - 5, 6};
constexpr double PLACEHOLDER_ALPHA = 15.0 / 255;

} // namespace

KTPowerBar::KTPowerBar(const AssetManager& assets, const std::string& gemType) {
    const Ref<Texture> texture = textureOf(&assets, "power_" + gemType);
    // An empty bar still tells which gems fill it.
    addImage(*this, texture)->setAlpha(EMPTY_ALPHA);
    _bar = add<Sprite>();
    // Without a texture a faint rectangle takes its place, so there is still something to clip.
    if (texture)
        _bar->add<Image>(texture);
    else
        _bar->add<Quad>(SIZE.width, SIZE.height)->setAlpha(PLACEHOLDER_ALPHA);
    setFill(0);

    _shine = addCenteredImage(*this, textureOf(&assets, "bar_shine"), {SIZE.width / 2, SIZE.height / 2});
    _light = addCenteredImage(*this, textureOf(&assets, "bar_light"), LIGHT_START);
    _shine->setAlpha(0);
    _light->setAlpha(0);
}

void KTPowerBar::fillTo(double share, bool animated) {
    // Ends the earlier fill first, so that two tweens do not write _fill at once; the new one goes
    // on from the share now drawn.
    disposeAndClear(_filling);
    if (!animated)
        setFill(share);
    else if (share != _fill)
        _filling = tween(this, this, FILL_SECONDS).to(&KTPowerBar::fill, &KTPowerBar::setFill, share);
}

void KTPowerBar::setFill(double share) {
    _fill = share;
    // The window's top sinks as the share falls: a quarter of 92 shows 23 pixels from y 69 down.
    _bar->setClipRect(Rectangle{0, SIZE.height * (1 - share), SIZE.width, SIZE.height * share});
}

void KTPowerBar::setCharged(bool charged) {
    // Energy updates repeat the same state again and again; without this return each would restart
    // the sparkle.
    if (std::exchange(_charged, charged) == charged)
        return;
    stopTweens(_shine);
    stopTweens(_light);
    _shine->setAlpha(0);
    _light->setAlpha(charged ? 1 : 0);
    _light->setPosition(LIGHT_START);
    if (!charged)
        return;
    tween(this, _shine, SHINE_SECONDS).alpha(SHINE_ALPHA).ease(easing::LINEAR).repeat(Tween::FOR_EVER).yoyo();
    tween(this, _light, LIGHT_SECONDS).position(LIGHT_END).repeat(Tween::FOR_EVER).yoyo();
}

} // namespace velkaro

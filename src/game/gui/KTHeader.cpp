/*
 * Adds a loading clip, shortened amounts and a shop sound to the base header. draw() makes the
 * clip, and the two loading handlers then show and play it or hide and stop it.
 */
#include "game/gui/KTHeader.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/NumberShorter.h"
#include "game/globals/KTSound.h"
#include "platform/core/Log.h"
#include "platform/display/FrameClip.h"
#include "platform/ui/Label.h"

namespace velkaro {

namespace {

constexpr const char* LOADING_FRAMES = "loadingAnim";
constexpr double LOADING_FRAME_RATE = 16;
constexpr Point LOADING_POSITION{100, 10};
constexpr double LOADING_SCALE = 0.8;

} // namespace

void KTHeader::draw() {
    ZNGEHeader::draw();
    _loadingClip = add<FrameClip>(uiAssetManager().getTextures(LOADING_FRAMES), LOADING_FRAME_RATE);
    _loadingClip->setPosition(LOADING_POSITION);
    _loadingClip->setScale(LOADING_SCALE);
    // Puts the new clip into its idle state, hidden and stopped, until loading begins.
    onLoadingComplete();
}

void KTHeader::updateCoins() {
    try {
        // All amounts are read before any field changes, so a failure in reading them leaves the
        // old display whole. One further down leaves the remaining fields as they were.
        const Amounts amounts = currentAmounts();
        _drinks.icon->setTexture(uiAssetManager().getTexture(amounts.drinks > 0 ? DRINK_TEXTURE : DRINK_EMPTY_TEXTURE));
        _drinks.amount->setText(NumberShorter::shorten(amounts.drinks));
        _premiumCoins.amount->setText(NumberShorter::shorten(amounts.premiumCoins));
        _coins.amount->setText(NumberShorter::shorten(amounts.coins));
    } catch (const std::exception&) {
        log::debug("!!!!!!!!!!!!!!!!!!!!!Error updateCoins");
    }
}

void KTHeader::showShop() {
    ZNGEHeader::showShop();
    soundManager().playSound(KTSound::SUCCESS_SOUND);
}

void KTHeader::onLoading() {
    // There is no clip until draw() has run.
    if (!_loadingClip)
        return;
    _loadingClip->play();
    _loadingClip->setVisible(true);
}

void KTHeader::onLoadingComplete() {
    if (!_loadingClip)
        return;
    _loadingClip->setVisible(false);
    _loadingClip->stop();
}

} // namespace velkaro

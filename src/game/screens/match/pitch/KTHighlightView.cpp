/*
 * Shows a texture that stays invisible until its delay has passed and then fades in and out
 * without end.
 */
#include "game/screens/match/pitch/KTHighlightView.h"

#include "framework/animations/HighlightAnimation.h"
#include "game/gui/Pieces.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

namespace {

constexpr double ANIM_DURATION = 0.7;
constexpr double DELAY = 0.2;

} // namespace

KTHighlightView::KTHighlightView(const Ref<Texture>& texture, int num) {
    showTexture(*this, texture);
    setAlpha(0);
    // Number 3 starts after 0.6 seconds. If startAnim is called earlier, this delayed call finds
    // the blink running and changes nothing.
    frameClock().delayCall(this, num * DELAY, [this] { startAnim(); });
}

void KTHighlightView::startAnim() {
    if (!_blink)
        _blink = make<FadeHighlightAnimation>(this, ANIM_DURATION, 0, 1, 0, IAnimation::FOR_EVER, nullptr, false);
}

void KTHighlightView::onDispose() {
    disposeAndClear(_blink);
    Image::onDispose();
}

} // namespace velkaro

/*
 * Slides a bar between its shown and hidden places while fading it; a new slide drops the one
 * before, and touches stay off until a showing slide has ended.
 */
#include "framework/zngameengine/gui/ZNGEHeaderFooter.h"

#include "framework/animations/BasicAnimation.h"

namespace velkaro {

void ZNGEHeaderFooter::show() {
    slide(startingY(), 1, _params.showAnimDuration, [this] { setTouchable(true); });
}

void ZNGEHeaderFooter::hide() {
    slide(endingY(), 0, _params.hideAnimDuration, [this] { setVisible(false); });
}

void ZNGEHeaderFooter::slide(double y, double alpha, double duration, Callback<> onEnd) {
    disposeAndClear(_animation);
    setTouchable(false);
    // A hiding bar stays visible while it fades; hide() turns it off at the end.
    setVisible(true);
    _animation = make<MoveFadeAnimation>(this, duration, 0, y, alpha, std::move(onEnd));
}

void ZNGEHeaderFooter::onDispose() {
    disposeAndClear(_animation);
    Sprite::onDispose();
}

} // namespace velkaro

/*
 * Puts the four objects in their starting state at once and gives each an animation of its own, to
 * which no reference is kept here. The background slides down into place while the hero and the
 * circles go to full size. The last to finish is circle1, at 0.2 + 0.4 = 0.6.
 */
#include "game/animations/KTPowersViewStartingAnimation.h"

#include "framework/animations/BasicAnimation.h"

namespace velkaro {

namespace {

constexpr double BACKGROUND_PEEK = 10;
constexpr double CIRCLE_ALPHA = 0.7;

// The starting state is set before the delay, so circle1 waits at half size instead of showing at
// full size first. A fromScale above 1 shrinks the object, as 3 does for circle2.
void zoomIn(const Ref<DisplayObject>& object, double fromScale, double fromAlpha, double duration, double delay = 0) {
    object->setScale(fromScale);
    object->setAlpha(fromAlpha);
    make<ScaleFadeAnimation>(object, duration, 1, 1, nullptr, Transition::EASE_OUT, delay);
}

} // namespace

KTPowersViewStartingAnimation::KTPowersViewStartingAnimation(const Ref<DisplayObject>& bg,
                                                             const Ref<DisplayObject>& hero,
                                                             const Ref<DisplayObject>& circle1,
                                                             const Ref<DisplayObject>& circle2) {
    // Saved before the move, as the slide ends here. A background 200 high starts 190 above its
    // place.
    const Point place = bg->position();
    bg->setY(place.y - (bg->height() - BACKGROUND_PEEK));
    bg->setAlpha(0);
    make<MoveFadeAnimation>(bg, 0.3, place.x, place.y, 1, nullptr, Transition::EASE_OUT);

    zoomIn(circle2, 3, CIRCLE_ALPHA, 0.5);
    zoomIn(circle1, 0.5, CIRCLE_ALPHA, 0.4, 0.2);
    zoomIn(hero, 0.2, 0, 0.4);
}

} // namespace velkaro

/*
 * The picture's name follows atlasName, so a subclass can change it there.
 */
#include "framework/zngameengine/screens/game/ZNGEHeroActionView.h"

#include "platform/display/Image.h"

namespace velkaro {

void ZNGEHeroActionView::draw() {
    _heroImage = addImage(*this, mainImageLabel());
    _heroImage->alignPivot(0, 1);
}

} // namespace velkaro

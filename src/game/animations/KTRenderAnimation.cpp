/*
 * Disposes the snapshot, then the animation, and then the picture, provided that it is still
 * attached to a parent.
 */
#include "game/animations/KTRenderAnimation.h"

#include "framework/animations/IAnimation.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

namespace velkaro {

void KTRenderAnimation::onDispose() {
    disposeAndClear(renderTexture);
    disposeAndClear(animation);
    if (image && image->parent())
        disposeAndClear(image);
    Object::onDispose();
}

} // namespace velkaro

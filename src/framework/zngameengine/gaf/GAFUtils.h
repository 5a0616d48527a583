#pragma once

#include "platform/timeline/TimelineClip.h"

namespace velkaro {

struct GAFUtils {
    /// The nested clip that runs a bundle's animation.
    static constexpr const char* INNER_CLIP = "obj";

    GAFUtils() = delete;

    /// Frees the inner clip first. It takes an empty reference too.
    static void disposeGAFClip(const Ref<TimelineClip>& clip) {
        if (!clip)
            return;
        disposeGAFClip(clip->childClip(INNER_CLIP));
        clip->removeEventListeners();
        clip->dispose();
    }
};

} // namespace velkaro

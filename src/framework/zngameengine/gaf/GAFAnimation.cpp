/*
 * Starts the default sequence on construction, and at its end calls back and, if asked, disposes
 * the clip.
 */
#include "framework/zngameengine/gaf/GAFAnimation.h"

namespace velkaro {

void GAFAnimation::construct() {
    TimelineClip::construct();
    addEventListener(SEQUENCE_END, this, &GAFAnimation::onSequenceEnd);
    setLoop(false);
    playSequence(DEFAULT_SEQUENCE);
    setPosY(0);
}

void GAFAnimation::onSequenceEnd() {
    // Emptied before the call, so each callback runs once.
    std::exchange(_onComplete, nullptr)();
    if (_removeAtEnd)
        dispose();
}

void GAFAnimation::onDispose() {
    _onComplete = nullptr;
    TimelineClip::onDispose();
}

} // namespace velkaro

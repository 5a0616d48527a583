/*
 * Keeps the played time in seconds and derives the shown frame from it. The clip is on the frame
 * clock while it both plays and stands on the stage; leaving the stage keeps `_playing`, so it
 * goes on when it returns.
 */
#include "platform/display/FrameClip.h"

#include "platform/display/Sprite.h"

#include <algorithm>

namespace velkaro {

FrameClip::FrameClip(std::vector<Ref<Texture>> frames, double framesPerSecond)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {}

void FrameClip::setCurrentFrame(int frame) {
    _time = std::max(0, std::min(frame, numFrames() - 1)) / _framesPerSecond;
    showCurrentTime();
}

void FrameClip::play() {
    if (_time >= duration())
        setCurrentFrame(0);
    _playing = true;
    if (stage())
        frameClock().add(this);
}

void FrameClip::pause() {
    _playing = false;
    frameClock().remove(this);
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameClip::advanceTime(double seconds) {
    if (!_playing || _frames.empty())
        return;
    _time += seconds;
    const bool ended = _time >= duration() - FrameClock::TOLERANCE;
    // Time beyond the end is dropped, not carried into the next round.
    if (ended)
        _time = _loop ? 0 : duration();
    showCurrentTime();
    if (ended && !_loop)
        pause();
    // Sent last, so that a listener may call `play` or `setCurrentFrame` without this step undoing
    // it.
    if (ended)
        dispatchEventWith(Event::COMPLETE);
}

double FrameClip::timeToNextMoment() const {
    // Counts to the end of the round, not to the next frame.
    return _playing ? duration() - _time : UNBOUNDED;
}

bool FrameClip::needsEveryFrame() const {
    for (const DisplayObject* shown = this; shown; shown = shown->parent())
        if (!shown->visible())
            return false;
    return true;
}

void FrameClip::onEnterStage() {
    Image::onEnterStage();
    if (_playing)
        frameClock().add(this);
}

void FrameClip::onLeaveStage() {
    frameClock().remove(this);
    Image::onLeaveStage();
}

void FrameClip::showCurrentTime() {
    if (_frames.empty())
        return;
    // The tolerance keeps rounding from showing the frame before; the upper limit matters at the
    // very end, where 24 frames would give index 24.
    _currentFrame = std::min(toInt((_time + FrameClock::TOLERANCE) * _framesPerSecond), numFrames() - 1);
    setTexture(_frames[_currentFrame]);
}

} // namespace velkaro

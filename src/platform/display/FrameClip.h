#pragma once

#include "platform/display/Image.h"
#include "platform/runtime/FrameClock.h"

namespace velkaro {

/// Plays a list of textures, by itself, while it is on the stage. It loops unless told not to, and sends `COMPLETE` at
/// the end of each round.
class FrameClip : public Image, public Animatable {
public:
    explicit FrameClip(std::vector<Ref<Texture>> frames, double framesPerSecond = 12);

    int numFrames() const { return countOf(_frames); }
    /// From 0.
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    bool isPlaying() const { return _playing; }
    /// Goes on, or starts again after the end.
    void play();
    void pause();
    /// Pauses on the first frame.
    void stop();

    void advanceTime(double seconds) override;
    double timeToNextMoment() const override;
    /// Not while it, or what holds it, is hidden: it keeps its time, and showing it draws a frame anyway.
    bool needsEveryFrame() const override;
    bool isAmbient() const override { return _loop; }

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    double duration() const { return numFrames() / _framesPerSecond; }
    void showCurrentTime();

    std::vector<Ref<Texture>> _frames;
    double _framesPerSecond;
    double _time = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
};

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/FrameClock.h"
#include "platform/timeline/Timeline.h"

namespace velkaro {

/// Plays a timeline, while it is on the stage. It stands on frame 1 until played, and loops unless told otherwise.
/// Its named layers are its children. An unknown sequence or label throws.
class TimelineClip : public Sprite, public Animatable {
public:
    /// Its data is the sequence's name. It is sent for the selected sequence or, with none selected, for each one that
    /// the clip runs through. A listener may stop, redirect or dispose the clip.
    static constexpr const char* SEQUENCE_END = "typeSequenceEnd";

    enum class Nested { Excluded, Included };

    explicit TimelineClip(const Ref<Timeline>& timeline);
    TimelineClip(std::shared_ptr<const Timeline::Content> content, std::size_t reel);

    /// The nested clip of that name; empty when there is none.
    Ref<TimelineClip> childClip(std::string_view name) const { return childByName(name).as<TimelineClip>(); }

    int totalFrames() const { return _totalFrames; }
    /// From 1.
    int currentFrame() const { return toInt(_playhead); }
    bool isPlaying() const { return _playing; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    /// Goes on from where it stands.
    void play(Nested nested = Nested::Excluded);
    void stop(Nested nested = Nested::Excluded);

    bool hasSequence(std::string_view name) const;
    /// The selected sequence; empty for none.
    const std::string& sequence() const { return _sequence; }
    /// Selects a sequence and plays it from its first frame.
    void playSequence(std::string_view name);

    /// A frame outside the selected sequence ends the selection; one outside the timeline means its nearer end.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// A label that is a sequence's name also selects that sequence.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);

    Rectangle localBounds() const override { return _bounds; }
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_bounds); }

    void advanceTime(double seconds) override;
    double timeToNextMoment() const override;
    bool isAmbient() const override { return _loop; }

protected:
    void construct() override;
    void onDispose() override;
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    /// A layer's display object, and those of a group's layers.
    struct Part {
        const TimelineDescription::Layer* layer;
        Ref<DisplayObject> object;
        std::vector<Part> parts;
    };

    const TimelineDescription::Reel& reel() const { return _content->description.reels[_reel]; }
    std::vector<Part> build(const std::vector<TimelineDescription::Layer>& layers, Sprite& parent);
    void pose(const Part& part, bool isFirstTime) const;
    void show(double playhead);

    void setPlaying(bool playing, Nested nested);
    void jump(int frame);
    void jump(std::string_view label);
    FrameRange playedRange() const;
    /// The next frame whose end is reported or ends the played range.
    int nextEnd() const;
    /// False when the clip stopped there or a listener took over.
    bool leaveFrame(int frame);

    std::shared_ptr<const Timeline::Content> _content;
    std::size_t _reel;
    int _totalFrames;
    Rectangle _bounds;
    std::vector<Part> _parts;
    std::vector<Ref<TimelineClip>> _nested;

    std::string _sequence;
    double _playhead = 1;
    bool _playing = false;
    bool _loop = true;
    /// Shows whether a listener has moved the playhead.
    unsigned _jumps = 0;
};

} // namespace velkaro

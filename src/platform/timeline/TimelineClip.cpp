/*
 * Builds display objects from a reel's layers once, then poses them anew whenever the playhead
 * moves. Time comes in through `advanceTime`, which crosses each reported frame end with
 * `leaveFrame` and shows what remains; the goto methods come in through `jump`, whose count tells
 * that walk that a listener has intervened. Nested clips keep playheads of their own, which posing
 * the parent leaves alone. Disposal empties `_content`, so whatever reads the reel must first know
 * that the clip is alive.
 */
#include "platform/timeline/TimelineClip.h"

#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace velkaro {

namespace {

using Layer = TimelineDescription::Layer;

/// In frames: how near to a frame's start the playhead counts as being there.
constexpr double FRAME_TOLERANCE = 1e-6;

/// A region of an atlas, with its pivot on the origin.
class RegionPicture final : public DisplayObject {
public:
    void show(const Ref<Texture>& texture, const Rectangle& destination, Color tint) {
        change(_texture, texture);
        change(_destination, destination);
        change(_tint, tint);
    }

    Rectangle localBounds() const override { return _destination; }

private:
    void paint(Painter& painter) override {
        // Before the first `show` and after disposal there is no texture, and nothing is drawn.
        if (_texture)
            painter.draw(*_texture, _destination, _tint);
    }

    void onDispose() override {
        _texture = nullptr;
        DisplayObject::onDispose();
    }

    Ref<Texture> _texture;
    Rectangle _destination;
    Color _tint = Colors::WHITE;
};

[[noreturn]] void throwUnknown(std::string_view name) {
    throw std::invalid_argument(fmt::format("The clip has no sequence or label \"{}\"", name));
}

} // namespace

TimelineClip::TimelineClip(const Ref<Timeline>& timeline)
    : TimelineClip(timeline->content(), timeline->content()->description.root) {}

// `reel()` reads `_content` and `_reel`, so both must stay declared ahead of `_totalFrames` and
// `_bounds`.
TimelineClip::TimelineClip(std::shared_ptr<const Timeline::Content> content, std::size_t reel)
    : _content(std::move(content)), _reel(reel), _totalFrames(this->reel().frames), _bounds(this->reel().bounds) {}

void TimelineClip::construct() {
    Sprite::construct();
    _parts = build(reel().layers, *this);
}

void TimelineClip::onDispose() {
    // With this cleared, `advanceTime` and `timeToNextMoment` return before they reach the content
    // dropped below.
    _playing = false;
    _parts.clear();
    _nested.clear();
    _content.reset();
    Sprite::onDispose();
}

std::vector<TimelineClip::Part> TimelineClip::build(const std::vector<Layer>& layers, Sprite& parent) {
    std::vector<Part> parts;
    for (const Layer& layer : layers) {
        // The part points at its layer inside the shared content, so the layers must not move
        // while clips exist. The recursion below fills a vector of its own, which keeps this
        // reference valid.
        Part& part = parts.emplace_back(Part{&layer, nullptr, {}});
        if (layer.kind == Layer::Kind::Picture) {
            part.object = parent.add<RegionPicture>();
        } else if (layer.kind == Layer::Kind::Clip) {
            // Clips inside groups land in this same list, so `setPlaying` reaches them too.
            part.object = _nested.emplace_back(parent.add<TimelineClip>(_content, layer.reel));
        } else {
            const auto group = parent.add<Sprite>();
            group->setClipRect(layer.clip);
            part.object = group;
            part.parts = build(layer.layers, *group);
        }
        part.object->setName(layer.name);
        if (layer.isAdditive)
            part.object->setBlendMode(BlendMode::Add);
        pose(part, true);
    }
    return parts;
}

// What the timeline never changes is set only once, and so is left for the game to change.
void TimelineClip::pose(const Part& part, bool isFirstTime) const {
    const Layer& layer = *part.layer;
    DisplayObject& object = *part.object;
    if (layer.frames)
        object.setVisible(layer.frames->contains(currentFrame()));
    // A hidden layer skips its tracks and inner parts. Nothing is lost, as values come from the
    // playhead and not from the previous pose. The first pose must not skip, since constant tracks
    // are set only then.
    if (!isFirstTime && layer.frames && !object.visible())
        return;

    const auto follow = [&](const Track& track, void (DisplayObject::*set)(double), double unit = 1) {
        if (isFirstTime || !track.isConstant())
            (object.*set)(track.valueAt(_playhead) * unit);
    };
    follow(layer.x, &DisplayObject::setX);
    follow(layer.y, &DisplayObject::setY);
    follow(layer.rotation, &DisplayObject::setRotation, degreesToRadians(1));
    follow(layer.scaleX, &DisplayObject::setScaleX);
    follow(layer.scaleY, &DisplayObject::setScaleY);
    follow(layer.alpha, &DisplayObject::setAlpha);

    if (layer.kind == Layer::Kind::Picture) {
        const std::size_t region = toUint(layer.region.valueAt(currentFrame()));
        // The cast relies on `build` making a `RegionPicture` for every layer of this kind.
        static_cast<RegionPicture&>(object).show(_content->textures[region],
                                                 _content->description.regions[region].destination,
                                                 layer.tint.colorAt(_playhead));
    }
    // The first time, the inner parts have already been posed by the `build` that made them.
    if (!isFirstTime)
        for (const Part& inner : part.parts)
            pose(inner, false);
}

void TimelineClip::show(double playhead) {
    _playhead = playhead;
    for (const Part& part : _parts)
        pose(part, false);
}

void TimelineClip::play(Nested nested) {
    setPlaying(true, nested);
}

void TimelineClip::stop(Nested nested) {
    setPlaying(false, nested);
}

void TimelineClip::setPlaying(bool playing, Nested nested) {
    if (isDisposed())
        return;
    _playing = playing;
    // The clock holds the clip only while it both plays and is on the stage. Off the stage
    // `_playing` merely remembers the wish, and `onEnterStage` acts on it.
    if (playing && stage())
        frameClock().add(this);
    else
        frameClock().remove(this);
    if (nested == Nested::Included)
        for (const Ref<TimelineClip>& clip : _nested)
            clip->setPlaying(playing, nested);
}

void TimelineClip::onEnterStage() {
    Sprite::onEnterStage();
    if (_playing)
        frameClock().add(this);
}

void TimelineClip::onLeaveStage() {
    frameClock().remove(this);
    Sprite::onLeaveStage();
}

bool TimelineClip::hasSequence(std::string_view name) const {
    return _content && reel().sequences.contains(name);
}

void TimelineClip::playSequence(std::string_view name) {
    // `gotoAndPlay` would also accept a plain label, so that is refused here.
    if (!isDisposed() && !hasSequence(name))
        throwUnknown(name);
    gotoAndPlay(name);
}

void TimelineClip::gotoAndPlay(int frame) {
    jump(frame);
    play();
}

void TimelineClip::gotoAndStop(int frame) {
    jump(frame);
    stop();
}

void TimelineClip::gotoAndPlay(std::string_view label) {
    jump(label);
    play();
}

void TimelineClip::gotoAndStop(std::string_view label) {
    jump(label);
    stop();
}

void TimelineClip::jump(int frame) {
    if (isDisposed())
        return;
    frame = std::clamp(frame, 1, _totalFrames);
    // With 10 to 20 selected, frame 15 keeps the selection and frame 25 ends it.
    if (!playedRange().contains(frame))
        _sequence.clear();
    ++_jumps;
    show(frame);
}

void TimelineClip::jump(std::string_view label) {
    if (isDisposed())
        return;
    if (hasSequence(label)) {
        // Selected before the jump, so that the first frame lies in the played range and the
        // selection survives.
        _sequence = label;
        return jump(playedRange().first);
    }
    const auto found = reel().labels.find(label);
    if (found == reel().labels.end())
        throwUnknown(label);
    jump(found->second);
}

FrameRange TimelineClip::playedRange() const {
    return _sequence.empty() ? FrameRange{1, _totalFrames} : reel().sequences.at(_sequence);
}

int TimelineClip::nextEnd() const {
    int end = playedRange().last;
    // With none selected, the nearest sequence end not yet passed comes first: given 1 to 10 and
    // 11 to 30 in 40 frames, frame 12 yields 30 and frame 31 yields 40.
    if (_sequence.empty())
        for (const auto& [name, range] : reel().sequences)
            if (range.last >= currentFrame())
                end = std::min(end, range.last);
    return end;
}

double TimelineClip::timeToNextMoment() const {
    // A frame lasts until the next one's start, hence the 1: from playhead 1 to the end of frame
    // 24 at 24 frames a second is one second.
    return _playing ? (nextEnd() + 1 - _playhead) / _content->description.fps : UNBOUNDED;
}

void TimelineClip::advanceTime(double seconds) {
    if (!_playing)
        return;
    double frames = seconds * _content->description.fps;
    // In a loop of 10 frames, 2 frames on from 9.5 pass the end at 11, which uses 1.5; the
    // playhead returns to 1 and 1.5 is shown. The end is sought anew each time, as the playhead
    // has moved and listeners may have added sequences.
    for (int end = nextEnd(); _playhead + frames >= end + 1 - FRAME_TOLERANCE; end = nextEnd()) {
        frames = std::max(0.0, frames - (end + 1 - _playhead));
        if (!leaveFrame(end))
            return;
    }
    const double playhead = _playhead + frames;
    const double nearestFrame = roundHalfUp(playhead);
    // Rounding errors from adding up small steps are dropped here: 4.9999999 becomes 5.
    show(std::abs(playhead - nearestFrame) < FRAME_TOLERANCE ? nearestFrame : playhead);
}

bool TimelineClip::leaveFrame(int frame) {
    const FrameRange played = playedRange();
    // The names are copied because a listener may change the sequences or dispose the clip during
    // the loop below.
    std::vector<std::string> ended;
    for (const auto& [name, range] : reel().sequences)
        if (range.last == frame && (_sequence.empty() || name == _sequence))
            ended.push_back(name);

    show(frame);
    // Stopped before the events go out, so that a listener's `play` has the last word and the clip
    // starts its range again.
    if (frame == played.last && !_loop)
        stop();
    const unsigned jumps = _jumps;
    for (const std::string& name : ended)
        if (!isDisposed() && _jumps == jumps)
            dispatchEventWith(SEQUENCE_END, false, name);
    // Disposal clears `_playing`, so it ends the walk here as well.
    if (!_playing || _jumps != jumps)
        return false;
    // Not shown yet: `advanceTime` shows the frame where its time runs out.
    _playhead = frame == played.last ? played.first : frame + 1;
    return true;
}

} // namespace velkaro

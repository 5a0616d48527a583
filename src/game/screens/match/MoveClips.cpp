/*
 * Plays the clips of moves and goals, one sequence at a time per clip. Playing goes through load,
 * which makes a clip once and checks for the sequence, and then play, which shows the clip, hides
 * it at its end and calls back.
 */
#include "game/screens/match/MoveClips.h"

#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "platform/display/Quad.h"
#include "platform/timeline/TimelineClip.h"

namespace velkaro {

void MoveClips::construct() {
    Sprite::construct();
    setTouchable(false);
    setClipRect(Rectangle{0, 0, _area.width, _area.height});
    _animsBG = add<Quad>(_area.width, _area.height, Colors::BLACK);
    _animsBG->setVisible(false);
}

bool MoveClips::load(Ref<TimelineClip>& clip, const char* id, const char* sequence) {
    if (!clip && _gafManager && _gafManager->hasAnimation(id)) {
        clip = _gafManager->getClip(id);
        clip->setLoop(false);
        clip->setVisible(false);
        clip->alignPivot();
        clip->setPosition(_area.width / 2, _area.height / 2);
        addChild(clip);
    }
    // The clip may exist and still lack this sequence, so both are needed for true.
    return clip && clip->hasSequence(sequence);
}

void MoveClips::playMove(const char* sequence, bool mirrored, Callback<> onEnd) {
    if (!hasMove(sequence))
        return onEnd();
    _animsBG->setVisible(true);
    _moveAnim->setScaleX(mirrored ? -1 : 1);
    play(_moveAnim, sequence, [this, onEnd] {
        _animsBG->setVisible(false);
        onEnd();
    });
}

void MoveClips::playSupporters(const char* sequence, Callback<> onEnd) {
    if (load(_goalSupporters, GOAL_SUPPORTERS, sequence))
        play(_goalSupporters, sequence, onEnd);
    else
        onEnd();
}

void MoveClips::play(const Ref<TimelineClip>& clip, const char* sequence, Callback<> onEnd) {
    // Adding it again brings the clip to the front, over the backdrop and the other clip.
    addChild(clip);
    clip->setVisible(true);
    clip->playSequence(sequence);
    // A sequence that is cut short by a new one loses its listener, so its onEnd is not called.
    clip->removeEventListeners(TimelineClip::SEQUENCE_END, this);
    clip->addEventListener(TimelineClip::SEQUENCE_END, this, [this, clip = clip.get(), onEnd] {
        clip->removeEventListeners(TimelineClip::SEQUENCE_END, this);
        clip->gotoAndStop(1);
        clip->setVisible(false);
        // Comes last, when the clip is hidden and free, so onEnd may start the next sequence.
        onEnd();
    });
}

} // namespace velkaro

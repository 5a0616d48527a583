/*
 * Keeps a record for each sound that counts as played and gives it a channel only while it may be
 * heard. A play request looks the sound up, starts a channel unless the group is muted, and lists
 * the record. Removal stops the channel or hands a copy of the record to a second list, where a
 * tween fades it out. Pausing, or muting the music, takes the channel away but leaves the record,
 * and resuming gives such a record a new channel.
 */
#include "framework/zngameengine/sound/ZNGESoundManager.h"

#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr int MUSIC_LOOPS = 9999;

// Holds only a view of the id, so the predicate must not outlive the string.
auto hasId(std::string_view id) {
    return [id](const ZNGEPlayedSound& record) { return record.id == id; };
}

/// No group stands for every group.
auto isIn(std::optional<std::string> group) {
    return [group](const ZNGEPlayedSound& record) { return !group || record.group == *group; };
}

/// It ends when the channel does. It draws nothing, and the mixer glides from each volume to the next, so it needs no
/// frames of its own.
Tween& fade(const Ref<SoundChannel>& channel, double volume, double seconds, Easing easing) {
    // A channel may still be fading in when it is told to fade out; without this both tweens would
    // set its volume.
    stopTweens(channel);
    return tween(channel, channel, seconds)
        .to(&SoundChannel::volume, &SoundChannel::setVolume, volume)
        .ease(easing)
        .ambient();
}

} // namespace

ZNGESoundManager& soundManager() {
    return registered<ZNGESoundManager>(ZNGEModelContainerKeys::SOUND_MANAGER);
}

template <class Matches> void ZNGESoundManager::remove(Matches matches, bool fade) {
    removeRecords(matches, fade);
    if (!fade)
        cutFades(matches);
}

// A record without a channel is paused or muted and is just dropped. One that was not faded in
// stops at once even when `fade` is set.
template <class Matches> void ZNGESoundManager::removeRecords(Matches matches, bool fade) {
    for (const ZNGEPlayedSound& record : _currPlayingSounds) {
        if (!matches(record) || !record.channel)
            continue;
        if (fade && record.fades)
            fadeOut(record);
        else
            record.channel->stop();
    }
    std::erase_if(_currPlayingSounds, matches);
}

template <class Matches> void ZNGESoundManager::cutFades(Matches matches) {
    for (const ZNGEPlayedSound& record : _fadingOut)
        if (matches(record))
            record.channel->stop();
    // Tests the channel, not `matches`, so fades whose channels ended by themselves are swept out
    // too.
    std::erase_if(_fadingOut, [](const ZNGEPlayedSound& record) { return !record.channel->isPlaying(); });
}

void ZNGESoundManager::fadeOut(const ZNGEPlayedSound& record) {
    _fadingOut.push_back(record);
    // The bare pointer is only compared; the copy in `_fadingOut` holds the channel. Reaching
    // volume 0 does not end the channel, so the callback stops it.
    fade(record.channel, 0, fadeOutTime, easing::CUBIC_OUT).onComplete(guard([this, channel = record.channel.get()] {
        cutFades([channel](const ZNGEPlayedSound& fading) { return fading.channel == channel; });
    }));
}

void ZNGESoundManager::disposeSounds(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // A screen's music that the next screen's is fading out goes on fading while the screens change.
        removeRecords(hasId(id), false);
        _soundsById.erase(id);
    }
}

void ZNGESoundManager::playMusic(const std::string& id) {
    if (isPlayed(id))
        return;
    // Must come before `play`, since it would remove the new piece as well. A piece that is fading
    // out is no longer listed, so asking for it again starts it afresh beside its fading self.
    removeSoundsWithGroup(MUSIC, true);
    play(id, MUSIC_LOOPS, MUSIC, true);
}

void ZNGESoundManager::playSound(const std::string& id, int loops, bool fadeEffect) {
    play(id, loops, SOUND, fadeEffect);
}

void ZNGESoundManager::play(const std::string& id, int loops, const std::string& group, bool fadeEffect) {
    const auto found = _soundsById.find(id);
    if (found == _soundsById.end()) {
        log::debug("WARNING!!: ERROR>>>>>>> Couldn't find sound: {}", id);
        return log::warning("Missing sound {}", id);
    }
    // A muted effect leaves no trace, while muted music is listed without a channel for
    // `resumeSounds` to start.
    if (group == SOUND && isMute(SOUND))
        return;
    ZNGEPlayedSound record{id, group, found->second, loops};
    if (!isMute(group))
        startChannel(record, fadeEffect);
    _currPlayingSounds.push_back(std::move(record));
}

void ZNGESoundManager::startChannel(ZNGEPlayedSound& record, bool fadeIn) {
    record.channel = record.sound->play(0, record.loops, fadeIn ? 0 : 1);
    record.channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, &ZNGESoundManager::onSoundComplete);
    if (fadeIn) {
        record.fades = true;
        fade(record.channel, 1, fadeInTime, easing::CUBIC_IN);
    }
}

void ZNGESoundManager::onSoundComplete(Event& event) {
    const Ref<SoundChannel> channel = event.targetAs<SoundChannel>();
    // Matches by channel because one id may be playing several times; only the run that ended is
    // dropped.
    std::erase_if(_currPlayingSounds, [&](const ZNGEPlayedSound& record) { return record.channel == channel; });
}

void ZNGESoundManager::stopSound(const std::string& soundKey, bool fadeEffect) {
    remove(hasId(soundKey), fadeEffect);
}

void ZNGESoundManager::removeSoundsWithGroup(const std::string& group, bool fade) {
    remove(isIn(group), fade);
}

bool ZNGESoundManager::isPlayed(std::string_view soundKey) const {
    return std::ranges::any_of(_currPlayingSounds, hasId(soundKey));
}

void ZNGESoundManager::setMusicEnabled(bool enabled) {
    // The group is unmuted first because `resumeSounds` passes over muted groups. `erase` and
    // `insert` also report whether the switch changed, so a repeated call does nothing.
    if (enabled && _muteGroups.erase(MUSIC) > 0)
        resumeSounds(MUSIC);
    else if (!enabled && _muteGroups.insert(MUSIC).second)
        pauseSounds(MUSIC);
}

void ZNGESoundManager::setSoundEnabled(bool enabled) {
    if (enabled)
        _muteGroups.erase(SOUND);
    else if (_muteGroups.insert(SOUND).second)
        removeSoundsWithGroup(SOUND);
}

void ZNGESoundManager::pauseSounds(const std::optional<std::string>& group) {
    const auto isPaused = isIn(group);
    for (ZNGEPlayedSound& record : _currPlayingSounds) {
        if (!isPaused(record) || !record.channel)
            continue;
        record.position = toInt(record.channel->position());
        std::exchange(record.channel, nullptr)->stop();
    }
    // Fading sounds have left the list and could not be resumed, so a pause ends them.
    cutFades(isPaused);
}

void ZNGESoundManager::resumeSounds(const std::optional<std::string>& group) {
    const auto isResumed = isIn(group);
    // With the music muted, resuming without a group starts only the paused effects.
    for (ZNGEPlayedSound& record : _currPlayingSounds)
        if (isResumed(record) && !record.channel && !isMute(record.group))
            startChannel(record, false);
}

void ZNGESoundManager::onDispose() {
    remove(isIn(std::nullopt), false);
    _soundsById.clear();
    Object::onDispose();
}

} // namespace velkaro

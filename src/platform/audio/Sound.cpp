/*
 * Starts sounds and follows each playing by the runtime's clock. `construct` notes the start, sets
 * a timer for the end and, if there is a mixer, starts a voice there; position and completion come
 * from the clock and the timer alone. The timer's `complete` and an early `stop` both lead to
 * disposal.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

struct State {
    Callback<Ref<SoundChannel>> observer;
};

double within(double value, double limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

} // namespace

Ref<SoundChannel> Sound::play(double startTime, int loops, double volume) {
    auto channel = make<SoundChannel>(_name, _data, startTime, loops, volume);
    applicationState<State>().observer(channel);
    return channel;
}

void Sound::observePlaying(Callback<Ref<SoundChannel>> observer) {
    applicationState<State>().observer = std::move(observer);
}

// `_startTime` reads `_data`, as the parameter has been moved from by then, so `_data` must stay
// declared before it.
SoundChannel::SoundChannel(std::string soundName, std::shared_ptr<const SoundData> data, double startTime, int loops,
                           double volume)
    : _soundName(std::move(soundName)), _data(std::move(data)), _startTime(within(startTime, _data->length)),
      _loops(std::max(1, loops)), _volume(within(volume, 1)) {}

// The runtime's clock decides when the sound has ended, so the game does the same with and without a sound card.
void SoundChannel::construct() {
    EventDispatcher::construct();
    keepUntilDisposed();
    _startedAt = runtime().uptime();
    _end = Timer::once(this, loopLength() * _loops, guard(&SoundChannel::complete));
    if (Mixer* mixer = AudioDevice::mixer())
        _voice = mixer->start(_data, _startTime, _loops, _volume);
}

double SoundChannel::position() const {
    const double played = (_stoppedAt ? *_stoppedAt : runtime().uptime()) - _startedAt;
    // With a length of 3000, a start at 1000 and two loops, 2500 ms played gives 1000 + 500 =
    // 1500, and from 4000 ms on it is 3000. A start at the very end makes the loop length 0 and
    // takes the second branch, so `fmod` never divides by 0.
    return played < loopLength() * _loops ? _startTime + std::fmod(played, loopLength()) : _data->length;
}

void SoundChannel::setVolume(double volume) {
    _volume = within(volume, 1);
    if (Mixer* mixer = AudioDevice::mixer(); mixer && _voice)
        mixer->setVolume(*_voice, _volume);
}

void SoundChannel::complete() {
    // The card runs a buffer behind the clock, so the voice is left to play its tail.
    _voice.reset();
    dispatchEventWith(SOUND_COMPLETE);
    dispose();
}

void SoundChannel::onDispose() {
    // From here on `position` holds still.
    _stoppedAt = runtime().uptime();
    disposeAndClear(_end);
    if (Mixer* mixer = AudioDevice::mixer(); mixer && _voice)
        mixer->stop(*_voice);
    _voice.reset();
    EventDispatcher::onDispose();
}

} // namespace velkaro

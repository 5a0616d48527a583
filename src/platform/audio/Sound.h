#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velkaro {

class SoundChannel;
class Timer;

/// What a sound file holds.
struct SoundData {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Reads an MP3, a WAV or the sound of an MP4; null when it is malformed, cut short or too long. Safe on any
    /// thread. While no `AudioDevice` is open the file is only measured.
    static std::shared_ptr<const SoundData> decode(std::string_view bytes);

    /// In milliseconds.
    double length = 0;
    /// Left and right in turn; empty when the file was only measured, or is played as it is decoded.
    std::vector<std::int16_t> samples;
    /// A long MP3, which is decoded as it plays rather than held as samples: music would hold some 10 MiB a minute.
    std::shared_ptr<const std::string> file;
    /// How many samples `file` gives, left and right counted apart.
    std::size_t fileSamples = 0;

    /// Of either kind.
    std::size_t sampleCount() const { return file ? fileSamples : samples.size(); }
};

/// A loaded sound. Without a sound card it plays silently, for just as long.
class Sound final : public Object {
public:
    Sound(std::string name, std::shared_ptr<const SoundData> data) : _name(std::move(name)), _data(std::move(data)) {}

    const std::string& name() const { return _name; }
    /// In milliseconds.
    double length() const { return _data->length; }

    /// Plays from `startTime`, in milliseconds, to the end, `loops` times but at least once, over whatever else plays.
    /// The channel needs no holder, and plays on when the sound is disposed.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0, double volume = 1);

    /// Tells `observer` of every channel that starts in this run of the application.
    static void observePlaying(Callback<Ref<SoundChannel>> observer);

private:
    std::string _name;
    std::shared_ptr<const SoundData> _data;
};

/// One playing of a sound. It is disposed when it ends or is stopped.
class SoundChannel final : public EventDispatcher {
public:
    /// Sent at the end of the last loop, and never after `stop`.
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::string soundName, std::shared_ptr<const SoundData> data, double startTime, int loops,
                 double volume);

    const std::string& soundName() const { return _soundName; }
    bool isPlaying() const { return !isDisposed(); }
    /// Milliseconds into the sound; after a stop, where it stopped.
    double position() const;
    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);
    void stop() { dispose(); }

private:
    void construct() override;
    void onDispose() override;
    void complete();
    double loopLength() const { return _data->length - _startTime; }

    std::string _soundName;
    std::shared_ptr<const SoundData> _data;
    double _startTime;
    int _loops;
    double _volume;
    double _startedAt = 0;
    std::optional<double> _stoppedAt;
    Ref<Timer> _end;
    std::optional<int> _voice;
};

} // namespace velkaro

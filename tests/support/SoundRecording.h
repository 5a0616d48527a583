#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Sound.h"

#include <filesystem>

namespace velkaro {

/// What the player would hear, mixed on the virtual clock: every sound that a journey plays is decoded and mixed as on
/// a sound card. Make it before the launch, whose sounds it decodes, and `listen` after it.
class SoundRecording {
public:
    struct Cue {
        std::string name;
        /// Milliseconds into the recording.
        double start;
        std::optional<double> end;
        /// Started silent, to be faded in.
        bool fadesIn;
        Ref<SoundChannel> channel;
    };

    SoundRecording() = default;
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;
    ~SoundRecording();

    /// Mixes on each frame of the current run of the game from now on.
    void listen();

    /// Mixes up to now, as the card goes on doing while the frames stand still.
    void catchUp();

    /// Left and right in turn, from -1 to 1.
    const std::vector<float>& samples() const { return _samples; }
    const std::vector<Cue>& cues() const { return _cues; }
    /// In milliseconds.
    double length() const;
    /// The loudest sample of either side from `start` to `end`, in milliseconds.
    float peak(double start, double end) const;
    /// Raw 32-bit floats, as `sox -t raw -r 44100 -e floating-point -b 32 -c 2` reads them, and the cues beside it.
    void save(const std::filesystem::path& file) const;

private:
    class Pull;

    void pullUntil(double uptime);

    AudioDevice _device{AudioDevice::Output::CALLER};
    std::vector<float> _samples;
    std::vector<Cue> _cues;
    double _startedAt = 0;
    double _offset = 0;
};

} // namespace velkaro

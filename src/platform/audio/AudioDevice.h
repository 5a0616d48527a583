#pragma once

#include "platform/audio/Mixer.h"

namespace velkaro {

/// The sound card, open while this lives. There is one at a time; when none can be opened the game plays silently.
class AudioDevice {
public:
    enum class Output { CARD, CALLER };

    /// With `Output::CALLER` no card is opened: the mixer is taken all the same, and its holder pulls the samples
    /// through `mixer()->mix`, as a recording does.
    explicit AudioDevice(Output output = Output::CARD);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The open card's mixer, or null. Safe on any thread.
    static Mixer* mixer();

private:
    Mixer _mixer;
    std::uint32_t _device = 0;
};

} // namespace velkaro

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace velkaro {

struct SoundData;

/// Adds up the playing voices. The frame thread steers it while the sound card's thread calls `mix`.
class Mixer {
public:
    /// Gives the voice's id. Each of the `loops` runs from `startTime`, in milliseconds, to the end.
    int start(std::shared_ptr<const SoundData> data, double startTime, int loops, double volume);
    /// A change of volume, like a stop, glides over one buffer so that it does not click.
    void setVolume(int voice, double volume);
    void stop(int voice);

    /// Fills `output` with the next samples, left and right in turn, from -1 to 1.
    void mix(std::span<float> output);

private:
    struct Voice {
        int id;
        std::shared_ptr<const SoundData> data;
        std::size_t first;
        std::size_t next;
        int loopsLeft;
        float volume;
        float wantedVolume;
        bool isStopping = false;

        void addTo(std::span<float> output);
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
    int _lastId = 0;
};

} // namespace velkaro

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace velkaro {

struct SoundData;
class Mp3File;

/// Adds up the playing voices. The frame thread steers it while the sound card's thread calls `mix`.
class Mixer {
public:
    Mixer();
    ~Mixer();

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
        /// Of a sound that is decoded as it plays: its decoder, and what it gave that is still to play.
        std::unique_ptr<Mp3File> file;
        std::vector<std::int16_t> decoded;
        std::size_t nextDecoded = 0;

        void addTo(std::span<float> output);
        std::int16_t take();
        /// Back to the first sample, for another loop.
        void rewind();
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
    int _lastId = 0;
};

} // namespace velkaro

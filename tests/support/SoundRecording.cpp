#include "support/SoundRecording.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>

namespace velkaro {

namespace {

constexpr std::size_t BUFFER = std::size_t{1024} * SoundData::CHANNELS;

} // namespace

class SoundRecording::Pull final : public Object, public Animatable {
public:
    explicit Pull(SoundRecording& recording) : _recording(recording) {}

    void advanceTime(double /*seconds*/) override { _recording.catchUp(); }

private:
    SoundRecording& _recording;
};

SoundRecording::~SoundRecording() {
    if (Runtime::exists())
        Sound::observePlaying(nullptr);
}

void SoundRecording::listen() {
    _startedAt = runtime().uptime();
    _offset = length();
    Sound::observePlaying([this](const Ref<SoundChannel>& channel) {
        _cues.push_back({channel->soundName(), _offset + runtime().uptime() - _startedAt, std::nullopt,
                         channel->volume() == 0, channel});
    });
    runtime().frameClock().add(make<Pull>(*this));
}

double SoundRecording::length() const {
    return static_cast<double>(_samples.size()) / SoundData::CHANNELS / SoundData::SAMPLE_RATE * 1000;
}

void SoundRecording::catchUp() {
    pullUntil(runtime().uptime());
}

float SoundRecording::peak(double start, double end) const {
    const auto at = [this](double time) {
        const auto frame = static_cast<std::size_t>(std::max(0.0, time) / 1000 * SoundData::SAMPLE_RATE);
        return _samples.begin() + static_cast<std::ptrdiff_t>(std::min(frame * SoundData::CHANNELS, _samples.size()));
    };
    float loudest = 0;
    for (auto sample = at(start); sample < at(end); ++sample)
        loudest = std::max(loudest, std::abs(*sample));
    return loudest;
}

void SoundRecording::pullUntil(double uptime) {
    const double until = _offset + uptime - _startedAt;
    const auto frames = static_cast<std::size_t>(until / 1000 * SoundData::SAMPLE_RATE);
    // Whole buffers of a card's size, so that the mixer's glides are as short as they are there.
    while (_samples.size() + BUFFER <= frames * SoundData::CHANNELS) {
        const std::size_t first = _samples.size();
        _samples.resize(first + BUFFER);
        AudioDevice::mixer()->mix(std::span(_samples).subspan(first));
    }
    for (Cue& cue : _cues)
        if (cue.channel && !cue.channel->isPlaying()) {
            cue.end = until;
            cue.channel = nullptr;
        }
}

void SoundRecording::save(const std::filesystem::path& file) const {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(_samples.data()),
               static_cast<std::streamsize>(_samples.size() * sizeof(float)));
    std::ofstream cues(file.string() + ".cues.tsv");
    for (const Cue& cue : _cues)
        cues << fmt::format("{:.0f}\t{}\t{}\n", cue.start, cue.end ? fmt::format("{:.0f}", *cue.end) : "", cue.name);
}

} // namespace velkaro

#include "platform/audio/Mixer.h"

#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr float FULL_SCALE = 32768;
/// Above this level the sum is bent toward 1, where a hard cut would crackle.
constexpr float KNEE = 0.8F;

float limited(float sample) {
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace

int Mixer::start(std::shared_ptr<const SoundData> data, double startTime, int loops, double volume) {
    const std::size_t first = static_cast<std::size_t>(startTime / 1000 * SoundData::SAMPLE_RATE) * SoundData::CHANNELS;
    const auto level = static_cast<float>(volume);
    const std::scoped_lock lock(_mutex);
    // Ended voices go here, so that the card's thread never frees a sound.
    std::erase_if(_voices, [](const Voice& voice) { return voice.loopsLeft == 0; });
    ++_lastId;
    if (first < data->samples.size())
        _voices.push_back({_lastId, std::move(data), first, first, loops, level, level});
    return _lastId;
}

void Mixer::setVolume(int voice, double volume) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = std::ranges::find(_voices, voice, &Voice::id); found != _voices.end())
        found->wantedVolume = static_cast<float>(volume);
}

void Mixer::stop(int voice) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = std::ranges::find(_voices, voice, &Voice::id); found != _voices.end()) {
        found->wantedVolume = 0;
        found->isStopping = true;
    }
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    {
        const std::scoped_lock lock(_mutex);
        for (Voice& voice : _voices)
            voice.addTo(output);
    }
    std::ranges::transform(output, output.begin(), limited);
}

void Mixer::Voice::addTo(std::span<float> output) {
    const float step = (wantedVolume - volume) / static_cast<float>(output.size());
    for (float& sample : output) {
        if (loopsLeft == 0)
            break;
        volume += step;
        sample += static_cast<float>(data->samples[next]) / FULL_SCALE * volume;
        if (++next == data->samples.size()) {
            next = first;
            --loopsLeft;
        }
    }
    volume = wantedVolume;
    if (isStopping)
        loopsLeft = 0;
}

} // namespace velkaro

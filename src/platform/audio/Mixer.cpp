#include "platform/audio/Mixer.h"

#include "platform/audio/Mp3File.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr float FULL_SCALE = 32768;
/// Above this level the sum is bent toward 1, where a hard cut would crackle.
constexpr float KNEE = 0.8F;
/// What a sound decoded as it plays decodes at a time: a tenth of a second.
constexpr std::size_t DECODED_AT_ONCE = std::size_t{SoundData::SAMPLE_RATE} / 10 * SoundData::CHANNELS;

float limited(float sample) {
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

int Mixer::start(std::shared_ptr<const SoundData> data, double startTime, int loops, double volume) {
    const std::size_t first = static_cast<std::size_t>(startTime / 1000 * SoundData::SAMPLE_RATE) * SoundData::CHANNELS;
    const auto level = static_cast<float>(volume);
    const bool plays = first < data->sampleCount();
    Voice voice{0, data, first, first, loops, level, level};
    if (plays && data->file) {
        // Made here, before the card's thread is kept waiting, and where memory may be taken: that thread only decodes.
        voice.file = std::make_unique<Mp3File>(*data->file);
        voice.decoded.reserve(DECODED_AT_ONCE);
    }
    const bool opens = !voice.file || (voice.file->isOpen() && voice.file->seek(first / SoundData::CHANNELS));
    const std::scoped_lock lock(_mutex);
    // Ended voices go here, so that the card's thread never frees a sound.
    std::erase_if(_voices, [](const Voice& ended) { return ended.loopsLeft == 0; });
    voice.id = ++_lastId;
    if (plays && opens)
        _voices.push_back(std::move(voice));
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
        sample += static_cast<float>(take()) / FULL_SCALE * volume;
        if (++next == data->sampleCount()) {
            rewind();
            --loopsLeft;
        }
    }
    volume = wantedVolume;
    if (isStopping)
        loopsLeft = 0;
}

std::int16_t Mixer::Voice::take() {
    if (!file)
        return data->samples[next];
    if (nextDecoded == decoded.size()) {
        decoded.resize(DECODED_AT_ONCE);
        decoded.resize(file->read(decoded));
        nextDecoded = 0;
        // A fault midway plays as silence to the end that the sound was measured to have.
        if (decoded.empty())
            return 0;
    }
    return decoded[nextDecoded++];
}

void Mixer::Voice::rewind() {
    next = first;
    if (!file)
        return;
    decoded.clear();
    nextDecoded = 0;
    file->seek(first / SoundData::CHANNELS);
}

} // namespace velkaro

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Demuxer.h"
#include "platform/audio/Mp3File.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velkaro {

namespace {

constexpr double MAX_LENGTH = 10 * 60 * 1000;
/// A file that holds less than this share of the length that it declares was cut short.
constexpr double WHOLE_SHARE = 0.95;
/// Room for a declared length that falls a little short, so that the samples need not be moved again.
constexpr double ROOM_BEYOND_DECLARED = 1.02;
/// Unused room that is worth a copy to give back.
constexpr std::size_t SPARE_DIVISOR = 16;

/// Turns packets into samples of the mixer's format.
class Decoder {
public:
    Decoder(const Demuxer& file, std::vector<std::int16_t>& samples) : _samples(samples), _codec(file.openDecoder()) {}

    [[nodiscard]] bool add(const AVPacket& packet) {
        if (!_codec || libAv().avcodec_send_packet(_codec.get(), &packet) < 0)
            return false;
        while (libAv().avcodec_receive_frame(_codec.get(), _decoded.get()) == 0)
            if (!convert())
                return false;
        return true;
    }

private:
    bool convert() {
        const LibAv& av = libAv();
        if (_decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av.av_channel_layout_default(&_decoded->ch_layout, _decoded->ch_layout.nb_channels);
        av.av_frame_unref(_converted.get());
        av.av_channel_layout_default(&_converted->ch_layout, SoundData::CHANNELS);
        _converted->sample_rate = SoundData::SAMPLE_RATE;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (!av.swr_is_initialized(_resampler.get()) && !configure())
            return false;
        if (av.swr_convert_frame(_resampler.get(), _converted.get(), _decoded.get()) < 0)
            return false;
        const auto* first = reinterpret_cast<const std::int16_t*>(_converted->data[0]);
        _samples.insert(_samples.end(), first, first + std::ptrdiff_t{_converted->nb_samples} * SoundData::CHANNELS);
        return true;
    }

    bool configure() {
        const LibAv& av = libAv();
        SwrContext* resampler = _resampler.get();
        if (av.swr_config_frame(resampler, _converted.get(), _decoded.get()) < 0)
            return false;
        // A mono sound sounds on both sides at the level it was made to, not 3 dB under it as a centre channel would.
        static constexpr std::array<double, 2> BOTH_SIDES{1, 1};
        if (_decoded->ch_layout.nb_channels == 1 && av.swr_set_matrix(resampler, BOTH_SIDES.data(), 1) < 0)
            return false;
        return av.swr_init(resampler) >= 0;
    }

    std::vector<std::int16_t>& _samples;
    AvHandle<AVCodecContext, AvRelease::codec> _codec;
    AvHandle<SwrContext, AvRelease::resampler> _resampler{libAv().swr_alloc()};
    AvHandle<AVFrame, AvRelease::frame> _decoded{libAv().av_frame_alloc()};
    AvHandle<AVFrame, AvRelease::frame> _converted{libAv().av_frame_alloc()};
};

/// Makes room for the samples of a file that declares `declared` milliseconds.
void reserve(SoundData& data, double declared) {
    // Growing as the samples come would copy them again and again, each time into fresh memory.
    const double room = std::min(declared, MAX_LENGTH) * ROOM_BEYOND_DECLARED;
    data.samples.reserve(static_cast<std::size_t>(room * SoundData::SAMPLE_RATE / 1000) * SoundData::CHANNELS);
}

/// Refuses a file cut short, and gives back the room that the samples did not take.
std::shared_ptr<const SoundData> finish(std::shared_ptr<SoundData> data, double declared, bool decoded) {
    if (data->length <= 0 || data->length < declared * WHOLE_SHARE)
        return nullptr;
    if (decoded) {
        // The decoders drop the encoder's padding, which is what lets music loop without a gap.
        data->length = static_cast<double>(data->samples.size()) / SoundData::CHANNELS / SoundData::SAMPLE_RATE * 1000;
        if (data->samples.capacity() - data->samples.size() > data->samples.capacity() / SPARE_DIVISOR)
            data->samples.shrink_to_fit();
    }
    return data;
}

double millisecondsOf(std::size_t samples) {
    return static_cast<double>(samples) / SoundData::CHANNELS / SoundData::SAMPLE_RATE * 1000;
}

/// Counts the samples of a long MP3 as the mixer will read them, and keeps its file to decode it again as it plays.
std::shared_ptr<const SoundData> countMp3(Mp3File& file, std::string_view bytes) {
    auto data = std::make_shared<SoundData>();
    std::vector<std::int16_t> scratch(static_cast<std::size_t>(SoundData::SAMPLE_RATE) * SoundData::CHANNELS);
    for (std::size_t read = scratch.size(); read == scratch.size();) {
        read = file.read(scratch);
        data->fileSamples += read;
        if (millisecondsOf(data->fileSamples) > MAX_LENGTH)
            return nullptr;
    }
    data->length = millisecondsOf(data->fileSamples);
    // A fault reads as an early end.
    if (data->length <= 0 || data->length < file.declaredLength() * WHOLE_SHARE)
        return nullptr;
    data->file = std::make_shared<const std::string>(bytes);
    return data;
}

std::shared_ptr<const SoundData> decodeMp3(Mp3File& file, std::string_view bytes) {
    auto data = std::make_shared<SoundData>();
    const bool decoding = AudioDevice::mixer() != nullptr;
    // Held decoded, the game's sounds would take eleven times the memory of their files, and music some 10 MiB a
    // minute; a sound card's thread decodes the few that play at once.
    if (decoding)
        return countMp3(file, bytes);
    Mp3File::Step step{};
    while ((step = file.next()) == Mp3File::Step::FRAME)
        if (file.length() > MAX_LENGTH)
            return nullptr;
    if (step == Mp3File::Step::BROKEN)
        return nullptr;
    data->length = file.length();
    return finish(std::move(data), file.declaredLength(), false);
}

/// Any other file, through the media libraries.
std::shared_ptr<const SoundData> decodeOther(std::string_view bytes) {
    Demuxer file(bytes, AVMEDIA_TYPE_AUDIO);
    if (!file.stream())
        return nullptr;

    auto data = std::make_shared<SoundData>();
    std::optional<Decoder> decoder;
    if (AudioDevice::mixer()) {
        reserve(*data, file.declaredLength());
        decoder.emplace(file, data->samples);
    }
    while (const AVPacket* packet = file.nextPacket()) {
        data->length += file.milliseconds(packet->duration);
        if (data->length > MAX_LENGTH || (decoder && !decoder->add(*packet)))
            return nullptr;
    }
    return finish(std::move(data), file.declaredLength(), decoder.has_value());
}

} // namespace

std::shared_ptr<const SoundData> SoundData::decode(std::string_view bytes) {
    // The game's own sounds and music are MP3s at the mixer's rate, and a small decoder of their own reads them: the
    // media libraries, some 14 MiB of code with what they need, open only for a video or a file of another kind.
    if (Mp3File mp3(bytes); mp3.isOpen())
        return decodeMp3(mp3, bytes);
    return decodeOther(bytes);
}

} // namespace velkaro

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace velkaro {

namespace {

constexpr double MAX_LENGTH = 10 * 60 * 1000;
/// A file that holds less than this share of the length that it declares was cut short.
constexpr double WHOLE_SHARE = 0.95;
constexpr int READ_BUFFER_BYTES = 16 * 1024;

template <auto release> struct Releaser {
    template <class T> void operator()(T* handle) const { release(&handle); }
};
template <class T, auto release> using Handle = std::unique_ptr<T, Releaser<release>>;

void releaseInput(AVIOContext** input) {
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

/// The packets of a sound file in memory.
class Demuxer {
public:
    explicit Demuxer(std::string_view bytes) : _bytes(bytes) {
        auto* buffer = static_cast<unsigned char*>(av_malloc(READ_BUFFER_BYTES));
        _input.reset(avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, this, read, nullptr, seek));
        AVFormatContext* file = avformat_alloc_context();
        file->pb = _input.get();
        // Naming the format keeps the bytes away from every other reader that the library has.
        const AVInputFormat* format = av_find_input_format(bytes.starts_with("RIFF") ? "wav" : "mp3");
        if (avformat_open_input(&file, nullptr, format, nullptr) == 0)
            _file.reset(file);
    }

    /// Null when the file is unreadable. Any further stream is a cover picture.
    const AVStream* stream() const {
        const bool hasSound =
            _file && _file->nb_streams > 0 && _file->streams[0]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
        return hasSound ? _file->streams[0] : nullptr;
    }

    /// Valid until the next call; null at the end.
    const AVPacket* nextPacket() {
        do {
            av_packet_unref(_packet.get());
            if (av_read_frame(_file.get(), _packet.get()) < 0)
                return nullptr;
        } while (_packet->stream_index != 0);
        return _packet.get();
    }

private:
    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<Demuxer*>(opaque);
        const std::size_t count =
            self._bytes.copy(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(size), self._offset);
        self._offset += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int origin) {
        auto& self = *static_cast<Demuxer*>(opaque);
        const std::int64_t size = std::ssize(self._bytes);
        if (origin == AVSEEK_SIZE)
            return size;
        if (origin != SEEK_SET || offset < 0 || offset > size)
            return -1;
        self._offset = static_cast<std::size_t>(offset);
        return offset;
    }

    std::string_view _bytes;
    std::size_t _offset = 0;
    Handle<AVIOContext, releaseInput> _input;
    Handle<AVFormatContext, avformat_close_input> _file;
    Handle<AVPacket, av_packet_free> _packet{av_packet_alloc()};
};

/// Turns packets into samples of the mixer's format.
class Decoder {
public:
    Decoder(const AVStream& stream, std::vector<std::int16_t>& samples) : _samples(samples) {
        const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
        _codec.reset(avcodec_alloc_context3(codec));
        _codec->pkt_timebase = stream.time_base;
        if (avcodec_parameters_to_context(_codec.get(), stream.codecpar) < 0 ||
            avcodec_open2(_codec.get(), codec, nullptr) < 0)
            _codec.reset();
    }

    [[nodiscard]] bool add(const AVPacket& packet) {
        if (!_codec || avcodec_send_packet(_codec.get(), &packet) < 0)
            return false;
        while (avcodec_receive_frame(_codec.get(), _decoded.get()) == 0)
            if (!convert())
                return false;
        return true;
    }

private:
    bool convert() {
        if (_decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&_decoded->ch_layout, _decoded->ch_layout.nb_channels);
        av_frame_unref(_converted.get());
        av_channel_layout_default(&_converted->ch_layout, SoundData::CHANNELS);
        _converted->sample_rate = SoundData::SAMPLE_RATE;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(_resampler.get(), _converted.get(), _decoded.get()) < 0)
            return false;
        const auto* first = reinterpret_cast<const std::int16_t*>(_converted->data[0]);
        _samples.insert(_samples.end(), first, first + std::ptrdiff_t{_converted->nb_samples} * SoundData::CHANNELS);
        return true;
    }

    std::vector<std::int16_t>& _samples;
    Handle<AVCodecContext, avcodec_free_context> _codec;
    Handle<SwrContext, swr_free> _resampler{swr_alloc()};
    Handle<AVFrame, av_frame_free> _decoded{av_frame_alloc()};
    Handle<AVFrame, av_frame_free> _converted{av_frame_alloc()};
};

} // namespace

std::shared_ptr<const SoundData> SoundData::decode(std::string_view bytes) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    Demuxer file(bytes);
    const AVStream* stream = file.stream();
    if (!stream)
        return nullptr;
    const auto milliseconds = [&](std::int64_t ticks) {
        return static_cast<double>(ticks) * av_q2d(stream->time_base) * 1000;
    };
    const double declaredLength = stream->duration > 0 ? milliseconds(stream->duration) : 0;

    auto data = std::make_shared<SoundData>();
    std::optional<Decoder> decoder;
    if (AudioDevice::mixer())
        decoder.emplace(*stream, data->samples);
    while (const AVPacket* packet = file.nextPacket()) {
        data->length += milliseconds(packet->duration);
        if (data->length > MAX_LENGTH || (decoder && !decoder->add(*packet)))
            return nullptr;
    }
    if (data->length <= 0 || data->length < declaredLength * WHOLE_SHARE)
        return nullptr;
    if (decoder) {
        // The decoder drops the encoder's padding, which is what lets music loop without a gap.
        data->length = static_cast<double>(data->samples.size()) / CHANNELS / SAMPLE_RATE * 1000;
        data->samples.shrink_to_fit();
    }
    return data;
}

} // namespace velkaro

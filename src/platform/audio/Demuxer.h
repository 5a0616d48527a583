#pragma once

#include "platform/audio/LibAv.h"

#include <memory>
#include <string_view>

namespace velkaro {

template <auto release> struct AvReleaser {
    template <class T> void operator()(T* handle) const { release(&handle); }
};
template <class T, auto release> using AvHandle = std::unique_ptr<T, AvReleaser<release>>;

/// The packets of one stream of an MP3, a WAV or an MP4 in memory. It borrows the bytes.
class Demuxer {
public:
    Demuxer(std::string_view bytes, AVMediaType kind);
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;

    /// The first of its kind; null when there is none, or the file is unreadable.
    const AVStream* stream() const { return _stream; }
    /// Empty when the stream cannot be decoded.
    AvHandle<AVCodecContext, AvRelease::codec> openDecoder() const;
    /// Valid until the next call; null at the end.
    const AVPacket* nextPacket();

    double milliseconds(std::int64_t ticks) const {
        return static_cast<double>(ticks) * av_q2d(_stream->time_base) * 1000;
    }
    /// In milliseconds; 0 when the file does not say.
    double declaredLength() const { return _stream->duration > 0 ? milliseconds(_stream->duration) : 0; }

private:
    static int read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* opaque, std::int64_t offset, int origin);
    static void releaseInput(AVIOContext** input);

    std::string_view _bytes;
    std::size_t _offset = 0;
    AvHandle<AVIOContext, releaseInput> _input;
    AvHandle<AVFormatContext, AvRelease::file> _file;
    AvHandle<AVPacket, AvRelease::packet> _packet{libAv().av_packet_alloc()};
    const AVStream* _stream = nullptr;
};

} // namespace velkaro

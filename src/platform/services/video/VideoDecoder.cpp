#include "platform/services/video/VideoDecoder.h"

#include "platform/audio/Demuxer.h"

#include <cstring>

namespace velkaro {

namespace {

constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;

} // namespace

struct VideoDecoder::State {
    explicit State(std::string file) : bytes(std::move(file)), demuxer(bytes, AVMEDIA_TYPE_VIDEO) {}

    bool decodeFrame();
    std::optional<Bitmap> convertFrame();

    std::string bytes;
    Demuxer demuxer;
    AvHandle<AVCodecContext, AvRelease::codec> codec = demuxer.openDecoder();
    AvHandle<AVFrame, AvRelease::frame> frame{libAv().av_frame_alloc()};
    AvHandle<AVFrame, AvRelease::frame> converted{libAv().av_frame_alloc()};
    AvHandle<SwsContext, AvRelease::scaler> scaler;
    bool isDamaged = false;
};

bool VideoDecoder::State::decodeFrame() {
    const LibAv& av = libAv();
    int result = av.avcodec_receive_frame(codec.get(), frame.get());
    while (result == AVERROR(EAGAIN)) {
        // The null that follows the last packet makes the decoder give up the frames that it holds back.
        result = av.avcodec_send_packet(codec.get(), demuxer.nextPacket());
        if (result == 0)
            result = av.avcodec_receive_frame(codec.get(), frame.get());
    }
    isDamaged = result < 0 && result != AVERROR_EOF;
    return result == 0;
}

std::optional<Bitmap> VideoDecoder::State::convertFrame() {
    const int width = demuxer.stream()->codecpar->width;
    const int height = demuxer.stream()->codecpar->height;
    const LibAv& av = libAv();
    scaler.reset(av.sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                         static_cast<AVPixelFormat>(frame->format), width, height, AV_PIX_FMT_RGB32,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler wants aligned and padded rows, so it writes into a frame of the library's own.
    if (!scaler || av.sws_scale_frame(scaler.get(), converted.get(), frame.get()) < 0) {
        isDamaged = true;
        return std::nullopt;
    }
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&picture.at(0, y), converted->data[0] + std::ptrdiff_t{y} * converted->linesize[0],
                    width * sizeof(std::uint32_t));
    return picture;
}

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>(std::move(bytes))) {
    if (_state->codec)
        _state->codec->max_pixels = MAX_PIXELS;
}

VideoDecoder::~VideoDecoder() = default;

const std::string& VideoDecoder::bytes() const {
    return _state->bytes;
}

double VideoDecoder::length() const {
    return _state->codec ? _state->demuxer.declaredLength() : 0;
}

std::optional<VideoFrame> VideoDecoder::nextFrom(double time) {
    while (_state->codec && _state->decodeFrame()) {
        const double frameTime = _state->demuxer.milliseconds(_state->frame->best_effort_timestamp);
        if (frameTime < time)
            continue;
        auto picture = _state->convertFrame();
        return picture ? std::optional(VideoFrame{frameTime, std::move(*picture)}) : std::nullopt;
    }
    return std::nullopt;
}

bool VideoDecoder::isDamaged() const {
    return _state->isDamaged;
}

} // namespace velkaro

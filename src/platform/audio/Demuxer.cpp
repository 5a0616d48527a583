/*
 * Reads a sound or video file that lies in memory through libav and gives the packets of its first
 * stream of the kind asked for. The library pulls the bytes through `read` and `seek`, which share
 * `_offset`. The bytes are only viewed, so they must outlive the object. If opening fails or no
 * stream fits, `_stream` stays null and `openDecoder` gives null, which has to be checked before
 * `nextPacket`.
 */
#include "platform/audio/Demuxer.h"

#include <mutex>

namespace velkaro {

namespace {

constexpr int READ_BUFFER_BYTES = 16 * 1024;

const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("RIFF"))
        return "wav";
    // An MP4 file has its first box's length in bytes 0 to 3 and "ftyp" after it. Whatever is not
    // recognised counts as MP3.
    return bytes.size() > 4 && bytes.substr(4).starts_with("ftyp") ? "mp4" : "mp3";
}

} // namespace

Demuxer::Demuxer(std::string_view bytes, AVMediaType kind) : _bytes(bytes) {
    static std::once_flag silenced;
    const LibAv& av = libAv();
    std::call_once(silenced, av.av_log_set_level, AV_LOG_QUIET);

    // It must come from the library's own allocator, as the library may free it and put a larger
    // one in its place.
    auto* buffer = static_cast<unsigned char*>(av.av_malloc(READ_BUFFER_BYTES));
    _input.reset(av.avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, this, read, nullptr, seek));
    AVFormatContext* file = av.avformat_alloc_context();
    file->pb = _input.get();
    // Naming the format keeps the bytes away from every other reader that the library has.
    if (av.avformat_open_input(&file, nullptr, av.av_find_input_format(formatOf(bytes)), nullptr) != 0)
        return;
    // Taken over only now: on failure `avformat_open_input` has already freed the context.
    _file.reset(file);
    for (unsigned index = 0; index < file->nb_streams && !_stream; ++index)
        if (file->streams[index]->codecpar->codec_type == kind)
            _stream = file->streams[index];
}

AvHandle<AVCodecContext, AvRelease::codec> Demuxer::openDecoder() const {
    if (!_stream)
        return nullptr;
    const LibAv& av = libAv();
    const AVCodec* codec = av.avcodec_find_decoder(_stream->codecpar->codec_id);
    AvHandle<AVCodecContext, AvRelease::codec> decoder(av.avcodec_alloc_context3(codec));
    decoder->pkt_timebase = _stream->time_base;
    if (av.avcodec_parameters_to_context(decoder.get(), _stream->codecpar) < 0 ||
        av.avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

const AVPacket* Demuxer::nextPacket() {
    do {
        // Lets go of the previous packet's data, so a packet is valid only until the next call.
        libAv().av_packet_unref(_packet.get());
        if (libAv().av_read_frame(_file.get(), _packet.get()) < 0)
            return nullptr;
    } while (_packet->stream_index != _stream->index);
    return _packet.get();
}

int Demuxer::read(void* opaque, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<Demuxer*>(opaque);
    const std::size_t count =
        self._bytes.copy(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(size), self._offset);
    self._offset += count;
    // At the end the library expects this code, not 0.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Demuxer::seek(void* opaque, std::int64_t offset, int origin) {
    auto& self = *static_cast<Demuxer*>(opaque);
    const std::int64_t size = std::ssize(self._bytes);
    if (origin == AVSEEK_SIZE)
        return size;
    // The end itself is allowed, and the next read then reports it. An offset beyond it would make
    // `copy` throw.
    if (origin != SEEK_SET || offset < 0 || offset > size)
        return -1;
    self._offset = static_cast<std::size_t>(offset);
    return offset;
}

void Demuxer::releaseInput(AVIOContext** input) {
    // Freed through the context, which knows the current buffer; `avio_context_free` leaves the
    // buffer alone.
    libAv().av_freep(&(*input)->buffer);
    libAv().avio_context_free(input);
}

} // namespace velkaro

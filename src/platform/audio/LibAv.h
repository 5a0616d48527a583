/*
 * Reaches the media libraries through a table of function pointers instead of linked symbols. One
 * macro list names the functions and is expanded twice: here into the members of `LibAv`, and in
 * `load` into the lookups that fill them, so the two cannot drift apart. Callers fetch the table
 * with `libAv()` and call through its members. The headers still give types, constants and inline
 * helpers such as `av_q2d`, but an ordinary function called directly would compile and then ask
 * the linker for its library. `AvRelease` sends the freeing of handles through the same table.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace velkaro {

// Each function that we call, with the library that holds it.
#define VELKARO_LIBAV_FUNCTIONS(X)                                                                                     \
    X(avutil, av_channel_layout_default)                                                                               \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_frame_unref)                                                                                          \
    X(avutil, av_freep)                                                                                                \
    X(avutil, av_log_set_level)                                                                                        \
    X(avutil, av_malloc)                                                                                               \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, av_packet_unref)                                                                                        \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_find_decoder)                                                                                   \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avformat, av_find_input_format)                                                                                  \
    X(avformat, av_read_frame)                                                                                         \
    X(avformat, avformat_alloc_context)                                                                                \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, avformat_open_input)                                                                                   \
    X(avformat, avio_alloc_context)                                                                                    \
    X(avformat, avio_context_free)                                                                                     \
    X(swresample, swr_alloc)                                                                                           \
    X(swresample, swr_config_frame)                                                                                    \
    X(swresample, swr_convert_frame)                                                                                   \
    X(swresample, swr_free)                                                                                            \
    X(swresample, swr_init)                                                                                            \
    X(swresample, swr_is_initialized)                                                                                  \
    X(swresample, swr_set_matrix)                                                                                      \
    X(swscale, sws_freeContext)                                                                                        \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_scale_frame)

/// The media libraries, opened when first needed instead of linked: with all that they need, they are a third of the
/// libraries that every start of the program would otherwise load, for a video that may never play. The game's own
/// sounds do without them.
struct LibAv {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name declares a member
#define VELKARO_LIBAV_POINTER(library, name) decltype(&::name) name = nullptr;
    // `X(avutil, av_malloc)` becomes `decltype(&::av_malloc) av_malloc = nullptr;`. The leading
    // `::` picks the header's declaration over the member of the same name, and `decltype` only
    // reads its type, so no symbol is left for the linker.
    VELKARO_LIBAV_FUNCTIONS(VELKARO_LIBAV_POINTER)
#undef VELKARO_LIBAV_POINTER
};

/// Opens the libraries the first time. Throws when they cannot be opened. Safe on any thread.
const LibAv& libAv();

/// A handle's release functions, for `AvHandle`.
struct AvRelease {
    // Takes the address of a handle because `AvReleaser` passes `&handle`, its own copy: the null
    // that the library writes there does not reach the `unique_ptr`. A `unique_ptr` skips its
    // deleter when it is null, so a release follows a handle that the table itself made, and
    // `libAv()` then has nothing left to open that could throw out of a destructor.
    static void codec(AVCodecContext** codec) { libAv().avcodec_free_context(codec); }
    // Drops the frame's buffers too, so samples read through its `data` must be copied out first,
    // as `Decoder::convert` does.
    static void frame(AVFrame** frame) { libAv().av_frame_free(frame); }
    // The packet lets go of its data as well, so a reused packet needs no `av_packet_unref` before
    // this.
    static void packet(AVPacket** packet) { libAv().av_packet_free(packet); }
    // Closes the file as well as freeing its context, so the input it reads from must still exist.
    // `Demuxer` declares `_input` before `_file`, and members die in reverse order, so the input
    // outlives this call.
    static void file(AVFormatContext** file) { libAv().avformat_close_input(file); }
    // Also takes a resampler that was allocated but never initialised, as when a `Decoder` gets no
    // frame.
    static void resampler(SwrContext** resampler) { libAv().swr_free(resampler); }
    // `sws_freeContext` takes the pointer itself and not its address, hence the dereference.
    static void scaler(SwsContext** scaler) { libAv().sws_freeContext(*scaler); }
};

} // namespace velkaro

/*
 * Fills a table of function pointers by opening five media libraries and looking up each name on
 * the header's list. A library that will not open, or a missing name, throws, so a caller gets the
 * whole table or none. The libraries are never closed, which keeps the pointers good until the
 * process ends.
 */
#include "platform/audio/LibAv.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <stdexcept>

namespace velkaro {

namespace {

struct Libraries {
    void* avutil;
    void* swresample;
    void* swscale;
    void* avcodec;
    void* avformat;
};

void* open(const char* name) {
    if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL))
        return library;
    throw std::runtime_error(fmt::format("the media library {} cannot be opened ({})", name, dlerror()));
}

void* find(void* library, const char* name) {
    if (void* function = dlsym(library, name))
        return function;
    throw std::runtime_error(fmt::format("the media libraries lack {}", name));
}

LibAv load() {
    // By the names that the headers were made for, so that a library of another major version is never taken.
    const Libraries libraries{
        .avutil = open("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)),
        .swresample = open("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
        .swscale = open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)),
        .avcodec = open("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)),
        .avformat = open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
    };
    LibAv functions;
// The entry `X(avutil, av_malloc)` sets `functions.av_malloc` from `find(libraries.avutil,
// "av_malloc")`, so the list's first column must name a member of `Libraries`.
#define VELKARO_LIBAV_FIND(library, name)                                                                              \
    functions.name = reinterpret_cast<decltype(functions.name)>(find(libraries.library, #name));
    VELKARO_LIBAV_FUNCTIONS(VELKARO_LIBAV_FIND)
#undef VELKARO_LIBAV_FIND
    return functions;
}

} // namespace

const LibAv& libAv() {
    // When `load` throws, the static stays unmade and the next call tries again.
    static const LibAv functions = load();
    return functions;
}

} // namespace velkaro

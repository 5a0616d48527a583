/*
 * Reads an MP3 from memory through mpg123, which pulls its bytes by way of the static `read` and
 * `seek`. The constructor settles whether the stream has the mixer's format, and the other calls
 * count on `isOpen` having been true. From there a caller either steps over frames with `next` to
 * measure the file or decodes with `read`; only `next` adds to `length`.
 */
#include "platform/audio/Mp3File.h"

#include "platform/audio/Sound.h"

#include <mpg123.h>
#include <utility>

namespace velkaro {

namespace {

constexpr long FLAGS =
    // A mono sound sounds on both sides at the level it was made to.
    MPG123_FORCE_STEREO | MPG123_GAPLESS | MPG123_QUIET | MPG123_SKIP_ID3V2 |
    // A stream that changes its format midway ends there.
    MPG123_NO_FRANKENSTEIN;

// In an MP4 `ftyp` follows a four-byte size. The length check keeps `substr(4)` from throwing on
// shorter input.
bool isOtherFormat(std::string_view bytes) {
    return bytes.starts_with("RIFF") || (bytes.size() > 4 && bytes.substr(4).starts_with("ftyp"));
}

} // namespace

Mp3File::Mp3File(std::string_view bytes) : _bytes(bytes), _handle(nullptr, mpg123_delete) {
    if (isOtherFormat(bytes))
        return;
    _handle.reset(mpg123_new(nullptr, nullptr));
    mpg123_handle* file = _handle.get();
    // Any rate is taken as it stands, and any but the mixer's is left to the media libraries, which resample it.
    if (!file || mpg123_param(file, MPG123_FLAGS, FLAGS, 0) != MPG123_OK || mpg123_format_none(file) != MPG123_OK ||
        mpg123_format2(file, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_replace_reader_handle(file, read, seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(file, this) != MPG123_OK || !hasMixerFormat())
        return;
    _open = true;
    if (const off_t samples = mpg123_length(file); samples > 0)
        _declaredLength = static_cast<double>(samples) / SoundData::SAMPLE_RATE * 1000;
}

Mp3File::~Mp3File() {
    if (_handle)
        mpg123_close(_handle.get());
}

bool Mp3File::hasMixerFormat() {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    return mpg123_getformat(_handle.get(), &rate, &channels, &encoding) == MPG123_OK &&
           rate == SoundData::SAMPLE_RATE && channels == SoundData::CHANNELS && encoding == MPG123_ENC_SIGNED_16;
}

Mp3File::Step Mp3File::next() {
    // Learning the format read the first frame, which the next step would pass over.
    int status = std::exchange(_firstFrameRead, false) ? MPG123_OK : mpg123_framebyframe_next(_handle.get());
    // A change that still fits the mixer is stepped past; any other leaves `MPG123_NEW_FORMAT` in
    // `status` and comes out as `BROKEN`.
    while (status == MPG123_NEW_FORMAT && hasMixerFormat())
        status = mpg123_framebyframe_next(_handle.get());
    if (status == MPG123_DONE)
        return Step::END;
    if (status != MPG123_OK)
        return Step::BROKEN;
    // A frame of 1152 samples a side adds 1152 / 44100 * 1000, some 26.1 ms.
    _length += static_cast<double>(mpg123_spf(_handle.get())) / SoundData::SAMPLE_RATE * 1000;
    return Step::FRAME;
}

std::size_t Mp3File::read(std::span<std::int16_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        std::size_t bytes = 0;
        const int status =
            mpg123_read(_handle.get(), into.data() + done, (into.size() - done) * sizeof(std::int16_t), &bytes);
        // Counted before the status is looked at, since samples can arrive together with an end or
        // a fault.
        done += bytes / sizeof(std::int16_t);
        if (status == MPG123_NEW_FORMAT && hasMixerFormat())
            continue;
        // A good status without any bytes would otherwise loop for ever.
        if (status != MPG123_OK || bytes == 0)
            break;
    }
    return done;
}

bool Mp3File::seek(std::size_t sample) {
    return mpg123_seek(_handle.get(), static_cast<off_t>(sample), SEEK_SET) == static_cast<off_t>(sample);
}

ssize_t Mp3File::read(void* self, void* buffer, std::size_t size) {
    auto& file = *static_cast<Mp3File*>(self);
    // `copy` throws when `_offset` lies beyond the bytes, which `seek` rules out; at the very end
    // it copies 0, which mpg123 takes as the end of the file.
    const std::size_t count = file._bytes.copy(static_cast<char*>(buffer), size, file._offset);
    file._offset += count;
    return static_cast<ssize_t>(count);
}

off_t Mp3File::seek(void* self, off_t offset, int origin) {
    auto& file = *static_cast<Mp3File*>(self);
    const off_t size = std::ssize(file._bytes);
    const off_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<off_t>(file._offset) : size;
    // With 1000 bytes, `SEEK_END` and -128 give 872. A target of 1000 is allowed; 1001 is refused
    // and leaves `_offset` where it was.
    if ((origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) || base + offset < 0 || base + offset > size)
        return -1;
    file._offset = static_cast<std::size_t>(base + offset);
    return base + offset;
}

} // namespace velkaro

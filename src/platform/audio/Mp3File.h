#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <sys/types.h>

struct mpg123_handle_struct;

namespace velkaro {

/// An MP3 at the mixer's rate, in memory, read frame by frame. It borrows the bytes.
class Mp3File {
public:
    enum class Step { FRAME, END, BROKEN };

    explicit Mp3File(std::string_view bytes);
    Mp3File(const Mp3File&) = delete;
    Mp3File& operator=(const Mp3File&) = delete;
    ~Mp3File();

    /// False when the bytes are no MP3 at the mixer's rate: another format, another rate, or unreadable.
    bool isOpen() const { return _open; }
    /// In milliseconds, without the encoder's padding; 0 when the file does not say.
    double declaredLength() const { return _declaredLength; }
    /// In milliseconds, padding included: all the frames read so far.
    double length() const { return _length; }

    /// Passes over the next frame without decoding it.
    Step next();
    /// Decodes the samples that come next into `into`, in the mixer's format, left and right in turn, without the
    /// encoder's padding; tells how many it gave: fewer only at the end or at a fault.
    std::size_t read(std::span<std::int16_t> into);
    /// Goes to the samples at `sample` on each side, as `read` counts them; false when it cannot.
    bool seek(std::size_t sample);

private:
    static ssize_t read(void* self, void* buffer, std::size_t size);
    static off_t seek(void* self, off_t offset, int origin);
    bool hasMixerFormat();

    std::string_view _bytes;
    std::size_t _offset = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _handle;
    bool _open = false;
    bool _firstFrameRead = true;
    double _declaredLength = 0;
    double _length = 0;
};

} // namespace velkaro

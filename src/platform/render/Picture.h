#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/FileSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace velkaro {

/// A PNG, JPEG or GIF file that has been checked and measured, on its way to `Texture::fromPicture`.
struct Picture {
    static constexpr int MAX_SIDE = 8192;

    /// Nothing for a truncated, malformed or oversized file. Safe on any thread. Pass `Picture::isShown()`, asked on
    /// the frame thread, as `decodeNow`: a run that nobody sees never pays for pixels. `reread`, when given, must give
    /// these bytes again; later decodes read them through it, and the picture keeps none of its own.
    static std::optional<Picture> read(std::string bytes, bool decodeNow, Reread reread = {});
    /// Its size and scale alone, found without decoding; nothing for a file that `read` would refuse before decoding.
    static std::optional<Picture> measure(std::string_view bytes);
    /// What its pixels take in memory.
    std::size_t pixelBytes() const { return static_cast<std::size_t>(width) * height * 4; }
    static bool isValidScale(double scale) { return scale >= 0.125 && scale <= 16; }
    /// Whether the application has a window.
    static bool isShown();

    /// In pixels.
    int width = 0;
    int height = 0;
    /// Pixels to a stage unit, from a PNG's "scale" text.
    double scale = 1;
    /// From a PNG's "frame" text, where clear margins were cut off: in pixels, the whole picture's size and, in x and
    /// y, the (negative) place of its corner as seen from the pixels kept.
    std::optional<Rectangle> frame;
    /// Empty unless decoded at once.
    Bitmap pixels;
    /// Decodes the file, for the first look or after a lost context.
    std::function<Bitmap()> decode;
};

/// An empty bitmap for what is no picture. Safe on any thread.
Bitmap decodePicture(const std::string& bytes);
/// Half as wide and high, each pixel the mean of four; an odd last row or column is taken with transparency beyond it.
/// Safe on any thread.
Bitmap halved(const Bitmap& bitmap);

} // namespace velkaro

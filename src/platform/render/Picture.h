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
    /// Pixels decoded at once are halved `halvings` times, as `halvingsFor` gives them, while they are decoded.
    static std::optional<Picture> read(std::string bytes, bool decodeNow, Reread reread = {}, int halvings = 0);
    /// `read` for a picture whose pixels keep `share` of each side, each the mean of the area that it covers, as
    /// `shrunk` records; its width, height and frame stay those of the file. Pixels of a file that `decodesRowByRow`
    /// are shrunk as they come.
    static std::optional<Picture> readShrunk(std::string bytes, bool decodeNow, Reread reread, double share);
    /// How art is reduced for the window that shows it: halved `halvings` times, or else shrunk to `share` of each
    /// side.
    struct Reduction {
        int halvings = 0;
        double share = 1;
    };
    /// For art of `scale` pixels to the unit in the window that is shown now, as `halvingsFor` and `shareFor` give it.
    static Reduction reductionFor(double scale);
    /// `read` or `readShrunk`, as `reduction` asks.
    static std::optional<Picture> readReduced(std::string bytes, bool decodeNow, Reread reread, Reduction reduction);
    /// Its size and scale alone, found without decoding; nothing for a file that `read` would refuse before decoding.
    static std::optional<Picture> measure(std::string_view bytes);
    /// What its pixels take in memory, halved `halvings` times.
    std::size_t pixelBytes(int halvings = 0) const {
        return static_cast<std::size_t>(halvedSide(width, halvings)) * halvedSide(height, halvings) * 4;
    }
    /// What its pixels take in memory, halved `halvings` times or shrunk to `share`.
    std::size_t keptBytes(int halvings, double share) const {
        return share < 1 ? static_cast<std::size_t>(shrunkSide(width, share)) * shrunkSide(height, share) * 4
                         : pixelBytes(halvings);
    }
    /// The most that a decode halving it `halvings` times, or shrinking it to `share`, holds at once: where it cannot
    /// reduce rows as they come, the whole picture beside the smaller one.
    std::size_t decodingBytes(int halvings, double share = 1) const {
        return keptBytes(halvings, share) + ((halvings > 0 || share < 1) && !decodesRowByRow ? pixelBytes() : 0);
    }
    std::size_t decodingBytes(Reduction reduction) const { return decodingBytes(reduction.halvings, reduction.share); }
    static bool isValidScale(double scale) { return scale >= 0.125 && scale <= 16; }
    /// Whether the application has a window.
    static bool isShown();
    /// Pixels to a unit in the window; nothing until a stage is shown there. Frame thread only.
    static std::optional<double> shownDensity();
    /// How often art of `scale` pixels to the unit is halved for a window of `density`: art with twice the window's
    /// pixels or more would only ever be drawn from its mipmaps, and their first level alone looks the same.
    static int halvingsFor(double scale, std::optional<double> density);
    /// What art of `scale` pixels to the unit keeps of each side for a window of `density`, in place of halving it: 1
    /// unless, halved, it would still have a quarter more pixels a side than the window shows, or more. It then keeps
    /// the window's own, which look as sharp as its own would, or sharper than its first mipmap from √2 times on, at
    /// half the memory or less.
    static double shareFor(double scale, std::optional<double> density);
    /// A side of `pixels` after `halvings` halvings, each rounding an odd side up.
    static int halvedSide(int pixels, int halvings);
    /// A side of `pixels` shrunk to `share` of them, as `readShrunk` rounds it.
    static int shrunkSide(int pixels, double share);

    /// In pixels.
    int width = 0;
    int height = 0;
    /// Pixels to a stage unit, from a PNG's "scale" text.
    double scale = 1;
    /// From a PNG's "frame" text, where clear margins were cut off: in pixels, the whole picture's size and, in x and
    /// y, the (negative) place of its corner as seen from the pixels kept.
    std::optional<Rectangle> frame;
    /// Whether a decode can halve or shrink rows as they come, so that the whole picture never lies in memory.
    bool decodesRowByRow = false;
    /// The sides of its pixels where they were shrunk as they were decoded, before any halving, and the share of its
    /// own that they were asked to keep.
    struct Sides {
        int columns = 0;
        int rows = 0;
        double share = 1;
    };
    std::optional<Sides> shrunk;
    /// Empty unless decoded at once.
    Bitmap pixels;
    /// How often `pixels` were halved.
    int halvings = 0;
    /// Decodes the file, halved the times given, for the first look or after a lost context.
    std::function<Bitmap(int halvings)> decode;
};

/// The picture halved `halvings` times, as `halved` would give it; an empty bitmap for what is no picture. Safe on any
/// thread.
Bitmap decodePicture(const std::string& bytes, int halvings = 0);
/// The picture at `columns` by `rows`, as `resampled` would shrink it; an empty bitmap for what is no picture or is
/// smaller. Safe on any thread.
Bitmap decodePictureShrunk(const std::string& bytes, int columns, int rows);
/// Half as wide and high, each pixel the mean of four; an odd last row or column is taken with transparency beyond it.
/// Safe on any thread.
Bitmap halved(const Bitmap& bitmap);
/// `halved` that many times over.
Bitmap halved(Bitmap bitmap, int times);

} // namespace velkaro

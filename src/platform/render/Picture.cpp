#include "platform/render/Picture.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/render/Color.h"
#include "platform/render/Resample.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <png.h>

namespace velkaro {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view PNG_SCALE_KEYWORD = "scale\0"sv;
constexpr std::string_view PNG_FRAME_KEYWORD = "frame\0"sv;
/// The gamma of the usual curve, as a PNG records it, which decoders leave as it is.
constexpr std::uint32_t PNG_USUAL_GAMMA = 45455;
/// A chunk's length, type and checksum.
constexpr std::size_t PNG_CHUNK_OVERHEAD = 12;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

std::optional<Picture> measured(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > Picture::MAX_SIDE || height > Picture::MAX_SIDE)
        return std::nullopt;
    return Picture{.width = static_cast<int>(width), .height = static_cast<int>(height)};
}

/// Nothing unless the pixels kept lie within the whole picture.
std::optional<Rectangle> readFrame(std::string_view text, const Picture& kept) {
    const std::vector<std::string> figures = text::split(text, " ");
    if (figures.size() != 4)
        return std::nullopt;
    const Rectangle frame{toNumber(figures[0]), toNumber(figures[1]), toNumber(figures[2]), toNumber(figures[3])};
    const bool holds = frame.x <= 0 && frame.y <= 0 && kept.width - frame.x <= frame.width &&
                       kept.height - frame.y <= frame.height && frame.width <= Picture::MAX_SIDE &&
                       frame.height <= Picture::MAX_SIDE;
    return holds ? std::optional(frame) : std::nullopt;
}

std::optional<Picture> measurePng(std::string_view chunks) {
    std::optional<Picture> picture;
    while (chunks.size() >= PNG_CHUNK_OVERHEAD) {
        const std::size_t length = bigEndian(chunks.substr(0, 4));
        if (length > chunks.size() - PNG_CHUNK_OVERHEAD)
            break;
        const std::string_view type = chunks.substr(4, 4);
        const std::string_view data = chunks.substr(8, length);
        if (!picture) {
            if (type == "IHDR" && length >= 13)
                picture = measured(bigEndian(data.substr(0, 4)), bigEndian(data.substr(4, 4)));
            if (!picture)
                break;
            // Up to 8 bits a channel, not interlaced.
            picture->decodesRowByRow = static_cast<unsigned char>(data[8]) <= 8 && data[12] == 0;
        } else if (type == "tEXt" && data.starts_with(PNG_SCALE_KEYWORD)) {
            if (const double scale = toNumber(data.substr(PNG_SCALE_KEYWORD.size())); Picture::isValidScale(scale))
                picture->scale = scale;
        } else if (type == "tEXt" && data.starts_with(PNG_FRAME_KEYWORD)) {
            picture->frame = readFrame(data.substr(PNG_FRAME_KEYWORD.size()), *picture);
        } else if ((type == "gAMA" && bigEndian(data) != PNG_USUAL_GAMMA) || type == "iCCP") {
            // Light of another curve is left to the whole picture's decoder, which brings it to the usual one.
            picture->decodesRowByRow = false;
        } else if (type == "IEND") {
            return picture;
        }
        chunks.remove_prefix(length + PNG_CHUNK_OVERHEAD);
    }
    return std::nullopt;
}

std::optional<Picture> measureJpeg(std::string_view segments) {
    constexpr std::size_t FRAME_HEADER = 9;
    while (segments.size() >= FRAME_HEADER && segments[0] == '\xFF') {
        const auto marker = static_cast<unsigned char>(segments[1]);
        // The start of a baseline, extended or progressive frame; the end marker must follow somewhere.
        if (marker >= 0xC0 && marker <= 0xC2)
            return segments.rfind("\xFF\xD9") == std::string_view::npos
                       ? std::nullopt
                       : measured(bigEndian(segments.substr(7, 2)), bigEndian(segments.substr(5, 2)));
        const std::size_t length = marker == 0xFF ? 1 : 2 + bigEndian(segments.substr(2, 2));
        segments.remove_prefix(std::min(length, segments.size()));
    }
    return std::nullopt;
}

std::optional<Picture> measureFile(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return measurePng(bytes.substr(PNG_SIGNATURE.size()));
    if (bytes.starts_with("\xFF\xD8"))
        return measureJpeg(bytes.substr(2));
    if (bytes.starts_with("GIF8") && bytes.size() > 10 && bytes.ends_with(';'))
        return measured(bigEndian(std::string{bytes[7], bytes[6]}), bigEndian(std::string{bytes[9], bytes[8]}));
    return std::nullopt;
}

/// One row of `halved`, from two of `width` pixels; a missing `lower` row is transparent.
void halveRows(const std::uint32_t* upper, const std::uint32_t* lower, int width, std::uint32_t* row) {
    // Two channels at a time, each in 16 bits, with the rounding added in advance.
    constexpr std::uint32_t EVERY_OTHER_BYTE = 0x00FF00FF;
    constexpr std::uint32_t HALF_OF_FOUR = 0x00020002;
    const auto mean = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        const std::uint32_t blueAndRed = HALF_OF_FOUR + (a & EVERY_OTHER_BYTE) + (b & EVERY_OTHER_BYTE) +
                                         (c & EVERY_OTHER_BYTE) + (d & EVERY_OTHER_BYTE);
        const std::uint32_t greenAndAlpha = HALF_OF_FOUR + (a >> 8 & EVERY_OTHER_BYTE) + (b >> 8 & EVERY_OTHER_BYTE) +
                                            (c >> 8 & EVERY_OTHER_BYTE) + (d >> 8 & EVERY_OTHER_BYTE);
        return (blueAndRed >> 2 & EVERY_OTHER_BYTE) | (greenAndAlpha >> 2 & EVERY_OTHER_BYTE) << 8;
    };
    const auto pairs = static_cast<std::size_t>(width / 2);
    if (lower) {
        for (std::size_t x = 0; x < pairs; ++x)
            row[x] = mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        if (width % 2)
            row[pairs] = mean(upper[2 * pairs], 0, lower[2 * pairs], 0);
    } else {
        for (std::size_t x = 0; x < pairs; ++x)
            row[x] = mean(upper[2 * x], upper[2 * x + 1], 0, 0);
        if (width % 2)
            row[pairs] = mean(upper[2 * pairs], 0, 0, 0);
    }
}

/// Halves rows as they come, once or more, into a bitmap of the halved size: each halving keeps one row waiting for the
/// one below it.
class RowHalver {
public:
    RowHalver(int width, int height, int halvings)
        : _result(Picture::halvedSide(width, halvings), Picture::halvedSide(height, halvings)) {
        for (int time = 0; time < halvings; ++time) {
            _levels.push_back({std::vector<std::uint32_t>(static_cast<std::size_t>(width))});
            width = (width + 1) / 2;
            _made.emplace_back(static_cast<std::size_t>(width));
        }
    }

    void add(const std::uint32_t* row) { add(0, row); }

    Bitmap finish() {
        for (std::size_t level = 0; level < _levels.size(); ++level)
            if (_levels[level].waiting)
                emit(level, nullptr);
        return std::move(_result);
    }

private:
    struct Level {
        std::vector<std::uint32_t> upper;
        bool waiting = false;
    };

    void add(std::size_t level, const std::uint32_t* row) {
        Level& at = _levels[level];
        if (!at.waiting) {
            std::copy_n(row, at.upper.size(), at.upper.data());
            at.waiting = true;
            return;
        }
        emit(level, row);
    }

    void emit(std::size_t level, const std::uint32_t* lower) {
        Level& at = _levels[level];
        at.waiting = false;
        // The last halving writes straight into the result.
        std::uint32_t* row = level + 1 == _levels.size()
                                 ? &_result.pixels[static_cast<std::size_t>(_rowsDone++) * _result.width]
                                 : _made[level].data();
        halveRows(at.upper.data(), lower, countOf(at.upper), row);
        if (level + 1 < _levels.size())
            add(level + 1, row);
    }

    Bitmap _result;
    std::vector<Level> _levels;
    /// What each halving gives the next.
    std::vector<std::vector<std::uint32_t>> _made;
    int _rowsDone = 0;
};

void premultiply(Bitmap& bitmap) {
    const int pitch = bitmap.width * 4;
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
}

/// Straight into the one copy that stays, where a surface of the picture library would lie beside it. Nothing for what
/// it leaves to that library: 16 bits a channel, which it would take for linear light.
std::optional<Bitmap> decodePng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Bitmap();
    if (image.format & PNG_FORMAT_FLAG_LINEAR) {
        png_image_free(&image);
        return std::nullopt;
    }
    // In memory blue, green, red and alpha, which is 0xAARRGGBB read as a number.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return Bitmap();
    premultiply(bitmap);
    return bitmap;
}

struct PngSource {
    const std::string* bytes;
    std::size_t position = 0;
};

void readPngBytes(png_structp png, png_bytep into, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes->size() - source->position)
        png_error(png, "truncated");
    std::memcpy(into, source->bytes->data() + source->position, length);
    source->position += length;
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// What `readPngRows` made of a file.
enum class RowRead { Done, Malformed, LeftToOthers };

/// Gives the pixels to `take` a row at a time, as `decodePng` would give them, so that the whole picture never lies in
/// memory. Leaves to others what `decodePng` leaves to others, and what brings its light to the usual curve.
template <class Take> RowRead readPngRows(const std::string& bytes, const Picture& measured, Take& take) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return RowRead::Malformed;
    }
    // What lives through a jump back is made before it, and only its pixels change after.
    PngSource source{&bytes};
    std::vector<std::uint32_t> row(static_cast<std::size_t>(measured.width));
    const int pitch = countOf(row) * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return RowRead::Malformed;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(measured.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(measured.height))
        png_error(png, "measured otherwise");
    png_fixed_point gamma = PNG_USUAL_GAMMA;
    png_get_gAMA_fixed(png, info, &gamma);
    const bool fits = png_get_bit_depth(png, info) <= 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                      gamma == PNG_USUAL_GAMMA && !png_get_valid(png, info, PNG_INFO_iCCP);
    if (fits) {
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
    }
    if (!fits || png_get_rowbytes(png, info) != static_cast<png_size_t>(pitch)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return RowRead::LeftToOthers;
    }
    for (int y = 0; y < measured.height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        SDL_PremultiplyAlpha(measured.width, 1, SDL_PIXELFORMAT_ARGB8888, row.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                             row.data(), pitch);
        take.add(row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return RowRead::Done;
}

/// The rows of a PNG made smaller by `Reducer` as they come; nothing where `readPngRows` leaves the file to others.
template <class Reducer, class... Sizes>
std::optional<Bitmap> decodePngReducing(const std::string& bytes, const Picture& measured, Sizes... sizes) {
    Reducer reducer(measured.width, measured.height, sizes...);
    switch (readPngRows(bytes, measured, reducer)) {
    case RowRead::Done:
        return reducer.finish();
    case RowRead::Malformed:
        return Bitmap();
    case RowRead::LeftToOthers:
        break;
    }
    return std::nullopt;
}

/// The whole picture, as the file has it.
Bitmap decodeWhole(const std::string& bytes);

} // namespace

namespace {

/// The file's pixels, halved the times given.
using Decoder = std::function<Bitmap(const std::string& bytes, int halvings)>;

/// A picture measured as `picture`, decoded by `decoder`, at once or later, into `columns` by `rows` pixels before any
/// halving.
std::optional<Picture> readWith(std::string bytes, Picture picture, bool decodeNow, Reread reread, int halvings,
                                Picture::Sides sides, Decoder decoder) {
    const auto fits = [sides](const Bitmap& bitmap, int times) {
        return bitmap.width == Picture::halvedSide(sides.columns, times) &&
               bitmap.height == Picture::halvedSide(sides.rows, times);
    };
    if (decodeNow) {
        picture.pixels = decoder(bytes, halvings);
        picture.halvings = halvings;
        if (!fits(picture.pixels, halvings))
            return std::nullopt;
    }
    if (!reread) {
        picture.decode = [file = std::make_shared<const std::string>(std::move(bytes)),
                          decoder = std::move(decoder)](int times) { return decoder(*file, times); };
        return picture;
    }
    // A file replaced since gives nothing rather than pixels of another size.
    picture.decode = [reread = std::move(reread), decoder = std::move(decoder), fits](int times) {
        const std::optional<std::string> again = reread();
        Bitmap bitmap = again ? decoder(*again, times) : Bitmap();
        return fits(bitmap, times) ? bitmap : Bitmap();
    };
    return picture;
}

} // namespace

std::optional<Picture> Picture::read(std::string bytes, bool decodeNow, Reread reread, int halvings) {
    std::optional<Picture> picture = measureFile(bytes);
    if (!picture)
        return std::nullopt;
    const Sides whole{picture->width, picture->height};
    return readWith(std::move(bytes), std::move(*picture), decodeNow, std::move(reread), halvings, whole,
                    [](const std::string& file, int times) { return decodePicture(file, times); });
}

std::optional<Picture> Picture::readShrunk(std::string bytes, bool decodeNow, Reread reread, double share) {
    std::optional<Picture> picture = measureFile(bytes);
    if (!picture)
        return std::nullopt;
    const Sides sides{std::min(picture->width, shrunkSide(picture->width, share)),
                      std::min(picture->height, shrunkSide(picture->height, share)), share};
    if (sides.columns == picture->width && sides.rows == picture->height)
        return read(std::move(bytes), decodeNow, std::move(reread));
    picture->shrunk = sides;
    return readWith(std::move(bytes), std::move(*picture), decodeNow, std::move(reread), 0, sides,
                    [sides](const std::string& file, int times) {
                        return halved(decodePictureShrunk(file, sides.columns, sides.rows), times);
                    });
}

Picture::Reduction Picture::reductionFor(double scale) {
    const std::optional<double> density = shownDensity();
    const double share = shareFor(scale, density);
    return share < 1 ? Reduction{.share = share} : Reduction{.halvings = halvingsFor(scale, density)};
}

std::optional<Picture> Picture::readReduced(std::string bytes, bool decodeNow, Reread reread, Reduction reduction) {
    return reduction.share < 1 ? readShrunk(std::move(bytes), decodeNow, std::move(reread), reduction.share)
                               : read(std::move(bytes), decodeNow, std::move(reread), reduction.halvings);
}

int Picture::shrunkSide(int pixels, double share) {
    return std::max(1, static_cast<int>(std::lround(pixels * share)));
}

std::optional<Picture> Picture::measure(std::string_view bytes) {
    return measureFile(bytes);
}

bool Picture::isShown() {
    return Runtime::exists() && runtime().window();
}

std::optional<double> Picture::shownDensity() {
    if (!isShown() || !runtime().surface())
        return std::nullopt;
    return runtime().surface()->pixelsPerUnit();
}

int Picture::halvingsFor(double scale, std::optional<double> density) {
    int halvings = 0;
    for (; density && *density > 0 && scale / 2 >= *density; scale /= 2)
        ++halvings;
    return halvings;
}

double Picture::shareFor(double scale, std::optional<double> density) {
    constexpr double FINER = 1.25;
    if (!density || *density <= 0 || scale / (1 << halvingsFor(scale, density)) < FINER * *density)
        return 1;
    return *density / scale;
}

int Picture::halvedSide(int pixels, int halvings) {
    for (int time = 0; time < halvings; ++time)
        pixels = (pixels + 1) / 2;
    return pixels;
}

Bitmap decodePicture(const std::string& bytes, int halvings) {
    const std::optional<Picture> measured = measureFile(bytes);
    if (!measured)
        return {};
    if (halvings > 0 && measured->decodesRowByRow)
        if (std::optional<Bitmap> bitmap = decodePngReducing<RowHalver>(bytes, *measured, halvings))
            return std::move(*bitmap);
    return halved(decodeWhole(bytes), halvings);
}

Bitmap decodePictureShrunk(const std::string& bytes, int columns, int rows) {
    const std::optional<Picture> measured = measureFile(bytes);
    if (!measured || columns > measured->width || rows > measured->height)
        return {};
    if (measured->decodesRowByRow)
        if (std::optional<Bitmap> bitmap = decodePngReducing<RowShrinker>(bytes, *measured, columns, rows))
            return std::move(*bitmap);
    const Bitmap whole = decodeWhole(bytes);
    return whole.pixels.empty() ? whole : resampled(whole, columns, rows);
}

namespace {

Bitmap decodeWhole(const std::string& bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The library would set its decoders up at first use, which two threads must not do at once.
    static std::once_flag prepared;
    std::call_once(prepared, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    if (!measureFile(bytes))
        return {};
    if (bytes.starts_with(PNG_SIGNATURE))
        if (std::optional<Bitmap> bitmap = decodePng(bytes))
            return std::move(*bitmap);
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), countOf(bytes)), SDL_TRUE), SDL_FreeSurface);
    if (!decoded)
        return {};
    // Fresh memory costs a page fault for every 4 KiB, so the usual formats go straight into the one copy that stays.
    if (!decoded->format->palette && !SDL_HasColorKey(decoded.get())) {
        Bitmap bitmap(decoded->w, decoded->h);
        const int pitch = bitmap.width * 4;
        if (SDL_ConvertPixels(bitmap.width, bitmap.height, decoded->format->format, decoded->pixels, decoded->pitch,
                              SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch) == 0) {
            if (SDL_ISPIXELFORMAT_ALPHA(decoded->format->format))
                premultiply(bitmap);
            return bitmap;
        }
    }
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    // Several atlases are decoded at once, so a third copy of each would show.
    decoded.reset();
    if (!converted)
        return {};
    Bitmap bitmap(converted->w, converted->h);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, converted->pixels, converted->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

} // namespace

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = &bitmap.pixels[static_cast<std::size_t>(2 * y) * bitmap.width];
        halveRows(upper, 2 * y + 1 < bitmap.height ? upper + bitmap.width : nullptr, bitmap.width,
                  &half.pixels[static_cast<std::size_t>(y) * half.width]);
    }
    return half;
}

Bitmap halved(Bitmap bitmap, int times) {
    for (int time = 0; time < times && !bitmap.pixels.empty(); ++time)
        bitmap = halved(bitmap);
    return bitmap;
}

} // namespace velkaro

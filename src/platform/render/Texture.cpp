/*
 * Turns decoded pictures, bitmaps, paint functions and plain colours into textures, and cuts parts
 * out of them. Each factory gives a TexturePage its pixels, a `paint` function or both, and wraps
 * it in a Texture measured in units. A whole texture holds the page itself, while a part holds the
 * whole and finds the page through it, so that disposing the whole empties its parts as well. New
 * pixels mark the page stale and ask the surface to draw again.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/TexturePage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Surface.h"
#include "platform/storage/FileSystem.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Pixels to a unit: a rounded rectangle 10 units wide is painted 20 pixels wide.
constexpr double SHAPE_SCALE = 2;

void redrawScreen() {
    if (Runtime::exists() && runtime().surface())
        runtime().surface()->handleExposure();
}

Ref<Texture> wholeTexture(const std::shared_ptr<TexturePage>& page, double scale) {
    return make<Texture>(page, Size{page->width / scale, page->height / scale}, scale);
}

Bitmap paintRoundedRectangle(int columns, int rows, double radius, Color color) {
    Bitmap bitmap(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // How far the pixel's centre lies past the line where the corners begin, 0 if before
            // it. With 20 columns and rows and a radius of 4, pixel (1, 0) lies 2.5 and 3.5 into
            // its corner, 4.3 from the circle's centre, so its opacity is 4.5 - 4.3 = 0.2.
            const double intoCornerX = std::max(0.0, std::abs(x + 0.5 - columns / 2.0) - (columns / 2.0 - radius));
            const double intoCornerY = std::max(0.0, std::abs(y + 0.5 - rows / 2.0) - (rows / 2.0 - radius));
            const bool inCorner = intoCornerX > 0 && intoCornerY > 0;
            bitmap.at(x, y) = premultiplied(color, inCorner ? radius + 0.5 - std::hypot(intoCornerX, intoCornerY) : 1);
        }
    return bitmap;
}

} // namespace

Ref<Texture> Texture::fromPicture(Picture picture, std::optional<double> scale) {
    const double unit = scale.value_or(picture.scale);
    // Taken from the full sides, so that halving the pixels never changes the size in units.
    const Size size{picture.width / unit, picture.height / unit};
    // Keeping only what the window shows of fine art looks the same at a quarter of the memory, and spares mipmaps;
    // pixels shrunk as they were decoded are kept as they are.
    const int halvings = picture.shrunk ? picture.halvings : Picture::halvingsFor(unit, Picture::shownDensity());
    const Picture::Sides sides = picture.shrunk.value_or(Picture::Sides{picture.width, picture.height});
    // Shrunk, its sides are whole pixels, a fraction of one more or less than the share that it keeps.
    const double density = unit * (picture.shrunk ? picture.shrunk->share : 1) / (1 << halvings);
    // A side of 101 halved once makes 51 columns, of which the picture fills 50.5.
    const int columns = Picture::halvedSide(sides.columns, halvings);
    const int rows = Picture::halvedSide(sides.rows, halvings);

    const auto page = std::make_shared<TexturePage>(columns, rows);
    // At 4 pixels to a unit, one halving leaves a density of 2, which is mipmapped; two leave 1,
    // which is not.
    page->mipmapped = density > 1;
    // Pixels decoded for another scale than an atlas description gives are halved further, or decoded again.
    const bool halvedTooOften = picture.halvings > halvings;
    // Decoded with one halving where two are wanted, the pixels are halved once more. The other
    // way round the detail is lost, so the page starts without pixels.
    if (!halvedTooOften)
        page->pixels = halved(std::move(picture.pixels), halvings - picture.halvings);
    if (picture.decode)
        page->paint = [decode = std::move(picture.decode), halvings] { return decode(halvings); };
    // Uploading now frees the pixels, and spares the first frame of a screen all of its pages at once.
    if (Picture::isShown() && !page->pixels.pixels.empty())
        Renderer::current().prepare(*page);
    const std::optional<Rectangle>& frame = picture.frame;
    auto texture = make<Texture>(page, frame ? Size{frame->width / unit, frame->height / unit} : size, density);
    // An odd side was rounded up, so the page ends in half a transparent pixel that the picture leaves out.
    texture->_region = {0, 0, static_cast<double>(sides.columns) / (1 << halvings) / columns,
                        static_cast<double>(sides.rows) / (1 << halvings) / rows};
    // With 2 pixels to a unit, a frame 100 wide at x = -10 around 60 pixels gives a texture 50
    // units wide, whose content starts at 5 and is 30 wide.
    if (frame)
        texture->_content = {-frame->x / unit, -frame->y / unit, size.width, size.height};
    if (halvedTooOften)
        texture->decodeInBackground();
    return texture;
}

Ref<Texture> Texture::fromFile(const std::string& url) {
    auto picture = Picture::read(runtime().files().read(url).value_or(""), false, runtime().files().rereading(url));
    if (!picture) {
        log::warning("Cannot read the picture {}", url);
        return nullptr;
    }
    Ref<Texture> texture = fromPicture(std::move(*picture));
    texture->decodeInBackground();
    return texture;
}

// Does nothing for a part or a disposed texture, which have no page of their own. The job takes a
// copy of `paint` and only a weak hold on the page, so that a decode under way does not keep a
// disposed page alive.
void Texture::decodeInBackground() {
    if (!Picture::isShown() || !_page || !_page->paint)
        return;
    const auto pixels = std::make_shared<Bitmap>();
    const std::weak_ptr<TexturePage> page = _page;
    runtime().runInBackground([pixels, paint = _page->paint] { *pixels = paint(); },
                              [pixels, page] {
                                  // A page no longer stale was uploaded by an earlier draw, and
                                  // has no use for these pixels.
                                  if (const auto waiting = page.lock(); waiting && waiting->stale)
                                      waiting->pixels = std::move(*pixels);
                              });
}

// The page gets no `paint`, so nothing but these pixels can restore it after a lost context.
Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    const auto page = std::make_shared<TexturePage>(bitmap.width, bitmap.height);
    page->pixels = std::move(bitmap);
    return wholeTexture(page, scale);
}

Ref<Texture> Texture::fromPainter(int columns, int rows, double scale, std::function<Bitmap()> paint) {
    const auto page = std::make_shared<TexturePage>(columns, rows);
    page->paint = std::move(paint);
    return wholeTexture(page, scale);
}

// One pixel is stretched over the whole size, so the scale of 1 says nothing of its density.
Ref<Texture> Texture::fromColor(double width, double height, Color color, double alpha) {
    const auto page = std::make_shared<TexturePage>(1, 1);
    page->pixels = Bitmap(1, 1, premultiplied(color, alpha));
    return make<Texture>(page, Size{width, height}, 1);
}

Ref<Texture> Texture::roundedRectangle(double width, double height, double cornerDiameter, Color color) {
    const auto page = std::make_shared<TexturePage>(pixelsFor(width, SHAPE_SCALE), pixelsFor(height, SHAPE_SCALE));
    // The shorter side limits the corners: 10 by 4 units with a diameter of 6 gives a radius of 4
    // pixels on a page 8 high, so the ends are half circles.
    const double radius = std::min({cornerDiameter, width, height}) / 2 * SHAPE_SCALE;
    // Binds copies of the sides and not the page, which would otherwise hold itself and never be
    // freed.
    page->paint = std::bind_front(paintRoundedRectangle, page->width, page->height, radius, color);
    return make<Texture>(page, Size{width, height}, SHAPE_SCALE);
}

Texture::Texture(std::shared_ptr<TexturePage> page, Size size, double scale)
    : _page(std::move(page)), _content{0, 0, size.width, size.height}, _size(size), _scale(scale) {}

Texture::Texture(std::shared_ptr<TexturePage> page, const Rectangle& region, Size size, double scale,
                 std::shared_ptr<const void> place)
    : _page(std::move(page)), _place(std::move(place)), _region(region), _content{0, 0, size.width, size.height},
      _size(size), _scale(scale) {}

// `_page` stays empty here. The scale is read through `_whole`, which is initialised before it, as
// `whole` has been moved from.
Texture::Texture(Ref<Texture> whole, const Rectangle& region, const Rectangle& content, Size size)
    : _whole(std::move(whole)), _region(region), _content(content), _size(size), _scale(_whole->_scale) {}

// A part of a part refers to the same whole, as `page()` and `place()` look only one step up.
// `onPage` still measures from this texture, so nested regions land where they should.
Ref<Texture> Texture::part(const Rectangle& region, const std::optional<Rectangle>& frame) {
    const Rectangle outline = frame.value_or(Rectangle{0, 0, region.width, region.height});
    return make<Texture>(_whole ? _whole : Ref(this), onPage(region),
                         Rectangle{-outline.x, -outline.y, region.width, region.height},
                         Size{outline.width, outline.height});
}

void Texture::setPixels(Bitmap bitmap) {
    if (!_page)
        return;
    _page->pixels = std::move(bitmap);
    // The old function would bring back the earlier picture after a lost context.
    _page->paint = nullptr;
    pageChanged();
}

void Texture::onDispose() {
    _place.reset();
    // Only the first disposal of a texture with its own page redraws; a part has none to give up.
    if (std::exchange(_page, nullptr))
        redrawScreen();
    Object::onDispose();
}

// Rounds up and gives at least one pixel: 10.3 units at a scale of 2 make 21, and a length of 0
// makes 1.
int Texture::pixelsFor(double length, double scale) {
    return std::clamp(toInt(std::ceil(length * scale)), 1, Picture::MAX_SIDE);
}

// Needs a whole texture that is not disposed, since `_page` is used unchecked.
void Texture::pageChanged() {
    _page->stale = true;
    redrawScreen();
}

// Measures from where the content starts, as trimmed margins are not on the page. With content 30
// wide from x = 5 over the full page, an area at 20 that is 6 wide starts at 0.5 and spans 0.2.
Rectangle Texture::onPage(const Rectangle& area) const {
    const double acrossOneUnit = _region.width / _content.width;
    const double downOneUnit = _region.height / _content.height;
    return {_region.x + (area.x - _content.x) * acrossOneUnit, _region.y + (area.y - _content.y) * downOneUnit,
            area.width * acrossOneUnit, area.height * downOneUnit};
}

} // namespace velkaro

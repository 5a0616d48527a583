#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

class TexturePage;
struct Picture;

/// A picture to draw, or a part of one. Its size is in stage units, whatever its density. It needs no graphics card
/// until it is drawn, and comes back by itself after a lost context.
///
/// Disposing a whole texture frees its pixels, and it and its parts draw nothing from then on. Disposing a part does
/// nothing, since others share it. A texture on a shared page holds its place there, and so does every drawing of it
/// that is kept; the place is given back once the texture is disposed and no such drawing is left.
class Texture : public Object {
public:
    /// A `scale` replaces the picture's own.
    static Ref<Texture> fromPicture(Picture picture, std::optional<double> scale = {});
    /// Reads a local file at once, for the few pictures shown before anything can be loaded, and decodes it off the
    /// frame thread. Empty when the file is missing or no picture.
    static Ref<Texture> fromFile(const std::string& url);
    /// For a whole texture of a picture that was read but not decoded: decodes it off the frame thread, and uploads
    /// it when first drawn. A draw that comes first decodes at once.
    void decodeInBackground();
    /// `scale` is the pixels to a stage unit.
    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// `paint` gives `columns` by `rows` pixels when they are first drawn and after a lost context. It may outlive the
    /// texture, so it captures values only.
    static Ref<Texture> fromPainter(int columns, int rows, double scale, std::function<Bitmap()> paint);
    static Ref<Texture> fromColor(double width, double height, Color color = Colors::WHITE, double alpha = 1);
    /// The corners are quarters of a circle `cornerDiameter` wide.
    static Ref<Texture> roundedRectangle(double width, double height, double cornerDiameter,
                                         Color color = Colors::BLACK);

    Texture(std::shared_ptr<TexturePage> page, Size size, double scale);
    /// A part of a page that is shared with others; `region` is in shares of the page.
    Texture(std::shared_ptr<TexturePage> page, const Rectangle& region, Size size, double scale,
            std::shared_ptr<const void> place);
    Texture(Ref<Texture> whole, const Rectangle& region, const Rectangle& content, Size size);

    double width() const { return _size.width; }
    double height() const { return _size.height; }
    Size size() const { return _size; }
    double scale() const { return _scale; }

    /// A part of this texture, in units. Where transparent margins were trimmed off, `frame` gives the untrimmed size
    /// and, in x and y, the (negative) place of its corner as seen from the part.
    Ref<Texture> part(const Rectangle& region, const std::optional<Rectangle>& frame = {});
    /// Replaces the pixels of a whole texture with as many new ones: the next frame of a video.
    void setPixels(Bitmap bitmap);

    /// What keeps its place on a shared page, or nothing.
    const std::shared_ptr<const void>& place() const { return _whole ? _whole.get()->_place : _place; }

protected:
    void onDispose() override;
    /// Empty once the whole texture is disposed.
    const std::shared_ptr<TexturePage>& page() const { return _whole ? _whole.get()->_page : _page; }
    /// Has the page uploaded or rendered again, and the screen redrawn.
    void pageChanged();
    static int pixelsFor(double length, double scale);

private:
    friend class Painter;

    /// From this texture's units to shares of the page.
    Rectangle onPage(const Rectangle& area) const;

    std::shared_ptr<TexturePage> _page;
    std::shared_ptr<const void> _place;
    Ref<Texture> _whole;
    /// On the page, from 0 to 1.
    Rectangle _region{0, 0, 1, 1};
    /// Where the region lies within the size.
    Rectangle _content;
    Size _size;
    double _scale;
};

} // namespace velkaro

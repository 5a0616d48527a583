#include "platform/text/Typesetting.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/text/GlyphMask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <pango/pangocairo.h>
#include <utility>

namespace velkaro {

namespace {

constexpr double MAX_WRAP_WIDTH = 100000;

template <auto Release> struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};
template <class T, auto Release> using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Unhinted, so that a text has the same measures at every density.
Owned<PangoContext, g_object_unref> makeContext() {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

PangoAlignment alignmentOf(HAlign align) {
    return align == HAlign::Left ? PANGO_ALIGN_LEFT : align == HAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

Rectangle toRectangle(const PangoRectangle& area, double widthScale) {
    return {pango_units_to_double(area.x) * widthScale, pango_units_to_double(area.y),
            pango_units_to_double(area.width) * widthScale, pango_units_to_double(area.height)};
}

/// Adds `room` units to every space of `text`, which the layout holds.
void widenSpaces(PangoLayout* layout, const std::string& text, double room) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t index = text.find(' '); index != std::string::npos; index = text.find(' ', index + 1)) {
        PangoAttribute* spacing = pango_attr_letter_spacing_new(pango_units_from_double(room));
        spacing->start_index = static_cast<guint>(index);
        spacing->end_index = static_cast<guint>(index + 1);
        pango_attr_list_insert(attributes.get(), spacing);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

/// Of a text that shrinks to fit its box.
constexpr double SHRINK_STEP = 0.94;
constexpr double SMALLEST_SHARE = 0.5;
/// How much more than the font size itself a text's measures may shrink or grow from one size to another: glyphs
/// are placed in fractions of a pixel, and the letters are not hinted, so little more than rounding.
constexpr double MEASURE_SLACK = 0.02;

/// One line may be higher than its box, since most of a line's height is air.
bool fits(const Typesetting& lines, Size box) {
    const Size size = lines.size();
    return (box.width <= 0 || size.width <= box.width + 1) &&
           (box.height <= 0 || lines.lineCount() == 1 || size.height <= box.height + 1);
}

/// Rules out the sizes at which a text certainly does not fit its box, from its measures at the size that it has,
/// which grow and shrink with it. The first layout at a size costs the font library a millisecond or more, so that a
/// text that shrinks far would otherwise lay itself out at a dozen sizes in the frame that first draws it.
class SizesRuledOut {
public:
    SizesRuledOut(const std::string& text, const TextStyle& style, Size box, bool wraps, const Typesetting& first)
        : _fontSize(style.fontSize), _box(box), _wraps(wraps),
          // A first line moved in by an indent, or lines drawn closer than their height, scale otherwise.
          _isScaled(style.indent == 0 && style.leading >= 0 && style.fontSize > 0) {
        if (!_isScaled)
            return;
        const Typesetting unwrapped = wraps && first.lineCount() > 1 ? Typesetting(text, style, UNBOUNDED) : first;
        _width = unwrapped.linesBounds().width;
        _height = unwrapped.linesBounds().height;
        _lines = unwrapped.lineCount();
        _twoLines = 2 * std::min(first.shortestLineHeight(), unwrapped.shortestLineHeight()) + style.leading;
    }

    bool contains(double fontSize) const {
        if (!_isScaled)
            return false;
        // The least that its measures may come to at that size.
        const double scale = fontSize / _fontSize / (1 + MEASURE_SLACK);
        const bool isTooWide = _box.width > 0 && _width * scale > _box.width + 1;
        const bool isTooHigh = _box.height > 0 && _height * scale > _box.height + 1;
        if (!_wraps)
            return isTooWide || (_lines > 1 && isTooHigh);
        // Wrapped, it stays on one line only where it is narrow enough, and two lines or more need that much room.
        const bool mayBeOneLine = _lines == 1 && !isTooWide;
        return _box.width > 0 && !mayBeOneLine && _box.height > 0 && _twoLines * scale > _box.height + 1;
    }

private:
    double _fontSize;
    Size _box;
    bool _wraps;
    bool _isScaled;
    double _width = 0;
    double _height = 0;
    int _lines = 0;
    double _twoLines = 0;
};

} // namespace

Typesetting::Typesetting(const std::string& text, TextStyle style, double wrapWidth)
    : _style(std::move(style)), _face(fontNamed(_style.embedFonts ? _style.fontName : TextStyle::DEVICE_SANS)),
      _layout(pango_layout_new(makeContext().get()), g_object_unref) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), _face.family.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(_face.weight));
    pango_font_description_set_absolute_size(font.get(), std::max(1.0, _style.fontSize) * PANGO_SCALE);

    PangoLayout* layout = _layout.get();
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_alignment(layout, alignmentOf(_style.hAlign));
    pango_layout_set_spacing(layout, pango_units_from_double(_style.leading));
    pango_layout_set_indent(layout, pango_units_from_double(_style.indent / _face.widthScale));
    // Rounded up, so that a text always fits on one line of its own measured width.
    if (wrapWidth < MAX_WRAP_WIDTH)
        pango_layout_set_width(layout, pango_units_from_double(std::max(wrapWidth, 0.0) / _face.widthScale) + 1);
    // Decoding mends malformed sequences.
    const std::string mended = text::encode(text::decode(text));
    pango_layout_set_text(layout, mended.c_str(), -1);
    if (_face.wordSpacing > 0)
        widenSpaces(layout, mended, _face.wordSpacing * std::max(1.0, _style.fontSize));
}

Typesetting Typesetting::within(const std::string& text, TextStyle style, Size box, bool wraps,
                                const Typesetting& first) {
    const TextStyle asItStands = style;
    const double smallest = style.fontSize * SMALLEST_SHARE;
    const double wrapWidth = wraps ? box.width : UNBOUNDED;
    Typesetting lines = first;
    std::optional<SizesRuledOut> ruledOut;
    for (;;) {
        style.fontSize *= SHRINK_STEP;
        style.leading *= SHRINK_STEP;
        if (fits(lines, box) || !(style.fontSize > smallest))
            return lines;
        if (!ruledOut)
            ruledOut.emplace(text, asItStands, box, wraps, first);
        while (style.fontSize * SHRINK_STEP > smallest && ruledOut->contains(style.fontSize)) {
            style.fontSize *= SHRINK_STEP;
            style.leading *= SHRINK_STEP;
        }
        lines = Typesetting(text, style, wrapWidth);
    }
}

Rectangle Typesetting::linesBounds() const {
    PangoRectangle logical;
    pango_layout_get_extents(_layout.get(), nullptr, &logical);
    Rectangle lines = toRectangle(logical, _face.widthScale);
    if (_style.hAlign == HAlign::Left)
        lines.width += std::exchange(lines.x, 0);
    return lines;
}

Size Typesetting::size() const {
    const Rectangle lines = linesBounds();
    return {std::ceil(lines.width), std::ceil(lines.height)};
}

int Typesetting::lineCount() const {
    return pango_layout_get_line_count(_layout.get());
}

double Typesetting::shortestLineHeight() const {
    int shortest = std::numeric_limits<int>::max();
    const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(_layout.get()));
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
        shortest = std::min(shortest, logical.height);
    } while (pango_layout_iter_next_line(line.get()));
    return pango_units_to_double(shortest);
}

Rectangle Typesetting::inkBounds() const {
    PangoRectangle extents;
    pango_layout_get_extents(_layout.get(), &extents, nullptr);
    const Rectangle ink = toRectangle(extents, _face.widthScale);
    double margin = 1;
    for (const TextEffect& effect : _style.effects)
        margin += GlyphMask::reachOf(effect);
    const double side = margin + std::abs(std::tan(degreesToRadians(_face.slantDegrees))) * _style.fontSize;
    return {ink.x - linesBounds().x - side, ink.y - margin, ink.width + 2 * side, ink.height + 2 * margin};
}

Bitmap Typesetting::rasterize(int columns, int rows, Point origin, double density) const {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, columns, rows));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Bitmap(columns, rows);
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    const double lean = std::tan(degreesToRadians(_face.slantDegrees));
    // Letters lean about their middle, so that a centred text stays centred.
    const double left = origin.x - (linesBounds().x + lean * _style.fontSize / 3) * density;

    const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(_layout.get()));
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
        const double x = left + toRectangle(logical, _face.widthScale).x * density;
        const double y = origin.y + pango_units_to_double(pango_layout_iter_get_baseline(line.get())) * density;
        const cairo_matrix_t matrix{density * _face.widthScale, 0, -lean * density, density, x, std::round(y)};
        cairo_set_matrix(pen.get(), &matrix);
        cairo_move_to(pen.get(), 0, 0);
        // As outlines, because cached glyphs would be placed on whole pixels, unevenly.
        pango_cairo_layout_line_path(pen.get(), pango_layout_iter_get_line_readonly(line.get()));
        cairo_fill(pen.get());
    } while (pango_layout_iter_next_line(line.get()));

    cairo_surface_flush(surface.get());
    const GlyphMask glyphs(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_stride(surface.get()),
                           columns, rows);
    return glyphs.colored(_style.color, _style.effects, density);
}

} // namespace velkaro

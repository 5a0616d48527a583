#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"
#include "platform/text/TextStyle.h"

#include <memory>

namespace velkaro {

class Painter;
class Typesetting;

/// What text fields and labels have in common: a styled text that is measured on demand, and rasterised at the screen's
/// density when it is first drawn after a change, on a page that it shares with other texts. A text too large for its
/// box is drawn smaller, never cut.
class TextDisplay {
public:
    const std::string& text() const { return _text; }
    virtual void setText(const std::string& text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    const std::string& fontName() const { return _style.fontName; }
    void setFontName(const std::string& name) { restyle(&TextStyle::fontName, name); }
    double fontSize() const { return _style.fontSize; }
    void setFontSize(double size) { restyle(&TextStyle::fontSize, size); }
    Color color() const { return _style.color; }
    void setColor(Color color) { restyle(&TextStyle::color, color); }
    HAlign hAlign() const { return _style.hAlign; }
    void setHAlign(HAlign align) { restyle(&TextStyle::hAlign, align); }
    VAlign vAlign() const { return _style.vAlign; }
    void setVAlign(VAlign align) { restyle(&TextStyle::vAlign, align); }
    void setEffects(const TextEffects& effects) { restyle(&TextStyle::effects, effects); }

protected:
    TextDisplay(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {}
    ~TextDisplay() = default;

    /// The text or its style has changed.
    virtual void onTextChanged() = 0;
    /// The size of the lines, wrapped at `wrapWidth`, which may be `UNBOUNDED`. An empty text is one line high.
    Size measureText(double wrapWidth) const;
    void paintText(Painter& painter, Size box, bool wraps);
    void releaseTexture();

private:
    struct Measurement {
        double wrapWidth;
        Size size;
        /// Until the text is drawn from them.
        std::shared_ptr<const Typesetting> lines;
    };
    /// What the texture was made for.
    struct Fit {
        Size box;
        bool wraps = false;
        double density = 0;

        friend bool operator==(const Fit&, const Fit&) = default;
    };

    template <class T> void restyle(T TextStyle::*field, const T& value) {
        if (_style.*field == value)
            return;
        _style.*field = value;
        changed();
    }
    void changed();

    std::string _text;
    TextStyle _style;
    mutable std::optional<Measurement> _measurement;
    Fit _fit;
    Ref<Texture> _texture;
    Point _textureCorner;
};

} // namespace velkaro

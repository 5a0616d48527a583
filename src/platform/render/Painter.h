#pragma once

#include "platform/render/Color.h"
#include "platform/render/Matrix.h"

#include <memory>
#include <optional>

namespace velkaro {

class Texture;
class TexturePage;
struct DrawCommand;
struct DrawList;

/// What a display object draws through, in its own coordinates. It only takes notes, so it needs no graphics card.
/// Runs of one texture page and blend mode become one draw call, also when small things beside them come in between.
class Painter {
    struct State {
        Matrix matrix;
        /// In the target's pixels.
        Rectangle clip;
        /// Where what is drawn can show: the clip, or within a scroll also the scroll's area, which does not cut.
        Rectangle sight;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        int colorMatrix = -1;
        /// How many layers are open, and whether a scroll is.
        int layers = 0;
        bool isInScroll = false;
    };

public:
    /// Undoes the changes of state made while it lives. Each object's `paint` already runs inside one.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    /// Something drawn apart, to be filtered or masked as a whole before it joins the rest.
    struct Layer {
        std::size_t firstCommand;
        std::size_t firstVertex;
        State outer;
    };

    /// Content that moves as one, as a scroller's, which shows only within the scroll's area. Its origin lies on a
    /// whole pixel, and nothing in it is cut at the area's edges, so that a frame may draw it as the one before moved
    /// by whole pixels.
    struct Scroll {
        std::size_t firstCommand;
        State outer;
    };

    /// Adds to `list`, for a target of that many pixels.
    Painter(DrawList& list, Size target);

    void transform(const Matrix& matrix) { _state.matrix = _state.matrix * matrix; }
    void multiplyAlpha(double alpha) { _state.alpha *= alpha; }
    void setBlendMode(BlendMode mode);
    /// Under a rotation, the upright rectangle around it clips.
    void clip(const Rectangle& rectangle);
    void transformColors(const ColorMatrix& matrix);
    /// Moves the origin onto a whole pixel unless turned, which keeps text crisp.
    void snapToPixels();

    void fill(const Rectangle& rectangle, Color color);
    /// Stretches the texture over `destination`.
    void draw(const Texture& texture, const Rectangle& destination, Color tint = Colors::WHITE, double alpha = 1);
    /// Draws the texture at its own size, moved by `placement`.
    void draw(const Texture& texture, const Matrix& placement, Color tint = Colors::WHITE, double alpha = 1);
    /// Stretches `source`, in the texture's units, over `destination`.
    void drawPart(const Texture& texture, const Rectangle& source, const Rectangle& destination, Color tint);

    /// Begins a layer, which one of the calls below must end.
    [[nodiscard]] Layer beginLayer();
    /// `spread` is the standard deviation on each axis, in units of the current space.
    void endBlurred(const Layer& layer, Point spread);
    void endWithGlow(const Layer& layer, double spread, Color color, double alpha);
    /// Ends two layers: `mask` was begun inside `content`, after all of that was drawn.
    void endMasked(const Layer& content, const Layer& mask, bool inverted);

    /// Begins a scroll that `owner` draws within `view` of the current space, whose content `content` places and
    /// `DisplayObject::renderOnWholePixels` draws; none where it cannot begin: in a layer or another scroll, turned, or
    /// blending otherwise than normally.
    [[nodiscard]] std::optional<Scroll> beginScroll(const void* owner, const Rectangle& view, const Matrix& content);
    void endScroll(const Scroll& scroll);

private:
    /// False when nothing of it is in sight.
    bool addQuad(const std::shared_ptr<TexturePage>& page, const Matrix& matrix, const Rectangle& destination,
                 const Rectangle& region, Color tint, double alpha);
    /// The list keeps the texture's place on a shared page, so that nobody else takes it while the list may be drawn.
    void holdPlaceOf(const Texture& texture);
    DrawCommand* runToJoin(const std::shared_ptr<TexturePage>& page, const Rectangle& area, const Rectangle& extent);
    void endLayer(const Layer& layer, DrawCommand end);
    Point toPixels(Point length) const;
    /// The whole pixels that what was drawn since `layer` began covers, as far as `spread` reaches, and only until
    /// `until` began where it is given.
    Rectangle coveredSince(const Layer& layer, Point spread, const Layer* until = nullptr) const;

    DrawList& _list;
    Rectangle _target;
    State _state;
};

} // namespace velkaro

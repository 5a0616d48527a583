#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

#include <memory>
#include <vector>

namespace velkaro {

class TexturePage;

struct Vertex {
    float x;
    float y;
    float u;
    float v;
    /// Premultiplied 0xAARRGGBB.
    std::uint32_t color;
};

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Quads,
        BeginLayer,
        EndBlurred,
        EndWithGlow,
        EndMasked,
        EndMaskedInverted,
        /// What lies between moves as one by whole pixels, as a scroller's content, and shows only within the area.
        BeginScroll,
        EndScroll,
    };

    /// How many standard deviations a blur carries.
    static constexpr double BLUR_REACH = 3;

    Kind kind = Kind::Quads;
    BlendMode blendMode = BlendMode::Normal;
    /// The whole pixels that it may touch.
    Rectangle area;

    /// Plain colour without a page, and then there is no colour matrix.
    std::shared_ptr<TexturePage> page;
    int colorMatrix = -1;
    /// Some of its quads have a colour other than opaque white.
    bool tinted = false;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// The upright rectangle around its quads.
    Rectangle extent;

    /// How many layers it begins, or ends when below 0.
    constexpr int depthChange() const {
        switch (kind) {
        case Kind::BeginLayer:
        case Kind::BeginScroll:
            return 1;
        case Kind::EndBlurred:
        case Kind::EndWithGlow:
        case Kind::EndScroll:
            return -1;
        case Kind::EndMasked:
        case Kind::EndMaskedInverted:
            return -2;
        case Kind::Quads:
            break;
        }
        return 0;
    }

    /// Of the layer that ends.
    double alpha = 1;
    Point spread;
    Color glowColor = Colors::BLACK;
    double glowAlpha = 0;

    /// Of a scroll: who draws it, the same from frame to frame, and where its content's origin lies, on whole pixels.
    std::uintptr_t owner = 0;
    Point origin;
};

/// A drawing in the target's pixels, as a `Painter` notes it down and the `Renderer` carries it out.
struct DrawList {
    /// Keeps the memory, so that a steady frame allocates nothing.
    void clear() {
        vertices.clear();
        commands.clear();
        colorMatrices.clear();
        places.clear();
    }

    /// Four to a quad: top left, top right, bottom left, bottom right.
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
    std::vector<ColorMatrix> colorMatrices;
    /// The places on shared pages that it draws from, kept for as long as it is.
    std::vector<std::shared_ptr<const void>> places;
};

} // namespace velkaro

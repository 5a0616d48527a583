#pragma once

#include <array>

namespace velkaro {

/// A linked program of the current context. Every one samples texture unit 0, and one also unit 1.
class Program {
public:
    Program() = default;
    /// Throws with the driver's message when it does not compile. `form` comes before each source, as definitions, and
    /// `also` after it, as definitions of this program's own.
    Program(const char* vertexSource, const char* fragmentSource, const char* form = "", const char* also = "");

    unsigned name() const { return _name; }
    void use() const;
    int uniform(const char* uniformName) const;

private:
    unsigned _name = 0;
};

struct Shaders {
    static Shaders compile();
    void release() const;

    /// These take `Vertex`es; `projection`, the scale and the offset from pixels to clip space; and `rowScale`, from
    /// shares of a page's height to shares of the rows that its copy on the card has.
    Program textured;
    /// Leaves out the tint, for quads that are all opaque white.
    Program untinted;
    /// The same two for runs that show their texels as they are, from pages without mipmaps, where the driver draws
    /// in spans.
    Program spanTextured;
    Program spanUntinted;
    Program plain;
    /// Also `rows`, a `ColorMatrix`.
    Program recolored;
    /// Also `mask`, on texture unit 1, and `maskRowScale`, its `rowScale`; `parts`, how many quads it has, up to
    /// four, each within `edges` (left, top, right, bottom) with its page's place `mapping` from the list's point
    /// (scale and offset across, then down) and `alphas`, its tint's; and `color`, which multiplies the product.
    Program throughMask;

    /// Those above, which take `Vertex`es.
    std::array<const Program*, 7> quadPrograms() const {
        return {&textured, &untinted, &spanTextured, &spanUntinted, &plain, &recolored, &throughMask};
    }

    /// These fill the scissor box from a layer, with four vertices as a fan and no attributes. They read the layer
    /// `offset` from the pixel that they fill, and multiply by `color`.
    Program copy;
    /// Also `area`, in the layer's pixels, outside which it counts as empty; `stride` and `taps`, to each side;
    /// `falloff`; and `silhouette`, which spreads the alpha alone.
    Program blur;
};

} // namespace velkaro

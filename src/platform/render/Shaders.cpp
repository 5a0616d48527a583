#include "platform/render/Shaders.h"

#include <GLES3/gl3.h>
#include <array>
#include <stdexcept>
#include <string>

namespace velkaro {

namespace {

// Nothing is drawn in perspective, so page positions need no correction for it, where the driver can skip that.
// The bias keeps art sharp at half its size, where the next mipmap would otherwise have taken over.
constexpr const char* PRELUDE = R"(#version 300 es
#ifdef GL_NV_shader_noperspective_interpolation
#extension GL_NV_shader_noperspective_interpolation : enable
#define AFFINE noperspective
#else
#define AFFINE
#endif
precision highp float;
precision highp int;
const float MIPMAP_BIAS = -0.7;
)";

// How the quads' programs carry the tint and the page's place to each pixel and read the page: in general the tint
// flat and the place without perspective, which a software driver carries cheapest, and with the bias.
constexpr const char* GENERAL = R"(
#define TINT flat
#define PLACE AFFINE
#define SAMPLE(page, place) texture(page, place, MIPMAP_BIAS)
)";

// A software driver draws a tile of its own whose every command is an upright quad in spans, eight bits to a channel,
// at half the cost of its general way, with a program of this form: the tint carried to each pixel and first, in a
// slot of its own, the page's place as it is, a sampler of full precision and no bias, from and into textures whose
// bytes go blue, green, red, alpha. It filters with coarser weights than the general way, which would give a filtered
// quad pixels a few levels apart from one tile to the next and from one frame to the next, so this form serves quads
// that show each texel on a pixel of its own, from pages without mipmaps, which come out the same either way, and
// plain ones. A flat tint would make the driver take every quad as two triangles.
constexpr const char* SPANS = R"(
precision highp sampler2D;
#define TINT
#define PLACE
#define SAMPLE(page, place) texture(page, place)
)";

// Where SPOT is defined, it also carries the point in the list's own space, which the light through its mask reads. The
// quads' own programs never define it: an output more would keep a software driver from drawing them in spans.
constexpr const char* QUAD_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pagePosition;
layout(location = 2) in vec4 color;
uniform vec4 projection;
uniform float rowScale;
TINT out vec4 tint;
PLACE out vec2 place;
#ifdef SPOT
AFFINE out vec2 spot;
#endif
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    place = vec2(pagePosition.x, pagePosition.y * rowScale);
#ifdef SPOT
    spot = position;
#endif
    tint = color.bgra;
})";

constexpr const char* TEXTURED = R"(
uniform sampler2D page;
TINT in vec4 tint;
PLACE in vec2 place;
out vec4 result;
void main() { result = SAMPLE(page, place) * tint; })";

// The same for quads of opaque white, which a software driver then need not carry the tint of to each pixel.
constexpr const char* UNTINTED = R"(
uniform sampler2D page;
PLACE in vec2 place;
out vec4 result;
void main() { result = SAMPLE(page, place); })";

constexpr const char* PLAIN = R"(
TINT in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr const char* RECOLORED = R"(
uniform sampler2D page;
uniform mat3x4 rows;
TINT in vec4 tint;
PLACE in vec2 place;
out vec4 result;
void main() {
    vec4 color = SAMPLE(page, place) * tint;
    result = vec4(clamp(color * rows, 0.0, color.a), color.a);
})";

// What the light through its mask adds to the quads' form.
constexpr const char* SPOT = R"(
#define SPOT
)";

// A quad multiplied by the alpha of a mask of up to four upright quads at the same place, which lie side by side: what
// the content's layer, the mask's and the step that multiplies one by the other give, level by level, as eight bits a
// channel round them, so that the pixels come out as they do through the layers. Each part is read everywhere, so that
// the page's level of detail comes from the place as it does where the part is drawn.
constexpr const char* THROUGH_MASK = R"(
uniform sampler2D page;
uniform sampler2D mask;
uniform int parts;
uniform vec4 edges[4];
uniform vec4 mapping[4];
uniform vec4 alphas;
uniform float maskRowScale;
uniform vec4 color;
TINT in vec4 tint;
PLACE in vec2 place;
AFFINE in vec2 spot;
out vec4 result;
vec4 levels(vec4 value) { return floor(clamp(value, 0.0, 1.0) * 255.0 + 0.5); }
void main() {
    float covered = 0.0;
    for (int part = 0; part < 4; ++part) {
        if (part >= parts)
            break;
        vec4 map = mapping[part];
        vec2 at = vec2(spot.x * map.x + map.y, (spot.y * map.z + map.w) * maskRowScale);
        float alpha = SAMPLE(mask, at).a * alphas[part];
        if (all(greaterThanEqual(spot, edges[part].xy)) && all(lessThan(spot, edges[part].zw)))
            covered = levels(vec4(alpha)).x;
    }
    vec4 product = levels(SAMPLE(page, place) * tint) * covered + 128.0;
    result = floor((product + floor(product / 256.0)) / 256.0) / 255.0 * color;
})";

// The viewport as a fan of four corners, which the software driver takes as one rectangle, where a triangle would keep
// every tile that it meets from being drawn in spans.
constexpr const char* COVER_VERTEX = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 || gl_VertexID == 2 ? 1.0 : -1.0, gl_VertexID < 2 ? -1.0 : 1.0, 0.0, 1.0);
})";

constexpr const char* COPY = R"(
uniform sampler2D layer;
uniform ivec2 offset;
uniform vec4 color;
out vec4 result;
void main() { result = texelFetch(layer, ivec2(gl_FragCoord.xy) + offset, 0) * color; })";

constexpr const char* BLUR = R"(
uniform sampler2D layer;
uniform ivec2 offset;
uniform vec4 color;
uniform ivec4 area;
uniform ivec2 stride;
uniform int taps;
uniform float falloff;
uniform bool silhouette;
out vec4 result;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int tap = -taps; tap <= taps; ++tap) {
        ivec2 at = ivec2(gl_FragCoord.xy) + offset + stride * tap;
        float weight = exp(-falloff * float(tap * tap));
        weights += weight;
        if (all(greaterThanEqual(at, area.xy)) && all(lessThan(at, area.xy + area.zw)))
            sum += texelFetch(layer, at, 0) * weight;
    }
    sum /= weights;
    result = (silhouette ? vec4(min(2.0 * sum.a, 1.0)) : sum) * color;
})";

void attach(GLuint program, GLenum kind, const char* form, const char* also, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array pieces{PRELUDE, form, also, source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const char* form, const char* also)
    : _name(glCreateProgram()) {
    attach(_name, GL_VERTEX_SHADER, form, also, vertexSource);
    attach(_name, GL_FRAGMENT_SHADER, form, also, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
    }
}

void Program::use() const {
    glUseProgram(_name);
}

int Program::uniform(const char* uniformName) const {
    return glGetUniformLocation(_name, uniformName);
}

Shaders Shaders::compile() {
    return {.textured = {QUAD_VERTEX, TEXTURED, GENERAL},
            .untinted = {QUAD_VERTEX, UNTINTED, GENERAL},
            .spanTextured = {QUAD_VERTEX, TEXTURED, SPANS},
            .spanUntinted = {QUAD_VERTEX, UNTINTED, SPANS},
            .plain = {QUAD_VERTEX, PLAIN, SPANS},
            .recolored = {QUAD_VERTEX, RECOLORED, GENERAL},
            .throughMask = {QUAD_VERTEX, THROUGH_MASK, GENERAL, SPOT},
            .copy = {COVER_VERTEX, COPY},
            .blur = {COVER_VERTEX, BLUR}};
}

void Shaders::release() const {
    for (const Program& program :
         {textured, untinted, spanTextured, spanUntinted, plain, recolored, throughMask, copy, blur})
        glDeleteProgram(program.name());
}

} // namespace velkaro

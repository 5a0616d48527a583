#include "platform/render/Renderer.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Numbers.h"
#include "platform/render/Matrix.h"
#include "platform/render/TexturePage.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

constexpr GLuint WINDOW_FRAMEBUFFER = 0;
constexpr int MOST_BLUR_TAPS = 16;
/// Layers are given back after this many frames in a row that needed less than half of them...
constexpr int LAYER_PATIENCE = 60;
/// ...unless they are this small anyway.
constexpr double FEWEST_PIXELS_TO_GIVE_BACK = 256.0 * 256.0;
constexpr std::array<GLuint, 6> QUAD_CORNERS{0, 1, 2, 2, 1, 3};
/// The pieces of a list that lie beneath the rest are kept in a picture once they have stood still for `FRAMES_TO_KEEP`
/// frames, and when drawing them shades this many times as many pixels as copying the picture does. A picture given up
/// before it saved what drawing it whole cost is made only after twice as many frames next time, up to this many.
constexpr double COSTLIEST_COPY = 1.5;
constexpr int MOST_FRAMES_TO_KEEP = 160;
/// A kept picture that takes in more is drawn again when it then saves this share more.
constexpr double LEAST_GAIN = 0.25;

static_assert(std::endian::native == std::endian::little, "0xAARRGGBB is handed over as the bytes B, G, R, A");

// Where the layer that begins at `begin` ends, with the layers that it holds; `begin` itself when it ends with one that
// began before it.
std::size_t endOfLayer(std::span<const DrawCommand> commands, std::size_t begin) {
    int depth = 0;
    for (std::size_t index = begin; index < commands.size(); ++index) {
        depth += commands[index].depthChange();
        if (depth <= 0)
            return depth == 0 ? index : begin;
    }
    return begin;
}

Rectangle uprightExtent(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    return {left, top, right - left, bottom - top};
}

// What the quads from `first` to `end` cover of `clip`: exactly for a quad that lies inside, else at most the part of
// its upright extent there. Only those marked, when marks are given.
double shadedArea(const DrawList& list, std::size_t first, std::size_t end, const Rectangle& clip,
                  const std::vector<std::uint8_t>* marks = nullptr) {
    double shaded = 0;
    for (std::size_t quad = first; quad < end; ++quad) {
        if (marks && !(*marks)[quad])
            continue;
        const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
        const Rectangle inSight = intersect(uprightExtent(corners), clip);
        if (inSight.isEmpty())
            continue;
        const double area = std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                                     (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x));
        shaded += std::min(area, inSight.width * inSight.height);
    }
    return shaded;
}

// What a part covers of `clip`, as for a whole quad; its corners go round as top left, top right, bottom right and
// bottom left, since it may have four sides that are not parallel, or three.
double shadedByPart(std::span<const Vertex> corners, const Rectangle& clip) {
    const Rectangle inSight = intersect(uprightExtent(corners), clip);
    if (inSight.isEmpty())
        return 0;
    double twiceArea = 0;
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}})
        twiceArea += double{corners[from].x} * corners[to].y - double{corners[to].x} * corners[from].y;
    return std::min(std::abs(twiceArea) / 2, inSight.width * inSight.height);
}

/// Each pixel of a quad of these corners shows one texel of the page as it is: the quad stands upright at the page's
/// own scale, with the texels' centres on the pixels' centres, so that filtering mixes in nothing and the nearest texel
/// draws the very same.
bool showsTexelsAsTheyAre(const TexturePage& page, std::span<const Vertex> corners) {
    // Far below what would move a sample an eighth of a colour step from its texel's centre.
    constexpr double TOLERANCE = 1e-4;
    const auto [topLeft, topRight, bottomLeft, bottomRight] =
        std::array{corners[0], corners[1], corners[2], corners[3]};
    if (topLeft.y != topRight.y || bottomLeft.y != bottomRight.y || topLeft.x != bottomLeft.x ||
        topRight.x != bottomRight.x || topLeft.v != topRight.v || bottomLeft.v != bottomRight.v ||
        topLeft.u != bottomLeft.u || topRight.u != bottomRight.u)
        return false;
    const auto isWhole = [&](double value) { return std::abs(value - std::round(value)) < TOLERANCE; };
    const auto isSame = [&](double first, double second) { return std::abs(first - second) < TOLERANCE; };
    const double left = double{topLeft.u} * page.width;
    const double top = double{topLeft.v} * page.height;
    const double width = double{topRight.x} - topLeft.x;
    const double height = double{bottomLeft.y} - topLeft.y;
    return width > 0 && height > 0 && isSame(double{topRight.u} * page.width - left, width) &&
           isSame(double{bottomLeft.v} * page.height - top, height) && isWhole(topLeft.x - left) &&
           isWhole(topLeft.y - top);
}

/// A quad that shows each texel on a pixel of its own, with an opaque colour, is drawn as the rectangle in its middle
/// whose texels are all opaque, unblended, and the rim around it, once the middle is at least this large.
constexpr double LEAST_OPAQUE_MIDDLE = 64.0 * 64.0;
/// A quad that covers at least this many pixels may be drawn as the parts of it whose texels are not all empty, when
/// the pixels that they leave out save more than they cost the driver: each part its set-up, counted as so many
/// pixels, and each pixel of their edges, along which the driver shades blocks of pixels that the part only partly
/// covers, as so many more.
constexpr double LEAST_SPLIT_AREA = 64.0 * 64.0;
constexpr double PART_COST = 400;
constexpr double EDGE_COST = 2;
/// How many rows of cells the parts are high, of which the one that costs least is taken.
constexpr std::array BAND_ROWS{1, 2, 4, 8};

void applyBlendMode(BlendMode mode) {
    if (mode == BlendMode::None)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (mode == BlendMode::Add)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(mode == BlendMode::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void fillTexture(GLuint texture, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t pixel) { return pixel >> shift & 0xFF; };
        mean |= (channel(a) + channel(b) + channel(c) + channel(d) + 2) / 4 << shift;
    }
    return mean;
}

/// Each pixel is the mean of four, and an odd row or column at the end counts twice: a mipmap is never rounded up.
Bitmap nextMipmap(const Bitmap& source) {
    Bitmap half(std::max(1, source.width / 2), std::max(1, source.height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, source.height - 1);
        const int bottom = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, source.width - 1);
            const int right = std::min(2 * x + 1, source.width - 1);
            half.at(x, y) =
                meanOf(source.at(left, top), source.at(right, top), source.at(left, bottom), source.at(right, bottom));
        }
    }
    return half;
}

void describeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

std::array<float, 4> faded(Color color, double alpha) {
    const auto [red, green, blue] = channelsOf(color);
    const auto opacity = static_cast<float>(alpha);
    return {red * opacity, green * opacity, blue * opacity, opacity};
}

} // namespace

TexturePage::~TexturePage() {
    if (!_context.expired())
        glDeleteTextures(1, &_name);
}

Renderer& Renderer::current() {
    return applicationState<Renderer>();
}

Renderer::~Renderer() {
    if (!_context)
        return;
    for (const Target& layer : _layers) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
    }
    glDeleteFramebuffers(1, &_pageFramebuffer);
    for (const Target& target : {_scratch, _canvas, _kept}) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteSamplers(1, &_nearestSampler);
    _shaders.release();
}

void Renderer::forgetContext() {
    _context.reset();
    _layers.clear();
    _framesWithLayersToSpare = 0;
    _scratch = _canvas = _kept = {};
    _bound = {};
    _damage.forgetKept();
    _damage.forget();
    _indexedQuads = 0;
    _samplesNearest = false;
}

void Renderer::setUp() {
    if (_context)
        return;
    _shaders = Shaders::compile();
    glGenFramebuffers(1, &_pageFramebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glGenSamplers(1, &_nearestSampler);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, _largestViewport.data());
    // This driver keeps the textures that a batch of drawing read from until it takes the batch's place for another,
    // and it takes the first place that is free. Going from framebuffer to framebuffer starts batches faster than they
    // are drawn, so that more places come into use, and the later ones may hold textures deleted long before.
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _drawsOutEachBatch = driver && std::string_view(driver).find("llvmpipe") != std::string_view::npos;
    _context = std::make_shared<char>();
}

int Renderer::drawToWindow(const DrawList& list, Size window, bool windowKeepsPicture) {
    setUp();
    ++_tally.frames;
    _drawCalls = 0;
    _layerNeed = {};
    preparePages(list);
    if (std::exchange(_drawsInWindow, windowKeepsPicture) != windowKeepsPicture)
        _damage.forget();
    if (windowKeepsPicture)
        releaseCanvas();
    const Target picture = windowKeepsPicture
                               ? Target{.framebuffer = WINDOW_FRAMEBUFFER, .size = window, .isUpward = true}
                               : canvas(window);
    _drawnAreas.clear();
    const std::vector<Rectangle>* changes = _damage.compare(list, window);
    bool isUploaded = false;
    const Skip skip = usesKeptPicture(list, window, changes, isUploaded) ? Skip::Kept : Skip::None;
    if (changes) {
        _drawnShare = 0;
        _isDrawnWhole = false;
        const std::vector<Rectangle>& overlaps = _damage.keptOverlaps();
        for (std::size_t index = 0; index < changes->size(); ++index) {
            // Where something else is drawn beneath what the kept picture shows, all is drawn.
            const Rectangle& area = (*changes)[index];
            const bool copiesKept = skip == Skip::Kept && std::ranges::none_of(overlaps, [&](const auto& overlap) {
                                        return !intersect(overlap, area).isEmpty();
                                    });
            execute(list, picture, area, isUploaded || index > 0, copiesKept ? Skip::Kept : Skip::None);
            _drawnShare += _bounds.width * _bounds.height / (window.width * window.height);
            _drawnAreas.push_back(_bounds);
        }
    } else {
        execute(list, picture, {}, isUploaded, _damage.keptOverlaps().empty() ? skip : Skip::None);
        _drawnShare = 1;
        _isDrawnWhole = true;
    }

    settleLayers();
    if (windowKeepsPicture)
        return _drawCalls;
    bindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    glDisable(GL_SCISSOR_TEST);
    const int width = toInt(window.width);
    const int height = toInt(window.height);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    return _drawCalls;
}

void Renderer::releaseCanvas() {
    if (!_canvas.framebuffer)
        return;
    glDeleteFramebuffers(1, &_canvas.framebuffer);
    glDeleteTextures(1, &_canvas.texture);
    _canvas = {};
    _bound = {};
}

// The pieces of the list that are drawn as before, beneath all the others, may be kept in a picture: drawing them,
// within what changed, is replaced by a copy of it once they have stood still for a while and cost enough more than a
// copy. Since nothing else is drawn beneath them, each pixel of the frame shows the same as when they were drawn in
// their places. The picture takes in more of them once more have stood still for as long. When some of them change, a
// picture that saved what it cost is drawn again at once of the rest, which have stood still for as long as it was
// kept.
bool Renderer::usesKeptPicture(const DrawList& list, Size window, const std::vector<Rectangle>* changes,
                               bool& isUploaded) {
    if (_kept.framebuffer && (!_damage.keptStillHolds() || _kept.size != window)) {
        const bool hasPaidBack = _framesKept >= _framesToPayBack;
        const bool keepsTheRest = hasPaidBack && _kept.size == window;
        _framesToKeep = hasPaidBack ? FRAMES_TO_KEEP : std::min(2 * _framesToKeep, MOST_FRAMES_TO_KEEP);
        releaseKept();
        _framesSinceKept = keepsTheRest ? _framesToKeep : 0;
    }
    ++_framesKept;
    ++_framesSinceKept;
    const bool hasKept = _kept.framebuffer != 0;
    const auto useKept = [&] {
        if (hasKept)
            _damage.markKept(false, _keptQuads, _keptLayers);
        return hasKept;
    };
    if ((changes && changes->empty()) || _framesSinceKept < _framesToKeep)
        return useKept();
    bool holdsKept = false;
    const std::size_t keepable = _damage.findKeepable(_framesToKeep, holdsKept);
    if (keepable == 0 || (hasKept && (!holdsKept || keepable <= _damage.keptPieces())))
        return useKept();
    // Where the frame draws, those pieces would shade so many pixels, and a copy as many as there are.
    const std::size_t quads = list.vertices.size() / 4;
    const std::vector<Rectangle> whole{{0, 0, window.width, window.height}};
    const auto shadedWhereDrawn = [&] {
        double shaded = 0;
        for (const Rectangle& area : changes ? *changes : whole)
            shaded += shadedArea(list, 0, quads, area, &_keptQuads);
        return shaded;
    };
    double copied = 0;
    for (const Rectangle& area : changes ? *changes : whole)
        copied += area.width * area.height;
    // A picture that pays is drawn again to take in more only where that saves much more.
    double saved = 0;
    if (hasKept) {
        _damage.markKept(false, _keptQuads, _keptLayers);
        saved = shadedWhereDrawn() - copied;
    }
    _damage.markKept(true, _keptQuads, _keptLayers);
    const double shaded = shadedWhereDrawn();
    if (shaded < COSTLIEST_COPY * copied || shaded - copied < (1 + LEAST_GAIN) * saved) {
        if (hasKept)
            _damage.markKept(false, _keptQuads, _keptLayers);
        return hasKept;
    }
    _framesKept = 0;
    _framesToPayBack = shadedArea(list, 0, quads, whole.front(), &_keptQuads) / (shaded - copied);

    if (!_kept.framebuffer) {
        _kept = {.framebuffer = 0, .texture = createTexture(), .size = window, .isUpward = true};
        glGenFramebuffers(1, &_kept.framebuffer);
        fillTexture(_kept.texture, toInt(window.width), toInt(window.height), nullptr);
        drawInto(_kept.framebuffer, _kept.texture);
    }
    execute(list, _kept, {}, false, Skip::Unkept);
    isUploaded = true;
    _damage.keepKeepable();
    return true;
}

void Renderer::releaseKept() {
    if (_kept.framebuffer) {
        glDeleteFramebuffers(1, &_kept.framebuffer);
        glDeleteTextures(1, &_kept.texture);
        _bound = {};
    }
    _kept = {};
    _damage.forgetKept();
}

const Renderer::Target& Renderer::canvas(Size window) {
    if (!_canvas.framebuffer) {
        _canvas.texture = createTexture();
        glGenFramebuffers(1, &_canvas.framebuffer);
        _canvas.isUpward = true;
    }
    if (_canvas.size != window) {
        _canvas.size = window;
        fillTexture(_canvas.texture, toInt(window.width), toInt(window.height), nullptr);
        drawInto(_canvas.framebuffer, _canvas.texture);
        _damage.forget();
    }
    return _canvas;
}

Bitmap Renderer::readWindow(Size window) {
    Bitmap upsideDown(toInt(window.width), toInt(window.height));
    bindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    glReadPixels(0, 0, upsideDown.width, upsideDown.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Bitmap picture(upsideDown.width, upsideDown.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = upsideDown.at(x, picture.height - 1 - y);
            picture.at(x, y) = 0xFF000000 | (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
        }
    return picture;
}

void Renderer::prepare(TexturePage& page, const DrawList* list) {
    setUp();
    if (page._context.expired()) {
        page._name = createTexture();
        page._context = _context;
        page.stale = true;
    }
    if (std::exchange(page.stale, false)) {
        _damage.notePageChange(page);
        page.patches.clear();
        for (const auto& part : page.drawnParts)
            part->stale = true;
        if (page.drawing)
            renderInto(page);
        else if (!page.paint)
            upload(page, page.pixels);
        else
            upload(page, page.pixels.pixels.empty() ? page.paint() : std::exchange(page.pixels, {}));
    }
    if (!page.patches.empty()) {
        glBindTexture(GL_TEXTURE_2D, page._name);
        for (const TexturePage::Patch& patch : page.patches) {
            const Bitmap pixels = patch.paint();
            _damage.notePageChange(page,
                                   Rectangle{static_cast<double>(patch.x), static_cast<double>(patch.y),
                                             static_cast<double>(pixels.width), static_cast<double>(pixels.height)});
            page._opacity.forget(patch.x, patch.y, pixels.width, pixels.height);
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.pixels.data());
        }
        page.patches.clear();
    }
    if (!list)
        return;
    // By index, since drawing a part may prepare this page again, and that draws others.
    for (std::size_t index = 0; index < page.drawnParts.size(); ++index)
        if (const auto part = page.drawnParts[index];
            part->stale &&
            std::ranges::find(list->places, part->place, &std::shared_ptr<const void>::get) != list->places.end()) {
            part->stale = false;
            _damage.notePageChange(page, part->area);
            renderPart(page, *part);
        }
}

void Renderer::upload(TexturePage& page, const Bitmap& pixels) {
    if (pixels.pixels.empty())
        return upload(page, Bitmap(1, 1));
    page._opacity = Opacity(pixels);
    glBindTexture(GL_TEXTURE_2D, page._name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    // Told of the mipmaps only after the pixels, a driver makes the whole texture a second time.
    if (page.mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, TexturePage::DEEPEST_MIPMAP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    fillTexture(page._name, pixels.width, pixels.height, pixels.pixels.data());
    if (!page.mipmapped)
        return;
    // A software driver would compile a shader to make them, which costs more than a frame.
    Bitmap level = nextMipmap(pixels);
    for (int depth = 1; depth <= TexturePage::DEEPEST_MIPMAP; ++depth) {
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (depth < TexturePage::DEEPEST_MIPMAP)
            level = nextMipmap(level);
    }
}

void Renderer::renderInto(TexturePage& page) {
    page._opacity = {};
    preparePages(*page.drawing);
    fillTexture(page._name, page.width, page.rowsOnCard, nullptr);
    drawInto(_pageFramebuffer, page._name);
    execute(*page.drawing, _pageFramebuffer, {static_cast<double>(page.width), static_cast<double>(page.height)});
    drawInto(_pageFramebuffer, 0);
}

void Renderer::renderPart(TexturePage& page, const TexturePage::DrawnPart& part) {
    const auto [left, top, right, bottom] =
        std::array{toInt(part.area.x), toInt(part.area.y), toInt(part.area.right()), toInt(part.area.bottom())};
    page._opacity.forget(left, top, right - left, bottom - top);
    preparePages(part.drawing);
    const Size size{static_cast<double>(page.width), static_cast<double>(page.height)};
    const auto isThisPage = [&](const DrawCommand& command) { return command.page.get() == &page; };
    if (std::ranges::none_of(part.drawing.commands, isThisPage)) {
        drawInto(_pageFramebuffer, page._name);
        execute(part.drawing, _pageFramebuffer, size, part.area);
        return drawInto(_pageFramebuffer, 0);
    }

    // A page cannot be drawn from while it is drawn into, so the part is drawn apart and copied in.
    if (!_scratch.framebuffer) {
        _scratch.texture = createTexture();
        glGenFramebuffers(1, &_scratch.framebuffer);
    }
    const Size onCard{size.width, static_cast<double>(page.rowsOnCard)};
    if (_scratch.size.width < onCard.width || _scratch.size.height < onCard.height) {
        _scratch.size = {std::max(_scratch.size.width, onCard.width), std::max(_scratch.size.height, onCard.height)};
        fillTexture(_scratch.texture, toInt(_scratch.size.width), toInt(_scratch.size.height), nullptr);
        drawInto(_scratch.framebuffer, _scratch.texture);
    }
    execute(part.drawing, _scratch.framebuffer, size, part.area);
    drawInto(_pageFramebuffer, page._name);
    bindFramebuffer(GL_READ_FRAMEBUFFER, _scratch.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(left, top, right, bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    drawInto(_pageFramebuffer, 0);
}

void Renderer::preparePages(const DrawList& list) {
    for (const DrawCommand& command : list.commands)
        if (command.page)
            prepare(*command.page, &list);
}

void Renderer::execute(const DrawList& list, const Target& target, const std::optional<Rectangle>& area,
                       bool isUploaded, Skip skip) {
    _skip = skip;
    const Size size = target.size;
    _target = target;
    _bounds = Rectangle{0, 0, size.width, size.height};
    _bounds = area ? intersect(*area, _bounds) : _bounds;
    _depth = 0;
    bindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const std::array<int, 2> sides{toInt(size.width), toInt(size.height)};
    // A software driver clips what reaches out of the viewport, one triangle at a time, where the scissor box would
    // cut it anyway. A viewport twice as large, centred on the target, spares that for quads that cross the edge:
    // with the projection halved to match, every point lands on the very same spot, since halving and doubling are
    // exact. It takes a side that is even and fits twice.
    std::array<int, 2> enlarged{};
    for (std::size_t axis = 0; axis < sides.size(); ++axis)
        enlarged[axis] = sides[axis] % 2 == 0 && 2 * sides[axis] <= _largestViewport[axis] ? 2 : 1;
    _viewport = {sides[0] / 2 * (1 - enlarged[0]), sides[1] / 2 * (1 - enlarged[1]), sides[0] * enlarged[0],
                 sides[1] * enlarged[1]};
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    scissor(_bounds);
    // The kept picture is copied over all of it, as it was cleared when made; the copy counts what it draws.
    if (skip == Skip::Kept) {
        applyBlendMode(BlendMode::None);
        copy(_kept, 1);
    } else {
        _tally.pixels += _bounds.width * _bounds.height;
        glClearColor(0, 0, 0, target.isUpward ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
    }

    const float downward = target.isUpward ? -1 : 1;
    for (const Program& program : {_shaders.textured, _shaders.untinted, _shaders.plain, _shaders.recolored}) {
        program.use();
        glUniform4f(program.uniform("projection"), static_cast<float>(2 / size.width) / enlarged[0],
                    static_cast<float>(downward * 2 / size.height) / enlarged[1], -1.0F / enlarged[0],
                    -downward / enlarged[1]);
    }
    if (!isUploaded)
        uploadVertices(list);

    const std::span<const DrawCommand> commands = list.commands;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const DrawCommand& command = commands[index];
        const bool isInSight = scissor(command.area);
        switch (command.kind) {
        case Kind::Quads:
            if (isInSight && !intersect(command.extent, _bounds).isEmpty())
                drawQuads(list, command);
            break;
        case Kind::BeginLayer: {
            // Nothing of a layer shows beyond its area, so a layer that lies wholly outside what is drawn is left out
            // with all that it holds: it would only go from framebuffer to framebuffer. So is one that the kept
            // picture shows, or, as that is drawn, one that it does not.
            const bool isSkipped =
                _depth == 0 && skip != Skip::None && (_keptLayers[index] != 0) == (skip == Skip::Kept);
            if (const std::size_t layerEnd = isInSight && !isSkipped ? index : endOfLayer(commands, index);
                layerEnd > index)
                index = layerEnd;
            else if (!isSkipped)
                beginLayer();
            break;
        }
        case Kind::EndBlurred:
        case Kind::EndWithGlow:
            endBlurred(command);
            break;
        case Kind::EndMasked:
        case Kind::EndMaskedInverted:
            endMasked(command);
            break;
        }
    }
}

void Renderer::uploadVertices(const DrawList& list) {
    const std::size_t quads = list.vertices.size() / 4;
    _isOpaque.assign(quads, 0);
    _showsTexels.assign(quads, 0);
    _quadParts.assign(quads, {});
    _parts.clear();
    for (const DrawCommand& command : list.commands) {
        if (command.kind != Kind::Quads)
            continue;
        // Where a texel is transparent black, these blend modes leave what lies beneath as it is.
        const bool addsNothingWhereEmpty = command.blendMode == BlendMode::Normal ||
                                           command.blendMode == BlendMode::Add || command.blendMode == BlendMode::Erase;
        for (std::size_t quad = command.firstQuad; quad < command.firstQuad + command.quadCount; ++quad) {
            const auto corners = std::span(list.vertices).subspan(quad * 4, 4);
            if (command.blendMode == BlendMode::Normal)
                _isOpaque[quad] = isOpaqueQuad(command.page.get(), corners);
            if (command.page)
                _showsTexels[quad] = showsTexelsAsTheyAre(*command.page, corners);
            const std::size_t first = quads + _parts.size() / 4;
            if (command.blendMode == BlendMode::Normal && _showsTexels[quad] && !_isOpaque[quad] &&
                corners[0].color >> 24 == 0xFF && splitAtOpaqueMiddle(*command.page, corners))
                _quadParts[quad] = {.first = first, .count = RIM_PARTS + 1, .isSplit = true, .hasOpaqueMiddle = true};
            else if (bool isUpright = false; leavesOutEmptyCells && command.page && addsNothingWhereEmpty &&
                                             !_isOpaque[quad] && splitAtEmptyCells(*command.page, corners, isUpright))
                _quadParts[quad] = {.first = first,
                                    .count = quads + _parts.size() / 4 - first,
                                    .isSplit = true,
                                    .isDrawnInBoxes = isUpright};
        }
    }
    const std::size_t sent = quads + _parts.size() / 4;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const GLsizeiptr listSize = std::ssize(list.vertices) * GLsizeiptr{sizeof(Vertex)};
    glBufferData(GL_ARRAY_BUFFER, listSize + std::ssize(_parts) * GLsizeiptr{sizeof(Vertex)}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, listSize, list.vertices.data());
    if (!_parts.empty())
        glBufferSubData(GL_ARRAY_BUFFER, listSize, std::ssize(_parts) * GLsizeiptr{sizeof(Vertex)}, _parts.data());
    if (sent <= _indexedQuads)
        return;
    _indexedQuads = std::bit_ceil(sent);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad)
        for (const GLuint corner : QUAD_CORNERS)
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLuint)}, indices.data(),
                 GL_STATIC_DRAW);
}

// The rim around the middle is four quads: above it, below it, and beside it on the left and on the right. Their outer
// edges are those of the quad itself, and the inner ones lie between pixels, so that each pixel is drawn by one part
// from the very texel that the whole quad shows there.
bool Renderer::splitAtOpaqueMiddle(const TexturePage& page, std::span<const Vertex> corners) {
    const Vertex& topLeft = corners[0];
    const Vertex& bottomRight = corners[3];
    const double left = topLeft.x;
    const double top = topLeft.y;
    const double right = bottomRight.x;
    const double bottom = bottomRight.y;
    const double offsetX = std::round(left - double{topLeft.u} * page.width);
    const double offsetY = std::round(top - double{topLeft.v} * page.height);
    std::optional<Rectangle> middle;
    for (const double share : {0.0, 0.25}) {
        const double inset = std::max<double>(Opacity::CELL, share * std::min(right - left, bottom - top));
        const Rectangle inside{std::ceil(left) + inset, std::ceil(top) + inset,
                               std::floor(right) - std::ceil(left) - 2 * inset,
                               std::floor(bottom) - std::ceil(top) - 2 * inset};
        if (inside.isEmpty() || inside.width * inside.height < LEAST_OPAQUE_MIDDLE)
            return false;
        if (page._opacity.isOpaque({inside.x - offsetX, inside.y - offsetY, inside.width, inside.height})) {
            middle = inside;
            break;
        }
    }
    if (!middle)
        return false;
    const auto u = [&](double x) {
        return x == left ? topLeft.u : x == right ? bottomRight.u : static_cast<float>((x - offsetX) / page.width);
    };
    const auto v = [&](double y) {
        return y == top ? topLeft.v : y == bottom ? bottomRight.v : static_cast<float>((y - offsetY) / page.height);
    };
    const auto add = [&](double fromX, double fromY, double toX, double toY) {
        for (const double y : {fromY, toY})
            for (const double x : {fromX, toX})
                _parts.push_back({static_cast<float>(x), static_cast<float>(y), u(x), v(y), topLeft.color});
    };
    add(left, top, right, middle->y);
    add(left, middle->bottom(), right, bottom);
    add(left, middle->y, middle->x, middle->bottom());
    add(middle->right(), middle->y, right, middle->bottom());
    add(middle->x, middle->y, middle->right(), middle->bottom());
    return true;
}

// The parts are those of the cells whose texels are not all empty, mapped through the quad's own corners, so that each
// pixel inside a part shows what the whole quad shows there, and those outside would show nothing. An upright quad's
// parts are upright boxes on the screen, in which the quad itself is drawn. A turned quad is drawn as its parts, whose
// shared corners are reckoned the same way for each; they meet only at whole edges and only the quad's own corners lie
// on its edges, so that no pixel along an edge falls to two parts or to none.
bool Renderer::splitAtEmptyCells(const TexturePage& page, std::span<const Vertex> corners, bool& isUpright) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] =
        std::array{corners[0], corners[1], corners[2], corners[3]};
    if (std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != topLeft.color; }))
        return false;
    // Upright on the page, along the quad's edges either way round, and a parallelogram on the screen, so that one map
    // takes the page to the screen.
    const bool isAcross = topLeft.v == topRight.v && topLeft.u == bottomLeft.u && bottomLeft.v == bottomRight.v &&
                          topRight.u == bottomRight.u;
    const bool isDown = topLeft.u == topRight.u && topLeft.v == bottomLeft.v && bottomLeft.u == bottomRight.u &&
                        topRight.v == bottomRight.v;
    constexpr double TOLERANCE = 1e-3;
    if ((!isAcross && !isDown) || std::abs(double{bottomRight.x} - topRight.x - bottomLeft.x + topLeft.x) > TOLERANCE ||
        std::abs(double{bottomRight.y} - topRight.y - bottomLeft.y + topLeft.y) > TOLERANCE)
        return false;
    const double area = std::abs((double{topRight.x} - topLeft.x) * (double{bottomLeft.y} - topLeft.y) -
                                 (double{topRight.y} - topLeft.y) * (double{bottomLeft.x} - topLeft.x));
    if (area < LEAST_SPLIT_AREA)
        return false;
    isUpright = (topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                 topRight.x == bottomRight.x) ||
                (topLeft.x == topRight.x && bottomLeft.x == bottomRight.x && topLeft.y == bottomLeft.y &&
                 topRight.y == bottomRight.y);
    const auto pageX = [&](const Vertex& corner) { return double{corner.u} * page.width; };
    const auto pageY = [&](const Vertex& corner) { return double{corner.v} * page.height; };
    const Opacity::Region region{
        std::min(pageX(topLeft), pageX(bottomRight)), std::min(pageY(topLeft), pageY(bottomRight)),
        std::max(pageX(topLeft), pageX(bottomRight)), std::max(pageY(topLeft), pageY(bottomRight))};
    const double pagePixels = (region.right - region.left) * (region.bottom - region.top);
    if (!(pagePixels > 0))
        return false;
    const double scale = area / pagePixels;

    const double lengthScale = std::sqrt(scale);
    const Opacity::Cover* cheapest = nullptr;
    double leastCost = area + 2 * (region.right - region.left + region.bottom - region.top) * lengthScale * EDGE_COST;
    for (const int bandRows : BAND_ROWS) {
        const Opacity::Cover& cover = page._opacity.cover(region, page.mipmapped, bandRows, !isUpright);
        if (const double cost = cover.area * scale + cover.edges * lengthScale * EDGE_COST +
                                (static_cast<double>(cover.parts.size()) - 1) * PART_COST;
            cost < leastCost) {
            cheapest = &cover;
            leastCost = cost;
        }
    }
    if (!cheapest)
        return false;
    // The quad's edges from its top left corner, and where a point of the page lies along each.
    const double acrossSpan = isAcross ? pageX(topRight) - pageX(topLeft) : pageY(topRight) - pageY(topLeft);
    const double downSpan = isAcross ? pageY(bottomLeft) - pageY(topLeft) : pageX(bottomLeft) - pageX(topLeft);
    for (const Opacity::Part& part : cheapest->parts)
        for (const Point point : part) {
            const double along = ((isAcross ? point.x - pageX(topLeft) : point.y - pageY(topLeft))) / acrossSpan;
            const double down = ((isAcross ? point.y - pageY(topLeft) : point.x - pageX(topLeft))) / downSpan;
            if (along == 1 && down == 1) {
                _parts.push_back(bottomRight);
                continue;
            }
            const auto at = [&](float origin, float acrossEnd, float downEnd) {
                return static_cast<float>(origin + along * (double{acrossEnd} - origin) +
                                          down * (double{downEnd} - origin));
            };
            _parts.push_back({at(topLeft.x, topRight.x, bottomLeft.x), at(topLeft.y, topRight.y, bottomLeft.y),
                              at(topLeft.u, topRight.u, bottomLeft.u), at(topLeft.v, topRight.v, bottomLeft.v),
                              topLeft.color});
        }
    return true;
}

void Renderer::drawRange(std::size_t first, std::size_t end) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * QUAD_CORNERS.size()), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer
                   reinterpret_cast<const void*>(first * sizeof(QUAD_CORNERS)));
    ++_drawCalls;
    _tally.quads += static_cast<double>(end - first);
}

void Renderer::drawQuads(const DrawList& list, const DrawCommand& command) {
    const Program& program = command.colorMatrix >= 0 ? _shaders.recolored
                             : !command.page          ? _shaders.plain
                             : command.tinted         ? _shaders.textured
                                                      : _shaders.untinted;
    program.use();
    if (command.colorMatrix >= 0)
        glUniformMatrix3x4fv(program.uniform("rows"), 1, GL_FALSE, list.colorMatrices[command.colorMatrix].rows.data());
    if (const TexturePage* page = command.page.get()) {
        glBindTexture(GL_TEXTURE_2D, page->_name);
        glUniform1f(program.uniform("rowScale"),
                    static_cast<float>(page->height) / static_cast<float>(page->rowsOnCard));
    }
    // Runs of opaque quads go unblended, which draws the same and spares the driver reading what lies beneath: it
    // even drops what was drawn before under a whole tile that such a quad covers. Runs of quads that show their texels
    // as they are take the nearest texel, which draws the same and spares the driver filtering four.
    // A quad with an opaque middle is drawn in its parts at its place in the run. The quads at either end of a run that
    // lie outside what is drawn are left out, since the driver would carry each of them through its vertices and the
    // set-up of its triangles for nothing.
    const auto isInSight = [&](std::size_t quad) {
        return !intersect(uprightExtent(std::span(list.vertices).subspan(quad * 4, 4)), _scissorArea).isEmpty();
    };
    const auto isSkipped = [&](std::size_t quad) {
        return _skip != Skip::None && (_keptQuads[quad] != 0) == (_skip == Skip::Kept);
    };
    const auto useSampler = [&](bool showsTexels) {
        if (command.page && std::exchange(_samplesNearest, showsTexels) != showsTexels)
            glBindSampler(0, showsTexels ? _nearestSampler : 0);
    };
    const std::size_t end = command.firstQuad + command.quadCount;
    for (std::size_t next = command.firstQuad; next < end;) {
        const bool isOpaqueRun = _isOpaque[next] != 0;
        const bool showsTexels = _showsTexels[next] != 0;
        const bool isSkippedRun = isSkipped(next);
        if (const Parts& parts = _quadParts[next]; parts.hasOpaqueMiddle) {
            if (!isSkippedRun && isInSight(next)) {
                tallyShaded(list, next, next + 1);
                useSampler(showsTexels);
                applyBlendMode(command.blendMode);
                drawRange(parts.first, parts.first + RIM_PARTS);
                applyBlendMode(BlendMode::None);
                drawRange(parts.first + RIM_PARTS, parts.first + RIM_PARTS + 1);
            }
            ++next;
            continue;
        }
        if (const Parts& parts = _quadParts[next]; parts.isDrawnInBoxes) {
            if (!isSkippedRun && isInSight(next)) {
                tallyShaded(parts);
                useSampler(showsTexels);
                applyBlendMode(command.blendMode);
                drawInBoxes(list, next, parts);
            }
            ++next;
            continue;
        }
        if (const Parts& parts = _quadParts[next]; parts.isSplit) {
            // The parts of quads that follow one another lie one after another too, and are drawn in one go.
            std::size_t partsEnd = parts.first;
            bool isAnyInSight = false;
            for (; next < end && _quadParts[next].isSplit && !_quadParts[next].hasOpaqueMiddle &&
                   !_quadParts[next].isDrawnInBoxes && _quadParts[next].first == partsEnd &&
                   (_showsTexels[next] != 0) == showsTexels && isSkipped(next) == isSkippedRun;
                 ++next) {
                if (!isSkippedRun)
                    tallyShaded(_quadParts[next]);
                partsEnd += _quadParts[next].count;
                isAnyInSight = isAnyInSight || isInSight(next);
            }
            if (!isSkippedRun && isAnyInSight && partsEnd > parts.first) {
                useSampler(showsTexels);
                applyBlendMode(command.blendMode);
                drawRange(parts.first, partsEnd);
            }
            continue;
        }
        std::size_t first = next;
        std::size_t last = first + 1;
        while (last < end && (_isOpaque[last] != 0) == isOpaqueRun && (_showsTexels[last] != 0) == showsTexels &&
               !_quadParts[last].isSplit && isSkipped(last) == isSkippedRun)
            ++last;
        next = last;
        if (isSkippedRun)
            continue;
        while (first < last && !isInSight(first))
            ++first;
        while (last > first && !isInSight(last - 1))
            --last;
        if (first == last)
            continue;
        useSampler(showsTexels);
        applyBlendMode(isOpaqueRun ? BlendMode::None : command.blendMode);
        tallyShaded(list, first, last);
        drawRange(first, last);
    }
}

// A pixel falls to the box of the part that holds its centre. Along the quad's own edges the box reaches a pixel
// further, and the quad's triangles decide, since the driver rounds their corners to its own grid first.
void Renderer::drawInBoxes(const DrawList& list, std::size_t quad, const Parts& parts) {
    const Rectangle whole = uprightExtent(std::span(list.vertices).subspan(quad * 4, 4));
    for (std::size_t part = parts.first; part < parts.first + parts.count; ++part) {
        const Rectangle extent = uprightExtent(std::span(_parts).subspan((part - _quadParts.size()) * 4, 4));
        const auto edge = [](double place, double quadEdge, double outward) {
            return place == quadEdge ? std::floor(place) + outward : std::ceil(place - 0.5);
        };
        const double left = edge(extent.x, whole.x, -1);
        const double top = edge(extent.y, whole.y, -1);
        const double right = edge(extent.right(), whole.right(), 1);
        const double bottom = edge(extent.bottom(), whole.bottom(), 1);
        const Rectangle box = intersect({left, top, right - left, bottom - top}, _scissorArea);
        if (box.isEmpty())
            continue;
        const double y = _target.isUpward ? _target.size.height - box.bottom() : box.y;
        const std::array<int, 2>& origin = drawn().origin;
        glScissor(toInt(box.x) - origin[0], toInt(y) - origin[1], toInt(box.width), toInt(box.height));
        drawRange(quad, quad + 1);
    }
    applyScissor();
}

void Renderer::tallyShaded(const DrawList& list, std::size_t first, std::size_t end) {
    _tally.shaded += shadedArea(list, first, end, _scissorArea);
}

void Renderer::tallyShaded(const Parts& parts) {
    for (std::size_t part = parts.first; part < parts.first + parts.count; ++part)
        _tally.shaded += shadedByPart(std::span(_parts).subspan((part - _quadParts.size()) * 4, 4), _scissorArea);
}

void Renderer::beginLayer() {
    if (_depth == _layers.size()) {
        _layers.push_back({.texture = createTexture()});
        glGenFramebuffers(1, &_layers.back().framebuffer);
    }
    Target& layer = _layers[_depth++];
    const Size need{static_cast<double>(std::max(1, _scissorBox[2])), static_cast<double>(std::max(1, _scissorBox[3]))};
    _layerNeed = {std::max(_layerNeed.width, need.width), std::max(_layerNeed.height, need.height)};
    if (layer.size.width < need.width || layer.size.height < need.height) {
        layer.size = {std::max(layer.size.width, need.width), std::max(layer.size.height, need.height)};
        fillTexture(layer.texture, toInt(layer.size.width), toInt(layer.size.height), nullptr);
        drawInto(layer.framebuffer, layer.texture);
    }
    layer.origin = {_scissorBox[0], _scissorBox[1]};
    _tally.pixels += need.width * need.height;
    bindDrawn();
    glClear(GL_COLOR_BUFFER_BIT);
}

Renderer::Target Renderer::leaveLayer() {
    const Target left = _layers[--_depth];
    bindDrawn();
    return left;
}

void Renderer::bindDrawn() {
    const Target& target = drawn();
    bindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(_viewport[0] - target.origin[0], _viewport[1] - target.origin[1], _viewport[2], _viewport[3]);
    applyScissor();
}

double Renderer::layerPixels() const {
    double pixels = 0;
    for (const Target& layer : _layers)
        pixels += layer.size.width * layer.size.height;
    return pixels;
}

void Renderer::settleLayers() {
    const auto pixelsOf = [](Size size) { return size.width * size.height; };
    double held = 0;
    for (const Target& layer : _layers)
        held = std::max(held, pixelsOf(layer.size));
    const bool hasRoomToSpare = held > FEWEST_PIXELS_TO_GIVE_BACK && held > 2 * pixelsOf(_layerNeed);
    _framesWithLayersToSpare = hasRoomToSpare ? _framesWithLayersToSpare + 1 : 0;
    if (_framesWithLayersToSpare < LAYER_PATIENCE)
        return;
    for (const Target& layer : _layers) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
    }
    _layers.clear();
    _framesWithLayersToSpare = 0;
    _bound = {};
}

void Renderer::endBlurred(const DrawCommand& command) {
    const Target content = _layers[_depth - 1];
    beginLayer();
    applyBlendMode(BlendMode::None);
    blur(content, {command.spread.x, 0}, false, faded(Colors::WHITE, 1));
    const Target blurredAcross = leaveLayer();

    if (command.kind == Kind::EndBlurred) {
        leaveLayer();
        applyBlendMode(command.blendMode);
        return blur(blurredAcross, {0, command.spread.y}, false, faded(Colors::WHITE, command.alpha));
    }
    // The halo goes beneath the content inside its layer, so that the two fade as one.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    blur(blurredAcross, {0, command.spread.y}, true, faded(command.glowColor, command.glowAlpha));
    applyBlendMode(command.blendMode);
    copy(leaveLayer(), command.alpha);
}

void Renderer::endMasked(const DrawCommand& command) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, command.kind == Kind::EndMasked ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA);
    copy(leaveLayer(), 1);
    applyBlendMode(command.blendMode);
    copy(leaveLayer(), command.alpha);
}

// One axis of a Gaussian blur. A wide one skips pixels instead of taking more samples.
void Renderer::blur(const Target& source, Point spread, bool silhouette, const std::array<float, 4>& color) {
    const double deviation = spread.x + spread.y;
    const double reach = deviation * DrawCommand::BLUR_REACH;
    const int stride = std::max(1, toInt(std::ceil(reach / MOST_BLUR_TAPS)));
    const int taps = toInt(reach / stride);

    const Program& program = _shaders.blur;
    program.use();
    const std::array<int, 2> offset = offsetTo(source);
    glUniform2i(program.uniform("offset"), offset[0], offset[1]);
    glUniform4fv(program.uniform("color"), 1, color.data());
    glUniform4i(program.uniform("area"), _scissorBox[0] - source.origin[0], _scissorBox[1] - source.origin[1],
                _scissorBox[2], _scissorBox[3]);
    glUniform2i(program.uniform("stride"), spread.x > 0 ? stride : 0, spread.y > 0 ? stride : 0);
    glUniform1i(program.uniform("taps"), taps);
    glUniform1f(program.uniform("falloff"), taps > 0 ? static_cast<float>(std::pow(stride / deviation, 2) / 2) : 0);
    glUniform1i(program.uniform("silhouette"), silhouette);
    cover(source);
}

void Renderer::copy(const Target& source, double alpha) {
    _shaders.copy.use();
    const std::array<int, 2> offset = offsetTo(source);
    glUniform2i(_shaders.copy.uniform("offset"), offset[0], offset[1]);
    glUniform4fv(_shaders.copy.uniform("color"), 1, faded(Colors::WHITE, alpha).data());
    cover(source);
}

void Renderer::cover(const Target& source) {
    if (_scissorBox[2] <= 0 || _scissorBox[3] <= 0)
        return;
    _tally.pixels += 1.0 * _scissorBox[2] * _scissorBox[3];
    _tally.shaded += 1.0 * _scissorBox[2] * _scissorBox[3];
    glBindTexture(GL_TEXTURE_2D, source.texture);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(_vertexArray);
    ++_drawCalls;
}

// Binding the framebuffer that is bound already starts no batch, so the rectangles of a frame are drawn in one.
void Renderer::bindFramebuffer(unsigned binding, unsigned framebuffer) {
    const bool draws = binding != GL_READ_FRAMEBUFFER;
    const bool reads = binding != GL_DRAW_FRAMEBUFFER;
    const bool isBound = (!draws || _bound.drawn == framebuffer) && (!reads || _bound.read == framebuffer);
    if (_drawsOutEachBatch && !isBound) {
        glFinish();
        ++_tally.waits;
    }
    glBindFramebuffer(binding, framebuffer);
    if (draws)
        _bound.drawn = framebuffer;
    if (reads)
        _bound.read = framebuffer;
}

void Renderer::drawInto(unsigned framebuffer, unsigned texture) {
    _bound = {};
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

bool Renderer::scissor(const Rectangle& wanted) {
    const Rectangle area = intersect(wanted, _bounds);
    _scissorArea = area;
    const double y = _target.isUpward ? _target.size.height - area.bottom() : area.y;
    _scissorBox = {toInt(area.x), toInt(y), toInt(area.width), toInt(area.height)};
    applyScissor();
    return !area.isEmpty();
}

void Renderer::applyScissor() const {
    const std::array<int, 2>& origin = drawn().origin;
    glScissor(_scissorBox[0] - origin[0], _scissorBox[1] - origin[1], _scissorBox[2], _scissorBox[3]);
}

std::array<int, 2> Renderer::offsetTo(const Target& source) const {
    const std::array<int, 2>& origin = drawn().origin;
    return {origin[0] - source.origin[0], origin[1] - source.origin[1]};
}

} // namespace velkaro

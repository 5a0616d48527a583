#include "platform/render/Renderer.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Numbers.h"
#include "platform/render/DamageAreas.h"
#include "platform/render/Matrix.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace velkaro {

namespace {

using Kind = DrawCommand::Kind;

constexpr GLuint WINDOW_FRAMEBUFFER = 0;
constexpr std::array<GLuint, 6> QUAD_CORNERS{0, 1, 2, 2, 1, 3};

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
    _layers.release();
    _scrolls.release(_state);
    _pages.release();
    for (const RenderTarget& target : {_canvas, _kept.picture()})
        deleteTarget(target);
    if (_software)
        _software->release();
    glDeleteBuffers(1, &_state.vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_state.vertexArray);
    _state.shaders.release();
}

void Renderer::forgetContext() {
    _context.reset();
    _layers.forget();
    _pages.forget();
    _canvas = {};
    _kept.forget();
    _scrolls.forget();
    _state.forgetBound();
    _damage.forgetKept();
    _damage.forget();
    _indexedQuads = 0;
    _software.reset();
}

void Renderer::setUp() {
    if (_context)
        return;
    _state.shaders = Shaders::compile();
    _pages.setUp();
    glGenVertexArrays(1, &_state.vertexArray);
    glGenBuffers(1, &_state.vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeVertices();
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, _largestViewport.data());
    _state.setDriverNeeds({});
    if (drawsForSoftware && SoftwareDriver::isSoftware(reinterpret_cast<const char*>(glGetString(GL_RENDERER))))
        _software.emplace(_state, drawsInSpans);
    _context = std::make_shared<char>();
}

int Renderer::drawToWindow(const DrawList& list, Size window, bool windowKeepsPicture) {
    setUp();
    ++_state.tally.frames;
    _state.drawCalls = 0;
    _layers.startFrame();
    _pages.prepareAll(list, _context);
    _hiders.find(list);
    if (std::exchange(_drawsInWindow, windowKeepsPicture) != windowKeepsPicture)
        _damage.forget();
    if (windowKeepsPicture)
        releaseCanvas();
    const RenderTarget picture = windowKeepsPicture
                                     ? RenderTarget{.framebuffer = WINDOW_FRAMEBUFFER, .size = window, .isUpward = true}
                                     : canvas(window);
    _drawnAreas.clear();
    bool isUploaded = false;
    if (!keepsScrollPictures)
        _scrolls.release(_state);
    else
        _scrolls.update(list, window, _damage, _state,
                        [&](const RenderTarget& target, const Rectangle& area, std::size_t first, std::size_t end) {
                            execute(list, target, area, isUploaded, Skip::None, first, end);
                            isUploaded = true;
                        });
    const std::vector<Rectangle>* changes = _damage.compare(list, window);
    const bool usesKept = _kept.isUsed(list, window, changes, _damage, _state, [&](const RenderTarget& kept) {
        execute(list, kept, {}, false, Skip::Unkept);
        isUploaded = true;
    });
    const Skip skip = usesKept ? Skip::Kept : Skip::None;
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
            executeAround(list, picture, area, isUploaded || index > 0, copiesKept ? Skip::Kept : Skip::None);
            const Rectangle& bounds = _state.bounds();
            _drawnShare += bounds.width * bounds.height / (window.width * window.height);
            _drawnAreas.push_back(bounds);
        }
    } else {
        executeAround(list, picture, {}, isUploaded, _damage.keptOverlaps().empty() ? skip : Skip::None);
        _drawnShare = 1;
        _isDrawnWhole = true;
    }

    _layers.settle(_state);
    _moved.areas.clear();
    if (windowKeepsPicture)
        _scrolls.findMovedPixels(_isDrawnWhole ? nullptr : &_drawnAreas, _moved);
    if (windowKeepsPicture)
        return _state.drawCalls;
    _state.bindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    _state.bindFramebuffer(GL_DRAW_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    glDisable(GL_SCISSOR_TEST);
    const int width = toInt(window.width);
    const int height = toInt(window.height);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    return _state.drawCalls;
}

void Renderer::releaseCanvas() {
    if (!_canvas.framebuffer)
        return;
    deleteTarget(_canvas);
    _canvas = {};
    _state.forgetBound();
}

const RenderTarget& Renderer::canvas(Size window) {
    if (!_canvas.framebuffer) {
        _canvas.texture = createTexture();
        glGenFramebuffers(1, &_canvas.framebuffer);
        _canvas.isUpward = true;
    }
    if (_canvas.size != window) {
        _canvas.size = window;
        _state.fillTexture(_canvas.texture, toInt(window.width), toInt(window.height), nullptr);
        _state.drawInto(_canvas.framebuffer, _canvas.texture);
        _damage.forget();
    }
    return _canvas;
}

Bitmap Renderer::readWindow(Size window) {
    Bitmap upsideDown(toInt(window.width), toInt(window.height));
    _state.bindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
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
    _pages.prepare(page, list, _context);
}

// Where a quad hides part of the area, the commands before it are drawn in the rest, and from it on over all of the
// area: what it hides shows what it draws there and what is drawn after it, as when all is drawn there.
void Renderer::executeAround(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area,
                             bool isUploaded, Skip skip) {
    const Rectangle within = area.value_or(Rectangle{0, 0, target.size.width, target.size.height});
    std::optional<Hiders::Hider> hider =
        drawsBesideHiders
            ? _hiders.within(list, within,
                             [&](std::size_t quad) { return skip != Skip::Kept || !_kept.holdsQuad(quad); })
            : std::nullopt;
    // A scroll's picture is opaque where it shows what the window showed moved, so nothing beneath it is drawn there.
    const auto isCopied = [&](std::size_t command) {
        return (skip == Skip::None || !_kept.holdsLayer(command)) && !_hiders.hasLayerBefore(command, within);
    };
    if (auto moved = drawsBesideHiders ? _scrolls.movedWithin(within, isCopied) : std::nullopt;
        moved && (!hider || areaOf(moved->second) > areaOf(hider->areas)))
        hider = Hiders::Hider{.command = moved->first, .areas = std::move(moved->second)};
    if (!hider)
        return execute(list, target, area, isUploaded, skip);
    std::vector<Rectangle> beside{within};
    std::vector<Rectangle> parts;
    for (const Rectangle& hidden : hider->areas) {
        cutOutHidden(beside, {hidden}, parts);
        _state.tally.pixels += hidden.width * hidden.height;
    }
    for (const Rectangle& part : beside) {
        execute(list, target, part, isUploaded, skip, 0, hider->command);
        isUploaded = true;
    }
    execute(list, target, within, isUploaded, skip, hider->command, SIZE_MAX, true);
}

void Renderer::execute(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area,
                       bool isUploaded, Skip skip, std::size_t first, std::size_t end, bool isContinued) {
    _skip = skip;
    _scrollArea.reset();
    const Size size = target.size;
    _layers.restart();
    _state.begin(target, area, _largestViewport);
    const float downward = target.isUpward ? -1 : 1;
    const std::array<int, 2>& enlarged = _state.enlarged();
    const Shaders& shaders = _state.shaders;
    for (const Program& program : {shaders.textured, shaders.untinted, shaders.spanTextured, shaders.spanUntinted,
                                   shaders.plain, shaders.recolored}) {
        program.use();
        glUniform4f(program.uniform("projection"), static_cast<float>(2 / size.width) / enlarged[0],
                    static_cast<float>(downward * 2 / size.height) / enlarged[1], -1.0F / enlarged[0],
                    -downward / enlarged[1]);
    }
    // The kept picture is copied over all of it, as it was cleared when made; the copy counts what it draws. A list
    // that goes on over what was drawn there draws over that.
    if (skip == Skip::Kept && !isContinued) {
        applyBlendMode(BlendMode::None);
        showPicture(_kept.picture());
    } else if (!isContinued) {
        const Rectangle& bounds = _state.bounds();
        _state.tally.pixels += bounds.width * bounds.height;
        glClearColor(0, 0, 0, target.isUpward && !target.isTransparent ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
    }

    if (!isUploaded)
        uploadVertices(list);

    const std::span<const DrawCommand> commands = list.commands;
    for (std::size_t index = first; index < std::min(end, commands.size()); ++index) {
        const DrawCommand& command = commands[index];
        const bool isInSight = _state.scissor(_scrollArea ? intersect(command.area, *_scrollArea) : command.area);
        switch (command.kind) {
        case Kind::Quads:
            if (isInSight && !intersect(command.extent, _state.bounds()).isEmpty())
                drawQuads(list, command);
            break;
        case Kind::BeginLayer: {
            // Nothing of a layer shows beyond its area, so a layer that lies wholly outside what is drawn is left out
            // with all that it holds: it would only go from framebuffer to framebuffer. So is one that the kept
            // picture shows, or, as that is drawn, one that it does not.
            const bool isSkipped =
                _layers.depth() == 0 && skip != Skip::None && _kept.holdsLayer(index) == (skip == Skip::Kept);
            if (const std::size_t layerEnd = isInSight && !isSkipped ? index : endOfLayer(commands, index);
                layerEnd > index)
                index = layerEnd;
            else if (!isSkipped)
                _layers.begin(_state);
            break;
        }
        case Kind::EndBlurred:
        case Kind::EndWithGlow:
            _layers.endBlurred(_state, command);
            break;
        case Kind::EndMasked:
        case Kind::EndMaskedInverted:
            _layers.endMasked(_state, command);
            break;
        case Kind::BeginScroll: {
            // The picture of a scroll is copied over what lies beneath, as its content would be drawn there; one that
            // has none has its content drawn, within its area.
            const bool isSkipped = skip != Skip::None && _kept.holdsLayer(index) == (skip == Skip::Kept);
            const ScrollPictures::Picture* picture = _scrolls.pictureAt(index);
            if (isInSight && !isSkipped && picture) {
                applyBlendMode(BlendMode::Normal);
                RenderTarget part = *picture->target;
                const Rectangle inSight = _state.scissorArea();
                ScrollPictures::forEachPart(part.size, picture->shift, inSight,
                                            [&](const Rectangle& inPart, const std::array<int, 2>& origin) {
                                                part.origin = origin;
                                                _state.scissor(inPart);
                                                showPicture(part);
                                            });
            }
            if (isInSight && !isSkipped && !picture)
                _scrollArea = command.area;
            else
                index = std::max(index, endOfLayer(commands, index));
            break;
        }
        case Kind::EndScroll:
            _scrollArea.reset();
            break;
        }
    }
}

void Renderer::uploadVertices(const DrawList& list) {
    _splits.split(list, leavesOutEmptyCells);
    const std::vector<Vertex>& parts = _splits.parts();
    const std::size_t sent = list.vertices.size() / 4 + parts.size() / 4;
    glBindVertexArray(_state.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state.vertexBuffer);
    const GLsizeiptr listSize = std::ssize(list.vertices) * GLsizeiptr{sizeof(Vertex)};
    glBufferData(GL_ARRAY_BUFFER, listSize + std::ssize(parts) * GLsizeiptr{sizeof(Vertex)}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, listSize, list.vertices.data());
    if (!parts.empty())
        glBufferSubData(GL_ARRAY_BUFFER, listSize, std::ssize(parts) * GLsizeiptr{sizeof(Vertex)}, parts.data());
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

void Renderer::drawRange(std::size_t first, std::size_t end) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * QUAD_CORNERS.size()), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer
                   reinterpret_cast<const void*>(first * sizeof(QUAD_CORNERS)));
    ++_state.drawCalls;
    _state.tally.quads += static_cast<double>(end - first);
}

void Renderer::drawQuads(const DrawList& list, const DrawCommand& command) {
    const Program& program = command.colorMatrix >= 0 ? _state.shaders.recolored
                             : !command.page          ? _state.shaders.plain
                             : command.tinted         ? _state.shaders.textured
                                                      : _state.shaders.untinted;
    const bool spans =
        _software && _software->drawsSpans() && command.page && !command.page->mipmapped && command.colorMatrix < 0;
    const Program& spanning = command.tinted ? _state.shaders.spanTextured : _state.shaders.spanUntinted;
    program.use();
    if (command.colorMatrix >= 0)
        glUniformMatrix3x4fv(program.uniform("rows"), 1, GL_FALSE, list.colorMatrices[command.colorMatrix].rows.data());
    if (const TexturePage* page = command.page.get()) {
        glBindTexture(GL_TEXTURE_2D, page->_name);
        const float rowScale = static_cast<float>(page->height) / static_cast<float>(page->rowsOnCard);
        glUniform1f(program.uniform("rowScale"), rowScale);
        if (spans) {
            spanning.use();
            glUniform1f(spanning.uniform("rowScale"), rowScale);
        }
    }
    // Runs of opaque quads go unblended, which draws the same and spares the driver reading what lies beneath: it
    // even drops what was drawn before under a whole tile that such a quad covers. Runs of quads that show their texels
    // as they are take the nearest texel, which draws the same and spares the driver filtering four, and a program that
    // a driver which draws in spans can draw them with.
    // A quad with an opaque middle is drawn in its parts at its place in the run. The quads at either end of a run that
    // lie outside what is drawn are left out, since the driver would carry each of them through its vertices and the
    // set-up of its triangles for nothing.
    const auto isInSight = [&](std::size_t quad) {
        return !intersect(uprightExtent(std::span(list.vertices).subspan(quad * 4, 4)), _state.scissorArea()).isEmpty();
    };
    const auto isSkipped = [&](std::size_t quad) {
        return _skip != Skip::None && _kept.holdsQuad(quad) == (_skip == Skip::Kept);
    };
    const Program* used = spans ? &spanning : &program;
    const auto useSampler = [&](bool showsTexels) {
        if (const Program* wanted = spans && showsTexels ? &spanning : &program; std::exchange(used, wanted) != wanted)
            wanted->use();
        if (command.page && _software)
            _software->sampleNearest(showsTexels);
    };
    const std::size_t end = command.firstQuad + command.quadCount;
    for (std::size_t next = command.firstQuad; next < end;) {
        const bool isOpaqueRun = _splits.isOpaque(next);
        const bool showsTexels = _splits.showsTexels(next);
        const bool isSkippedRun = isSkipped(next);
        if (const QuadSplits::Parts& parts = _splits.partsOf(next); parts.hasOpaqueMiddle) {
            if (!isSkippedRun && isInSight(next)) {
                _state.tally.addShaded(list, next, next + 1, _state.scissorArea());
                useSampler(showsTexels);
                applyBlendMode(command.blendMode);
                drawRange(parts.first, parts.first + QuadSplits::RIM_PARTS);
                applyBlendMode(BlendMode::None);
                drawRange(parts.first + QuadSplits::RIM_PARTS, parts.first + QuadSplits::RIM_PARTS + 1);
            }
            ++next;
            continue;
        }
        if (const QuadSplits::Parts& parts = _splits.partsOf(next); parts.isDrawnInBoxes) {
            if (!isSkippedRun && isInSight(next)) {
                _state.tally.addShadedParts(_splits.cornersOf(parts.first, parts.first + parts.count),
                                            _state.scissorArea());
                useSampler(showsTexels);
                applyBlendMode(command.blendMode);
                drawInBoxes(list, next, parts);
            }
            ++next;
            continue;
        }
        if (const QuadSplits::Parts& parts = _splits.partsOf(next); parts.isSplit) {
            // The parts of quads that follow one another lie one after another too, and are drawn in one go.
            std::size_t partsEnd = parts.first;
            bool isAnyInSight = false;
            for (; next < end && _splits.partsOf(next).isSplit && !_splits.partsOf(next).hasOpaqueMiddle &&
                   !_splits.partsOf(next).isDrawnInBoxes && _splits.partsOf(next).first == partsEnd &&
                   _splits.showsTexels(next) == showsTexels && isSkipped(next) == isSkippedRun;
                 ++next) {
                const QuadSplits::Parts& nextParts = _splits.partsOf(next);
                if (!isSkippedRun)
                    _state.tally.addShadedParts(_splits.cornersOf(nextParts.first, nextParts.first + nextParts.count),
                                                _state.scissorArea());
                partsEnd += nextParts.count;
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
        while (last < end && _splits.isOpaque(last) == isOpaqueRun && _splits.showsTexels(last) == showsTexels &&
               !_splits.partsOf(last).isSplit && isSkipped(last) == isSkippedRun)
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
        _state.tally.addShaded(list, first, last, _state.scissorArea());
        drawRange(first, last);
    }
    endBlendMode(command.blendMode);
}

// A software driver copies it from the nearest texel; any other, as a layer is brought down.
void Renderer::showPicture(const RenderTarget& picture) {
    if (_software)
        _software->showPicture(picture);
    else
        _layers.copy(_state, picture, 1);
}

// A pixel falls to the box of the part that holds its centre. Along the quad's own edges the box reaches a pixel
// further, and the quad's triangles decide, since the driver rounds their corners to its own grid first.
void Renderer::drawInBoxes(const DrawList& list, std::size_t quad, const QuadSplits::Parts& parts) {
    const Rectangle whole = uprightExtent(std::span(list.vertices).subspan(quad * 4, 4));
    for (std::size_t part = parts.first; part < parts.first + parts.count; ++part) {
        const Rectangle extent = uprightExtent(_splits.cornersOf(part, part + 1));
        const auto edge = [](double place, double quadEdge, double outward) {
            return place == quadEdge ? std::floor(place) + outward : std::ceil(place - 0.5);
        };
        const double left = edge(extent.x, whole.x, -1);
        const double top = edge(extent.y, whole.y, -1);
        const double right = edge(extent.right(), whole.right(), 1);
        const double bottom = edge(extent.bottom(), whole.bottom(), 1);
        const Rectangle box = intersect({left, top, right - left, bottom - top}, _state.scissorArea());
        if (box.isEmpty())
            continue;
        const RenderTarget& target = _state.target();
        const double y = target.isUpward ? target.size.height - box.bottom() : box.y;
        const std::array<int, 2>& origin = _state.drawn().origin;
        glScissor(toInt(box.x) - origin[0], toInt(y) - origin[1], toInt(box.width), toInt(box.height));
        drawRange(quad, quad + 1);
    }
    _state.applyScissor();
}

} // namespace velkaro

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
    // Pages filter as they say, also where a context that was given up still holds another sampler.
    glBindSampler(0, 0);
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, _largestViewport.data());
    _state.setDriverNeeds({});
    if (drawsForSoftware && SoftwareDriver::isSoftware(reinterpret_cast<const char*>(glGetString(GL_RENDERER))))
        _software.emplace(_state, drawsInSpans);
    _context = std::make_shared<char>();
}

int Renderer::drawToWindow(const DrawList& list, Size window, bool windowKeepsPicture, bool movesPixels) {
    setUp();
    ++_state.tally.frames;
    _state.drawCalls = 0;
    _layers.startFrame();
    _pages.prepareAll(list, _context);
    if (_software) {
        _software->weighShading(list);
        _software->findHiders(list);
        _software->findCrossfades(list, window, _largestViewport, mixesCrossfades);
    }
    if (std::exchange(_drawsInWindow, windowKeepsPicture) != windowKeepsPicture)
        _damage.forget();
    if (windowKeepsPicture)
        releaseCanvas();
    _leavesMovedOut = windowKeepsPicture && movesPixels && _software;
    const RenderTarget picture = windowKeepsPicture
                                     ? RenderTarget{.framebuffer = WINDOW_FRAMEBUFFER, .size = window, .isUpward = true}
                                     : canvas(window);
    _drawnAreas.clear();
    bool isUploaded = false;
    const std::span<const float> weights = _software ? _software->shadingWeights() : std::span<const float>{};
    if (!keepsScrollPictures)
        _scrolls.release(_state);
    else
        _scrolls.update(list, window, weights, _damage, _state,
                        [&](const RenderTarget& target, const Rectangle& area, std::size_t first, std::size_t end) {
                            execute(list, target, area, isUploaded, Skip::None, first, end);
                            isUploaded = true;
                        });
    if (_software)
        _software->findMoves(list, _scrolls);
    const std::vector<Rectangle>* changes = _damage.compare(list, window);
    const bool usesKept = _kept.isUsed(list, window, changes, weights, _damage, _state, [&](const RenderTarget& kept) {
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
    if (windowKeepsPicture && _software)
        _software->findMovedPixels(_isDrawnWhole ? nullptr : &_drawnAreas, _moved);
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

// On a software driver, where a quad hides part of the area, the commands before it are drawn only beside it.
void Renderer::executeAround(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area,
                             bool isUploaded, Skip skip) {
    const Rectangle within = area.value_or(Rectangle{0, 0, target.size.width, target.size.height});
    if (const std::optional<Hiders::Hider> hider =
            _software && drawsBesideHiders
                ? _software->hiderWithin(
                      list, within, [&](std::size_t quad) { return skip != Skip::Kept || !_kept.holdsQuad(quad); },
                      [&](std::size_t command) { return skip == Skip::None || !_kept.holdsLayer(command); })
                : std::nullopt) {
        for (const Rectangle& part : _software->besideHider(*hider, within)) {
            execute(list, target, part, isUploaded, skip, 0, hider->command);
            isUploaded = true;
        }
        // A hider within a scroll drawn in its place goes on within the scroll's area, as the scroll began before it.
        if (hider->scroll)
            _startsWithin = list.commands[*hider->scroll].area;
        return execute(list, target, within, isUploaded, skip, hider->command, SIZE_MAX, true);
    }
    execute(list, target, area, isUploaded, skip);
}

void Renderer::execute(const DrawList& list, const RenderTarget& target, const std::optional<Rectangle>& area,
                       bool isUploaded, Skip skip, std::size_t first, std::size_t end, bool isContinued) {
    _skip = skip;
    _drawnCommands = {first, end};
    _scrollArea = std::exchange(_startsWithin, std::nullopt);
    _layers.restart();
    _state.begin(target, area, _largestViewport);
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
            else if (!isSkipped && Layers::drawsThroughMask(list, index)) {
                // Nothing shows beyond the content's quad or the mask's, which go without layers of their own.
                const Rectangle area =
                    intersect(intersect(command.area, commands[index + 1].area), commands[index + 3].area);
                if (_state.scissor(_scrollArea ? intersect(area, *_scrollArea) : area))
                    Layers::drawThroughMask(_state, list, index);
                index = endOfLayer(commands, index);
            } else if (!isSkipped)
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
            if (isInSight && !isSkipped && picture)
                showScroll(target, index, *picture);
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
    static const std::vector<Vertex> NO_PARTS;
    const std::vector<Vertex>& parts = _software ? _software->split(list, leavesOutEmptyCells) : NO_PARTS;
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

// A command's quads are drawn in runs, each in one call. The quads at either end of a run that lie outside what is
// drawn are left out, since the driver would carry each of them through its vertices and the set-up of its triangles
// for nothing. A software driver parts the runs further, and draws some quads in parts of their own.
void Renderer::drawQuads(const DrawList& list, const DrawCommand& command) {
    const auto isSkipped = [&](std::size_t quad) {
        return _skip != Skip::None && _kept.holdsQuad(quad) == (_skip == Skip::Kept);
    };
    // A software driver mixes a picture faded in over another into one, which is drawn in place of the one beneath,
    // where both are drawn.
    const std::size_t index = static_cast<std::size_t>(&command - list.commands.data());
    const std::optional<std::size_t> mixed = _software ? _software->mixedCommand() : std::nullopt;
    const bool isMixed = mixed && (index == *mixed || index == *mixed + 1) && *mixed >= _drawnCommands[0] &&
                         *mixed + 1 < _drawnCommands[1] && !isSkipped(list.commands[*mixed].firstQuad) &&
                         !isSkipped(list.commands[*mixed + 1].firstQuad) && _software->showsMixHere();
    if (isMixed && index != *mixed)
        return;
    if (isMixed && _software->mixesInWindow())
        return _software->showMix();
    const Program& program = command.colorMatrix >= 0 ? _state.shaders.recolored
                             : !command.page          ? _state.shaders.plain
                             : command.tinted         ? _state.shaders.textured
                                                      : _state.shaders.untinted;
    program.use();
    if (command.colorMatrix >= 0)
        glUniformMatrix3x4fv(program.uniform("rows"), 1, GL_FALSE, list.colorMatrices[command.colorMatrix].rows.data());
    float rowScale = 1;
    if (const TexturePage* page = command.page.get()) {
        glBindTexture(GL_TEXTURE_2D, isMixed ? _software->mixedPicture() : page->_name);
        rowScale = static_cast<float>(page->height) / static_cast<float>(page->rowsOnCard);
        glUniform1f(program.uniform("rowScale"), rowScale);
    }
    if (_software)
        _software->startQuads(command, program, rowScale);
    const std::size_t end = command.firstQuad + command.quadCount;
    for (std::size_t next = command.firstQuad; next < end;) {
        if (_software && _software->drawsApart(next)) {
            next = _software->drawApart(list, command, next, end, isSkipped);
            continue;
        }
        const bool isSkippedRun = isSkipped(next);
        std::size_t first = next;
        std::size_t last = first + 1;
        while (last < end && isSkipped(last) == isSkippedRun && (!_software || _software->joins(first, last)))
            ++last;
        next = last;
        if (isSkippedRun)
            continue;
        while (first < last && !_state.isInSight(list, first))
            ++first;
        while (last > first && !_state.isInSight(list, last - 1))
            --last;
        if (first == last)
            continue;
        if (_software)
            _software->startRun(command, first);
        else
            applyBlendMode(command.blendMode);
        _state.tally.addShaded(list, first, last, _state.scissorArea());
        _state.drawQuads(first, last);
    }
    endBlendMode(command.blendMode);
}

// Where the window moves pixels that only moved itself, their copy is left out of the window's picture, which is read
// back only where it drew else: so a dragged list costs its band and what changed, not its whole view again.
void Renderer::showScroll(const RenderTarget& target, std::size_t command, const ScrollPictures::Picture& picture) {
    static const std::vector<Rectangle> NONE;
    const std::vector<Rectangle>& moved =
        _leavesMovedOut && target.framebuffer == WINDOW_FRAMEBUFFER && _layers.depth() == 0
            ? _software->movedPixelsOf(command)
            : NONE;
    applyBlendMode(BlendMode::Normal);
    RenderTarget part = *picture.target;
    const Rectangle inSight = _state.scissorArea();
    ScrollPictures::forEachPart(part.size, picture.shift, inSight,
                                [&](const Rectangle& inPart, const std::array<int, 2>& origin) {
                                    part.origin = origin;
                                    _state.scissor(inPart);
                                    if (moved.empty())
                                        return showPicture(part);
                                    _shown.assign(1, inPart);
                                    for (const Rectangle& area : moved)
                                        leaveOut(_shown, area, _parts);
                                    _software->showPicture(part, _shown);
                                });
}

// A software driver copies it from the nearest texel; any other, as a layer is brought down.
void Renderer::showPicture(const RenderTarget& picture) {
    if (_software)
        _software->showPicture(picture);
    else
        _layers.copy(_state, picture, 1);
}

} // namespace velkaro

#include "platform/runtime/PictureSender.h"

#include "platform/core/Numbers.h"
#include "platform/render/Matrix.h"
#include "platform/render/RenderState.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <string_view>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <utility>

// After the others: the library's header defines words such as `None` and `Status` as macros.
#include "platform/runtime/X11Library.h"

namespace velkaro {

namespace {

constexpr GLenum BGRA = 0x80E1;
constexpr unsigned long RED = 0xFF0000;
constexpr unsigned long GREEN = 0xFF00;
constexpr unsigned long BLUE = 0xFF;
constexpr int DEPTH = 24;
/// The rows that the X server may still be reading while the next are written: a few bands of a wide window.
constexpr std::size_t SHARED_PIXELS = std::size_t{1} << 18;

/// Set by the X error handler while memory is offered to the server.
bool isRefused = false;

bool isSoftware() {
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = driver ? driver : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

/// From the bytes R, G, B, A to the pixel 0x00RRGGBB.
std::uint32_t fromRgba(std::uint32_t pixel) {
    return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

} // namespace

/// A segment of memory that the X server reads the rows from, as a ring of bands: before one is written again, the
/// server is made to finish what it was asked.
struct PictureSender::SharedRows {
    X11Library& x;
    Display* display;
    XShmSegmentInfo segment{};
    bool isAttached = false;
    std::size_t used = 0;

    SharedRows(X11Library& library, Display* server) : x(library), display(server) {}
    SharedRows(const SharedRows&) = delete;
    SharedRows& operator=(const SharedRows&) = delete;
    ~SharedRows() {
        if (isAttached) {
            x.detach(display, &segment);
            x.sync(display, False);
        }
        if (segment.shmaddr)
            shmdt(segment.shmaddr);
    }

    /// Null where the server cannot share memory with the game, as over a network, or refuses to.
    static std::unique_ptr<SharedRows> offer(X11Library& x, Display* display) {
        if (!x.canShareMemory() || x.hasSharedMemory(display) != True)
            return nullptr;
        // Only this user's processes may read it: the server checks that the game's may.
        const int id = shmget(IPC_PRIVATE, SHARED_PIXELS * sizeof(std::uint32_t), IPC_CREAT | 0600);
        if (id < 0)
            return nullptr;
        void* const address = shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return nullptr;
        }
        auto shared = std::make_unique<SharedRows>(x, display);
        shared->segment.shmid = id;
        shared->segment.shmaddr = static_cast<char*>(address);
        shared->segment.readOnly = True;
        // A refusal comes as an error, which the library's handler would take for a fatal one.
        x.sync(display, False);
        isRefused = false;
        const auto handler = x.setErrorHandler([](Display*, XErrorEvent*) {
            isRefused = true;
            return 0;
        });
        const bool isAsked = x.attach(display, &shared->segment) == True;
        x.sync(display, False);
        x.setErrorHandler(handler);
        // Freed once neither the game nor the server holds it, however the game ends.
        shmctl(id, IPC_RMID, nullptr);
        shared->isAttached = isAsked && !isRefused;
        return shared->isAttached ? std::move(shared) : nullptr;
    }

    /// Room for that many pixels, after the server has read what lay there; null for more than the segment holds.
    std::uint32_t* roomFor(std::size_t pixels) {
        if (pixels > SHARED_PIXELS)
            return nullptr;
        if (used + pixels > SHARED_PIXELS) {
            x.sync(display, False);
            used = 0;
        }
        auto* const room = reinterpret_cast<std::uint32_t*>(segment.shmaddr) + used;
        used += pixels;
        return room;
    }

    bool holds(const void* pixels) const {
        const auto* const start = reinterpret_cast<const std::uint32_t*>(segment.shmaddr);
        const auto* const at = static_cast<const std::uint32_t*>(pixels);
        return at >= start && at < start + SHARED_PIXELS;
    }
};

std::unique_ptr<PictureSender> PictureSender::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!isSoftware() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto x = std::make_unique<X11Library>();
    if (!x->canSendImages())
        return nullptr;
    XWindowAttributes attributes{};
    if (x->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0 ||
        attributes.depth != DEPTH || !attributes.visual || attributes.visual->red_mask != RED ||
        attributes.visual->green_mask != GREEN || attributes.visual->blue_mask != BLUE)
        return nullptr;
    return std::unique_ptr<PictureSender>(new PictureSender(std::move(x), info.info.x11.display, info.info.x11.window,
                                                            hasExtension("GL_EXT_read_format_bgra")));
}

PictureSender::PictureSender(std::unique_ptr<X11Library> x, void* display, unsigned long window, bool readsBgra)
    : _x(std::move(x)), _display(display), _window(window), _readsBgra(readsBgra) {
    _context = _x->createGC(static_cast<Display*>(_display), _window, 0, nullptr);
    // A copy within the window would otherwise be answered with an event each time.
    if (_context && _x->canMoveAreas())
        _x->setGraphicsExposures(static_cast<Display*>(_display), static_cast<GC>(_context), False);
    _shared = SharedRows::offer(*_x, static_cast<Display*>(_display));
}

PictureSender::~PictureSender() {
    _shared.reset();
    if (_context)
        _x->freeGC(static_cast<Display*>(_display), static_cast<GC>(_context));
}

bool PictureSender::movesAreas(Size window) const {
    return _isSent && window == _size && _x->canMoveAreas();
}

void PictureSender::send(Size window, const std::vector<Rectangle>* changed, const MovedPixels* moved) {
    if (window != _size) {
        _size = window;
        _isSent = false;
    }
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const Rectangle whole{0, 0, window.width, window.height};
    if (const bool wasSent = std::exchange(_isSent, true); wasSent && moved && movesAreas(window)) {
        // The copies come first, from the picture that the window holds, and what else changed after them.
        move(*moved);
        _unmoved.assign(1, whole);
        if (changed)
            _unmoved = *changed;
        for (const Rectangle& area : moved->areas)
            leaveOut(_unmoved, area, _parts);
        for (const Rectangle& area : _unmoved)
            if (const Rectangle part = intersect(area, whole); !part.isEmpty())
                sendPart(toInt(part.x), toInt(part.y), toInt(part.width), toInt(part.height));
    } else if (!changed || !wasSent) {
        sendPart(0, 0, toInt(window.width), toInt(window.height));
    } else {
        for (const Rectangle& area : *changed)
            if (const Rectangle part = intersect(area, whole); !part.isEmpty())
                sendPart(toInt(part.x), toInt(part.y), toInt(part.width), toInt(part.height));
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    _x->flush(static_cast<Display*>(_display));
}

// One copy of the rectangle around them all, cut to them, so that the server takes every pixel from where it lay
// before any is written over.
void PictureSender::move(const MovedPixels& moved) {
    std::vector<XRectangle> areas;
    for (const Rectangle& area : moved.areas)
        areas.push_back({static_cast<short>(toInt(area.x)), static_cast<short>(toInt(area.y)),
                         static_cast<unsigned short>(toInt(area.width)),
                         static_cast<unsigned short>(toInt(area.height))});
    auto* const display = static_cast<Display*>(_display);
    const auto context = static_cast<GC>(_context);
    _x->setClipRectangles(display, context, 0, 0, areas.data(), static_cast<int>(areas.size()), Unsorted);
    const Rectangle all = around(moved.areas);
    _x->copyArea(display, _window, _window, context, toInt(all.x - moved.offset.x), toInt(all.y - moved.offset.y),
                 static_cast<unsigned>(toInt(all.width)), static_cast<unsigned>(toInt(all.height)), toInt(all.x),
                 toInt(all.y));
    _x->setClipMask(display, context, None);
}

void PictureSender::sendPart(int left, int top, int width, int height) {
    // In bands, so that what is held for sending stays small however much of the window changed.
    for (int bandTop = top; bandTop < top + height; bandTop += BAND_ROWS)
        sendBand(left, bandTop, width, std::min(BAND_ROWS, top + height - bandTop));
}

std::uint32_t* PictureSender::roomFor(std::size_t pixels) {
    if (std::uint32_t* const room = _shared ? _shared->roomFor(pixels) : nullptr)
        return room;
    _band.resize(pixels);
    return _band.data();
}

void PictureSender::sendBand(int left, int top, int width, int height) {
    const auto rowLength = static_cast<std::size_t>(width);
    const std::size_t count = rowLength * static_cast<std::size_t>(height);
    std::uint32_t* const pixels = roomFor(count);
    glReadPixels(left, toInt(_size.height) - top - height, width, height, _readsBgra ? BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    // The buffer's first row is the lowest, and X wants the top one first.
    for (std::uint32_t *low = pixels, *high = pixels + count - rowLength; low < high;
         low += rowLength, high -= rowLength)
        std::swap_ranges(low, low + rowLength, high);
    if (!_readsBgra)
        std::transform(pixels, pixels + count, pixels, fromRgba);

    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(pixels);
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = DEPTH;
    image.bytes_per_line = width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = RED;
    image.green_mask = GREEN;
    image.blue_mask = BLUE;
    if (_x->initImage(&image) == 0)
        return;
    auto* const display = static_cast<Display*>(_display);
    const auto context = static_cast<GC>(_context);
    if (_shared && _shared->holds(pixels)) {
        image.obdata = reinterpret_cast<char*>(&_shared->segment);
        _x->putSharedImage(display, _window, context, &image, 0, 0, left, top, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), False);
    } else {
        _x->putImage(display, _window, context, &image, 0, 0, left, top, static_cast<unsigned>(width),
                     static_cast<unsigned>(height));
    }
}

} // namespace velkaro

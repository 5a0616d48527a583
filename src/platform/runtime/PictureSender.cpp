#include "platform/runtime/PictureSender.h"

#include "platform/core/Numbers.h"
#include "platform/render/Matrix.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <dlfcn.h>
#include <string_view>

// After the others: the library's header defines words such as `None` and `Status` as macros.
#include <X11/Xlib.h>

namespace velkaro {

namespace {

constexpr GLenum BGRA = 0x80E1;
constexpr unsigned long RED = 0xFF0000;
constexpr unsigned long GREEN = 0xFF00;
constexpr unsigned long BLUE = 0xFF;
constexpr int DEPTH = 24;

bool isSoftware() {
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = driver ? driver : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

bool hasExtension(std::string_view wanted) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::string_view extensions = all ? all : "";
    for (std::size_t start = 0; start < extensions.size();) {
        const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

/// From the bytes R, G, B, A to the pixel 0x00RRGGBB.
std::uint32_t fromRgba(std::uint32_t pixel) {
    return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

} // namespace

/// Taken from the library that the window's video driver has loaded; nothing is loaded for it.
struct PictureSender::Library {
    void* handle = nullptr;
    decltype(&XCreateGC) createGC = nullptr;
    decltype(&XFreeGC) freeGC = nullptr;
    decltype(&XInitImage) initImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XFlush) flush = nullptr;

    Library() : handle(dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
        if (!handle)
            return;
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        };
        find(createGC, "XCreateGC");
        find(freeGC, "XFreeGC");
        find(initImage, "XInitImage");
        find(putImage, "XPutImage");
        find(getWindowAttributes, "XGetWindowAttributes");
        find(flush, "XFlush");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (handle)
            dlclose(handle);
    }

    bool isComplete() const { return createGC && freeGC && initImage && putImage && getWindowAttributes && flush; }
};

std::unique_ptr<PictureSender> PictureSender::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!isSoftware() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto x = std::make_unique<Library>();
    if (!x->isComplete())
        return nullptr;
    XWindowAttributes attributes{};
    if (x->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0 ||
        attributes.depth != DEPTH || !attributes.visual || attributes.visual->red_mask != RED ||
        attributes.visual->green_mask != GREEN || attributes.visual->blue_mask != BLUE)
        return nullptr;
    return std::unique_ptr<PictureSender>(new PictureSender(std::move(x), info.info.x11.display, info.info.x11.window,
                                                            hasExtension("GL_EXT_read_format_bgra")));
}

PictureSender::PictureSender(std::unique_ptr<Library> x, void* display, unsigned long window, bool readsBgra)
    : _x(std::move(x)), _display(display), _window(window), _readsBgra(readsBgra) {
    _context = _x->createGC(static_cast<Display*>(_display), _window, 0, nullptr);
}

PictureSender::~PictureSender() {
    if (_context)
        _x->freeGC(static_cast<Display*>(_display), static_cast<GC>(_context));
}

void PictureSender::send(Size window, const std::vector<Rectangle>* changed) {
    if (window != _size) {
        _size = window;
        _isSent = false;
    }
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const Rectangle whole{0, 0, window.width, window.height};
    if (!changed || !std::exchange(_isSent, true)) {
        sendPart(0, 0, toInt(window.width), toInt(window.height));
    } else {
        for (const Rectangle& area : *changed)
            if (const Rectangle part = intersect(area, whole); !part.isEmpty())
                sendPart(toInt(part.x), toInt(part.y), toInt(part.width), toInt(part.height));
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    _x->flush(static_cast<Display*>(_display));
}

void PictureSender::sendPart(int left, int top, int width, int height) {
    // In bands, so that what is held for sending stays small however much of the window changed.
    for (int bandTop = top; bandTop < top + height; bandTop += BAND_ROWS)
        sendBand(left, bandTop, width, std::min(BAND_ROWS, top + height - bandTop));
}

void PictureSender::sendBand(int left, int top, int width, int height) {
    const auto rowLength = static_cast<std::size_t>(width);
    _band.resize(rowLength * static_cast<std::size_t>(height));
    glReadPixels(left, toInt(_size.height) - top - height, width, height, _readsBgra ? BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
                 _band.data());
    // The buffer's first row is the lowest, and X wants the top one first.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(_band.begin() + static_cast<std::ptrdiff_t>(row * rowLength),
                         _band.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowLength),
                         _band.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowLength));
    if (!_readsBgra)
        std::ranges::transform(_band, _band.begin(), fromRgba);

    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(_band.data());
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
    if (_x->initImage(&image) != 0)
        _x->putImage(static_cast<Display*>(_display), _window, static_cast<GC>(_context), &image, 0, 0, left, top,
                     static_cast<unsigned>(width), static_cast<unsigned>(height));
}

} // namespace velkaro

#include "platform/runtime/Window.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/CoverWatch.h"
#include "platform/runtime/PictureSender.h"
#include "platform/runtime/QuitDeadline.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Surface.h"

#include <SDL.h>
#include <SDL_egl.h>
#include <SDL_image.h>
#include <cmath>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace velkaro {

namespace {

constexpr Size PREFERRED_SIZE{720, 1280};
/// The software driver rasterises on a thread for each core. Beyond this many, on frames like this game's, they cost
/// more in waking, in waiting for one another and in sharing their cores' units than they save in time: eight took a
/// twentieth to a tenth more of a core on the moving screens for no more frames. Four spare a tenth more, but the
/// match's slowest frames then take half as long again, close to a frame's time at 60 a second, and the driver reads
/// the count only as it starts.
constexpr unsigned MOST_RASTERISING_THREADS = 6;
constexpr double SHARE_OF_DISPLAY = 0.9;
constexpr double DEFAULT_DPI = 96;
/// Deeper than any GLX visual's accumulation buffer, which EGL does not have.
constexpr int NO_GLX_VISUAL = 64;

Size fittedSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return PREFERRED_SIZE;
    const double sixteenths = std::floor(std::min(usable.h * SHARE_OF_DISPLAY / 16, usable.w * SHARE_OF_DISPLAY / 9));
    return {9 * sixteenths, 16 * sixteenths};
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    default:
        return std::nullopt;
    }
}

std::string clipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// Left alone, the allocator learns to serve blocks as large as an atlas from its heaps, which then never shrink.
void returnLargeBlocksToTheSystem() {
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    // That also stops it learning how much to keep, and a software driver's scratch memory would go back every frame.
    constexpr int SPARE_HEAP = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
    // A heap for each thread that ever allocated at once would keep, between screens, what the workers and the driver's
    // threads freed there; two serve them without waiting.
    constexpr int HEAPS = 2;
    mallopt(M_ARENA_MAX, HEAPS);
}

/// Asks that a swap leave the picture in place, which only an EGL surface can be asked. Nothing is loaded for it.
bool keepPictureAcrossSwaps() {
    void* const egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!egl)
        return false;
    const auto currentDisplay = reinterpret_cast<EGLDisplay (*)()>(dlsym(egl, "eglGetCurrentDisplay"));
    const auto currentSurface = reinterpret_cast<EGLSurface (*)(EGLint)>(dlsym(egl, "eglGetCurrentSurface"));
    const auto setAttribute =
        reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>(dlsym(egl, "eglSurfaceAttrib"));
    const auto query =
        reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*)>(dlsym(egl, "eglQuerySurface"));
    bool isKept = false;
    if (currentDisplay && currentSurface && setAttribute && query) {
        const EGLDisplay display = currentDisplay();
        const EGLSurface surface = currentSurface(EGL_DRAW);
        EGLint behaviour = 0;
        isKept = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                 setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
                 query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
                 behaviour == EGL_BUFFER_PRESERVED;
    }
    dlclose(egl);
    return isKept;
}

// Before the driver starts and before any other thread, and only once, since other threads may read the environment
// later; a setting that the environment holds stays.
void limitRasterisingThreads() {
    static const bool isLimited = [] {
        if (std::thread::hardware_concurrency() <= MOST_RASTERISING_THREADS)
            return false;
        return setenv("LP_NUM_THREADS", std::to_string(MOST_RASTERISING_THREADS).c_str(), 0) == 0;
    }();
    static_cast<void>(isLimited);
}

// Graphics drivers keep tables for the life of the process; unloaded, they would look like leaks of ours.
void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

void Window::prepareEnvironment() {
    limitRasterisingThreads();
}

Window::Window(const WindowOptions& options) {
    returnLargeBlocksToTheSystem();
    // Naming the drivers keeps the library from falling back to one that shows nothing. The environment still holds.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "x11,wayland,KMSDRM",
                            options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    prepareEnvironment();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (!options.offscreen)
        QuitDeadline::install();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // An X server takes pixels as 32 bits with a byte it ignores, which a picture without alpha lacks: a software
    // driver would then rebuild every pixel that the window is sent. Elsewhere alpha would make the window translucent.
    const bool isOnX11 = !options.offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";

    const Size size = options.size ? *options.size : fittedSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Through EGL, also on X11, so that the window can keep its picture; else as the library would choose. With alpha
    // only on a visual that ignores it, so that no compositor blends the window with what lies behind it.
    const char* failure = nullptr;
    // On X11 the library looks for a GLX visual before it turns to EGL, through a context that starts a software
    // driver of its own, whose threads and memory stay for the life of the process beside those of EGL's. Asked for an
    // accumulation buffer that no visual has, the look finds none and starts nothing; EGL has no such buffers.
    for (const bool withAlpha : {isOnX11, false}) {
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, withAlpha ? 8 : 0);
        for (const bool throughEgl : {true, false}) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, throughEgl ? "1" : "0");
            SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, throughEgl && isOnX11 ? NO_GLX_VISUAL : 0);
            _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       toInt(size.width), toInt(size.height), flags);
            if (_window && withAlpha && SDL_ISPIXELFORMAT_ALPHA(SDL_GetWindowPixelFormat(_window)))
                SDL_DestroyWindow(std::exchange(_window, nullptr));
            if (_window && (_context = SDL_GL_CreateContext(_window)))
                break;
            failure = _window ? "the graphics driver does not offer OpenGL ES 3" : "the window cannot be opened";
            if (_window)
                SDL_DestroyWindow(std::exchange(_window, nullptr));
        }
        if (_context)
            break;
    }
    if (!_context)
        fail(failure);
    if (!options.offscreen) {
        _sender = PictureSender::open(_window);
        _cover = CoverWatch::open(_window);
        _isSeenWhole = _cover && _cover->wasSeenWhole();
    }
    // An offscreen window draws into a buffer that no swap replaces, and so does one that is sent its picture.
    _keepsPicture = options.offscreen || _sender || keepPictureAcrossSwaps();
    _movesPixelsOffscreen = options.offscreen && options.movesPixels;
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    SDL_StopTextInput();
    if (!options.offscreen)
        _audio = std::make_unique<AudioDevice>();
    keepLoadedLibraries();
}

Window::~Window() {
    close();
}

void Window::fail(const char* what) {
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    close();
    throw StartError(message);
}

void Window::close() {
    _sender.reset();
    _cover.reset();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

double Window::dpi() const {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 && dpi > 0;
    return known ? dpi : DEFAULT_DPI;
}

void Window::setIcon(const std::string& picture) {
    if (SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(picture.data(), countOf(picture)), SDL_TRUE)) {
        SDL_SetWindowIcon(_window, icon);
        SDL_FreeSurface(icon);
    }
}

void Window::setTextInputActive(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Window::movesPixels() const {
    return _sender ? _isSeenWhole && _sender->movesAreas(pixelSize()) : _movesPixelsOffscreen;
}

void Window::present(const std::vector<Rectangle>* changed, const MovedPixels* moved) {
    if (_sender)
        return _sender->send(pixelSize(), changed, _isSeenWhole ? moved : nullptr);
    if (_cover)
        _cover->willPresent();
    SDL_GL_SwapWindow(_window);
}

void Window::waitForInput(double milliseconds) {
    SDL_WaitEventTimeout(nullptr, toInt(std::ceil(milliseconds)));
}

void Window::wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

bool Window::hasInput() const {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void Window::deliverInput(Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        runtime.runProtected([&] { deliver(event, runtime); });
    if (const auto covered = _cover ? _cover->coverNow() : std::nullopt; covered) {
        _isCovered = *covered;
        noteVisibility(runtime);
    }
}

void Window::deliver(const SDL_Event& event, Runtime& runtime) {
    if (event.type == SDL_QUIT)
        return runtime.exit();
    if (event.type == SDL_WINDOWEVENT)
        return deliverWindowEvent(event.window.event, runtime);
    if (event.type == SDL_SYSWMEVENT) {
        if (const auto seenWhole = _cover ? _cover->isSeenWholeIn(event) : std::nullopt; seenWhole)
            _isSeenWhole = *seenWhole;
        if (const auto covered = _cover ? _cover->coverIn(event) : std::nullopt; covered) {
            _isCovered = *covered;
            noteVisibility(runtime);
        }
        return;
    }
    if (event.type == SDL_KEYDOWN)
        return deliverKey(event, runtime);

    Surface* surface = runtime.surface();
    if (!surface)
        return;
    using enum PointerInput::Phase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _pressed != (event.button.state == SDL_PRESSED)) {
            _pressed = !_pressed;
            _pointer = toPixels(event.button.x, event.button.y);
            surface->handlePointer({_pressed ? Began : Ended, _pointer});
        }
        break;
    case SDL_MOUSEMOTION:
        _pointer = toPixels(event.motion.x, event.motion.y);
        surface->handlePointer({_pressed ? Moved : Hover, _pointer});
        break;
    case SDL_MOUSEWHEEL:
        surface->handleWheel(_pointer, {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_TEXTINPUT:
        surface->handleText(event.text.text);
        break;
    case SDL_RENDER_DEVICE_RESET:
        surface->handleContextLoss();
        break;
    default:
        break;
    }
}

void Window::deliverWindowEvent(int kind, Runtime& runtime) {
    Surface* surface = runtime.surface();
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (std::exchange(_pressed, false) && surface)
            surface->handlePointer({PointerInput::Phase::Cancelled, _pointer});
        runtime.deactivate();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        _isHidden = true;
        noteVisibility(runtime);
        break;
    case SDL_WINDOWEVENT_SHOWN:
        _isHidden = false;
        noteVisibility(runtime);
        [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        runtime.activate();
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (_sender)
            _sender->forget();
        if (surface)
            surface->handleExposure();
        break;
    default:
        break;
    }
}

// A window comes back without its picture, so the next frame is drawn and sent whole.
void Window::noteVisibility(Runtime& runtime) {
    const bool isVisible = !_isHidden && !_isCovered;
    if (isVisible == runtime.isVisible())
        return;
    if (isVisible && _sender)
        _sender->forget();
    runtime.setVisible(isVisible);
}

void Window::deliverKey(const SDL_Event& event, Runtime& runtime) {
    const SDL_Keysym key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        if (!event.key.repeat)
            runtime.pressKey(KeyboardEvent::BACK);
    } else if (Surface* surface = runtime.surface(); surface && SDL_IsTextInputActive()) {
        if (const auto editKey = editKeyOf(key.sym))
            surface->handleEditKey(*editKey);
        else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
            surface->handleText(clipboardText());
    }
}

Point Window::toPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const Size pixels = pixelSize();
    return {x * pixels.width / std::max(width, 1), y * pixels.height / std::max(height, 1)};
}

} // namespace velkaro

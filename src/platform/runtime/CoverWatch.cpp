#include "platform/runtime/CoverWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdint>
#include <wayland-client.h>

// After the others: the library's header defines words such as `None` and `Status` as macros.
#include "platform/runtime/X11Library.h"

namespace velkaro {

namespace {

/// How long a compositor may keep a picture unshown before the window counts as covered, in milliseconds: many of its
/// frames, and beyond the library's own wait for one.
constexpr std::uint64_t UNSHOWN_FOR = 500;

/// Whether the window that holds `window` on the screen lies within it, with no window shown over any of it.
bool isSeenWhole(X11Library& x, Display* display, Window window) {
    if (!x.queryTree || !x.free)
        return false;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // The window that holds it among the screen's own, as a window manager's frame does.
    for (;; window = parent) {
        if (x.queryTree(display, window, &root, &parent, &children, &count) == 0)
            return false;
        if (children)
            x.free(children);
        if (parent == root || parent == 0)
            break;
    }
    XWindowAttributes own{};
    if (x.getWindowAttributes(display, window, &own) == 0 || own.map_state != IsViewable || !own.screen || own.x < 0 ||
        own.y < 0 || own.x + own.width + 2 * own.border_width > own.screen->width ||
        own.y + own.height + 2 * own.border_width > own.screen->height)
        return false;
    if (x.queryTree(display, root, &root, &parent, &children, &count) == 0)
        return false;
    // From the lowest to the highest: those after it lie over it.
    bool isOver = false;
    bool isCovered = false;
    for (unsigned index = 0; index < count && !isCovered; ++index) {
        XWindowAttributes other{};
        if (isOver && x.getWindowAttributes(display, children[index], &other) != 0 && other.map_state == IsViewable)
            isCovered = other.x < own.x + own.width && own.x < other.x + other.width && other.y < own.y + own.height &&
                        own.y < other.y + other.height;
        isOver = isOver || children[index] == window;
    }
    if (children)
        x.free(children);
    return isOver && !isCovered;
}

} // namespace

/// The frame callback asked for with the last picture, until the compositor says that it has shown it.
struct CoverWatch::Frames {
    wl_surface* surface;
    wl_callback* pending = nullptr;
    std::uint64_t askedAt = 0;
    bool isCovered = false;

    explicit Frames(wl_surface* shown) : surface(shown) {}
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;
    ~Frames() {
        if (pending)
            wl_callback_destroy(pending);
    }

    static void shown(void* data, wl_callback* callback, std::uint32_t) {
        auto* const frames = static_cast<Frames*>(data);
        wl_callback_destroy(callback);
        frames->pending = nullptr;
        // The loop may be asleep for long while nothing is drawn.
        if (frames->isCovered) {
            SDL_Event event{.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
        }
    }
    static constexpr wl_callback_listener LISTENER{&shown};
};

std::unique_ptr<CoverWatch> CoverWatch::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE)
        return nullptr;
    if (info.subsystem == SDL_SYSWM_WAYLAND)
        return info.info.wl.surface
                   ? std::unique_ptr<CoverWatch>(new CoverWatch(std::make_unique<Frames>(info.info.wl.surface)))
                   : nullptr;
    if (info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto x = std::make_unique<X11Library>();
    XWindowAttributes attributes{};
    if (!x->getWindowAttributes || !x->selectInput ||
        x->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return nullptr;
    // Beside what the library asked for, which asking anew would replace.
    x->selectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    const bool wasSeenWhole = isSeenWhole(*x, info.info.x11.display, info.info.x11.window);
    auto watch = std::unique_ptr<CoverWatch>(new CoverWatch(std::move(x), info.info.x11.window));
    watch->_wasSeenWhole = wasSeenWhole;
    return watch;
}

CoverWatch::CoverWatch(std::unique_ptr<X11Library> x, unsigned long window) : _x(std::move(x)), _window(window) {}

CoverWatch::CoverWatch(std::unique_ptr<Frames> frames) : _frames(std::move(frames)) {}

CoverWatch::~CoverWatch() = default;

std::optional<int> CoverWatch::visibilityIn(const SDL_Event& event) const {
    if (!_x || event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& notice = event.syswm.msg->msg.x11.event;
    if (notice.type != VisibilityNotify || notice.xvisibility.window != _window)
        return std::nullopt;
    return notice.xvisibility.state;
}

std::optional<bool> CoverWatch::coverIn(const SDL_Event& event) const {
    const std::optional<int> state = visibilityIn(event);
    return state ? std::optional(*state == VisibilityFullyObscured) : std::nullopt;
}

std::optional<bool> CoverWatch::isSeenWholeIn(const SDL_Event& event) const {
    const std::optional<int> state = visibilityIn(event);
    return state ? std::optional(*state == VisibilityUnobscured) : std::nullopt;
}

// One callback at a time: the compositor answers it when it shows this picture or any later one.
void CoverWatch::willPresent() {
    if (!_frames || _frames->pending)
        return;
    _frames->pending = wl_surface_frame(_frames->surface);
    _frames->askedAt = SDL_GetTicks64();
    if (_frames->pending)
        wl_callback_add_listener(_frames->pending, &Frames::LISTENER, _frames.get());
}

std::optional<bool> CoverWatch::coverNow() {
    if (!_frames)
        return std::nullopt;
    const bool isCovered = _frames->pending && SDL_GetTicks64() - _frames->askedAt > UNSHOWN_FOR;
    if (isCovered == _frames->isCovered)
        return std::nullopt;
    _frames->isCovered = isCovered;
    return isCovered;
}

} // namespace velkaro

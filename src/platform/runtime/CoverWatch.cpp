#include "platform/runtime/CoverWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

// After the others: the library's header defines words such as `None` and `Status` as macros.
#include "platform/runtime/X11Library.h"

namespace velkaro {

std::unique_ptr<CoverWatch> CoverWatch::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto x = std::make_unique<X11Library>();
    XWindowAttributes attributes{};
    if (!x->getWindowAttributes || !x->selectInput ||
        x->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return nullptr;
    // Beside what the library asked for, which asking anew would replace.
    x->selectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<CoverWatch>(new CoverWatch(std::move(x), info.info.x11.window));
}

CoverWatch::CoverWatch(std::unique_ptr<X11Library> x, unsigned long window) : _x(std::move(x)), _window(window) {}

CoverWatch::~CoverWatch() = default;

std::optional<bool> CoverWatch::coverIn(const SDL_Event& event) const {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& notice = event.syswm.msg->msg.x11.event;
    if (notice.type != VisibilityNotify || notice.xvisibility.window != _window)
        return std::nullopt;
    return notice.xvisibility.state == VisibilityFullyObscured;
}

} // namespace velkaro

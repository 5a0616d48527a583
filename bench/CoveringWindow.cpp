#include "CoveringWindow.h"

#include <stdexcept>

// After the others: the library's header defines words such as `None` and `Status` as macros.
#include <X11/Xlib.h>

namespace velkaro {

// A connection of its own, so that the game's sees a stranger's window.
CoveringWindow::CoveringWindow() : _display(XOpenDisplay(nullptr)) {
    auto* const display = static_cast<Display*>(_display);
    if (!display)
        throw std::runtime_error("No X server to cover the game on");
    const int screen = DefaultScreen(display);
    _window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                  static_cast<unsigned>(DisplayWidth(display, screen)),
                                  static_cast<unsigned>(DisplayHeight(display, screen)), 0, BlackPixel(display, screen),
                                  BlackPixel(display, screen));
    XMapRaised(display, _window);
    XSync(display, False);
}

CoveringWindow::~CoveringWindow() {
    auto* const display = static_cast<Display*>(_display);
    XDestroyWindow(display, _window);
    XCloseDisplay(display);
}

} // namespace velkaro

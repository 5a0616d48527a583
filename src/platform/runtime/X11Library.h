#pragma once

// Include it after the others: the library's header defines words such as `None` and `Status` as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace velkaro {

/// The functions of X11 that the window calls itself, taken from the library that the video driver has loaded, of
/// which nothing more is loaded, and from its extension for shared memory where that is installed.
struct X11Library {
    void* handle = nullptr;
    void* extensions = nullptr;
    decltype(&XCreateGC) createGC = nullptr;
    decltype(&XFreeGC) freeGC = nullptr;
    decltype(&XInitImage) initImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XCopyArea) copyArea = nullptr;
    decltype(&XSetClipRectangles) setClipRectangles = nullptr;
    decltype(&XSetClipMask) setClipMask = nullptr;
    decltype(&XSetGraphicsExposures) setGraphicsExposures = nullptr;
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XSelectInput) selectInput = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XShmQueryExtension) hasSharedMemory = nullptr;
    decltype(&XShmAttach) attach = nullptr;
    decltype(&XShmDetach) detach = nullptr;
    decltype(&XShmPutImage) putSharedImage = nullptr;

    X11Library();
    X11Library(const X11Library&) = delete;
    X11Library& operator=(const X11Library&) = delete;
    ~X11Library();

    bool canSendImages() const { return createGC && freeGC && initImage && putImage && getWindowAttributes && flush; }
    bool canMoveAreas() const { return copyArea && setClipRectangles && setClipMask && setGraphicsExposures; }
    bool canShareMemory() const {
        return sync && setErrorHandler && hasSharedMemory && attach && detach && putSharedImage;
    }
};

} // namespace velkaro

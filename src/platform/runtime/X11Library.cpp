/*
 * Fills a table of X11 function pointers at run time and releases the libraries when it is
 * destroyed. A symbol or library that is absent leaves null pointers, which the `can...` methods
 * test before a group of functions is used.
 */
#include "platform/runtime/X11Library.h"

#include <dlfcn.h>
#include <type_traits>

namespace velkaro {

// `RTLD_NOLOAD` yields a handle only if the library is already in the process, but it still counts
// as a reference that `dlclose` must give back.
X11Library::X11Library() : handle(dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
    if (!handle)
        return;
    const auto find = [](void* library, auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    };
    find(handle, createGC, "XCreateGC");
    find(handle, freeGC, "XFreeGC");
    find(handle, initImage, "XInitImage");
    find(handle, putImage, "XPutImage");
    find(handle, copyArea, "XCopyArea");
    find(handle, setClipRectangles, "XSetClipRectangles");
    find(handle, setClipMask, "XSetClipMask");
    find(handle, setGraphicsExposures, "XSetGraphicsExposures");
    find(handle, getWindowAttributes, "XGetWindowAttributes");
    find(handle, selectInput, "XSelectInput");
    find(handle, queryTree, "XQueryTree");
    find(handle, free, "XFree");
    find(handle, flush, "XFlush");
    find(handle, sync, "XSync");
    find(handle, setErrorHandler, "XSetErrorHandler");
    // Without this library only `canShareMemory` turns false; sending images and moving areas
    // still work.
    if (!(extensions = dlopen("libXext.so.6", RTLD_LAZY)))
        return;
    find(extensions, hasSharedMemory, "XShmQueryExtension");
    find(extensions, attach, "XShmAttach");
    find(extensions, detach, "XShmDetach");
    find(extensions, putSharedImage, "XShmPutImage");
}

X11Library::~X11Library() {
    if (extensions)
        dlclose(extensions);
    if (handle)
        dlclose(handle);
}

} // namespace velkaro

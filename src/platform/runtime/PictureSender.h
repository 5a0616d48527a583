#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace velkaro {

/// Shows a frame in an X11 window by sending only the rectangles that changed, for a software driver, whose swap would
/// send the whole picture every frame. The picture stays in the window's back buffer, which is never swapped.
class PictureSender {
public:
    /// Null unless the window is an X11 one, drawn by a software driver, on a visual whose pixels are 32-bit BGRX.
    static std::unique_ptr<PictureSender> open(SDL_Window* window);

    PictureSender(const PictureSender&) = delete;
    PictureSender& operator=(const PictureSender&) = delete;
    ~PictureSender();

    /// Sends the parts of the back buffer that changed, in its pixels from the top left; all of it for none, and after
    /// `forget`.
    void send(Size window, const std::vector<Rectangle>* changed);
    /// The window has lost its picture.
    void forget() { _isSent = false; }

private:
    struct Library;

    PictureSender(std::unique_ptr<Library> x, void* display, unsigned long window, bool readsBgra);
    static constexpr int BAND_ROWS = 64;

    void sendPart(int left, int top, int width, int height);
    void sendBand(int left, int top, int width, int height);

    std::unique_ptr<Library> _x;
    void* _display;
    unsigned long _window;
    void* _context = nullptr;
    bool _readsBgra;
    bool _isSent = false;
    Size _size;
    /// The rows of one band as X takes them.
    std::vector<std::uint32_t> _band;
};

} // namespace velkaro

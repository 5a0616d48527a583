#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DamageAreas.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace velkaro {

struct X11Library;

/// Shows a frame in an X11 window by sending only the rectangles that changed, for a software driver, whose swap would
/// send the whole picture every frame. The picture stays in the window's back buffer, which is never swapped.
///
/// Where the X server shares memory with the game, it reads the rows from there, so that they cross no socket;
/// elsewhere, as on a display of another machine, they are written to the connection.
class PictureSender {
public:
    /// Null unless the window is an X11 one, drawn by a software driver, on a visual whose pixels are 32-bit BGRX.
    static std::unique_ptr<PictureSender> open(SDL_Window* window);

    PictureSender(const PictureSender&) = delete;
    PictureSender& operator=(const PictureSender&) = delete;
    ~PictureSender();

    /// Sends the parts of the back buffer that changed, in its pixels from the top left; all of it for none, and after
    /// `forget`. Of those, what `moved` says the window shows again elsewhere is moved there by the server instead,
    /// where the window holds the last picture sent: nothing may cover it, since the server keeps no pixels of a
    /// window that nobody sees.
    void send(Size window, const std::vector<Rectangle>* changed, const MovedPixels* moved = nullptr);
    /// The window has lost its picture.
    void forget() { _isSent = false; }
    /// Whether the next `send` of a picture of that size has the server move what `moved` says, as the window then
    /// holds the last picture sent, so that the picture drawn need not hold those pixels.
    bool movesAreas(Size window) const;
    /// Whether the rows go through memory shared with the X server.
    bool sharesMemory() const { return _shared != nullptr; }

private:
    struct SharedRows;

    PictureSender(std::unique_ptr<X11Library> x, void* display, unsigned long window, bool readsBgra);
    static constexpr int BAND_ROWS = 64;

    void sendPart(int left, int top, int width, int height);
    /// Has the server copy what the window shows, within the areas, from where it lay.
    void move(const MovedPixels& moved);
    void sendBand(int left, int top, int width, int height);
    /// Room for a band of that many pixels, in the shared rows where they fit, else in `_band`.
    std::uint32_t* roomFor(std::size_t pixels);

    std::unique_ptr<X11Library> _x;
    void* _display;
    unsigned long _window;
    void* _context = nullptr;
    bool _readsBgra;
    bool _isSent = false;
    Size _size;
    std::unique_ptr<SharedRows> _shared;
    /// The rows of one band as X takes them, where no memory is shared.
    std::vector<std::uint32_t> _band;
    /// Kept, so that a steady frame allocates little.
    std::vector<Rectangle> _unmoved;
    std::vector<Rectangle> _parts;
};

} // namespace velkaro

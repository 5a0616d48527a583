#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DamageAreas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace velkaro {

class AudioDevice;
class CoverWatch;
class PictureSender;
class Runtime;

struct WindowOptions {
    std::string title = "Velkaro";
    /// Without a size the window is 9:16 and fits the display.
    std::optional<Size> size;
    bool fullscreen = false;
    /// Draws without a display, for tests and benchmarks.
    bool offscreen = false;
    /// Offscreen, it is taken to move within itself the pixels that a frame says only moved, as a window that is sent
    /// its picture does, so that a test that plays the server's part sees what such a window shows.
    bool movesPixels = false;
};

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives. A window that is shown
/// also opens the sound card.
class Window {
public:
    /// Throws `StartError` when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    double dpi() const;
    /// Takes the bytes of a picture file.
    void setIcon(const std::string& picture);
    /// While on, typed text reaches the surface.
    void setTextInputActive(bool active);
    /// Shows the frame drawn. `changed` is where it differs from the one before, in pixels from the top left; none for
    /// anywhere. A window that takes only those parts is sent no more.
    /// `moved` is where it shows what the one before showed elsewhere.
    void present(const std::vector<Rectangle>* changed = nullptr, const MovedPixels* moved = nullptr);
    /// Whether the picture stays in the window after `present`, so that the next frame need only draw what changed.
    bool keepsPicture() const { return _keepsPicture; }
    /// Whether the next `present` moves what `moved` says within the window itself, rather than take those pixels from
    /// the picture drawn, which then need not hold them.
    bool movesPixels() const;

    /// Hands the input that has arrived to the runtime and its surface.
    void deliverInput(Runtime& runtime);
    /// Whether input, or a `wake`, waits to be delivered.
    bool hasInput() const;
    /// Sleeps until input arrives or `wake` is called, for at most `milliseconds`.
    void waitForInput(double milliseconds);
    /// Safe on any thread.
    static void wake();
    /// Sets what the graphics driver reads from the environment when it starts. Changing the environment while another
    /// thread reads it can crash that thread, so a program that starts threads before its window calls this first;
    /// the constructor calls it too, and it changes the environment only once.
    static void prepareEnvironment();

private:
    void deliver(const SDL_Event& event, Runtime& runtime);
    void deliverWindowEvent(int kind, Runtime& runtime);
    void deliverKey(const SDL_Event& event, Runtime& runtime);
    /// Tells the runtime whether anybody can see the window now.
    void noteVisibility(Runtime& runtime);
    Point toPixels(int x, int y) const;
    [[noreturn]] void fail(const char* what);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<PictureSender> _sender;
    std::unique_ptr<CoverWatch> _cover;
    Point _pointer;
    bool _pressed = false;
    bool _isHidden = false;
    bool _isCovered = false;
    /// Whether nothing covers any of it, as the X server last told: only then does it hold all of its picture.
    bool _isSeenWhole = false;
    bool _keepsPicture = false;
    bool _movesPixelsOffscreen = false;
};

} // namespace velkaro

#pragma once

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace velkaro {

struct X11Library;

/// Learns when nobody can see the window, and when somebody can again. On X11, from the server's visibility notices,
/// which the video library neither asks for nor passes on: another window covers it whole. On Wayland, which tells no
/// client whether it is seen, from the frame callbacks that the compositor stops sending for a window that it does not
/// show, whether minimised, covered or on another workspace, and sends once it shows it again.
class CoverWatch {
public:
    /// Null unless the window is an X11 or a Wayland one. On X11 the library hands over the window system's own events
    /// from then on.
    static std::unique_ptr<CoverWatch> open(SDL_Window* window);

    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;
    ~CoverWatch();

    /// Whether the window is covered whole, where the event says so; nothing for any other event.
    std::optional<bool> coverIn(const SDL_Event& event) const;
    /// Whether nothing covers any of the window, nor cuts it off at the screen's edges, where the event says so.
    std::optional<bool> isSeenWholeIn(const SDL_Event& event) const;
    /// The same as the watch began, before any notice: the server tells only of changes.
    bool wasSeenWhole() const { return _wasSeenWhole; }
    /// Before the window shows a new picture: the compositor is asked to tell when it has shown it.
    void willPresent();
    /// Whether the window is covered, where that has changed since last asked: once the compositor has kept the
    /// window's last picture unshown for long, and once it shows it after all.
    std::optional<bool> coverNow();

private:
    struct Frames;

    CoverWatch(std::unique_ptr<X11Library> x, unsigned long window);
    explicit CoverWatch(std::unique_ptr<Frames> frames);
    /// The state of the window's visibility that the event tells of; nothing for any other event.
    std::optional<int> visibilityIn(const SDL_Event& event) const;

    std::unique_ptr<X11Library> _x;
    unsigned long _window = 0;
    bool _wasSeenWhole = false;
    std::unique_ptr<Frames> _frames;
};

} // namespace velkaro

#pragma once

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace velkaro {

struct X11Library;

/// Learns when another window covers an X11 window whole, and when it no longer does, from the X server's visibility
/// notices, which the video library neither asks for nor passes on.
class CoverWatch {
public:
    /// Null unless the window is an X11 one. From then on the library hands over the window system's own events.
    static std::unique_ptr<CoverWatch> open(SDL_Window* window);

    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;
    ~CoverWatch();

    /// Whether the window is covered whole, where the event says so; nothing for any other event.
    std::optional<bool> coverIn(const SDL_Event& event) const;

private:
    CoverWatch(std::unique_ptr<X11Library> x, unsigned long window);

    std::unique_ptr<X11Library> _x;
    unsigned long _window;
};

} // namespace velkaro

#pragma once

namespace velkaro {

/// Another program's window over the whole screen of the X server that DISPLAY names, for as long as this lives, as
/// when the player brings another window to the front.
class CoveringWindow {
public:
    CoveringWindow();
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;
    ~CoveringWindow();

private:
    void* _display;
    unsigned long _window = 0;
};

} // namespace velkaro

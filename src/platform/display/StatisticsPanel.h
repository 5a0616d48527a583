#pragma once

#include "platform/display/DisplayObject.h"

namespace velkaro {

/// The frames drawn in a second, the draw calls of the last one, and the megabytes in use. It has a font of its own, so
/// that it works before anything is loaded.
class StatisticsPanel final : public DisplayObject {
public:
    Rectangle localBounds() const override;
    /// What it shows: frames a second, draw calls, megabytes.
    const std::array<std::string, 3>& lines() const { return _lines; }

private:
    void construct() override;
    void paint(Painter& painter) override;
    void measure();
    int lastDrawCalls() const;

    std::array<std::string, 3> _lines{"FPS", "DRW", "MEM"};
    int _frames = 0;
    /// The next frame only shows new figures: counted, it would change them again, and a still screen would never rest.
    bool _isOwnFrame = false;
    /// Whether the frame last drawn was such a one, and the draw calls of the last that was not.
    bool _wasOwnFrame = false;
    int _drawCalls = 0;
};

} // namespace velkaro

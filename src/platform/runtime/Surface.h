#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DamageAreas.h"

#include <string>
#include <vector>

namespace velkaro {

/// The one finger, in the window's pixels. `Hover` is a mouse that moves with no button held.
struct PointerInput {
    enum class Phase { Began, Moved, Ended, Cancelled, Hover };

    Phase phase;
    Point position;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What fills the window: the stage, as the runtime sees it.
class Surface {
public:
    virtual void handlePointer(const PointerInput& input) = 0;
    /// `notches` is positive away from the player.
    virtual void handleWheel(Point position, Point notches) = 0;
    /// Typed or pasted text.
    virtual void handleText(const std::string& text) = 0;
    virtual void handleEditKey(EditKey key) = 0;
    /// The window has a new size or lost its picture, so the next frame must be drawn.
    virtual void handleExposure() = 0;
    /// Everything on the graphics card is gone.
    virtual void handleContextLoss() = 0;

    /// The frame's own work, after the clock and input: frame events and deferred layout. It draws nothing.
    virtual void update(double seconds) = 0;
    /// Whether `update` or `draw` has anything to do, so that the loop must not sleep.
    virtual bool needsFrame() const = 0;
    /// Whether `update` has, which is all that counts while nobody sees the window.
    virtual bool needsUpdate() const = 0;
    /// Draws into the window's context, unless nothing changed. True when it drew.
    virtual bool draw() = 0;
    /// Where the last drawing changed the window, in its pixels from the top left; none when it may have changed all.
    virtual const std::vector<Rectangle>* drawnAreas() const = 0;
    /// Of those, where it shows what the drawing before showed elsewhere; none where it does not.
    virtual const MovedPixels* movedAreas() const = 0;
    /// How many of the window's pixels a unit of what it shows covers.
    virtual double pixelsPerUnit() const = 0;

protected:
    ~Surface() = default;
};

} // namespace velkaro

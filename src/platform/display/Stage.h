#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Surface.h"

#include <memory>

namespace velkaro {

class StatisticsPanel;
class TouchRouter;
struct DrawList;

/// What typing goes to.
class KeyboardTarget {
public:
    virtual void handleText(const std::string& text) = 0;
    virtual void handleEditKey(EditKey key) = 0;
    virtual void handleFocusLoss() = 0;

protected:
    ~KeyboardTarget() = default;
};

/// The top of the display list. Making one makes it the runtime's surface.
///
/// The screen is the device's, in pixels, and the stage fills a viewport on it. Both keep their size for good: a window
/// of another size shows the screen scaled to fit, between black bars.
class Stage final : public Sprite, public Surface {
public:
    static constexpr const char* ROOT_CREATED = "rootCreated";
    /// The mouse or finger has moved, pressed or not.
    static constexpr const char* POINTER_MOVE = "pointerMove";
    /// The player has touched the stage, moved the pointer over it, scrolled or typed, before the input is handled.
    static constexpr const char* INPUT = "input";

    /// Null when the application has none.
    static Stage* current();
    /// For a change that no display object knows of.
    static void redrawCurrent();
    /// The window's pixels to a stage unit, now; 1 without a stage.
    static double contentScaleFactor();

    /// Without a viewport it fills the screen.
    explicit Stage(Size size, const std::optional<Rectangle>& viewport = {});
    ~Stage() override;

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    const Rectangle& viewport() const { return _viewport; }
    /// Lies above the stage and is not clipped to it; its coordinates are the screen's pixels.
    Sprite& screenLayer() { return *_screenLayer; }

    /// Once the current call has returned: adds what `factory` makes at the back, then sends `ROOT_CREATED`.
    void createRoot(std::function<Ref<DisplayObject>()> factory);
    /// Empty until then.
    Ref<DisplayObject> root() const { return _root.lock(); }

    /// A stage starts out running. A stopped one cancels the touch, takes no input, and neither updates nor draws.
    void start();
    void stop();
    bool isStarted() const { return _started; }
    void showStatistics();

    /// Runs `callback` once, after the frame events and before the next drawing. One added meanwhile waits a frame.
    void callBeforeDrawing(Callback<> callback);

    /// Held weakly; null for nobody.
    void setFocus(const Ref<KeyboardTarget>& target);
    KeyboardTarget* focus() const { return _focus && !_focus.object()->isDisposed() ? _focus.get() : nullptr; }
    /// Where the pointer was last, in stage units; the centre at first.
    Point pointerPosition() const { return _pointer; }
    /// What a touch at that point of the stage would begin on: the stage itself where nothing takes it.
    DisplayObject* objectAt(Point point);

    /// From stage units to the window's pixels.
    Matrix windowMatrix() const;
    /// Of the last frame drawn.
    int drawCalls() const { return _drawCalls; }

    void handlePointer(const PointerInput& input) override;
    void handleWheel(Point position, Point notches) override;
    void handleText(const std::string& text) override;
    void handleEditKey(EditKey key) override;
    void handleExposure() override;
    void handleContextLoss() override;
    void update(double seconds) override;
    bool needsFrame() const override;
    bool needsUpdate() const override;
    bool draw() override;
    const std::vector<Rectangle>* drawnAreas() const override;
    const MovedPixels* movedAreas() const override;
    double pixelsPerUnit() const override { return windowMatrix().a; }

private:
    friend class DisplayObject;

    static void sendFramesTo(DisplayObject& listener);

    void construct() override;
    void releaseOwned() override;
    void paint(Painter& painter) override;
    Size windowSize() const;
    Point toStage(Point windowPoint) const;
    void sendFrameEvents(double seconds);

    Size _size;
    Size _screen;
    Rectangle _viewport;
    Ref<Sprite> _screenLayer;
    Weak<DisplayObject> _root;
    Ref<StatisticsPanel> _statistics;
    Weak<KeyboardTarget> _focus;
    std::unique_ptr<TouchRouter> _touches;
    std::unique_ptr<DrawList> _drawList;
    std::vector<Callback<>> _beforeDrawing;
    Point _pointer;
    int _drawCalls = 0;
    bool _started = true;
};

} // namespace velkaro

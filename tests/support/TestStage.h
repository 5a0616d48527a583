#pragma once

#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"
#include "support/TestRuntime.h"

namespace velkaro {

/// The objects at or below `root` that are a `T` and pass `accepts`, from back to front, hidden ones included.
template <class T = DisplayObject>
std::vector<Ref<T>> findAllIn(const Ref<DisplayObject>& root,
                              const std::type_identity_t<std::function<bool(T&)>>& accepts = {}) {
    std::vector<Ref<T>> found;
    if (Ref<T> candidate = root.as<T>(); candidate && (!accepts || accepts(*candidate)))
        found.push_back(candidate);
    if (const Ref<Sprite> sprite = root.as<Sprite>())
        for (const Ref<DisplayObject>& child : sprite->children())
            for (const Ref<T>& below : findAllIn<T>(child, accepts))
                found.push_back(below);
    return found;
}

/// Whether the object is on the stage, and neither it nor an ancestor is hidden or fully transparent.
bool isShowing(const Ref<DisplayObject>& object);

/// A `TestRuntime` with a stage, a finger and eyes. No graphics context exists until a test looks. Points are in stage
/// units, and touches go through real hit testing.
class TestStage : public TestRuntime {
public:
    explicit TestStage(RuntimeOptions options = {});
    ~TestStage();

    /// The application's stage; when it has none, one is made that is 640 units wide and fills the screen.
    Stage& stage();
    /// Makes an object and puts it on the stage.
    template <class T, class... Args> Ref<T> add(Args&&... args) { return stage().add<T>(std::forward<Args>(args)...); }

    template <class T = DisplayObject>
    std::vector<Ref<T>> findAll(const std::type_identity_t<std::function<bool(T&)>>& accepts = {}) {
        return findAllIn<T>(&stage(), accepts);
    }
    /// The first from the back; empty when there is none.
    template <class T = DisplayObject> Ref<T> find(const std::type_identity_t<std::function<bool(T&)>>& accepts = {}) {
        const std::vector<Ref<T>> found = findAll<T>(accepts);
        return found.empty() ? nullptr : found.front();
    }
    template <class T = DisplayObject> Ref<T> findNamed(std::string_view name) {
        return find<T>([name](T& object) { return object.name() == name; });
    }

    /// Each step of the finger is followed by one frame.
    void press(Point point);
    void moveTo(Point point);
    void release();
    void tap(Point point);
    /// Taps the middle of the object, whatever lies over it.
    void tap(const Ref<DisplayObject>& object) { tap(centerOf(object)); }
    /// A quick stroke that lets go while moving.
    void swipe(Point from, Point offset, double seconds = 0.1);
    void swipe(const Ref<DisplayObject>& object, Point offset) { swipe(centerOf(object), offset); }
    /// A slow stroke that comes to rest before it lets go.
    void drag(Point from, Point to, double seconds = 0.5);
    void drag(const Ref<DisplayObject>& object, const Ref<DisplayObject>& onto) {
        drag(centerOf(object), centerOf(onto));
    }
    void wheel(Point point, Point notches);
    /// Throws for an object that is not on the stage.
    Point centerOf(const Ref<DisplayObject>& object);
    /// Whether a touch in the middle of the object would reach it.
    bool canTouch(const Ref<DisplayObject>& object);

    /// Draws the whole screen, as it is now.
    Bitmap screenshot();
    /// Writes a PNG; a relative path counts from "screenshots" in the build folder. Gives the whole path.
    std::filesystem::path saveScreenshot(const std::filesystem::path& path);
    /// The colour at a point of the stage. It draws again only when something has changed.
    Color pixel(Point point);

private:
    void touch(PointerInput::Phase phase, Point point);
    void stroke(Point from, Point to, double seconds);
    const Bitmap& look();

    std::unique_ptr<Window> _window;
    Point _finger;
    Bitmap _seen;
};

/// Whether no channel differs by more than `tolerance`.
bool isNear(Color actual, Color expected, int tolerance = 3);

} // namespace velkaro

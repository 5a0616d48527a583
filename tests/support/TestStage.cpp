/*
 * Lets a test touch the stage and look at it as a player would. Gestures are built from single
 * touches, each given in stage units, converted to window coordinates and followed by one frame.
 * Looking is separate: `look` makes an offscreen window on first need if the runtime has none, and
 * keeps the last picture for `pixel` and the screenshots.
 */
#include "support/TestStage.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double STAGE_WIDTH = 640;
/// Long enough for a scroller to take the finger as standing still.
constexpr double REST_BEFORE_RELEASE = 0.2;

} // namespace

bool isShowing(const Ref<DisplayObject>& object) {
    for (const DisplayObject* ancestor = object.get(); ancestor; ancestor = ancestor->parent())
        if (!ancestor->visible() || ancestor->alpha() == 0)
            return false;
    // An empty reference skips the loop and ends here as not showing.
    return object && object->stage();
}

bool isNear(Color actual, Color expected, int tolerance) {
    // Compares the three lowest bytes one by one and leaves the highest, the alpha, out. With a
    // tolerance of 3, 0x10 matches 0x13 but not 0x14.
    return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
        return std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               tolerance;
    });
}

TestStage::TestStage(RuntimeOptions options) : TestRuntime(std::move(options)) {}

TestStage::~TestStage() {
    // Runs while the window still exists, and before the base class stops the runtime. A window of
    // the runtime's own is left to the runtime.
    if (_window)
        Renderer::current().forgetContext();
}

Stage& TestStage::stage() {
    if (Stage* existing = Stage::current())
        return *existing;
    const Size screen = runtime().device().screenSize;
    // Keeps the screen's proportions with a whole height: 1280 by 720 pixels give 640 by 360
    // units.
    return *make<Stage>(Size{STAGE_WIDTH, std::trunc(STAGE_WIDTH / screen.width * screen.height)});
}

void TestStage::touch(PointerInput::Phase phase, Point point) {
    // Remembered so that `release` lifts the finger where it last was.
    _finger = point;
    Stage& surface = stage();
    runtime().runProtected([&] { surface.handlePointer({phase, surface.windowMatrix().apply(point)}); });
    advance(FRAME);
}

void TestStage::press(Point point) {
    touch(PointerInput::Phase::Began, point);
}

void TestStage::moveTo(Point point) {
    touch(PointerInput::Phase::Moved, point);
}

void TestStage::release() {
    touch(PointerInput::Phase::Ended, _finger);
}

void TestStage::tap(Point point) {
    press(point);
    release();
}

void TestStage::stroke(Point from, Point to, double seconds) {
    press(from);
    // One step for each frame: 0.1 seconds make 6. At least one step is made, so a stroke of no
    // duration still reaches its end.
    const double steps = std::max(1.0, std::round(seconds / FRAME));
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * (step / steps));
}

void TestStage::swipe(Point from, Point offset, double seconds) {
    stroke(from, from + offset, seconds);
    release();
}

void TestStage::drag(Point from, Point to, double seconds) {
    stroke(from, to, seconds);
    advance(REST_BEFORE_RELEASE);
    release();
}

void TestStage::wheel(Point point, Point notches) {
    stage().handleWheel(stage().windowMatrix().apply(point), notches);
    advance(FRAME);
}

Point TestStage::centerOf(const Ref<DisplayObject>& object) {
    if (!object->stage())
        throw std::logic_error(object->className() + " is not on the stage");
    // Pending work may still move the object, so it is finished before the bounds are read.
    settle();
    return object->stageBounds().center();
}

bool TestStage::canTouch(const Ref<DisplayObject>& object) {
    if (!object->stage())
        return false;
    const DisplayObject* hit = stage().objectAt(centerOf(object));
    // The hit may be a part of the object, such as the label in a button, so its ancestors are
    // searched as well.
    while (hit && object != hit)
        hit = hit->parent();
    return hit != nullptr;
}

const Bitmap& TestStage::look() {
    Stage& surface = stage();
    settle();
    if (!_window && !runtime().window())
        _window = std::make_unique<Window>(WindowOptions{.size = runtime().device().screenSize, .offscreen = true});
    // The kept picture is reused when nothing was drawn, but the first look has none and must read
    // the window in any case. The returned reference shows the newer picture after the next look.
    if (surface.draw() || _seen.pixels.empty())
        _seen = Renderer::current().readWindow((_window ? _window.get() : runtime().window())->pixelSize());
    return _seen;
}

Bitmap TestStage::screenshot() {
    return look();
}

std::filesystem::path TestStage::saveScreenshot(const std::filesystem::path& path) {
    // Joining with an absolute path yields that path alone.
    std::filesystem::path file = buildFolder() / "screenshots" / path;
    std::filesystem::create_directories(file.parent_path());
    Bitmap picture = look();
    // The surface borrows the pixels instead of copying them, so `picture` is declared first and
    // outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string());
    return file;
}

Color TestStage::pixel(Point point) {
    const Bitmap& picture = look();
    const Point at = stage().windowMatrix().apply(point);
    // The picture is indexed in window pixels, so the converted point is what has to lie within
    // it.
    if (!Rectangle{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)}.contains(at))
        throw std::out_of_range("The point is off the screen");
    return picture.at(toInt(at.x), toInt(at.y)) & Colors::WHITE;
}

} // namespace velkaro

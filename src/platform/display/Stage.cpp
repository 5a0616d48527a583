/*
 * Stands between the runtime and the display tree, turning window input into events and the tree
 * into a picture. `windowMatrix` places stage units on the window's pixels; drawing applies it and
 * `toStage` inverts it, so a touch lands on what is seen there. In a frame, `update` sends
 * `ENTER_FRAME` and then runs the queued callbacks, and `draw` records the tree into the draw list
 * before handing it to the renderer. `_started` gates input, updates and drawing alike. The screen
 * layer is attached and not listed as a child, so painting, hit testing and disposal each deal
 * with it separately.
 */
#include "platform/display/Stage.h"

#include "platform/core/ApplicationState.h"
#include "platform/display/StatisticsPanel.h"
#include "platform/display/TouchRouter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Veil.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

/// The objects that have asked for `ENTER_FRAME`, on the stage or not.
struct FrameListeners {
    std::vector<Weak<DisplayObject>> objects;
};

// Kept in the application's state and not in a stage, so an object can register while there is no
// stage.
std::vector<Weak<DisplayObject>>& frameListeners() {
    return applicationState<FrameListeners>().objects;
}

bool listensToFrames(const Weak<DisplayObject>& object) {
    return object && object->hasEventListener(Event::ENTER_FRAME);
}

} // namespace

// Null also when the runtime's surface is something other than a `Stage`.
Stage* Stage::current() {
    return Runtime::exists() ? dynamic_cast<Stage*>(runtime().surface()) : nullptr;
}

void Stage::redrawCurrent() {
    if (Stage* stage = current())
        stage->requestRedraw();
}

double Stage::contentScaleFactor() {
    const Stage* stage = current();
    return stage ? stage->pixelsPerUnit() : 1;
}

// An object stands in the list once, so it gets one `ENTER_FRAME` a frame however many listeners
// it has.
void Stage::sendFramesTo(DisplayObject& listener) {
    auto& listeners = frameListeners();
    if (std::ranges::find(listeners, &listener, &Weak<DisplayObject>::get) == listeners.end())
        listeners.emplace_back(&listener);
}

// `_viewport` and `_pointer` are built from earlier members and arguments; `_screen` must stay
// declared before `_viewport`, which reads it.
Stage::Stage(Size size, const std::optional<Rectangle>& viewport)
    : _size(size), _screen(runtime().device().screenSize),
      _viewport(viewport.value_or(Rectangle{0, 0, _screen.width, _screen.height})), _screenLayer(make<Sprite>()),
      _touches(std::make_unique<TouchRouter>(*this)),
      _drawList(std::make_unique<DrawList>()), _pointer{size.width / 2, size.height / 2} {
    // The stage has no parent to pass this flag down. `passStageOn` copies it to whatever is added
    // later.
    _onStage = true;
}

Stage::~Stage() {
    // `~Sprite` clears the parent of listed children only, and someone else may still hold this
    // layer.
    orphan(*_screenLayer);
}

void Stage::construct() {
    Sprite::construct();
    // Undoes the viewport's placement, so that one unit of the layer is one screen pixel. With a
    // viewport at x 100, 1600 wide, and a stage 800 wide, the scale is 0.5: pixel 100 falls on
    // stage x 0 and pixel 1700 on 800.
    _screenLayer->setPivot(_viewport.x, _viewport.y);
    _screenLayer->setScaleX(_size.width / _viewport.width);
    _screenLayer->setScaleY(_size.height / _viewport.height);
    attach(*_screenLayer);
    runtime().setSurface(this);
}

void Stage::releaseOwned() {
    // A touch under way holds the stage; nobody is told of its end.
    _touches->forget();
    _started = false;
    Sprite::releaseOwned();
    _screenLayer->dispose();
    _beforeDrawing.clear();
}

void Stage::createRoot(std::function<Ref<DisplayObject>()> factory) {
    runtime().post(guard([this, factory = std::move(factory)] {
        const Ref<DisplayObject> root = factory();
        // Held weakly, since the list of children owns it. Set before the adding, so that
        // listeners to `ADDED` can already call `root()`.
        _root = root;
        addChildAt(root, 0);
        dispatchEventWith(ROOT_CREATED);
    }));
}

void Stage::start() {
    _started = true;
    requestRedraw();
}

void Stage::stop() {
    _touches->cancel();
    _started = false;
}

void Stage::showStatistics() {
    if (_statistics)
        return;
    _statistics = _screenLayer->add<StatisticsPanel>();
    // The scale below is rounded: 1200 pixels for 800 units give 1.5, hence 2. For 300 pixels,
    // 0.375 would round to 0 and hide the panel, so 1 is the least.
    _statistics->alignPivot(1, 0);
    // Its dots are legible only as whole pixels.
    _statistics->setScale(std::max(1.0, std::round(_viewport.width / _size.width)));
    _statistics->setPosition(_viewport.right(), _viewport.y);
}

void Stage::callBeforeDrawing(Callback<> callback) {
    if (!isDisposed())
        _beforeDrawing.push_back(std::move(callback));
}

void Stage::setFocus(const Ref<KeyboardTarget>& target) {
    const Ref<KeyboardTarget> former = std::exchange(_focus, target).lock();
    if (former == target)
        return;
    if (Window* window = runtime().window())
        window->setTextInputActive(static_cast<bool>(target));
    // Comes last, with the new focus in place: a handler that sets the focus again is not
    // overwritten.
    if (former && !former.object()->isDisposed())
        former->handleFocusLoss();
}

DisplayObject* Stage::objectAt(Point point) {
    // The layer is drawn on top, so it is asked first, and also outside the stage's rectangle,
    // where the stage's own children are clipped away.
    DisplayObject* hit = _screenLayer->hitTest(_screenLayer->globalToLocal(point));
    if (!hit && Rectangle{0, 0, _size.width, _size.height}.contains(point))
        hit = hitTest(point);
    return hit ? hit : this;
}

Size Stage::windowSize() const {
    const Size size = runtime().window() ? runtime().window()->pixelSize() : _screen;
    // A window without area would give `windowMatrix` a scale of 0, which has no inverse.
    return size.width > 0 && size.height > 0 ? size : _screen;
}

Matrix Stage::windowMatrix() const {
    const Size window = windowSize();
    // The smaller ratio shows the whole screen. A 1600 by 900 screen in an 800 by 600 window gets
    // 0.5 and fills 800 by 450, with the corner at y 75. The corner is rounded to whole pixels.
    const double fit = std::min(window.width / _screen.width, window.height / _screen.height);
    const Point corner{std::round((window.width - _screen.width * fit) / 2),
                       std::round((window.height - _screen.height * fit) / 2)};
    return Matrix::placement(corner + Point{_viewport.x, _viewport.y} * fit,
                             Point{_viewport.width / _size.width, _viewport.height / _size.height} * fit, 0);
}

Point Stage::toStage(Point windowPoint) const {
    return windowMatrix().inverted().value_or(Matrix{}).apply(windowPoint);
}

void Stage::handlePointer(const PointerInput& input) {
    if (!_started)
        return;
    dispatchEventWith(INPUT);
    const Point position = toStage(input.position);
    // The new position is stored before the event, so listeners read it from `pointerPosition()`.
    if (std::exchange(_pointer, position) != position)
        dispatchEventWith(POINTER_MOVE);
    switch (input.phase) {
    case PointerInput::Phase::Began:
        return _touches->route(TouchPhase::Began, position);
    case PointerInput::Phase::Moved:
        return _touches->route(TouchPhase::Moved, position);
    case PointerInput::Phase::Ended:
        return _touches->route(TouchPhase::Ended, position);
    case PointerInput::Phase::Cancelled:
        return _touches->cancel();
    case PointerInput::Phase::Hover:
        return;
    }
}

void Stage::handleWheel(Point position, Point notches) {
    if (!_started)
        return;
    dispatchEventWith(INPUT);
    objectAt(toStage(position))->dispatchEvent(WheelEvent(notches));
}

void Stage::handleText(const std::string& text) {
    if (!_started)
        return;
    dispatchEventWith(INPUT);
    // Asked only after `INPUT`, whose listeners may have moved the focus.
    if (focus())
        focus()->handleText(text);
}

void Stage::handleEditKey(EditKey key) {
    if (!_started)
        return;
    dispatchEventWith(INPUT);
    if (focus())
        focus()->handleEditKey(key);
}

void Stage::handleExposure() {
    requestRedraw();
}

void Stage::handleContextLoss() {
    Renderer::current().forgetContext();
    requestRedraw();
}

void Stage::update(double seconds) {
    if (!_started)
        return;
    sendFrameEvents(seconds);
    // The queue is emptied before the loop, because a callback that queues another would otherwise
    // grow the vector being walked.
    for (const Callback<>& callback : std::exchange(_beforeDrawing, {}))
        runtime().runProtected(callback);
}

void Stage::sendFrameEvents(double seconds) {
    auto& listeners = frameListeners();
    // Entries leave the list only here. Those off the stage stay, and get frames again once they
    // are back.
    std::erase_if(listeners, std::not_fn(listensToFrames));
    // By index, because a listener may add others; they wait for the next frame.
    for (std::size_t index = 0, count = listeners.size(); index < count; ++index)
        if (DisplayObject* listener = listeners[index].get(); listener->_onStage)
            runtime().runProtected([&] { listener->dispatchEventWith(Event::ENTER_FRAME, false, seconds); });
}

bool Stage::needsFrame() const {
    return _started && (_changed || needsUpdate());
}

bool Stage::needsUpdate() const {
    // A listener off the stage gets no event, so it must not keep a still screen updating.
    const auto wantsFrame = [](const auto& object) { return listensToFrames(object) && object->_onStage; };
    return _started && (!_beforeDrawing.empty() || std::ranges::any_of(frameListeners(), wantsFrame));
}

bool Stage::draw() {
    if (!_started || !_changed)
        return false;
    const Size window = windowSize();
    _drawList->clear();
    Painter painter(*_drawList, window);
    painter.transform(windowMatrix());
    renderContent(painter);
    foldVeil(*_drawList, window);
    const Window* shown = runtime().window();
    // The count is replaced only after the tree has been painted: until then `drawCalls()` gives
    // the previous frame's, which `StatisticsPanel` relies on while painting.
    _drawCalls = Renderer::current().drawToWindow(*_drawList, window, shown && shown->keepsPicture(),
                                                  shown && shown->movesPixels());
    // The list would keep disposed textures on the card for as long as the screen stands still.
    _drawList->clear();
    return true;
}

const std::vector<Rectangle>* Stage::drawnAreas() const {
    return Renderer::current().drawnAreas();
}

const MovedPixels* Stage::movedAreas() const {
    return Renderer::current().movedAreas();
}

void Stage::paint(Painter& painter) {
    {
        // Ends the clip before the screen layer is painted, which may reach beyond the stage.
        const Painter::Scope scope(painter);
        painter.clip({0, 0, _size.width, _size.height});
        Sprite::paint(painter);
    }
    _screenLayer->render(painter);
}

} // namespace velkaro

/*
 * Keeps popups in a stack whose last entry is the one on display, and carries each through its
 * events and animations. Adding takes the popup below off the display but normally leaves it
 * stacked. Removing takes a popup off the stack at once, and off the display when its hiding has
 * ended, after which the one below returns. All of it lives in one application-wide state, so
 * initialize() has to supply the root and the overlay factory first.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"

#include "platform/core/ApplicationState.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/PopupLayer.h"

namespace velkaro {

namespace {

constexpr double OVERLAY_SIDE = 100;

struct PopupState {
    /// The last is on top.
    std::vector<Ref<ZNGEPopupBase>> stack;
    Weak<Sprite> root;
    Ref<Quad> overlay;
    Color overlayColor = Colors::BLACK;
    double overlayAlpha = ZNGEPopupManager::OVERLAY_ALPHA;
    ZNGEPopupManager::OverlayAnimation showOverlay;
    ZNGEPopupManager::OverlayAnimation hideOverlay;
    bool disposeOnRemove = false;
    bool (*isLoading)(const ZNGEPopupBase&) = nullptr;
    /// Owns the manager's listeners on the popups.
    Ref<Object> listener = make<Object>();
};

PopupState& state() {
    return applicationState<PopupState>();
}

void onOverlayTouch(Event& event) {
    if (dynamic_cast<TouchEvent&>(event).phase() == TouchPhase::Ended)
        ZNGEPopupManager::dismissCurrentPopUp();
}

void createOverlay() {
    const auto overlay = make<Quad>(OVERLAY_SIDE, OVERLAY_SIDE, state().overlayColor);
    overlay->setAlpha(state().overlayAlpha);
    overlay->addEventListener(TouchEvent::TOUCH, overlay, &onOverlayTouch);
    state().overlay = overlay;
}

// Handed to the popup layer as its overlay factory. The same quad serves again until it is
// disposed, which is why a new colour waits for the next one made.
Ref<DisplayObject> provideOverlay() {
    if (!state().overlay || state().overlay->isDisposed())
        createOverlay();
    state().showOverlay(state().overlay);
    return state().overlay;
}

void hideOverlayIfUnused() {
    if (state().stack.empty() && state().overlay)
        state().hideOverlay(state().overlay);
}

void display(const Ref<ZNGEPopupBase>& popUp, bool isModal) {
    PopupLayer::addPopUp(popUp, isModal);
    // reposition() adds the offsets to the present position, so it has to follow a fresh centring;
    // run twice on one, it would shift the popup twice.
    popUp->reposition();
}

void takeOffDisplay(const Ref<ZNGEPopupBase>& popUp) {
    PopupLayer::removePopUp(popUp);
    popUp->removeFromParent();
    if (state().disposeOnRemove)
        popUp->dispose();
}

// Brings a covered popup back without the manager's events or animation, and as modal however it
// was added. Nothing happens if the root is gone or the top popup is already on display.
void uncoverTop() {
    const Ref<ZNGEPopupBase> top = ZNGEPopupManager::currentPopup();
    const Weak<Sprite>& root = state().root;
    if (top && root && !root->isDisposed() && !PopupLayer::isPopUp(top))
        display(top, true);
}

void stopHearingCloseRequests(const Ref<ZNGEPopupBase>& popUp) {
    popUp->removeEventListeners(ZNGEPopupBase::REQUEST_CLOSE_EVENT, state().listener.get());
}

void onShown(const Ref<ZNGEPopupBase>& popUp, const Callback<>& addedCallback) {
    // A popup shown again would otherwise answer one close request twice.
    stopHearingCloseRequests(popUp);
    popUp->addEventListener(ZNGEPopupBase::REQUEST_CLOSE_EVENT, state().listener,
                            [](Event& event) { ZNGEPopupManager::removePopUp(event.targetAs<ZNGEPopupBase>()); });
    popUp->dispatchEventWith(ZNGEPopupBase::ADDED_EVENT);
    addedCallback();
}

// Listeners hear REMOVED_EVENT before the popup is taken off the display; the callback runs last,
// after the popup below has been brought back.
void onHidden(const Ref<ZNGEPopupBase>& popUp, const Callback<>& removedCallback) {
    popUp->dispatchEventWith(ZNGEPopupBase::REMOVED_EVENT);
    takeOffDisplay(popUp);
    popUp->setTouchable(true);
    uncoverTop();
    removedCallback();
}

/// Takes the popup's topmost place out of the stack; false when it has none.
bool unstack(const Ref<ZNGEPopupBase>& popUp) {
    auto& stack = state().stack;
    const auto found = std::find(stack.rbegin(), stack.rend(), popUp);
    if (found == stack.rend())
        return false;
    // base() lies one past the found element: in [A, B, A] the search for A stops at index 2,
    // base() is at 3, and the step back erases index 2, leaving the lower A.
    stack.erase(std::prev(found.base()));
    return true;
}

} // namespace

bool ZNGEPopupManager::dismissCurrentPopUp() {
    const Ref<ZNGEPopupBase> top = currentPopup();
    // While another popup is still hiding, the top one has not come back yet.
    if (!top || !top->closeOnOverlayTouch || !PopupLayer::isPopUp(top))
        return false;
    removeCurrentPopUp();
    return true;
}

void ZNGEPopupManager::initialize(const Ref<Sprite>& root) {
    state().root = root;
    state().overlayAlpha = OVERLAY_ALPHA;
    state().overlayColor = Colors::BLACK;
    // The old overlay goes before a new one is made, which takes the colour and alpha just reset.
    disposeAll();
    createOverlay();
    PopupLayer::setRoot(root);
    PopupLayer::setOverlayFactory(&provideOverlay);
}

void ZNGEPopupManager::addPopUp(const Ref<ZNGEPopupBase>& popUpToAdd, bool isModal, Callback<> addedCallback) {
    // A listener may empty the caller's reference.
    const Ref<ZNGEPopupBase> popUp = popUpToAdd; // NOLINT(performance-unnecessary-copy-initialization)
    if (const Ref<ZNGEPopupBase> covered = currentPopup()) {
        PopupLayer::removePopUp(covered);
        // A loading popup leaves the stack for good: [menu, loading] plus a shop gives [menu,
        // shop], and the loading popup is not uncovered later.
        if (state().isLoading && state().isLoading(*covered))
            state().stack.pop_back();
    }
    state().stack.push_back(popUp);
    popUp->setTouchable(true);
    display(popUp, isModal);

    popUp->dispatchEventWith(ZNGEPopupBase::ADD_EVENT);
    popUp->resetAnimationFunction();
    const Callback<> shown = [popUp, addedCallback] { onShown(popUp, addedCallback); };
    if (popUp->showAnimationFunction)
        popUp->showAnimationFunction(shown);
    else
        shown();
}

void ZNGEPopupManager::removePopUp(const Ref<ZNGEPopupBase>& popUpToRemove, Callback<> removedCallback, bool animated) {
    // A listener may empty the caller's reference.
    const Ref<ZNGEPopupBase> popUp = popUpToRemove; // NOLINT(performance-unnecessary-copy-initialization)
    // Also the way out for a popup that is still hiding: it has already left the stack, so a
    // second removal calls back at once and starts no second animation.
    if (!unstack(popUp)) {
        hideOverlayIfUnused();
        return removedCallback();
    }
    popUp->dispatchEventWith(ZNGEPopupBase::REMOVE_EVENT);
    stopHearingCloseRequests(popUp);
    popUp->setTouchable(false);
    const Callback<> hidden = [popUp, removedCallback] { onHidden(popUp, removedCallback); };
    if (animated && popUp->hideAnimationFunction)
        popUp->hideAnimationFunction(hidden);
    else
        hidden();
    // With an animated hide the overlay is told to go while the popup's own animation runs. If a
    // callback has already added another popup, the stack is not empty and the overlay stays.
    hideOverlayIfUnused();
}

void ZNGEPopupManager::removeCurrentPopUp(Callback<> removedCallback) {
    removePopUp(currentPopup(), std::move(removedCallback));
}

void ZNGEPopupManager::forget(const Ref<ZNGEPopupBase>& popUp) {
    // Read before anything changes: only a popup that was on display has one to uncover.
    const bool wasShown = PopupLayer::isPopUp(popUp);
    if (std::erase(state().stack, popUp) == 0 || !wasShown)
        return;
    PopupLayer::removePopUp(popUp);
    uncoverTop();
}

void ZNGEPopupManager::disposeAll() {
    const Ref<ZNGEPopupBase> top = currentPopup();
    // Cleared first, so that disposing the top popup finds nothing in the stack to bring back.
    state().stack.clear();
    if (top && PopupLayer::isPopUp(top))
        takeOffDisplay(top);
    disposeAndClear(state().overlay);
}

Ref<ZNGEPopupBase> ZNGEPopupManager::currentPopup() {
    return state().stack.empty() ? nullptr : state().stack.back();
}

void ZNGEPopupManager::setOverlayColor(Color color) {
    state().overlayColor = color;
}

double ZNGEPopupManager::overlayAlpha() {
    return state().overlayAlpha;
}

void ZNGEPopupManager::setOverlayAlpha(double alpha) {
    state().overlayAlpha = alpha;
}

void ZNGEPopupManager::setOverlayShowAnimationFunction(OverlayAnimation animation) {
    state().showOverlay = std::move(animation);
}

void ZNGEPopupManager::setOverlayHideAnimationFunction(OverlayAnimation animation) {
    state().hideOverlay = std::move(animation);
}

void ZNGEPopupManager::setDisposeOnRemove(bool dispose) {
    state().disposeOnRemove = dispose;
}

void ZNGEPopupManager::setLoadingTest(bool (*isLoading)(const ZNGEPopupBase&)) {
    state().isLoading = isLoading;
}

} // namespace velkaro

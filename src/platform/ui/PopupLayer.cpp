/*
 * Shows popups with their overlays, and records them in one state shared through applicationState.
 * show makes the record and listens for the popup's removal before adding it to its parent.
 * However the popup leaves, that event leads to forget, which drops the record and reseats the
 * overlay. This is why removePopUp just takes the popup off its parent.
 */
#include "platform/ui/PopupLayer.h"

#include "platform/core/ApplicationState.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

namespace {

constexpr double VEIL_ALPHA = 0.4;

struct ShownPopup {
    Ref<DisplayObject> popup;
    Ref<DisplayObject> overlay;
    /// Owns the listener that sees the popup leave.
    Ref<Object> watch;
};

struct LayerState {
    Weak<Sprite> root;
    PopupLayer::OverlayFactory overlayFactory;
    std::vector<ShownPopup> shown;
};

LayerState& layer() {
    return applicationState<LayerState>();
}

Stage& currentStage() {
    if (!Stage::current())
        throw std::logic_error("Popups need a stage");
    return *Stage::current();
}

Ref<DisplayObject> makeVeil() {
    const Ref<Quad> veil = make<Quad>(1, 1, Colors::BLACK);
    veil->setAlpha(VEIL_ALPHA);
    return veil;
}

/// Puts the overlay beneath the last popup that has it, or takes it off the display.
void reseat(const Ref<DisplayObject>& overlay) {
    // Taken off first, so that the popup's index is counted without it: a popup at 3 gets the
    // overlay at 3 and moves up to 4.
    overlay->removeFromParent();
    const auto& shown = layer().shown;
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
        if (Sprite* parent = entry->popup->parent(); parent && entry->overlay == overlay && !overlay->isDisposed())
            return parent->addChildAt(overlay, parent->childIndex(entry->popup));
}

void forget(const DisplayObject* popup) {
    auto& shown = layer().shown;
    const auto found = std::ranges::find(shown, popup, [](const ShownPopup& entry) { return entry.popup.get(); });
    if (found == shown.end())
        return;
    // A copy, since erasing destroys the entry while its watch and overlay are still needed. The
    // erase comes before reseat, which would otherwise still find the leaving popup.
    const ShownPopup gone = *found;
    shown.erase(found);
    gone.watch->dispose();
    if (gone.overlay)
        reseat(gone.overlay);
}

void show(Sprite& root, const Ref<DisplayObject>& popup, const Ref<DisplayObject>& overlay) {
    // Ends an earlier showing through forget before a new record is made.
    popup->removeFromParent();
    if (overlay) {
        overlay->setSize(currentStage().stageWidth(), currentStage().stageHeight());
        // The stage's origin in the root's coordinates, so the overlay starts there even when the
        // root has been moved.
        overlay->setPosition(root.globalToLocal({}));
        root.addChild(overlay);
    }
    const Ref<Object> watch = make<Object>();
    layer().shown.push_back({popup, overlay, watch});
    // Captures a plain pointer, so the listener does not keep its own popup alive.
    popup->addEventListener(Event::REMOVED, watch, [popup = popup.get()](Event& event) {
        // An object inside the popup may leave as well, which must not end the showing.
        if (event.target() == popup)
            forget(popup);
    });
    root.addChild(popup);
    PopupLayer::centerPopUp(popup);
}

} // namespace

void PopupLayer::setRoot(const Ref<Sprite>& root) {
    layer().root = root;
}

void PopupLayer::setOverlayFactory(OverlayFactory factory) {
    layer().overlayFactory = std::move(factory);
}

void PopupLayer::addPopUp(const Ref<DisplayObject>& popup, bool modal) {
    const OverlayFactory makeOverlay = layer().overlayFactory ? layer().overlayFactory : makeVeil;
    // The stage also serves when the root has since been destroyed.
    show(layer().root ? *layer().root : currentStage(), popup, modal ? makeOverlay() : nullptr);
}

void PopupLayer::addAboveRoot(const Ref<DisplayObject>& popup) {
    show(currentStage(), popup, makeVeil());
}

void PopupLayer::removePopUp(const Ref<DisplayObject>& popup) {
    // Keeps objects that the layer does not show on their parents.
    if (isPopUp(popup))
        popup->removeFromParent();
}

bool PopupLayer::isPopUp(const Ref<DisplayObject>& popup) {
    return std::ranges::any_of(layer().shown, [&](const ShownPopup& shown) { return shown.popup == popup; });
}

void PopupLayer::centerPopUp(const Ref<DisplayObject>& popup) {
    if (!popup->parent())
        return;
    const Size size = sizeInParent(*popup);
    const Point middle =
        popup->parent()->globalToLocal({currentStage().stageWidth() / 2, currentStage().stageHeight() / 2});
    // On a stage of 800 by 600 with an unmoved parent, a popup of 300 by 200 begins at 250, 200.
    // Rounding puts the corner on whole units of the parent.
    placeCorner(*popup, {roundHalfUp(middle.x - size.width / 2), roundHalfUp(middle.y - size.height / 2)});
}

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

/// Puts popups in front of a root's other children. A popup leaves by `removePopUp`, by being taken off its parent or
/// by being disposed, and its overlay goes with it.
class PopupLayer {
public:
    using OverlayFactory = std::function<Ref<DisplayObject>()>;

    PopupLayer() = delete;

    /// Held weakly. Without one, popups go on the stage.
    static void setRoot(const Ref<Sprite>& root);
    /// Asked for each modal popup. What it gives is sized to the stage and never disposed here. It may give the same
    /// object every time, which then stays directly beneath the last modal popup. Without one the overlay is a dark
    /// veil.
    static void setOverlayFactory(OverlayFactory factory);

    /// The popup enters the stage first, and is then centred once, on its bounds.
    static void addPopUp(const Ref<DisplayObject>& popup, bool modal = true);
    /// A modal popup on the stage itself, over a veil of its own, which takes touches while the root is locked.
    static void addAboveRoot(const Ref<DisplayObject>& popup);
    /// Does not dispose it, and does nothing for what the layer does not show.
    static void removePopUp(const Ref<DisplayObject>& popup);
    static bool isPopUp(const Ref<DisplayObject>& popup);
    static void centerPopUp(const Ref<DisplayObject>& popup);
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/gui/popup/ZNGEPopupBase.h"

namespace velkaro {

/// The stack of popups. Only the top one is on the display, over an overlay that dims the screen and takes its touches.
class ZNGEPopupManager {
public:
    static constexpr double OVERLAY_ALPHA = 0.4;

    using OverlayAnimation = Callback<const Ref<DisplayObject>&>;

    ZNGEPopupManager() = delete;

    /// Runs before anything is added. Popups are centred on the stage.
    static void initialize(const Ref<Sprite>& root);

    /// Covers the top popup, or replaces it silently if it is the loading popup.
    static void addPopUp(const Ref<ZNGEPopupBase>& popUp, bool isModal = true, Callback<> addedCallback = {});
    /// Calls back when the popup is hidden; at once for one that is not on the stack, or for none.
    static void removePopUp(const Ref<ZNGEPopupBase>& popUp, Callback<> removedCallback = {}, bool animated = true);
    static void removeCurrentPopUp(Callback<> removedCallback = {});
    /// Closes the top popup as a touch on the overlay would; false, and nothing done, when it takes no such touch.
    static bool dismissCurrentPopUp();
    /// Forgets every popup and the overlay at once, and tells nobody.
    static void disposeAll();
    /// Empty when the stack is.
    static Ref<ZNGEPopupBase> currentPopup();

    /// Colour and alpha hold for the next overlay that is made.
    static void setOverlayColor(Color color);
    static double overlayAlpha();
    static void setOverlayAlpha(double alpha);
    static void setOverlayShowAnimationFunction(OverlayAnimation animation);
    static void setOverlayHideAnimationFunction(OverlayAnimation animation);
    static void setDisposeOnRemove(bool dispose);
    template <class LoadingPopup> static void setLoadingClass() {
        setLoadingTest([](const ZNGEPopupBase& popUp) { return dynamic_cast<const LoadingPopup*>(&popUp) != nullptr; });
    }

private:
    friend class ZNGEPopupBase;

    static void setLoadingTest(bool (*isLoading)(const ZNGEPopupBase&));
    /// Takes a popup that is being disposed off the stack, without notifications.
    static void forget(const Ref<ZNGEPopupBase>& popUp);
};

} // namespace velkaro

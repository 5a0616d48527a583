#pragma once

#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace velkaro {

/// A popup for `ZNGEPopupManager`. It builds its content when it first reaches the stage; its owner disposes it.
class ZNGEPopupBase : public Sprite {
public:
    static constexpr double MIN_WIDTH = 50;
    static constexpr double MIN_HEIGHT = 50;

    /// Sent before and after the show animation, and before and after the hide animation.
    static constexpr const char* ADD_EVENT = "addEvent";
    static constexpr const char* ADDED_EVENT = "addedEvent";
    static constexpr const char* REMOVE_EVENT = "removeEvent";
    static constexpr const char* REMOVED_EVENT = "removedEvent";
    static constexpr const char* REQUEST_CLOSE_EVENT = "requestCloseEvent";

    bool isInitialized() const { return _initialized; }
    /// It is stretched to the popup's size.
    const Ref<DisplayObject>& backgroundImage() const { return _backgroundImage; }
    void setBackgroundImage(Ref<DisplayObject> image);
    /// Not-a-number while unset.
    double popUpWidth() const { return _popUpWidth; }
    void setPopUpWidth(double width);
    double popUpHeight() const { return _popUpHeight; }
    void setPopUpHeight(double height);

    /// It is not heard before the show animation has ended.
    void requestClose() { dispatchEventWith(REQUEST_CLOSE_EVENT); }
    /// Moves the popup, which has just been centred, by its offsets.
    virtual void reposition();

    bool closeOnOverlayTouch = true;
    double positionOffsetX = 0;
    double positionOffsetY = 0;
    Callback<> resetAnimationFunction;
    /// These two call their argument when the animation ends.
    Callback<Callback<>> showAnimationFunction;
    Callback<Callback<>> hideAnimationFunction;

protected:
    /// The three run in this order, and an override calls its base.
    virtual void initializeContent();
    /// Without a height of its own the popup takes that of its content.
    virtual void updateSize();
    virtual void updateBackground();

    void onEnterStage() override;
    void onDispose() override;

    /// Empty until the popup first reaches the stage.
    Ref<Sprite> _contentContainer;

private:
    void resize(double& side, double length);

    bool _initialized = false;
    double _popUpWidth = NOT_A_NUMBER;
    double _popUpHeight = NOT_A_NUMBER;
    Ref<DisplayObject> _backgroundImage;
    Ref<Sprite> _backgroundContainer;
};

} // namespace velkaro

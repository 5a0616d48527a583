#pragma once

#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace velkaro {

class Image;
class TouchEvent;

/// A plain button of one or two pictures, which sends a bubbling `TRIGGERED`. Without a down picture it shrinks a
/// little while pressed.
class ImageButton : public Sprite {
public:
    explicit ImageButton(Ref<Texture> upState, Ref<Texture> downState = nullptr);

    void setUpState(Ref<Texture> texture);
    void setDownState(Ref<Texture> texture);
    bool enabled() const { return _enabled; }
    /// A disabled button is half transparent.
    void setEnabled(bool enabled);

protected:
    void construct() override;
    void onLeaveStage() override;

private:
    void onTouch(TouchEvent& touch);
    void letGo();
    void showPressed(bool pressed);

    Ref<Texture> _upState;
    Ref<Texture> _downState;
    Ref<Image> _picture;
    bool _enabled = true;
    bool _held = false;
    bool _pressed = false;
};

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Button;
class IAnimation;

/// An icon button in the upper left corner that slides in and out. It sends `Event::TRIGGERED` itself.
class ZNGEBackBtn : public Sprite {
public:
    static constexpr const char* DEFAULT_TEXTURE = "back_btn";
    static constexpr int HORIZONTAL_PADDING = 8;
    static constexpr int VERTICAL_PADDING = 8;
    static constexpr double SHOW_ANIM_DURATION_DEFAULT = 0.5;
    static constexpr double HIDE_ANIM_DURATION_DEFAULT = 0.3;
    static constexpr double HIDE_POSITION = -100;

    explicit ZNGEBackBtn(std::string texture = DEFAULT_TEXTURE, std::string disabledTexture = DEFAULT_TEXTURE,
                         int horizontalPadding = HORIZONTAL_PADDING, int verticalPadding = VERTICAL_PADDING);

    virtual void show();
    virtual void hide();
    /// A disabled button shows its second texture.
    void setEnabled(bool enabled);

    int horizontalPadding() const { return _horizontalPadding; }
    int verticalPadding() const { return _verticalPadding; }

protected:
    void construct() override;
    void onDispose() override;
    virtual void draw();
    virtual void stopAnimation();

private:
    std::string _backBtnTexture;
    std::string _backBtnTextureDownState;
    int _horizontalPadding;
    int _verticalPadding;
    Ref<Button> _button;
    Ref<IAnimation> _animation;
};

} // namespace velkaro

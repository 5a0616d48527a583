#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Control.h"

namespace velkaro {

class Label;
class TouchEvent;

/// A skin with an icon and a label side by side in its middle, and any children over them. It sends a bubbling
/// `TRIGGERED`, unless a scroll has taken the touch. It measures as its content or its default skin, whichever is
/// larger.
///
/// Skins are stretched over it. Like the icon and the label's renderer, one is disposed when it is replaced.
class Button : public Control {
public:
    Button() = default;
    /// Skinned with plain pictures.
    explicit Button(const Ref<Texture>& up, const Ref<Texture>& down = nullptr);

    const Ref<DisplayObject>& defaultSkin() const { return _defaultSkin; }
    void setDefaultSkin(const Ref<DisplayObject>& skin);
    /// The default skin stands in for one that is missing.
    void setDownSkin(const Ref<DisplayObject>& skin) { replacePart(_downSkin, skin); }
    void setDisabledSkin(const Ref<DisplayObject>& skin) { replacePart(_disabledSkin, skin); }
    const Ref<DisplayObject>& icon() const { return _icon; }
    void setIcon(const Ref<DisplayObject>& icon) { replacePart(_icon, icon); }

    const std::string& label() const { return _label; }
    void setLabel(const std::string& label) { changeAspect(_label, label, DATA); }
    const Ref<Label>& labelRenderer() const { return _labelRenderer; }
    /// It gives the label its style.
    void setLabelRenderer(const Ref<Label>& renderer);

    void setPadding(const Padding& padding) { changeLayout(_padding, padding); }
    /// Between icon and label.
    void setGap(double gap) { changeLayout(_gap, gap); }
    bool isDown() const { return _down; }

protected:
    void construct() override;
    void draw() override;
    Size measure() override;
    void arrange(Size size) override;
    DisplayObject* hitContent(Point point) override;
    void onLeaveStage() override;
    void releaseOwned() override;
    virtual void trigger();

private:
    void replacePart(Ref<DisplayObject>& part, const Ref<DisplayObject>& replacement);
    void onTouch(TouchEvent& touch);
    void letGo();
    double iconRoom() const;

    Ref<Sprite> _parts = make<Sprite>();
    Ref<DisplayObject> _defaultSkin;
    Ref<DisplayObject> _downSkin;
    Ref<DisplayObject> _disabledSkin;
    Ref<DisplayObject> _icon;
    Ref<Label> _labelRenderer;
    std::string _label;
    Size _skinSize;
    Padding _padding;
    double _gap = 0;
    bool _held = false;
    bool _down = false;
};

} // namespace velkaro

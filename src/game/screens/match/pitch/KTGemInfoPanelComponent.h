#pragma once

#include "framework/animations/IAnimation.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ZNGECustomAssetManager;
class ZNGETextField;

/// One segment of the gem bar: a gem type's colour, its picture and its value.
class KTGemInfoPanelComponent final : public Sprite {
public:
    static constexpr double SLIDE_DURATION = 0.25;

    /// Throws for a type that is no gem.
    KTGemInfoPanelComponent(Ref<ZNGECustomAssetManager> assetManager, std::string type);

    Color barColor() const;
    const std::string& type() const { return _type; }
    int size() const { return _size; }
    int value() const { return _value; }
    /// These hold the gem's picture, and the number and its copies, and move with the segment. The owner shows them,
    /// in layers over all segments.
    const Ref<Sprite>& icons() const { return _icons; }
    const Ref<Sprite>& numbers() const { return _numbers; }

    void updatePosition(int pos, bool animated = true);
    /// When animated, the number takes its new place only in `updateValue`.
    void updateSize(int value, bool animated = true);
    void updateType(const std::string& value, bool animated = true);
    void updateValue(int value, bool animated = true);
    /// The bar and its number pulse.
    void animate();

private:
    void construct() override;
    void onDispose() override;

    int textPosition() const { return _size / 2; }
    double numberPosition() const;
    double iconPosition() const;
    Ref<Image> addBar(Sprite& parent) const;
    Ref<ZNGETextField> addNumber();
    void slideValueIn();
    void settleValue();
    /// Swells a passing copy in and out of sight, and disposes it.
    void pulse(const Ref<DisplayObject>& copy, double duration, double peakScale, double endScale);

    Ref<ZNGECustomAssetManager> _assetManager;
    std::string _type;
    int _size = 0;
    int _value = 0;
    Ref<Image> _bg;
    Ref<Image> _separator;
    Ref<Sprite> _icons;
    Ref<Sprite> _numbers;
    Ref<ZNGETextField> _valueText;
    Ref<Image> _icon;
    Ref<ZNGETextField> _copyText;
    AnimationList _anims;
};

} // namespace velkaro

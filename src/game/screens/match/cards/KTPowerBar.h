#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Image;
class Tween;

/// The energy of one power, which fills from the bottom up and sparkles while it is charged.
class KTPowerBar final : public Sprite {
public:
    static constexpr Size SIZE{18, 92};

    KTPowerBar(const AssetManager& assets, const std::string& gemType);

    /// From 0 to 1.
    double fill() const { return _fill; }
    void fillTo(double share, bool animated);
    bool isCharged() const { return _charged; }
    void setCharged(bool charged);

private:
    void setFill(double share);

    Ref<Sprite> _bar;
    Ref<Image> _shine;
    Ref<Image> _light;
    double _fill = 0;
    Ref<Tween> _filling;
    bool _charged = false;
};

} // namespace velkaro

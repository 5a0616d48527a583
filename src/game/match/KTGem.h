#pragma once

#include "framework/zngameengine/game/ZNGEGem.h"

namespace velkaro {

/// The game's gem, which glows while it is selected or carries a marker.
class KTGem : public ZNGEGem {
public:
    explicit KTGem(Cell pos, std::string type = {}, Ref<CustomAssetManager> assetManager = {})
        : ZNGEGem(pos, std::move(type), std::move(assetManager)) {}

    /// A marker does not survive the change.
    void setType(const std::string& type) override;
    void setModifier(Ref<ZNGEBaseModifier> modifier) override;
    void destroy() override;

    /// The type changes halfway through.
    void animChangeType(const std::string& newType);
    /// The burst of a gem that a power destroys. The gem stays until the board destroys it.
    void destroyAnimated();

    void addGlow(bool animated = true, double duration = 0.5);
    void removeGlow();
    bool hasGlow() const { return static_cast<bool>(_glow); }

protected:
    void construct() override;
    void showSelection(bool selected) override;

private:
    Ref<Image> addGlowImage() { return addMark(type() + "_glow"); }
    void flashWhite();
    void animateModifier(const Ref<DisplayObject>& marker);
    void pulseGlowLater();
    void disposeIfAbandoned();

    Ref<Image> _glow;
};

} // namespace velkaro

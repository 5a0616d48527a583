#pragma once

#include "framework/zngameengine/models/vo/ZNGEPowerVO.h"
#include "platform/display/DisplayObject.h"

namespace velkaro {

class CustomAssetManager;
class ZNGEGem;

/// A marker that lies on a gem. It counts for as long as the gem carries it.
class ZNGEBaseModifier : public Object {
public:
    /// A marker of one of the `ZNGEGemModifierType`s; none for any other.
    static Ref<ZNGEBaseModifier> create(std::string_view modifierType, int playerType, double value);

    /// The side that owns it.
    int playerType = 0;
    double value = 0;

    virtual Ref<DisplayObject> createModifierDisplayObject(const CustomAssetManager&) { return nullptr; }
    const Ref<DisplayObject>& modifierDisplayObject() const { return _modifierDisplayObject; }
    std::string getTextureName(const std::string& baseTextureName) const;
    const char* playerTypeTextureExtension() const;

protected:
    /// The marker's picture in its owner's colours, made at the first request.
    Ref<DisplayObject> picture(const CustomAssetManager& assets, const std::string& baseTextureName);

    Ref<DisplayObject> _modifierDisplayObject;

private:
    static constexpr const char* TEXTURE_NAME_USER_EXT = "_user";
    static constexpr const char* TEXTURE_NAME_RIVAL_EXT = "_rival";
};

/// Adds to its owner's moves while the owner has the ball.
class ZNGEAttackModifier : public ZNGEBaseModifier {
public:
    Ref<DisplayObject> createModifierDisplayObject(const CustomAssetManager& assets) override {
        return picture(assets, "attack");
    }
};

/// Adds to its owner's moves while the owner defends.
class ZNGEDefenseModifier : public ZNGEBaseModifier {
public:
    Ref<DisplayObject> createModifierDisplayObject(const CustomAssetManager& assets) override {
        return picture(assets, "defense");
    }
};

/// After each of its owner's turns, refreshes the owner or, when negative, tires the opponent.
class ZNGELifeModifier : public ZNGEBaseModifier {
public:
    Ref<DisplayObject> createModifierDisplayObject(const CustomAssetManager& assets) override {
        return picture(assets, "damage");
    }
};

/// Counts turns down to the effects that it stores.
class ZNGECounterModifier : public ZNGEBaseModifier {
public:
    static constexpr int TYPE_DECREMENT_SAME_TURN = 0;
    static constexpr int TYPE_DECREMENT_OPPOSITE_TURN = 1;

    int type = TYPE_DECREMENT_SAME_TURN;
    EffectsParams effectsParams;
    /// In whose name, and as part of which power, the effects fire.
    std::string heroId;
    Ref<ZNGEPowerVO> powerVO;
    Weak<ZNGEGem> gem;
    std::string textFormatID = "exo_medium_26_light_black";
    bool hasFinished = false;

    /// A new text field at each call.
    Ref<DisplayObject> createModifierDisplayObject(const CustomAssetManager& assets) override;
    /// Counts down if `turn` is the side that it waits for, and answers whether it has finished.
    bool updateModifier(int turn);
    void updateModifierDisplayObject();
};

} // namespace velkaro

#pragma once

#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/game/ZNGEGemModifiers.h"

namespace velkaro {

/// A gem with an id, room for one marker, and a meta type for the special-gem engine.
class ZNGEGem : public ZNGem {
public:
    static constexpr int META_TYPE_GEM = 0;
    /// Clears a colour, and has the type "special".
    static constexpr int META_TYPE_SPECIAL = 1;
    /// These clear their row and their column.
    static constexpr int META_TYPE_SPECIAL_HOR = 2;
    static constexpr int META_TYPE_SPECIAL_VER = 3;

    explicit ZNGEGem(Cell pos, std::string type = {}, Ref<CustomAssetManager> assetManager = {},
                     int metaType = META_TYPE_GEM);

    std::string type() const override;
    /// A gem that is not ordinary keeps its label, and is only drawn again.
    void setType(const std::string& type) override;
    void destroy() override;

    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }

    int metaType() const { return _metaType; }
    /// Only `applyMetatype` shows it.
    void setMetaType(int metaType) { _metaType = metaType; }
    void applyMetatype();
    void removeSecondaryTexture();

    const Ref<ZNGEBaseModifier>& modifier() const { return _modifier; }
    virtual void setModifier(Ref<ZNGEBaseModifier> modifier);
    bool hasModifier() const { return static_cast<bool>(_modifier); }
    void removeModifier();

    /// Keeps a striped gem inert until that side's next turn.
    void addCounterModifier(int turn);
    bool hasCounterActive() const;
    /// Whether the gem carries a counter that has finished.
    bool updateModifierCounter(int turn);

protected:
    void construct() override;
    void updateTextruesZIndexes() override;

private:
    std::string _id;
    int _metaType;
    Ref<ZNGEBaseModifier> _modifier;
};

} // namespace velkaro

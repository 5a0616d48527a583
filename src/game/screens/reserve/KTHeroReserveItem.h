#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class KTButton;
class KTHeroCardItem;
class KTReservePlayer;
class LayoutGroup;
class ZNGETextField;

/// A reserve player's card, with what can be done with them, their price, and the time that they will still wait.
class KTHeroReserveItem final : public Sprite {
public:
    explicit KTHeroReserveItem(Ref<AssetManager> assetManager);

    void setData(const Ref<KTReservePlayer>& player);
    /// Holds the add or evolve button, or the notice that there is neither.
    const Ref<LayoutGroup>& button() const { return _button; }
    /// Whether that button is there, and the player has not expired.
    bool canAct() const;

private:
    void construct() override;
    Ref<LayoutGroup> addSlot(double top);
    Ref<KTButton> addButton(LayoutGroup& slot, const char* type, const char* textKey, const char* eventType);
    void showAction();
    void showNothingToDo();
    void updateExpiry();
    bool hasExpired() const;

    Ref<AssetManager> _assetManager;
    Ref<KTReservePlayer> _player;
    Ref<LayoutGroup> _button;
    Ref<KTButton> _actionButton;
    Ref<KTHeroCardItem> _card;
    Ref<KTButton> _sellButton;
    Ref<ZNGETextField> _expiry;
};

} // namespace velkaro

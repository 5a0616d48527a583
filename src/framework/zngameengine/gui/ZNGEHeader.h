#pragma once

#include "framework/zngameengine/gui/ZNGEHeaderFooter.h"

#include <vector>

namespace velkaro {

class Image;
class Label;
class LayoutGroup;

/// The bar with the player's drinks, premium coins and coins, and the shop button.
class ZNGEHeader : public ZNGEHeaderFooter {
public:
    static constexpr const char* SHOP_TEXTURE = "header_shop";
    static constexpr const char* COIN_TEXTURE = "header_coin";
    static constexpr const char* PREMIUM_TEXTURE = "header_premium";
    static constexpr const char* DRINK_TEXTURE = "header_drink";

    void draw() override;
    bool hasBG() const { return _hasBG; }
    void setHasBG(bool hasBG);
    const Ref<DisplayObject>& shopBtn() const { return _shopBtn; }
    /// The icons and numbers of the drinks, the premium coins and the coins, on the stage.
    std::vector<Rectangle> countersBounds() const;

protected:
    struct Amounts {
        int drinks;
        int premiumCoins;
        int coins;
    };

    /// An icon and the number beside it.
    struct Counter {
        Ref<Image> icon;
        Ref<Label> amount;
    };

    /// Throws without a savegame.
    static Amounts currentAmounts();

    void construct() override;
    virtual void initListeners();
    virtual void updateCoins();
    virtual void showShop();
    /// A backend call has begun, or ended.
    virtual void onLoading() {}
    virtual void onLoadingComplete() {}

    Counter _drinks;
    Counter _premiumCoins;
    Counter _coins;

private:
    Counter addCounter(LayoutGroup& row, const char* textureName) const;
    void addShopButton(LayoutGroup& row);

    Ref<DisplayObject> _shopBtn;
    Ref<Image> _background;
    Ref<Image> _shade;
    bool _hasBG = false;
};

} // namespace velkaro

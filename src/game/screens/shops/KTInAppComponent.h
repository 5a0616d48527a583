#pragma once

#include "framework/zngameengine/models/templates/ZNGEShopTemplates.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class ZNGECustomAssetManager;
class ZNGETextField;

/// A store product's tile. A tap sends a bubbling `TRIGGERED` with the product.
class KTInAppComponent final : public Sprite {
public:
    /// `index` is its place in its row, from 1: the later, the larger its heap.
    KTInAppComponent(const ZNGECustomAssetManager& assetManager, Ref<ZNGEInAppTemplate> inappTemplate, int index);

    /// Shows the price, or that it is awaited or could not be had.
    void setLoading(bool loading);

private:
    void construct() override;
    void addRibbon(const ZNGECustomAssetManager& assetManager, const char* textKey);

    Ref<ZNGEInAppTemplate> _product;
    Ref<ZNGETextField> _price;
    double _priceFontSize = 0;
};

} // namespace velkaro

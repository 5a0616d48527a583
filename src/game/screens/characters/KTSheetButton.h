#pragma once

#include "platform/ui/Button.h"

namespace velkaro {

class AssetManager;
class Image;
class ZNGETextField;

/// A wide button of the hero sheet, with a caption and, right of the coin on its skin, a price.
class KTSheetButton final : public Button {
public:
    KTSheetButton(Ref<AssetManager> assets, const char* captionFormat, const char* disabledSkin);

    void setSkins(const char* up, const char* down);
    /// The caption is centred between `left` and `right`.
    void setCaption(const char* textKey, double left, double right);
    void setPrice(std::optional<int> price);
    /// In the price's place, such as the mark of a level that cannot be raised.
    void setPriceText(const std::string& text);
    /// A picture of the skin grows and fades over the button, on top of `layer`.
    void pulseOn(Sprite& layer);

private:
    void construct() override;
    Ref<Image> skin(const char* name) const;

    Ref<AssetManager> _assets;
    const char* _captionFormat;
    const char* _disabledSkinName;
    Ref<Texture> _upTexture;
    Ref<ZNGETextField> _caption;
    Ref<ZNGETextField> _price;
};

} // namespace velkaro

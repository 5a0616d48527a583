#pragma once

#include "game/screens/common/views/component/Prize.h"
#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class TextField;

/// A banner that names one element of a reward and shows its picture. It builds itself when it reaches the stage.
class KTRewardElementComponent : public Sprite {
public:
    explicit KTRewardElementComponent(Prize item) : _item(std::move(item)) {}

    /// Holds the banner and the pictures. Set it before adding the row.
    Ref<AssetManager> assetManager;

protected:
    void onEnterStage() override;

private:
    void drawHero();
    void drawCoins();
    void drawItem();
    void addPicture(const std::string& name, Size room);
    /// Gives the value's field.
    Ref<TextField> addTexts(const char* titleFormat, const char* titleKey, const std::string& value);

    Prize _item;
    bool _isBuilt = false;
};

} // namespace velkaro

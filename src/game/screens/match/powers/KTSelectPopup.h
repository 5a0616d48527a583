#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class Button;

/// The panel that counts a power's chosen targets. Cancel bubbles as `KTGameEvent::CANCEL_POWER_UP` and works until all
/// are chosen; Accept bubbles as `Event::COMPLETE` and works from then on.
class KTSelectPopup final : public Sprite {
public:
    KTSelectPopup(Ref<AssetManager> assetManager, const std::string& title, const std::string& description, int total);

    void setNum(int count);
    const Ref<Button>& cancelButton() const { return _cancel; }
    const Ref<Button>& acceptButton() const { return _accept; }

private:
    Ref<Button> addButton(const char* upSkin, const char* downSkin, const char* textKey, double x, const char* event);

    Ref<AssetManager> _assetManager;
    int _total;
    Ref<Sprite> _counter;
    Ref<Button> _cancel;
    Ref<Button> _accept;
};

} // namespace velkaro

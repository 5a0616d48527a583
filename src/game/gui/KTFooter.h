#pragma once

#include "framework/zngameengine/gui/ZNGEFooter.h"
#include "platform/display/ImageButton.h"

namespace velkaro {

/// The packs and team buttons, with badges that count the unopened packs and the pending heroes.
class KTFooter final : public ZNGEFooter {
public:
    void draw() override;
    const Ref<ImageButton>& packsBtn() const { return _packs.button; }
    const Ref<ImageButton>& squadBtn() const { return _squad.button; }

private:
    struct Entry {
        Ref<ImageButton> button;
        Ref<DisplayObject> badge;
    };

    static void drawBadge(Entry& entry, int count);

    int startingY() const override;
    int endingY() const override;
    Ref<ImageButton> addButton(const char* upTexture, const char* downTexture, const char* screenTag);
    void addCaption(const DisplayObject& button, const char* textKey);
    void initListeners();
    void drawBadges();

    Entry _packs;
    Entry _squad;
};

} // namespace velkaro

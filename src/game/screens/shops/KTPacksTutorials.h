#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

/// Explains a page of the shop and a pack's button. Without a pack it has no steps.
class KTTutorialPacks final : public KTTutorial {
public:
    explicit KTTutorialPacks(const Ref<DisplayObject>& pack);

private:
    void step1();
    void step2();
    void step3();
    void step4();

    Rectangle _packBounds;
};

/// Has the player open a pack that they own. It is made while the shop still shows its first page, and is about to
/// scroll to the pack's. Without a pack it has no steps.
class KTTutorialFirstPack final : public KTTutorial {
public:
    KTTutorialFirstPack(const Ref<DisplayObject>& packItem, int pageIndex);

private:
    void step1();
    void step2();
    Point packTop() const { return {_packItemBounds.center().x, _packItemBounds.y}; }

    Ref<DisplayObject> _packItem;
    Rectangle _packItemBounds;
};

} // namespace velkaro

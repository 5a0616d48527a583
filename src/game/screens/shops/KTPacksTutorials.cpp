#include "game/screens/shops/KTPacksTutorials.h"

#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/shops/KTPacksModel.h"

namespace velkaro {

namespace {

constexpr Rectangle DIALOG_BOUNDS{20, 50, 600, 200};
constexpr double NARRATOR_WIDTH = 350;
constexpr double NARRATOR_X = 320;

constexpr double SHELF_MARGIN = 4;
constexpr double SHELF_HEIGHT = 300;
/// Where the hand points on a pack's button: from its right, its top and its bottom. The first pack stands at the
/// stage's left edge, which leaves no room for a hand on that side.
constexpr double FINGER_X = 50;
constexpr double PICTURE_Y = 70;
constexpr double DESCRIPTION_RISE = 40;

/// On a short stage the coach would stand on the packs: he is drawn smaller, so that his feet stay above them.
void keepAbove(DisplayObject& narrator, double packsTop) {
    const double room = packsTop - narrator.y();
    if (room > 0 && narrator.height() > room)
        narrator.setScale(narrator.scaleX() * room / narrator.height());
}

} // namespace

KTTutorialPacks::KTTutorialPacks(const Ref<DisplayObject>& pack) {
    if (!pack)
        return;
    _packBounds = pack->stageBounds();
    addTextsByPrefix("art_packs_", 4, DIALOG_BOUNDS);
    addAction(1, [this] { step1(); });
    addAction(2, [this] { step2(); });
    addAction(3, [this] { step3(); });
    addAction(4, [this] { step4(); });
}

void KTTutorialPacks::step1() {
    const Rectangle shelf{SHELF_MARGIN, stageHeight() - SHELF_HEIGHT, stageWidth() - 2 * SHELF_MARGIN, SHELF_HEIGHT};
    keepAbove(*showNarrator(NARRATOR_WIDTH, _currentTextContainer->bounds().bottom(), NARRATOR_X), _packBounds.y);
    showHand(KTHandComponent::DIRECTION_S, {shelf.center().x, shelf.y}, false);
    createDisablerMask(shelf, true, true, true);
}

void KTTutorialPacks::step2() {
    showHand(KTHandComponent::DIRECTION_W, {_packBounds.right() - FINGER_X, _packBounds.y + PICTURE_Y}, false);
    createDisablerMask(_packBounds, true, true, true);
}

void KTTutorialPacks::step3() {
    showHand(KTHandComponent::DIRECTION_W, {_packBounds.right() - FINGER_X, _packBounds.bottom() - DESCRIPTION_RISE},
             false);
}

void KTTutorialPacks::step4() {
    removeHand();
    createDisabler();
    clearDisabler();
}

KTTutorialFirstPack::KTTutorialFirstPack(const Ref<DisplayObject>& packItem, int pageIndex) : _packItem(packItem) {
    if (!packItem)
        return;
    _packItemBounds = packItem->stageBounds();
    _packItemBounds.x -= pageIndex * stageWidth();
    addTextsByPrefix("art_first_pack_", 2, DIALOG_BOUNDS);
    addAction(1, [this] { step1(); });
    addAction(2, [this] { step2(); });
}

void KTTutorialFirstPack::step1() {
    keepAbove(*showNarrator(NARRATOR_WIDTH, _currentTextContainer->bounds().bottom(), NARRATOR_X), _packItemBounds.y);
    showHand(KTHandComponent::DIRECTION_S, packTop(), false);
    createDisablerMask(_packItemBounds, true, true, true);
}

void KTTutorialFirstPack::step2() {
    showHand(KTHandComponent::DIRECTION_S, packTop());
    createDisablerMask(_packItemBounds, false, true, false);
    advanceOn(_packItem, KTPacksEvent::OPEN_PACK);
}

} // namespace velkaro

/*
 * Builds a tile of the big tile's size from a face under a frame, with a flag for its data in
 * place of a hero.
 */
#include "game/screens/common/views/KTHeroListItemAnonymous.h"

#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroListItemBig.h"

namespace velkaro {

void KTHeroListItemAnonymous::construct() {
    KTHeroListItem::construct();
    setSize(KTHeroListItemBig::WIDTH, KTHeroListItemBig::HEIGHT);

    const Ref<Image> face = addGuiImage(*_container, CHARACTER_IMAGE_NAME);
    face->alignPivot(0.5, 1);
    // The face stands at x = 14 + 192 / 2 = 110 and y = 8 + 197 = 205.
    face->setPosition(KTHeroListItemBig::FACE_WINDOW.center().x, KTHeroListItemBig::FACE_WINDOW.bottom());
    addGuiImage(*_container, CHARACTER_LIST_ITEM_FRAME);
}

Value KTHeroListItemAnonymous::data() const {
    return KTConstants::HERO_ANONYMOUS_FLAG;
}

} // namespace velkaro

/*
 * Draws the tile that stands for the free places: two pictures, a button and a caption with their
 * number. The setter only stores the number and asks for a redraw, and `draw` then writes the
 * caption.
 */
#include "game/screens/common/views/KTHeroListItemAdd.h"

#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr const char* AVAILABLE_TEXT_KEY = "available";
constexpr Point SILHOUETTE_FOOT{64, 98};
constexpr Point BUTTON_CORNER{96, 36};
constexpr Rectangle LABEL_BOX{12, 104, 138, 34};

} // namespace

void KTHeroListItemAdd::construct() {
    KTHeroListItem::construct();
    setSize(WIDTH, HEIGHT);

    addGuiImage(*_container, "nuevo_hueco_1");
    // The pivot is the middle of the picture's lower edge, so the silhouette stands on the given
    // point whatever its size.
    addGuiImage(*_container, "nuevo_hueco_2", SILHOUETTE_FOOT)->alignPivot(0.5, 1);
    _container->add<Button>(guiTexture("nuevo_hueco_boton1"), guiTexture("nuevo_hueco_boton2"))
        ->setPosition(BUTTON_CORNER);
    _availableLabel = addText(*_container, KTTextFormatConstants::FORMAT_ID_24_1, LABEL_BOX);
}

Value KTHeroListItemAdd::data() const {
    return KTConstants::HERO_SPACE_FLAG;
}

void KTHeroListItemAdd::setAvailableSpaces(int availableSpaces) {
    _availableSpaces = availableSpaces;
    invalidate();
}

void KTHeroListItemAdd::draw() {
    KTHeroListItem::draw();
    _availableLabel->setText(toText(_availableSpaces) + " " + textOf(AVAILABLE_TEXT_KEY));
}

} // namespace velkaro

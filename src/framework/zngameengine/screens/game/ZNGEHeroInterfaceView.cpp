/*
 * Lays out a hero's name, life bar, hit points and, when there is one, the first power with its
 * row of gem slots. draw runs from the base class's init, once the hero and the offsets are
 * stored, and hands over to drawPowers for a hero with a power.
 */
#include "framework/zngameengine/screens/game/ZNGEHeroInterfaceView.h"

#include "platform/display/Image.h"
#include "platform/ui/Label.h"

namespace velkaro {

namespace {

constexpr const char* FONT = "db";
constexpr double FONT_SIZE = 22;
constexpr double GAP = 10;
constexpr double LIFEBAR_X = 220;
constexpr double POWERS_Y = 44;
constexpr int GEM_SLOTS = 10;
constexpr int BRIGHT_SLOTS = 6;
constexpr double SLOT_SIZE = 26;
constexpr double DIMMED_ALPHA = 0.3;

void addLabel(Sprite& parent, const std::string& text, double x) {
    parent.add<Label>(text, TextStyle{.fontName = FONT, .fontSize = FONT_SIZE, .color = Colors::WHITE})->setX(x);
}

} // namespace

void ZNGEHeroInterfaceView::draw() {
    addImage(*this, STATS_BG_LABEL);
    addLabel(*this, hero()->name(), GAP + deltaPos().x);
    const Point barCorner{LIFEBAR_X + deltaPos().x, GAP};
    const Ref<Image> track = addImage(*this, LIFEBAR_BG_LABEL, barCorner);
    const Ref<Image> bar = addImage(*this, LIFEBAR_LABEL, barCorner);
    addLabel(*this, std::to_string(hero()->currentHP()), track->bounds().right() + GAP);
    // The base version does nothing, so this is where a subclass that shows changing hit points
    // sets its first state, without animation.
    updateHPs(hero()->currentHP(), false);
    if (power())
        drawPowers();
    bar->setColor(Colors::WHITE);
}

void ZNGEHeroInterfaceView::drawPowers() {
    const Ref<Sprite> group = add<Sprite>();
    group->setPosition(GAP + deltaPos().x, POWERS_Y);
    const double left = addImage(*group, powerLabel())->width() + GAP;
    for (int slot = 0; slot < GEM_SLOTS; ++slot) {
        // At 26 units a slot, slot 3 starts 78 units to the right of slot 0.
        const Point corner{left + slot * SLOT_SIZE, 0};
        addImage(*group, GEMS_BG_LABEL, corner)->setSize(SLOT_SIZE, SLOT_SIZE);
        const Ref<Image> gem = addImage(*group, power()->type(), corner);
        gem->setSize(SLOT_SIZE, SLOT_SIZE);
        // Slots 0 to 5 are opaque and slots 6 to 9 are dimmed.
        gem->setAlpha(slot < BRIGHT_SLOTS ? 1 : DIMMED_ALPHA);
    }
    addLabel(*group, power()->name(), left + GEM_SLOTS * SLOT_SIZE + GAP);
}

} // namespace velkaro

/*
 * Lets the player pick and release one of a hero's powers, shown as buttons below a clone of the
 * hero's card. `_powers` and `_buttons` run in parallel, so one index names a power, its button
 * and its slot. A tap goes through `onPowerTapped`, which either moves the selection or sends the
 * release event. `select` redraws everything that depends on the selection, judging charge by the
 * energy table taken at construction. It needs the buttons, halo and texts, so `construct` makes
 * them all before the first selection.
 */
#include "game/screens/match/powers/KTPowersView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "game/animations/KTPowersViewStartingAnimation.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTEventTypes.h"
#include "game/gui/HeroTexts.h"
#include "game/gui/Pieces.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "platform/core/Log.h"
#include "platform/display/FrameClip.h"
#include "platform/display/ImageButton.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double WIDTH = KTConstants::STAGE_WIDTH;
constexpr Rectangle COST_GEM_BOX{16, 16, 46, 46};
constexpr Rectangle COST_BOX{70, 12, 150, 52};
constexpr Rectangle NAME_BOX{5, 62, WIDTH - 10, 60};
constexpr Rectangle DESCRIPTION_BOX{20, 122, WIDTH - 40, 76};
constexpr Point CIRCLES_CENTER{WIDTH / 2, 360};
constexpr Point CARD_CENTER = CIRCLES_CENTER + Point{2, 0};
constexpr Point ROW_CENTER{WIDTH / 2, 630};

constexpr double ICON_SIDE = 100;
constexpr double UNSELECTED_SCALE = 0.7;
constexpr double UNCHARGED_ALPHA = 0.4;
constexpr double PLACEHOLDER_SIDE = 62;
constexpr double PLACEHOLDER_ALPHA = 15.0 / 255;
constexpr const char* HALO_FRAMES = "power_halo00";
constexpr double HALO_FRAME_RATE = 12;
constexpr double HALO_SCALE = 2;
constexpr double ENERGY_DELAY = 0.4;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double COST_SLIDE = 100;

struct Slot {
    Point offset;
    /// In degrees, from straight down toward the left.
    double haloAngle;
};

// Offsets are from `ROW_CENTER`. Each angle roughly follows the line from the circles' centre to
// the button: the left one of three lies 245 to the left and 630 - 80 - 360 = 190 down, about 52
// degrees, entered as 50.
constexpr Slot EVEN_SLOTS[] = {{{-135, -15}, 25}, {{135, -15}, -25}};
constexpr Slot ODD_SLOTS[] = {{{0, 0}, 0}, {{-245, -80}, 50}, {{245, -80}, -50}};

// Works for one to three powers, with `index` below `count`. Two powers sit left and right; with
// one or three, the first takes the middle.
const Slot& slotOf(std::size_t index, std::size_t count) {
    return count % 2 == 0 ? EVEN_SLOTS[index] : ODD_SLOTS[index];
}

} // namespace

// `hero()` reads `_card`, so `_card` has to stay declared ahead of `_powers` in the class: members
// are initialized in the order of their declaration.
KTPowersView::KTPowersView(Ref<ZNGECustomAssetManager> assetManager, const Ref<KTPlayerInterfaceView>& card,
                           EnergyTable energyValues)
    : _assetManager(std::move(assetManager)), _card(card->clone(false)), _energyValues(std::move(energyValues)),
      _powers(hero()->activePowers()) {
    // Powers past the third are dropped, because the slot tables hold no place for them.
    if (_powers.size() > std::size(ODD_SLOTS))
        _powers.resize(std::size(ODD_SLOTS));
}

const Ref<ZNGEHeroVO>& KTPowersView::hero() const {
    return _card->hero();
}

void KTPowersView::construct() {
    Sprite::construct();
    const AssetManager* assets = _assetManager.get();
    const Ref<Image> background = addImage(*this, textureOf(assets, "powers_bg"));
    const Ref<Image> outerCircle = addCenteredImage(*this, textureOf(assets, "powers_black_circle"), CIRCLES_CENTER);
    const Ref<Image> innerCircle = addCenteredImage(*this, textureOf(assets, "powers_white_circle"), CIRCLES_CENTER);
    for (std::size_t index = 0; index < _powers.size(); ++index)
        _buttons.push_back(addPowerButton(index));
    // Children added later lie on top, so the halo covers the buttons but stays beneath the card
    // and texts.
    addHalo();
    _card->setPosition(CARD_CENTER);
    addChild(_card);
    addTexts();

    make<KTPowersViewStartingAnimation>(background, _card, innerCircle, outerCircle);
    // Only the card's display waits 0.4 seconds. The buttons use the energy table at once, so a
    // power can already look charged, and be released, before the card shows its energy.
    frameClock().delayCall(this, ENERGY_DELAY, [this] { _card->updateEnergyValues(_energyValues, false); });
    // A hero without active powers leaves the texts empty and the halo hidden.
    if (!_powers.empty())
        select(0);
}

Ref<Sprite> KTPowersView::addPowerButton(std::size_t index) {
    const ZNGEPowerVO& power = *_powers[index];
    const AssetManager* assets = _assetManager.get();
    auto container = add<Sprite>();
    container->setPosition(ROW_CENTER + slotOf(index, _powers.size()).offset);

    const Color color = KTConstants::gemTypeToColor(power.type());
    addTurningRing(*container, textureOf(assets, "power_circle1"), {}, color, 4 + runtime().random(), 1);
    addTurningRing(*container, textureOf(assets, "power_circle2"), {}, color, 8 + runtime().random(), -1);

    const Ref<Texture> icon = textureOf(
        assets, ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_POWER_ICON_PATH, power.templateID()));
    // A power whose icon is missing still gets a button to tap: a faint white square, stretched
    // from 62 to 100 like any icon.
    const auto button = container->add<ImageButton>(
        icon ? icon : Texture::fromColor(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, Colors::WHITE, PLACEHOLDER_ALPHA));
    // Centring the pivot puts the button around the container's origin. Scaling in `select` then
    // shrinks it in place, and `powerArea` can measure evenly to both sides.
    button->alignPivot();
    button->setSize(ICON_SIDE, ICON_SIDE);
    button->addEventListener(Event::TRIGGERED, this, [this, index] { onPowerTapped(index); });
    return container;
}

// The rings are round, so only their corners turn out of the button's unturned square.
Rectangle KTPowersView::powerArea(int index) const {
    const Ref<Sprite>& button = powerButton(index);
    double side = 0;
    // Takes the largest side among the parts, scaled but not rotated, so the result stays the same
    // as the rings turn. With a 100 icon and a ring 150 wide, the side is 150; a container scaled
    // to 0.7 makes that 105 before any scaling further up.
    for (const Ref<DisplayObject>& part : button->children()) {
        const Rectangle own = part->localBounds();
        side = std::max({side, own.width * std::abs(part->scaleX()), own.height * std::abs(part->scaleY())});
    }
    const Point from = button->localToGlobal({-side / 2, -side / 2});
    const Point to = button->localToGlobal({side / 2, side / 2});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

void KTPowersView::addHalo() {
    _halo = add<Sprite>();
    // The halo lies over the buttons and would otherwise catch taps meant for them.
    _halo->setTouchable(false);
    _halo->setPosition(CIRCLES_CENTER);
    _halo->setScale(HALO_SCALE);
    _halo->setVisible(false);

    const std::vector<Ref<Texture>> frames = _assetManager->getTextures(HALO_FRAMES);
    // The empty, hidden `_halo` remains, so `select` can use it without a check.
    if (frames.empty())
        return log::warning("Missing texture {}", HALO_FRAMES);
    // Appending the frames in reverse brings the glow back to its start without a jump: 1 2 3
    // becomes 1 2 3 3 2 1. The copy is needed because a vector can't insert a range of its own
    // elements.
    std::vector<Ref<Texture>> thereAndBack = frames;
    thereAndBack.insert(thereAndBack.end(), frames.rbegin(), frames.rend());
    // With the pivot at the middle of its top edge, the clip hangs from the circles' centre and
    // swings around it when `select` rotates the halo.
    _halo->add<FrameClip>(thereAndBack, HALO_FRAME_RATE)->alignPivot(0.5, 0);
}

void KTPowersView::addTexts() {
    _costGem = add<Image>();
    _cost = addText(*this, Formats::FORMAT_ID_1, COST_BOX, {}, HAlign::Left);
    _name = addText(*this, Formats::FORMAT_ID_1, NAME_BOX);
    _description = addText(*this, Formats::FORMAT_ID_8_3, DESCRIPTION_BOX);
}

bool KTPowersView::isCharged(const ZNGEPowerVO& power) const {
    // Energy equal to the cost is enough. A type absent from the table is never charged, even for
    // a power that costs 0.
    return _energyValues.contains(power.type()) && valueOrDefault(_energyValues, power.type()) >= power.energyCost();
}

std::optional<int> KTPowersView::selectCharged() {
    std::optional<std::size_t> charged;
    if (_selected < _powers.size() && isCharged(*_powers[_selected]))
        charged = _selected;
    for (std::size_t index = 0; index < _powers.size() && !charged; ++index)
        if (isCharged(*_powers[index]))
            charged = index;
    if (!charged)
        return std::nullopt;
    // Selecting the same power again would only replay the sliding texts.
    if (*charged != _selected)
        select(*charged);
    return static_cast<int>(*charged);
}

void KTPowersView::onPowerTapped(std::size_t index) {
    if (index != _selected)
        select(index);
    else if (KTConstants::powersPrecharged() || isCharged(*_powers[index]))
        dispatchEventWith(KTEventTypes::RELEASE_POWER, false, _powers[index]);
}

void KTPowersView::select(std::size_t index) {
    _selected = index;
    for (std::size_t other = 0; other < _powers.size(); ++other) {
        _buttons[other]->setScale(other == index ? 1 : UNSELECTED_SCALE);
        _buttons[other]->setAlpha(isCharged(*_powers[other]) ? 1 : UNCHARGED_ALPHA);
    }
    showTexts(*_powers[index]);
    _halo->setVisible(isCharged(*_powers[index]));
    _halo->setRotation(degreesToRadians(slotOf(index, _powers.size()).haloAngle));
}

void KTPowersView::showTexts(const ZNGEPowerVO& power) {
    _name->setText(power.name());
    slideIn(_name, NAME_BOX, {WIDTH, 0});
    _description->setText(describePower(power.description(), *hero(), HeroValues::Rounded));
    slideIn(_description, DESCRIPTION_BOX, {-WIDTH, 0});

    showTexture(*_costGem, textureOf(_assetManager.get(), power.type()));
    _costGem->setSize(COST_GEM_BOX.width, COST_GEM_BOX.height);
    slideIn(_costGem, COST_GEM_BOX, {0, -COST_SLIDE});
    _cost->setText(fmt::format("{} / {}", valueOrDefault(_energyValues, power.type()), power.energyCost()));
    _cost->setColor(KTConstants::gemTypeToColor(power.type()));
    slideIn(_cost, COST_BOX, {0, COST_SLIDE});
}

void KTPowersView::slideIn(const Ref<DisplayObject>& object, const Rectangle& box, Point offset) {
    const Point place{box.x, box.y};
    // A quick second selection finds the last slide still running; unless stopped, it would go on
    // moving the same object. Only the box's corner counts here: the cost gem starts at y 16 - 100
    // = -84 and drops to 16, while the cost rises from 112 to 12.
    stopTweens(object);
    object->setPosition(place + offset);
    object->setAlpha(0);
    tween(this, object, SLIDE_SECONDS).position(place).alpha(1).ease(easing::CUBIC_OUT);
}

} // namespace velkaro

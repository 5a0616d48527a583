/*
 * Draws a tier's progress as a bar with a circle at each stop and, under each circle, the highest
 * level that stop allows. show() sets the bar's range and value from the hero and builds the
 * circles and level texts afresh. advance() glides the bar one stop on, and lightCircle() then
 * lights and pulses the circle it has reached. advance() starts from the value and circles that
 * show() left, so a show() has to come first.
 */
#include "game/screens/characters/KTEvolutionsBar.h"

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ProgressBar.h"

namespace velkaro {

namespace {

constexpr const char* FORMAT = KTTextFormatConstants::FORMAT_ID_8_3;
constexpr const char* LIT_CIRCLE = "evo_circle_on";

constexpr Rectangle BAR{168, 12, 430, 13};
constexpr Color BAR_TINT = 0xFFFF00;
constexpr double TITLE_X = 12;
constexpr double TITLE_WIDTH = 130;
constexpr double LINE_HEIGHT = 28;
constexpr double LEVELS_Y = BAR.y + 30;
constexpr double LEVEL_WIDTH = 80;

constexpr double FILL_SECONDS = 0.5;
constexpr double PULSE_SECONDS = 0.1;
constexpr double PULSE_SCALE = 1.5;

} // namespace

KTEvolutionsBar::KTEvolutionsBar(Ref<AssetManager> assets) : _assets(std::move(assets)) {
    addText(*this, FORMAT, {TITLE_X, BAR.center().y - LINE_HEIGHT / 2, TITLE_WIDTH, LINE_HEIGHT}, titleOf("contract"),
            HAlign::Right);
    addText(*this, FORMAT, {TITLE_X, LEVELS_Y, TITLE_WIDTH, LINE_HEIGHT}, titleOf("max_level"), HAlign::Right);
    _bar = add<ProgressBar>(makeBarSkin(textureOf(_assets.get(), "evo_bar_on"), 3, 3),
                            makeBarSkin(textureOf(_assets.get(), "evo_bar_off"), 2, 3));
    _bar->setPosition(BAR.x, BAR.y);
    _bar->setSize(BAR.width, BAR.height);
    _bar->setFilter(tintFilter(BAR_TINT));
    _stops = add<Sprite>();
}

void KTEvolutionsBar::show(const ZNGEHeroVO& hero) {
    // One step fewer than there are circles: four evolutions make 3 steps, with circles at x 168,
    // about 311, about 455 and 598. The floor of 1 keeps a single evolution from dividing by zero
    // below.
    const int steps = std::max(hero.maxEvolutions() - 1, 1);
    _bar->setRange(0, steps);
    // A refresh during advance() lets the bar finish its glide instead of jerking it to the hero's
    // value.
    if (!isTweening(_bar))
        _bar->setValue(hero.numEvolutions() - 1);

    _stops->disposeChildren();
    _circles.clear();
    for (int index = 0; index < hero.maxEvolutions(); ++index) {
        const double x = BAR.x + index * BAR.width / steps;
        const Ref<Texture> circle =
            textureOf(_assets.get(), index < hero.numEvolutions() ? LIT_CIRCLE : "evo_circle_off");
        _circles.push_back(addCenteredImage(*_stops, circle, {x, BAR.center().y}));
        addText(*_stops, FORMAT, {x - LEVEL_WIDTH / 2, LEVELS_Y, LEVEL_WIDTH, LINE_HEIGHT},
                toText(hero.getMaxLevelByEvolution(index + 1)));
    }
}

void KTEvolutionsBar::advance(Callback<> onEnd) {
    // With four circles, value 1 goes on to 2, the third circle. From the last stop, 3, it stays
    // at 3 and that circle pulses again.
    const double next = std::min(_bar->value() + 1, countOf(_circles) - 1.0);
    // The circle is passed on by index, since a show() during the glide replaces the images.
    glideBar(_bar, next, FILL_SECONDS).onComplete([this, next, onEnd] { lightCircle(toUint(next), onEnd); });
}

void KTEvolutionsBar::lightCircle(std::size_t index, Callback<> onEnd) {
    const Ref<Image>& circle = _circles.at(index);
    showTexture(*circle, textureOf(_assets.get(), LIT_CIRCLE));
    tween(this, circle, PULSE_SECONDS)
        .scale(PULSE_SCALE)
        .ease(easing::LINEAR)
        .repeat(2)
        .yoyo()
        .onComplete(std::move(onEnd));
}

} // namespace velkaro

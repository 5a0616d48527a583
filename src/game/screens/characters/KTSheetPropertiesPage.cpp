/*
 * Lays out the properties page as four blocks from top to bottom: portrait and gem table, stamina
 * and level, buttons, evolutions. The constructor builds them once, and show() then writes a
 * hero's values into the same objects. Because the old values are still there, showGemValue() and
 * showLevel() can compare and play a highlight when a value has changed. show() leaves the stamina
 * gauge and the drinks button alone.
 */
#include "game/screens/characters/KTSheetPropertiesPage.h"

#include "framework/animations/BasicAnimation.h"
#include "game/animations/KTImageHighlightAnimation.h"
#include "game/animations/KTTextHighlightAnimation.h"
#include "game/globals/KTConstants.h"
#include "game/gui/GemIcons.h"
#include "game/gui/KTStaminaGauge.h"
#include "game/gui/Pieces.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/characters/KTEvolutionsBar.h"
#include "game/screens/characters/KTSheetButton.h"
#include "game/screens/characters/KTSheetPortrait.h"
#include "platform/assets/AssetManager.h"

#include <cmath>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

// The page's four blocks share its spare height.
constexpr double TOP_BLOCK = 372;
constexpr double LEVEL_BLOCK = 112;
constexpr double BUTTONS_BLOCK = 80;
constexpr double EVOLUTIONS_BLOCK = 96;

constexpr double PORTRAIT_X = 172;
constexpr Point GEM_PLATE{346, 4};
constexpr Rectangle POSITION_BOX{366, 12, 240, 42};
constexpr Point FIRST_GEM{386, 86};
constexpr Point GEM_PITCH{132, 80};
constexpr Rectangle GEM_VALUE{26, -22, 72, 44};
constexpr double NEW_VALUE_STAY = 2;
constexpr double NEW_VALUE_FADE = 0.5;

constexpr double PLATE_X = 14;
constexpr Rectangle STAMINA{34, 16, 276, 0};
constexpr Rectangle LEVEL_TITLE{330, 0, 124, LEVEL_BLOCK};
constexpr Rectangle LEVEL_VALUE{458, -14, 154, 136};

constexpr double DRINKS_X = 14;
constexpr double TRAIN_X = 326;
constexpr double TRAIN_CAPTION_SHIFT = 10;

} // namespace

KTSheetPropertiesPage::KTSheetPropertiesPage(Ref<AssetManager> assets, Size size, bool compact)
    : _assets(std::move(assets)) {
    setSize(size.width, size.height);
    // The blocks take 660 in all, and the rest makes five gaps: above, between and below them. A
    // page 760 high gets gaps of 20, with blocks at 20, 412, 544 and 644. Below 660 the gap turns
    // negative and the blocks overlap.
    const double gap = std::floor((size.height - TOP_BLOCK - LEVEL_BLOCK - BUTTONS_BLOCK - EVOLUTIONS_BLOCK) / 5);
    double y = gap;

    _portrait = add<KTSheetPortrait>(_assets, compact);
    _portrait->setPosition(PORTRAIT_X, y + TOP_BLOCK / 2);
    addGemTable(y);
    addStaminaAndLevel(y += TOP_BLOCK + gap);
    addButtons(y += LEVEL_BLOCK + gap);

    y += BUTTONS_BLOCK + gap;
    addImage(*this, textureOf(_assets.get(), "sheet_evolutions_plate"), {PLATE_X, y});
    _evolutions = add<KTEvolutionsBar>(_assets);
    _evolutions->setY(y + 14);
}

void KTSheetPropertiesPage::addGemTable(double y) {
    const auto table = add<Sprite>();
    table->setY(y);
    addImage(*table, textureOf(_assets.get(), "sheet_gems_plate"), GEM_PLATE);
    _position = addText(*table, Formats::FORMAT_ID_3_1, POSITION_BOX, {}, HAlign::Right);
    for (const GemIconNames& gem : GEM_ICONS) {
        // The number of gems added so far gives the place in a table two columns wide. The third
        // gem, with 2 before it, goes to row 1, column 0, at (386, 166).
        const auto [row, column] = std::div(countOf(_gems), 2);
        const auto cell = table->add<Sprite>();
        cell->setPosition(FIRST_GEM + Point{column * GEM_PITCH.x, row * GEM_PITCH.y});
        const Ref<Texture> texture = textureOf(_assets.get(), gem.large);
        // The image is wrapped in a sprite with its pivot in the middle, so the cell's origin is
        // the icon's centre and a highlight can grow around it.
        const auto icon = cell->add<Sprite>();
        addImage(*icon, texture);
        icon->alignPivot();
        _gems.push_back({gem.gemType, icon, texture, addText(*cell, Formats::FORMAT_ID_3, GEM_VALUE, "0")});
    }
}

std::vector<Rectangle> KTSheetPropertiesPage::gemValues() const {
    std::vector<Rectangle> cells;
    // Each icon's parent is its cell, so the bounds cover the icon and its value together, in
    // stage coordinates.
    for (const GemEntry& entry : _gems)
        cells.push_back(entry.icon->parent()->stageBounds());
    return cells;
}

Rectangle KTSheetPropertiesPage::levelArea() const {
    // Spans the title and the value, from x 330 to 612, but keeps to the title's height of 112, as
    // the value's box reaches beyond the block. Converting both corners carries any scale of the
    // parents into the size.
    const Point from = _level->parent()->localToGlobal({LEVEL_TITLE.x, LEVEL_TITLE.y});
    const Point to = _level->parent()->localToGlobal({LEVEL_VALUE.right(), LEVEL_TITLE.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void KTSheetPropertiesPage::addStaminaAndLevel(double y) {
    const auto block = add<Sprite>();
    block->setY(y);
    addImage(*block, textureOf(_assets.get(), "sheet_level_plate"), {PLATE_X, 0});
    _stamina = block->add<KTStaminaGauge>(STAMINA.width);
    _stamina->setPosition(STAMINA.x, STAMINA.y);
    addText(*block, Formats::FORMAT_ID_3, LEVEL_TITLE, titleOf("level"), HAlign::Right);
    _level = addText(*block, Formats::FORMAT_ID_5, LEVEL_VALUE, "0");
}

void KTSheetPropertiesPage::addButtons(double y) {
    _drinksButton = add<KTSheetButton>(_assets, Formats::FORMAT_ID_BUTTON_GREEN, "boton_bebida3");
    _drinksButton->setSkins("boton_bebida1", "boton_bebida2");
    _drinksButton->setCaption("drinks", 70, 270);
    _drinksButton->setPosition(DRINKS_X, y);

    // The caption is left to show(), since its place depends on whether the hero can train.
    _trainButton = add<KTSheetButton>(_assets, Formats::FORMAT_ID_BUTTON_GREEN, "boton_nivel3");
    _trainButton->setSkins("boton_nivel1", "boton_nivel2");
    _trainButton->setPosition(TRAIN_X, y);
}

void KTSheetPropertiesPage::show(const ZNGEHeroVO& hero) {
    _portrait->show(hero);
    // The cast to a reference throws std::bad_cast for a hero that is not a KTHeroVO.
    _position->setText(KTConstants::demarcationTypeToAbbrLocaleString(dynamic_cast<const KTHeroVO&>(hero).lineup()));
    for (const GemEntry& entry : _gems)
        showGemValue(entry, toText(hero.damageForType(entry.gemType)));
    showLevel(hero.currentLevel());

    const bool canTrain = hero.canLevelUp();
    // The caption moves with what stands beside it: from 16 to 166 next to a price, from 36 to 186
    // next to the highest level's mark.
    const double shift = canTrain ? -TRAIN_CAPTION_SHIFT : TRAIN_CAPTION_SHIFT;
    _trainButton->setEnabled(canTrain);
    _trainButton->setCaption("train", 26 + shift, 176 + shift);
    // The disabled skin leaves the price's place to the mark of the highest level, in the player's language.
    _trainButton->setPriceText(canTrain ? toText(hero.pxForNextLevel()) : textOf("max_level_mark"));
    _evolutions->show(hero);
}

void KTSheetPropertiesPage::showGemValue(const GemEntry& entry, const std::string& value) {
    // Compared before the new text is set. The "0" each field starts with counts as not filled
    // yet, so the first hero shows without highlights; a real 0 that rises is quiet too, while 12
    // turning to 15 is marked.
    const bool hasChanged = entry.value->text() != "0" && entry.value->text() != value;
    entry.value->setText(value);
    if (!hasChanged)
        return;
    // Removes the copy of an earlier change that may still be fading, so copies don't pile up over
    // the value.
    entry.value->disposeChildren();
    // The copy covers the value in another format for 2 seconds, then fades over half a second to
    // uncover the same number in the usual one.
    const auto copy = addText(*entry.value, Formats::FORMAT_ID_3_1, entry.value->localBounds(), value);
    make<FadeOutAnimation>(
        copy, NEW_VALUE_FADE, [copy] { copy->dispose(); }, NEW_VALUE_STAY);
    if (entry.texture)
        make<KTImageHighlightAnimation>(entry.icon, entry.texture);
}

void KTSheetPropertiesPage::showLevel(int level) {
    // A previous level of 0 means that none has been shown, so the text is set plainly. Going from
    // 4 to 5 hands the new text to the highlight, and the same level again does nothing.
    const int previous = std::exchange(_shownLevel, level);
    if (previous == 0)
        _level->setText(toText(level));
    else if (previous != level)
        make<KTTextHighlightAnimation>(_level, toText(level), Formats::FORMAT_ID_5);
}

} // namespace velkaro

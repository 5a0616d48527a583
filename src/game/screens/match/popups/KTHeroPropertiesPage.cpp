/*
 * Lays out a hero's picture, gem damages, stamina and levels once, in the constructor, at fixed
 * places. Neither the hero nor the assets are kept, so a change in the hero needs a new page. The
 * picture and gauge fill the left side, the gem table and level figures the right.
 */
#include "game/screens/match/popups/KTHeroPropertiesPage.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/GemIcons.h"
#include "game/gui/KTStaminaGauge.h"
#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Rectangle BODY_BOX{20, 0, 290, 490};

constexpr Point FIRST_GEM{338, 42};
constexpr Point GEM_PITCH{128, 66};
// Relative to the gem's middle, which is the cell's origin: 44 units high from -22 centres the
// number on the picture.
constexpr Rectangle GEM_VALUE{26, -22, 72, 44};

constexpr Point STAMINA{38, 510};
constexpr double STAMINA_WIDTH = 260;

constexpr Rectangle LEVEL_TITLE{330, 296, 230, 40};
constexpr Rectangle LEVEL_VALUE{330, 330, 230, 136};
constexpr Rectangle FIRST_LIMIT_TITLE{320, 476, 184, 34};
constexpr double LIMIT_VALUE_WIDTH = 56;
constexpr double LIMIT_PITCH = 38;

} // namespace

KTHeroPropertiesPage::KTHeroPropertiesPage(const ZNGEHeroVO& hero, const AssetManager* assets) {
    const std::string body =
        ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, hero.templateID());
    addCenteredImage(*this, textureOf(assets, body), BODY_BOX.center(), {BODY_BOX.width, BODY_BOX.height});
    addGemTable(hero);
    addStamina(hero);
    addLevels(hero);
}

void KTHeroPropertiesPage::addGemTable(const ZNGEHeroVO& hero) {
    int index = 0;
    for (const GemIconNames& gem : GEM_ICONS) {
        const auto cell = add<Sprite>();
        // Fills two columns row by row in the order of GEM_ICONS: index 3 gives row 1 and column
        // 1, so its gem lies at 466, 108; index 4 starts row 2 at 338, 174.
        const auto [row, column] = std::div(index++, 2);
        cell->setPosition(FIRST_GEM + Point{column * GEM_PITCH.x, row * GEM_PITCH.y});
        addCenteredImage(*cell, guiTexture(gem.large), {});
        addText(*cell, Formats::FORMAT_ID_3, GEM_VALUE, toText(hero.damageForType(gem.gemType)));
    }
}

void KTHeroPropertiesPage::addStamina(const ZNGEHeroVO& hero) {
    const auto gauge = add<KTStaminaGauge>(STAMINA_WIDTH);
    gauge->setPosition(STAMINA);
    gauge->show(hero.currentHP(), hero.maxHP());
}

void KTHeroPropertiesPage::addLevels(const ZNGEHeroVO& hero) {
    addText(*this, Formats::FORMAT_ID_3, LEVEL_TITLE, titleOf("level"), HAlign::Right);
    addText(*this, Formats::FORMAT_ID_5, LEVEL_VALUE, toText(hero.currentLevel()), HAlign::Right);

    const std::pair<const char*, std::string> limits[] = {
        {"contract", toText(hero.numEvolutions()) + "/" + toText(hero.maxEvolutions())},
        {"max_level", toText(hero.maxLevel())},
        {"level_limit", toText(hero.levelLimit())},
    };
    // One box serves as a cursor that moves down by 38 for each row: y 476, 514 and 552. The value
    // box begins at the title's right edge, 504, and ends at 560, which is also the right edge of
    // the level boxes above, so all figures line up.
    Rectangle title = FIRST_LIMIT_TITLE;
    for (const auto& [key, value] : limits) {
        addText(*this, Formats::FORMAT_ID_8, title, titleOf(key), HAlign::Right);
        addText(*this, Formats::FORMAT_ID_10, {title.right(), title.y, LIMIT_VALUE_WIDTH, title.height}, value,
                HAlign::Right);
        title.y += LIMIT_PITCH;
    }
}

} // namespace velkaro

#include "game/screens/match/popups/KTHeroPropertiesPage.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/Pieces.h"
#include "game/screens/match/popups/GemIcons.h"
#include "platform/display/Filters.h"
#include "platform/display/SlicedImage.h"
#include "platform/ui/ProgressBar.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr Rectangle BODY_BOX{20, 0, 290, 490};

constexpr Point FIRST_GEM{338, 42};
constexpr Point GEM_PITCH{128, 66};
constexpr Rectangle GEM_VALUE{26, -22, 72, 44};

constexpr Rectangle STAMINA_TITLE{38, 510, 124, 40};
constexpr Rectangle STAMINA_VALUE{164, 510, 134, 40};
constexpr Rectangle STAMINA_BAR{38, 556, 260, 26};
constexpr Color STAMINA_TINT = 0x6FFF5C;
constexpr Color SPENT_STAMINA_TINT = 0xFF4A4A;

constexpr Rectangle LEVEL_TITLE{330, 296, 230, 40};
constexpr Rectangle LEVEL_VALUE{330, 330, 230, 136};
constexpr Rectangle FIRST_LIMIT_TITLE{320, 476, 184, 34};
constexpr double LIMIT_VALUE_WIDTH = 56;
constexpr double LIMIT_PITCH = 38;

std::string titleOf(const char* key) {
    return textOf(key) + ":";
}

Ref<Image> barSkin(const char* name, double cap) {
    const Ref<Texture> texture = guiTexture(name);
    return texture ? Ref<Image>(make<ThreeSliceImage>(texture, cap, texture->width() - 2 * cap)) : make<Image>();
}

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
        const auto [row, column] = std::div(index++, 2);
        cell->setPosition(FIRST_GEM + Point{column * GEM_PITCH.x, row * GEM_PITCH.y});
        addCenteredImage(*cell, guiTexture(gem.large), {});
        addText(*cell, Formats::FORMAT_ID_3, GEM_VALUE, toText(hero.damageForType(gem.gemType)));
    }
}

void KTHeroPropertiesPage::addStamina(const ZNGEHeroVO& hero) {
    addText(*this, Formats::FORMAT_ID_3, STAMINA_TITLE, titleOf("energy"), HAlign::Left);
    const auto value = addText(*this, Formats::FORMAT_ID_6, STAMINA_VALUE,
                               toText(hero.currentHP()) + "/" + toText(hero.maxHP()), HAlign::Right);
    if (hero.currentHP() < hero.maxHP()) {
        const Ref<ColorMatrixFilter> spent = brightnessFilter(0.1);
        spent->tint(SPENT_STAMINA_TINT);
        value->setFilter(spent);
    }

    const Ref<Image> fill = barSkin("barra_energia_verde", 6);
    fill->setFilter(tintFilter(STAMINA_TINT));
    const auto bar = add<ProgressBar>(fill, barSkin("barra_energia_base", 8));
    bar->setPosition(STAMINA_BAR.x, STAMINA_BAR.y);
    bar->setSize(STAMINA_BAR.width, STAMINA_BAR.height);
    bar->setRange(0, 100);
    const double percent = hero.currentHP() * 100.0 / hero.maxHP();
    fill->setVisible(percent > 0);
    bar->setValue(percent > 0 ? percent : 0);
}

void KTHeroPropertiesPage::addLevels(const ZNGEHeroVO& hero) {
    addText(*this, Formats::FORMAT_ID_3, LEVEL_TITLE, titleOf("level"), HAlign::Right);
    addText(*this, Formats::FORMAT_ID_5, LEVEL_VALUE, toText(hero.currentLevel()), HAlign::Right);

    const std::pair<const char*, std::string> limits[] = {
        {"contract", toText(hero.numEvolutions()) + "/" + toText(hero.maxEvolutions())},
        {"max_level", toText(hero.maxLevel())},
        {"level_limit", toText(hero.levelLimit())},
    };
    Rectangle title = FIRST_LIMIT_TITLE;
    for (const auto& [key, value] : limits) {
        addText(*this, Formats::FORMAT_ID_8, title, titleOf(key), HAlign::Right);
        addText(*this, Formats::FORMAT_ID_10, {title.right(), title.y, LIMIT_VALUE_WIDTH, title.height}, value,
                HAlign::Right);
        title.y += LIMIT_PITCH;
    }
}

} // namespace velkaro

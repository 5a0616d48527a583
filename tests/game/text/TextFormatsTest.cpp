/*
 * Checks the registered text formats and the fields built from them: fonts, fallbacks, measuring,
 * wrapping and effects. Formats are registered in a shared table before each test and looked up by
 * id, and the manager's factory methods turn them into labels or fields. Most checks read
 * properties straight from the object, while the effects are judged from the pixels of a
 * screenshot.
 */
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/game/ZNGEGemModifiers.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/localization/Locale.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>
#include <set>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

class TextFormatsTest : public testing::Test {
protected:
    TextFormatsTest() { Formats::registerFormats(); }

    /// The rectangle around the pixels of exactly this colour.
    Rectangle areaOf(Color color) {
        // Comparing exact colours skips blended edge pixels, so the area is that of the solid
        // core. The mask drops the top byte before the comparison.
        const Bitmap screen = app.screenshot();
        std::optional<Rectangle> area;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                if (const Rectangle pixel{1.0 * x, 1.0 * y, 1, 1}; (screen.at(x, y) & 0xFFFFFF) == color)
                    area = unite(area.value_or(pixel), pixel);
        // A colour that is not on screen gives an empty rectangle at the origin, not an error.
        return area.value_or(Rectangle{});
    }

    TestStage app;
};

TEST_F(TextFormatsTest, EveryFormatIsRegisteredOnce) {
    std::set<std::string> ids;
    std::map<std::string, int> fonts;
    for (const auto& [id, format] : Formats::formats()) {
        ids.insert(id);
        ++fonts[ZNGETextManager::getFormat(id).value().fontName];
    }
    // The font counts add up to 57 + 12 + 2 + 1 + 1 = 73 entries. As many distinct ids means that
    // none occurs twice.
    EXPECT_EQ(ids.size(), 73);
    EXPECT_EQ(fonts, (std::map<std::string, int>{
                         {"CarterOne", 57}, {"SkranjiBold", 12}, {"Typo Comica", 2}, {"Anime Ace", 1}, {"Exo", 1}}));
}

TEST_F(TextFormatsTest, ACounterMarkerShowsItsTurnsInItsOwnFormat) {
    const auto counter = make<ZNGECounterModifier>();
    counter->value = 2;
    const auto field = counter->createModifierDisplayObject(*make<ZNGECustomAssetManager>()).as<TextField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(std::tuple(field->text(), field->fontName(), field->fontSize()), std::tuple("2", "Exo", 26.0));
    // The log would name the format if the lookup had complained about it.
    EXPECT_FALSE(app.log().contains(counter->textFormatID));
}

TEST_F(TextFormatsTest, BadIdsAreToleratedAndBadAlignmentsAreNot) {
    EXPECT_THROW(ZNGETextManager::getLabel(Formats::FORMAT_ID_3, "center"), std::invalid_argument);
    // An unknown id still gives a usable field with the requested width of 80 and a height of 50.
    const auto fallback = ZNGETextManager::getTextfield("unknown", "center", {}, 0, 0, {.width = 80});
    EXPECT_EQ(fallback->bounds(), (Rectangle{0, 0, 80, 50}));

    const auto earlier = ZNGETextManager::getLabel(Formats::FORMAT_ID_3);
    // The reduction is global but applies to fields made afterwards: the earlier label keeps 30
    // and a new one gets 30 - 4 = 26.
    ZNGETextManager::reduceGlobalFontSize(4);
    EXPECT_EQ(earlier->fontSize(), 30);
    EXPECT_EQ(ZNGETextManager::getLabel(Formats::FORMAT_ID_3)->fontSize(), 26);
}

TEST_F(TextFormatsTest, OddLanguagesUseTheDeviceFont) {
    // Marking the current language as odd is what switches the labels made below away from
    // embedded fonts.
    Locale::getInstance().addOddLanguage(Locale::getInstance().language());
    EXPECT_FALSE(ZNGETextManager::getLabel(Formats::FORMAT_ID_3)->style().embedFonts);
    const auto field = ZNGETextManager::getSimpleTextfield(Formats::FORMAT_ID_3, {.text = "abc"});
    EXPECT_EQ(field->fontName(), "CarterOne");
    // A character outside the embedded font moves the field to the device font, and it stays there
    // when plain text returns.
    field->setText("あ");
    field->setText("abc");
    EXPECT_EQ(field->fontName(), "_Sans");
}

TEST_F(TextFormatsTest, TextIsMeasuredAtOnceAndWraps) {
    const auto label =
        ZNGETextManager::getLabel(Formats::FORMAT_ID_3, {}, {}, 7, 0, {.text = "Goal", .wordWrap = true});
    // The size is read without advancing the clock, so measuring must not wait for a frame.
    const Rectangle word = label->bounds();
    label->setText("Goal Goal");
    EXPECT_GT(label->width(), 2 * word.width);
    // One and a half words of room force a break after the first. The height is then two lines
    // plus the 7 passed to getLabel.
    label->setWidth(word.width * 1.5);
    EXPECT_NEAR(label->height(), 2 * word.height + 7, 1);

    const auto field =
        ZNGETextManager::getSimpleTextfield(Formats::FORMAT_ID_3, {.text = "Goal", .autoSize = AutoSize::Horizontal});
    // Horizontal sizing fits only the width to the text; the height remains 50.
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, word.width, 50}));
}

TEST_F(TextFormatsTest, EffectsLieOutsideTheGlyphsAndLongTextsShrink) {
    constexpr Color INK = 0xFF0000;
    constexpr Color OUTLINE = 0x00FF00;
    constexpr Color SHADOW = 0x0000FF;
    // Screenshots may have more pixels than the 640 units of the stage, so pixel distances are
    // divided by this before they are compared.
    const double density = app.screenshot().width / 640.0;
    const TextEffects effects{TextEffect::glow(OUTLINE, 1, 4, 8), TextEffect::dropShadow(10, 90, SHADOW, 1, 1, 1)};
    const auto field =
        app.add<TextField>(400, 200, "H", TextStyle{"SkranjiBold", 80, INK, HAlign::Center, VAlign::Center, effects});
    const Rectangle ink = areaOf(INK);
    EXPECT_NEAR(ink.center().x / density, 200, 2);
    EXPECT_NEAR(ink.center().y / density, 100, 8);
    EXPECT_LT(areaOf(OUTLINE).x, ink.x);
    // The shadow falls straight down by 10 and is measured from the outline's lower edge, because
    // it is cast by the outlined glyph and not by the ink alone.
    EXPECT_NEAR((areaOf(SHADOW).bottom() - areaOf(OUTLINE).bottom()) / density, 10, 1);

    field->setText("HHHHHHHHHH");
    // textBounds still reports the unshrunk text, wider than the field's 400, while the drawn ink
    // stays inside.
    EXPECT_GT(field->textBounds().width, 400);
    EXPECT_LE(areaOf(INK).right() / density, 400);
}

} // namespace

} // namespace velkaro

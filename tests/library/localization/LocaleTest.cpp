/*
 * Checks how Locale picks a language, merges text files and fills texts with values. Locale is
 * reached through getInstance() and holds on to its first choice of language until the app
 * restarts, so a test must set the device's language before it names the supported ones. Texts are
 * loaded after that, with English standing in where Spanish has nothing to offer.
 */
#include "library/localization/Locale.h"

#include "platform/storage/FileSystem.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class LocaleTest : public testing::Test {
protected:
    static Locale& locale() { return Locale::getInstance(); }

    void speakSpanish() {
        runtime().device().language = "es";
        locale().setApplicationSupportedLanguages({"en", "es"}, false, "en");
    }

    // Both files go into one load, each matched to its language by position. The callback must
    // come exactly once, even when a file cannot be parsed.
    void load(const std::string& english, const std::string& spanish) {
        ASSERT_TRUE(runtime().files().write("app-storage:/en.json", english));
        ASSERT_TRUE(runtime().files().write("app-storage:/es.json", spanish));
        int completions = 0;
        locale().loadJSONTextFileBundle({"app-storage:/en.json", "app-storage:/es.json"}, {"en", "es"},
                                        [&] { ++completions; });
        app.settle();
        EXPECT_EQ(completions, 1);
    }

    TestRuntime app;
};

TEST_F(LocaleTest, ChoosesTheLanguageOnce) {
    // The device speaks fr-FR, which matches a plain "fr". Without a match the fallback is chosen,
    // then the first supported language cut to its base, so "fr-CA" gives "fr", and "en" when the
    // list is empty.
    const struct {
        Locale::Languages supported;
        std::optional<std::string> fallback;
        std::string chosen;
    } cases[] = {
        {{"en", "es", "fr"}, "en", "fr"},
        {{"es", "en"}, "en", "en"},
        {{"de", "en"}, {}, "de"},
        {{"de", "fr-CA"}, {}, "fr"},
        {{}, {}, "en"},
    };
    app.options().device.language = "fr-FR";
    for (const auto& [supported, fallback, chosen] : cases) {
        app.restart();
        locale().setApplicationSupportedLanguages(supported, false, fallback);
        EXPECT_EQ(locale().language(), chosen);
        locale().setApplicationSupportedLanguages({"ja"}, false, "ja");
        EXPECT_FALSE(locale().isOdd());
    }
}

TEST_F(LocaleTest, FallsBackForMissingAndEmptyTexts) {
    speakSpanish();
    // A null or empty Spanish text gives way to the English one, and a single space is returned
    // when neither exists. For a key that occurs twice, the last value wins.
    load(R"({"empty":"Full","void":"Some &1","only":"Level &1"})",
         R"({"empty":"","void":null,"gone":null,"own":"old","own":"Nivel &1 [+,1,1]","list":[1.50,true,"a"]})");
    EXPECT_EQ(locale().getText("own"), "Nivel &1 [+,1,1]");
    // Passing a value is what turns on filling: the call without one returns the text with its
    // placeholder and brackets untouched. It also keeps an empty text, as the call for "empty"
    // with 0 shows.
    EXPECT_EQ(locale().getText("own", 3), "Nivel 3 2");
    EXPECT_EQ(locale().getText("only", 2.5), "Level 2.5");
    EXPECT_EQ(locale().getText("empty"), "Full");
    EXPECT_EQ(locale().getText("empty", 0), "");
    EXPECT_EQ(locale().getText("void"), "Some &1");
    EXPECT_EQ(locale().getText("gone"), " ");
    EXPECT_EQ(locale().getText("unknown", "x"), " ");
    EXPECT_EQ(locale().getText("list"), "1.5,true,a");
}

TEST_F(LocaleTest, AMalformedFileAddsNothingOfItsLoad) {
    speakSpanish();
    load(R"({"a":"first"})", "{}");
    load(R"({"a":"second"})", R"({"a":)");
    // The English file of the second load was sound, yet its "second" is dropped along with the
    // broken Spanish file.
    EXPECT_EQ(locale().getText("a"), "first");
    EXPECT_TRUE(app.log().contains("Couldn't load app-storage:/es.json"));
}

TEST_F(LocaleTest, FillsPlaceholdersInTurn) {
    // Values are filled in one after another over the whole text. The first turns it into "&2-&2
    // &3", the second replaces both, and &3 stays for want of a value.
    EXPECT_EQ(locale().parseText("&1-&2 &3", "&2", std::string("x")), "x-x &3");
    // &1 is replaced before &10 is looked for, so the tenth value finds no place.
    EXPECT_EQ(locale().parseText("&10", "a", 2, 3, 4, 5, 6, 7, 8, 9, 10), "a0");
    // Brackets are evaluated after filling, so a value may itself be an expression: [*,[+,1,2],2]
    // is 3 times 2.
    EXPECT_EQ(locale().parseText("[*,&1,2]", "[+,1,2]"), "6");
}

TEST_F(LocaleTest, EvaluatesBracketExpressions) {
    locale().setConstant("goals", 4);
    locale().setFunction("second", [](const auto& arguments) { return arguments.at(1); });
    const std::pair<const char*, const char*> cases[] = {
        {"[+,1,2] and [+,1,2]", "3 and 3"},
        {"[*,[+,1,2],[goals]]", "12"},
        {"[-,10,3,2]", "5"},
        {"[/,7,2]", "3.5"},
        {"[/,-1,0]", "-Infinity"},
        {"[+,,2]", "2"},
        {"[ 05 ]", "05"},
        {"[second, a, b]", "b"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(locale().parseText(text), filled);
    // An expression that cannot be worked out stays as written. Operands must be whole numbers,
    // although a result such as 3.5 need not be.
    for (const char* text : {"[+,1.5,2]", "[+,1]", "[+,a,2]", "[/,0,0]", "[name]", "[]", "[ ]", "[[+,1", "]["})
        EXPECT_EQ(locale().parseText(text), text);

    // The function returns a call to itself, so evaluation has to stop by itself. Only the ending
    // is checked, which leaves the depth open.
    locale().setFunction("again", [](const auto&) { return "x[again]"; });
    EXPECT_TRUE(locale().parseText("[again]").ends_with("x[again]"));
    for (const char* id : {"+", "a[", "two words", ""})
        EXPECT_THROW(locale().setConstant(id, 1), std::invalid_argument) << id;
}

} // namespace
} // namespace velkaro

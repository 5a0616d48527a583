/*
 * Visits the screens beside the main road: the account forms and the modes that have no content
 * yet. The forms are filled through their named inputs and sent, and the outcome is read from the
 * screen that follows or from the red line of text on the form. The remaining screens are opened
 * one after another and must lead back to the main menu.
 */
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/screens/account/ZNGEAccountFormView.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/modes/KTEmptyModeScreens.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/localization/Locale.h"
#include "library/nubrix/ErrorCode.h"
#include "platform/text/TextField.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Fills only the inputs that are named and leaves the others as they are, so a second attempt can
// correct a single field. The short wait at the end lets the answer reach the form.
void submit(Journey& game, const std::map<std::string, std::string>& texts) {
    for (const auto& [key, text] : texts)
        game.findNamed<TextInput>(key)->setText(text);
    game.tapText("SUBMIT");
    game.advance(0.1);
}

TEST(SideScreens, AnAccountIsRegisteredAndLogsInOnlyWithItsPassword) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    game.show(ZNGEScreensTags::LOGIN);
    game.tapText("REGISTER");
    game.waitForScreen(ZNGEScreensTags::REGISTER);
    submit(game, {{"username", "ana"}, {"email", "ana@example.org"}, {"password", "a long secret"}});
    game.waitForScreen(ZNGEScreensTags::LOGIN);

    // Registered as "ana", the player logs in with the email address, so that must serve as a name
    // too.
    submit(game, {{"username", "ana@example.org"}, {"password", "a wrong guess"}});
    EXPECT_NE(game.findAll<TextField>([](TextField& line) { return line.color() == 0xFF0000; }).at(0)->text(), "");
    // A refusal keeps the name that was typed, and the next attempt relies on it by giving only
    // the password.
    EXPECT_EQ(game.findNamed<TextInput>("username")->text(), "ana@example.org");

    submit(game, {{"password", "a long secret"}});
    game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
}

TEST(SideScreens, TheAccountFormsSayToTryAgainLaterWhenTheServerRefusesForLoad) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    // The error line is known by its red colour and looked up at each call, because the rounds end
    // on different forms.
    const auto errorLine = [&] {
        return game.findAll<TextField>([](TextField& line) { return line.color() == 0xFF0000; }).at(0)->text();
    };
    for (const char* call : {"accounts/register", "users/login", "users/newAnonymousUser"}) {
        SCOPED_TRACE(call);
        // Set before the form is opened and for one call in each round, so the three ways in are
        // refused one by one.
        game.backend().fail(call, {.code = ErrorCode::TRY_LATER});
        game.show(ZNGEScreensTags::LOGIN);
        // Compared as a std::string, since == between two plain character pointers would compare
        // addresses.
        if (call == std::string("accounts/register")) {
            game.tapText("REGISTER");
            game.waitForScreen(ZNGEScreensTags::REGISTER);
            submit(game, {{"username", "ana"}, {"email", "ana@example.org"}, {"password", "a long secret"}});
        } else if (call == std::string("users/login")) {
            submit(game, {{"username", "ana@example.org"}, {"password", "a long secret"}});
        } else {
            game.tapText("GUEST");
            game.advance(0.1);
        }
        EXPECT_EQ(errorLine(), Locale::getInstance().getText(ZNGEAccountFormView::TRY_LATER_KEY));
    }
}

TEST(SideScreens, TheAccountFormsAreLetteredInTheGamesFont) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    for (const char* tag : {ZNGEScreensTags::LOGIN, ZNGEScreensTags::REGISTER}) {
        game.show(tag);
        std::vector<std::string> fonts;
        // Text fields and labels are separate kinds of text, so both must be gathered to cover a
        // form.
        for (const auto& field : game.findAll<TextField>())
            fonts.push_back(field->fontName());
        for (const auto& label : game.findAll<Label>())
            fonts.push_back(label->fontName());
        // Without any text found, the loop below would pass without having checked anything.
        EXPECT_FALSE(fonts.empty()) << tag;
        for (const std::string& font : fonts)
            EXPECT_EQ(font, KTTextFormatConstants::FONT_NAME_CARTER) << tag;
    }
}

TEST(SideScreens, AGuestGoesOnToTheScreenThatTheLoginWasGiven) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    // The login is told where to go on to; the guest must arrive there and not at the main menu.
    game.show(ZNGEScreensTags::LOGIN, {{"mainScreen", KTScreenTags::VERSUS}});
    game.tapText("GUEST");
    game.waitForScreen(KTScreenTags::VERSUS);
}

TEST(SideScreens, TheScreensWithoutContentShowAndLeadBack) {
    Journey game;
    game.prepare();
    game.enterMainMenu();
    // Only three of the five screens have a title to check. The other two merely have to open and
    // lead back.
    const std::map<std::string, const char*> titles = {{KTScreenTags::DIVISIONS, KTDivisionsView::TITLE_KEY},
                                                       {KTScreenTags::VERSUS, KTVersusView::TITLE_KEY},
                                                       {KTScreenTags::VERSUS_FRIENDLY, KTFriendlyView::TITLE_KEY}};
    for (const char* tag : {KTScreenTags::DIVISIONS, KTScreenTags::VERSUS, KTScreenTags::VERSUS_FRIENDLY,
                            KTScreenTags::RIVAL, KTScreenTags::TEST}) {
        game.show(tag);
        // A mode without matches names itself and says that it has none; the rival's lineup stands empty.
        if (const auto title = titles.find(tag); title != titles.end()) {
            EXPECT_TRUE(game.findText(title->second)) << tag;
            EXPECT_TRUE(game.findText(KTEmptyModeView::MESSAGE_KEY)) << tag;
        }
        game.pressBack();
        game.waitForScreen(ZNGEScreensTags::MAIN_MENU);
    }
}

} // namespace
} // namespace velkaro

/*
 * Covers how the common popups close, stack, size themselves and report what the player chose, and
 * how the full-screen picture overlay ends. Each test creates its own TestPopups, shows popups
 * through it and taps points, named objects or labelled buttons. Choices come back as events,
 * which app.heard keeps in order as the type, followed by a colon and the data if there is any.
 * Closing is animated, so tests advance the time before they look at what is left, and
 * ZNGEPopupManager tells which popup is on top.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/popup/KTPopUpPicture.h"
#include "game/screens/common/popup/KTPopupAddHeroSpace.h"
#include "game/screens/common/popup/KTPopupConfirmation.h"
#include "game/screens/common/popup/KTPopupEventEnded.h"
#include "game/screens/common/popup/KTPopupExpiredHeroes.h"
#include "game/screens/common/popup/KTPopupFacebook.h"
#include "game/screens/common/popup/KTPopupRetry.h"
#include "game/screens/common/popup/KTPopupSetName.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "platform/ui/TextInput.h"
#include "support/TestPlayer.h"
#include "support/TestPopups.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Texts = std::vector<std::string>;

// Close enough to the stage corner that none of the popups tapped around below reaches it.
constexpr Point OUTSIDE{4, 4};
constexpr const char* PICTURE = "app:/assets/firstLaunch/heroes/hero_H1/H1_cover.png";

TEST(Popups, OnlyThoseThatAllowItCloseOnATapOutside) {
    TestPopups app;
    // The flag says whether a tap outside closes the popup. Those marked false wait for an answer
    // or for work to end, so a stray tap must leave them up.
    const std::pair<Ref<KTPopupBase>, bool> cases[] = {
        {make<KTPopupError>(), true},        {make<KTPopupConfirmation>(), true},
        {make<KTPopupFacebook>(), true},     {make<KTPopupEventEnded>(), true},
        {make<KTPopupAddHeroSpace>(), true}, {make<KTPopupRetry>(), false},
        {make<KTPopupLogin>(), false},       {make<KTPopupRecoveringConnection>(), false},
        {make<KTPopupLoading>(), false},
    };
    for (const auto& [popup, closes] : cases) {
        app.show(popup);
        app.tap(OUTSIDE);
        // Gives the closing animation time to finish; a popup that is still hiding would count as
        // showing.
        app.advance(0.4);
        EXPECT_EQ(isShowing(popup), !closes) << popup->className();
        // Popups that refused to close are removed here, so that the next one is tapped with
        // nothing left over from this round.
        popup->dispose();
    }
}

TEST(Popups, ALongerMessageMakesATallerPopupAndTheButtonsStayUnderIt) {
    TestPopups app;
    const auto brief = app.show(make<KTPopupConfirmation>());
    const auto wordy = make<KTPopupConfirmation>();
    // Four copies of the same message guarantee more lines, whatever the text in use.
    wordy->setMessage(brief->message() + brief->message() + brief->message() + brief->message());
    app.show(wordy);

    EXPECT_GT(wordy->popUpHeight(), brief->popUpHeight());
    const Rectangle button = app.button("accept")->stageBounds();
    EXPECT_GT(button.y, app.field(wordy->message())->stageBounds().bottom());
    // The popup's height is measured from its own y, so the sum is its bottom edge, which the
    // button must stay above.
    EXPECT_LT(button.bottom(), wordy->y() + wordy->popUpHeight());
}

TEST(Popups, DisposingOneThatIsHidingStillUncoversTheOneBeneath) {
    TestPopups app;
    const auto beneath = app.show(make<KTPopupLogin>());
    const auto top = app.show(make<KTPopupError>());
    // Hiding has begun but not ended when the popup is disposed of. The one beneath must come back
    // all the same, although the animation never gets to finish.
    top->requestClose();
    top->dispose();
    app.advance(0.4);
    EXPECT_TRUE(isShowing(beneath));
}

TEST(Popups, TheLinkButtonOpensItsUrlOrSelectsItsSection) {
    TestPopups app;
    // A url without urlText gives no button, because there is nothing to write on it.
    const auto unlabelled = make<KTPopupInfo>();
    unlabelled->url = "https://example.org/news";
    app.show(unlabelled);
    EXPECT_FALSE(app.find<KTButton>());

    const auto link = make<KTPopupInfo>();
    link->url = unlabelled->url;
    link->urlText = "Read";
    app.show(link);
    app.tap(app.find<KTButton>());
    EXPECT_EQ(app.openedUrls(), Texts{link->url});
    // Opening a url leaves the popup up, unlike choosing a section, which closes it.
    EXPECT_EQ(ZNGEPopupManager::currentPopup(), link);

    const auto section = make<KTPopupInfo>();
    section->section = "PACKS";
    app.listen(app.show(section), {KTPopupInfo::EVENT_SELECTED});
    app.tap(app.find<KTButton>());
    EXPECT_EQ(app.heard, Texts{"EVENT_SELECTED"});
    // The section popup has closed itself, so the link popup that it covered is the current one
    // again.
    EXPECT_EQ(ZNGEPopupManager::currentPopup(), link);
}

TEST(Popups, AConfirmationAnswersAndStays) {
    TestPopups app;
    const auto popup = app.show(make<KTPopupConfirmation>());
    app.listen(popup, {KTPopupConfirmation::ACCEPT_EVENT, KTPopupConfirmation::CANCEL_EVENT});
    EXPECT_TRUE(app.field("Confirm operation"));

    // The popup only records and reports the answer; whoever listens has to close it. That is why
    // both buttons can be tapped in turn here.
    app.tap(app.button("accept"));
    EXPECT_TRUE(popup->isAcceptPressed());
    // The label changes while the popup is on screen and must take effect at once, since the next
    // tap finds the button by it.
    popup->setCancelButtonLabel(textOf("close"));
    app.tap(app.button("close"));
    EXPECT_FALSE(popup->isAcceptPressed());
    EXPECT_EQ(app.heard, (Texts{"acceptEvent", "cancelEvent"}));
    EXPECT_EQ(ZNGEPopupManager::currentPopup(), popup);
}

TEST(Popups, TheRetryPopupKeepsItsOwnTexts) {
    TestPopups app;
    const auto popup = make<KTPopupRetry>();
    // The title is given before the popup is shown, and the popup still ends up with its own.
    popup->setTitle("Given");
    app.listen(app.show(popup), {KTPopupRetry::RETRY_EVENT});
    EXPECT_TRUE(app.field(textOf("initialization_error_title")));
    app.tap(app.button("retry"));
    EXPECT_EQ(app.heard, Texts{"retryEvent"});
}

TEST(Popups, TheLoginPopupsNameTheChoice) {
    TestPopups app;
    // Both popups send the same event for Facebook, but the guest button means an anonymous login
    // in one and a request to choose a name in the other. Listening for all three types on both
    // popups shows that neither sends the other's event.
    for (const auto& popup : std::vector<Ref<KTPopupBase>>{make<KTPopupLogin>(), make<KTPopupFacebook>()}) {
        app.listen(app.show(popup), {KTPopupLogin::LOGIN_FACEBOOK_EVENT, KTPopupLogin::LOGIN_ANONYMOUS_EVENT,
                                     KTPopupFacebook::SET_NAME_POPUP_EVENT});
        app.tap(app.findNamed("fb"));
        app.tap(app.findNamed("guest"));
    }
    EXPECT_EQ(app.heard, (Texts{"UseFacebookLoginEvent:facebook", "useAnonymousLoginEvent",
                                "UseFacebookLoginEvent:facebook", "setNamePopupEvent"}));
}

TEST(Popups, ANameIsSentAsTypedUnlessItIsBlank) {
    TestPopups app;
    TestPlayer player{app};
    const auto popup = app.show(make<KTPopupSetName>());
    app.listen(popup, {KTPopupSetName::SET_NAME_EVENT});
    // The empty and the blank text send nothing. The last text has 21 characters and arrives as
    // its first 18, with the two leading spaces kept, so the name is cut but not trimmed.
    for (const char* typed : {"", "  ", "  Ana the unstoppable"}) {
        // The same popup serves every round, so what was typed before has to go first.
        popup->clearTextInput();
        app.tap(app.find<TextInput>());
        app.stage().handleText(typed);
        app.tap(app.button("accept"));
    }
    EXPECT_EQ(app.heard, Texts{"setNameEvent:  Ana the unstoppa"});
}

TEST(Popups, ExpiredHeroesAreAnnouncedOnceTheirCardsHaveLoaded) {
    TestPopups app;
    TestPlayer player{app};
    const auto popup = make<KTPopupExpiredHeroes>();
    // The popup calls this when it is ready to be seen. It does not put itself on the screen, so
    // an empty list, for which the callback is not called, shows nothing.
    const auto push = [&] { ZNGEPopupManager::addPopUp(popup); };
    // Searches for a part of the text, which also lets a test show that no field mentions further
    // heroes.
    const auto shows = [&](std::string_view part) {
        return static_cast<bool>(
            app.find<TextField>([&](TextField& field) { return field.text().find(part) != std::string::npos; }));
    };
    popup->setExpiredHeroes({}, push);
    app.advance(1);
    EXPECT_FALSE(ZNGEPopupManager::currentPopup());

    const auto hero = make<ZNGEPendingHeroVO>(templatesModel().getHeroTemplateByID("H1"), 0);
    // The same hero twice must give two cards: entries are counted, not merged.
    popup->setExpiredHeroes({hero, hero}, push);
    app.advance(1);
    EXPECT_EQ(app.findAll<KTHeroCardItem>().size(), 2u);
    EXPECT_FALSE(app.log().contains("has no picture"));
    EXPECT_FALSE(shows("more"));

    // However many, a few cards and how many more.
    popup->setExpiredHeroes(std::vector(200'000, hero), push);
    app.advance(1);
    EXPECT_EQ(app.findAll<KTHeroCardItem>().size(), KTPopupExpiredHeroes::MAX_CARDS);
    // 200,000 heroes less the 199,994 named here leaves six cards, which is what MAX_CARDS must be
    // for both checks to hold.
    EXPECT_TRUE(shows("And 199994 more"));
}

TEST(PicturePopup, ATapGoesToTheSectionElseTheUrl) {
    TestPopups app;
    // The first overlay has both targets and the section wins, so its url is not opened. The
    // second falls back to its url, and the third has nowhere to go.
    for (const auto& [section, url] : {std::pair{"PACKS", "https://a.org"}, {"", "https://b.org"}, {"", ""}}) {
        const auto overlay = app.add<KTPopUpPicture>(PICTURE, section, url);
        app.listen(overlay, {KTPopUpPicture::EVENT_SELECTED, KTPopUpPicture::EVENT_CLOSE});
        // Waiting past the time-out shows that it no longer applies once the picture has loaded;
        // otherwise each of the three overlays would send a close event.
        app.advance(KTPopUpPicture::TIME_OUT + 1);
        app.tap(overlay);
        overlay->dispose();
    }
    EXPECT_EQ(app.heard, (Texts{"EVENT_SELECTED", "EVENT_CLOSE"}));
    EXPECT_EQ(app.openedUrls(), Texts{"https://b.org"});
}

TEST(PicturePopup, GivesUpOnAMissingPictureUnlessDisposedFirst) {
    TestPopups app;
    // Only this overlay is listened to, so whatever is heard comes from the missing picture.
    app.listen(app.add<KTPopUpPicture>("app:/nothing.png"), {KTPopUpPicture::EVENT_CLOSE});
    const auto dropped = app.add<KTPopUpPicture>(PICTURE);
    app.advance(0.1);
    // This overlay goes 0.1 into its wait, and the clock then runs past the moment when it would
    // have given up.
    dropped->dispose();
    // The total is now 0.1 short of the time-out, so nothing may be heard yet. The next 0.2
    // carries it 0.1 beyond, and the close event must have come.
    app.advance(KTPopUpPicture::TIME_OUT - 0.2);
    EXPECT_TRUE(app.heard.empty());
    app.advance(0.2);
    EXPECT_EQ(app.heard, Texts{"EVENT_CLOSE"});
}

} // namespace
} // namespace velkaro

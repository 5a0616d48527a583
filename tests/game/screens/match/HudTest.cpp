/*
 * Exercises the cards, pickers and popups of the match screen on a simulated stage: a test adds a
 * view, moves time on by hand, taps or swipes, then checks the drawn texts and the events that
 * came out. The fixture holds one hero and the art loaded for it, and most views are built from
 * that pair. Events are gathered through hear(), which appends to one list for the whole test, so
 * expected counts include what earlier steps of the same test left there. Time passes in explicit
 * steps, so moving an advance changes what an expectation sees.
 */
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "game/globals/KTEventTypes.h"
#include "game/globals/KTGameEvent.h"
#include "game/gui/Pieces.h"
#include "game/match/KTGem.h"
#include "game/screens/match/PowerReport.h"
#include "game/screens/match/cards/KTCardMarks.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/cards/KTPowerBar.h"
#include "game/screens/match/popups/KTPopupCharacter.h"
#include "game/screens/match/popups/KTPopupCharacterAbilityItem.h"
#include "game/screens/match/popups/KTPopupConcede.h"
#include "game/screens/match/popups/KTPopupGem.h"
#include "game/screens/match/popups/KTPopupPause.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/powers/KTSelectPopup.h"
#include "game/screens/match/powers/KTSelectViews.h"
#include "library/localization/Locale.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"
#include "support/PlayedSounds.h"
#include "support/TestGameData.h"
#include "support/TestMatchArt.h"
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

namespace velkaro {

namespace {

using Texts = std::vector<std::string>;

struct HudTest : testing::Test {
    HudTest() {
        loadShippedGameData();
        // The hero has to exist before the art, because loadMatchArt takes the heroes to load for.
        hero = makeTestHero("H1", 10, 1);
        assets = loadMatchArt(app, {hero});
    }

    Ref<KTPlayerInterfaceView> addCard() {
        auto card = app.add<KTPlayerInterfaceView>(0);
        card->init(assets, hero);
        card->setPosition(320, 900);
        return card;
    }

    /// Energy for the hero's first powers, as shares of their costs.
    EnergyTable energy(const std::vector<double>& shares) const {
        // Powers beyond the given shares get no entry at all, which is different from an entry of
        // 0. With {0.5, 2} the first power gets half its cost, the second twice its cost and a
        // third is absent. The index is not checked, so there must not be more shares than powers.
        EnergyTable table;
        for (std::size_t index = 0; index < shares.size(); ++index)
            table[hero->powers()[index]->type()] = toInt(hero->powers()[index]->energyCost() * shares[index]);
        return table;
    }

    /// Notes the events of these types that reach `source`.
    void hear(EventDispatcher& source, const Texts& types) {
        // The listeners capture this fixture, and a second call adds to the same list instead of
        // starting a new one.
        for (const std::string& type : types)
            source.addEventListener(type, &source, [this](Event& event) {
                heard.push_back(event.type());
                // Only the payload of the latest event survives, so a test must read it before
                // another event it listens for arrives.
                data = event.data();
            });
    }

    bool shows(const std::string& text) {
        // The whole text has to match; a field that merely contains it does not count.
        return static_cast<bool>(app.find<TextField>([&](TextField& field) { return field.text() == text; }));
    }

    // Without an argument a new popup is made. Passing one that was closed earlier shows the same
    // object again, along with the listeners already attached to it. The half second gives the
    // popup time to appear before it is tapped or read.
    template <class Popup> Ref<Popup> open(Ref<Popup> popup = make<Popup>()) {
        ZNGEPopupManager::addPopUp(popup);
        app.advance(0.5);
        return popup;
    }

    TestGui app;
    Ref<ZNGEHeroVO> hero;
    Ref<ZNGECustomAssetManager> assets;
    Texts heard;
    Value data;
};

TEST_F(HudTest, ACardReportsOnceEachTimeItGoesFromNoChargedBarToOne) {
    const auto card = addCard();
    hear(app.stage(), {KTGameEvent::POWER_CHARGED});
    // Two powers are charged at once here, yet one event comes, and it names the first of them,
    // index 1. That power holds twice its cost, but its bar stops at 1.
    card->updateEnergyValues(energy({0.5, 2, 1}));
    app.advance(0.6);
    EXPECT_EQ(card->powerBars()[0].bar->fill(), 0.5);
    EXPECT_EQ(card->powerBars()[1].bar->fill(), 1);
    EXPECT_EQ(data.as<PowerReport>().powerVO, hero->powers()[1]);
    EXPECT_NEAR(card->scale(), 1.05, 0.01);

    // Another power is charged now, but the card already had a charged bar, so the count stays at
    // one.
    card->updateEnergyValues(energy({1}));
    EXPECT_EQ(heard.size(), 1u);
    // The effect is started just before the HP drop to 0, to show that the card still settles at
    // its normal scale of 1 although a full share of energy arrives afterwards.
    card->animateRecoverResistance();
    card->updateHPs(0);
    card->updateEnergyValues(energy({1}));
    app.advance(1);
    EXPECT_EQ(card->scale(), 1);

    card->updateHPs(5);
    card->updateEnergyValues(energy({1}));
    // The drop to 0 HP and the recovery to 5 together add exactly one report.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HudTest, ParalysisShowsOverTirednessAndLeavesNoTraceWhenItEndsEarly) {
    // With 0 HP set before the card is built, tiredness and paralysis apply together, and the mark
    // with the remaining turns wins.
    hero->setCurrentHP(0);
    const auto card = addCard();
    hero->setTurnsParalized(2);
    card->paralyze();
    app.advance(1.1);
    EXPECT_TRUE(shows("2") && !app.find<KTTiredMark>());

    // paralyze() follows the turns stored in the hero: with 0 left it removes the paralysis mark
    // and brings the tired mark back.
    hero->setTurnsParalized(0);
    card->paralyze();
    EXPECT_TRUE(app.find<KTTiredMark>() && !app.find<KTParalysisMark>());

    card->updateHPs(5);
    hero->setTurnsParalized(1);
    card->paralyze();
    // Half a second is less than the 1.1 given to the effect above, so unparalyze() interrupts it
    // midway. Afterwards neither a filter nor a mark may remain.
    app.advance(0.5);
    card->unparalyze();
    app.advance(1);
    EXPECT_FALSE(card->mainContainer()->filter() || app.find<KTParalysisMark>());
}

TEST_F(HudTest, ACardComesToRestAfterOverlappingEffectsAndReportsTaps) {
    const auto card = addCard();
    for (int hit = 0; hit < 3; ++hit) {
        card->animateAttack();
        card->animateRecoverResistance();
        // A step of 0.2 starts the next pair of effects before the last has ended. If one took a
        // half-moved card as its resting place, the error would add up over the rounds.
        app.advance(0.2);
    }
    app.advance(1);
    // The card is 204 by 160 and centred on its position: 320 - 102 = 218 and 900 - 80 = 820.
    EXPECT_EQ(card->bounds(), (Rectangle{218, 820, 204, 160}));

    hear(app.stage(), {KTGameEvent::HERO_SELECTED});
    app.tap(card);
    EXPECT_EQ(data.as<Ref<ZNGEHeroVO>>(), hero);
}

TEST_F(HudTest, ThePickerReleasesOnlyASelectedAndChargedPower) {
    hero->powers().push_back(hero->powers().front());
    assets->addTexture("players_interface_bg4", Texture::fromColor(204, 160));
    const auto card = addCard();
    // Disposed before any time has passed, so the view has to cope with ending while it is still
    // opening.
    const auto closedAtOnce = app.add<KTPowersView>(assets, card);
    closedAtOnce->dispose();

    const auto picker = app.add<KTPowersView>(assets, card, energy({0.5, 2}));
    hear(*picker, {KTEventTypes::RELEASE_POWER, KTGameEvent::POWER_CHARGED});
    app.advance(1);
    // Index 3 is refused even though one more power was appended to the hero above.
    EXPECT_THROW(picker->powerButton(3), std::out_of_range);
    // Power 0 is half charged and power 2 has no energy, even when tapped twice. The single tap on
    // power 1 only selects it, so nothing is released until the second tap further down.
    for (const int index : {0, 2, 2, 1})
        app.tap(picker->powerButton(index));
    EXPECT_TRUE(heard.empty());

    const int cost = hero->powers()[1]->energyCost();
    // The label gives the real energy, twice the cost, and is not cut at the cost as a bar's fill
    // is.
    EXPECT_TRUE(shows(toText(2 * cost) + " / " + toText(cost)));
    EXPECT_FALSE(app.find<TextField>([](TextField& field) { return field.text().find('[') != std::string::npos; }));
    app.tap(picker->powerButton(1));
    EXPECT_EQ(heard, Texts{KTEventTypes::RELEASE_POWER});
    EXPECT_EQ(data.as<Ref<ZNGEPowerVO>>(), hero->powers()[1]);
}

TEST_F(HudTest, GemsAreChosenUpToTheTotalAndOnlyThenCanBeAccepted) {
    const auto overlay = app.add<KTSelectGemView>(assets, Value(), 2, 400);
    hear(*overlay, {Event::COMPLETE, KTGameEvent::CANCEL_POWER_UP});
    const std::string prompt = Locale::getInstance().getText("select_gems_info", 2);
    EXPECT_EQ(app.findAll<TextField>([&](TextField& field) { return field.text() == prompt; }).size(), 1u);
    // Cancel comes first on purpose. With two of two gems chosen that tap is silent and accept
    // sends COMPLETE; with one gem left cancel sends CANCEL_POWER_UP and accept is silent. The
    // order of the events therefore shows which button worked in which state.
    const auto tapBothButtons = [&] {
        app.tap(app.find<KTSelectPopup>()->cancelButton());
        app.tap(app.find<KTSelectPopup>()->acceptButton());
    };
    GemList gems;
    for (int column = 0; column < 3; ++column) {
        gems.push_back(app.add<KTGem>(Cell{column, 0}, "red", assets));
        gems.back()->setSelected(true);
        overlay->addGem(gems.back());
    }
    // The third gem exceeds the total of 2, so the overlay turns its selection off again.
    EXPECT_FALSE(gems[2]->selected());
    tapBothButtons();
    // Adding a gem that is already chosen takes it out, which leaves gems[1] alone.
    overlay->addGem(gems[0]);
    tapBothButtons();
    EXPECT_EQ(heard, (Texts{Event::COMPLETE, KTGameEvent::CANCEL_POWER_UP}));
    EXPECT_EQ(overlay->gems(), GemList{gems[1]});

    const auto heroes = app.add<KTSelectHeroView>(assets, Value(), 1, Rectangle{0, 500, 640, 636});
    hear(*heroes, {Event::COMPLETE});
    heroes->addHeroe(hero);
    // Two events are left from the gem overlay. The third is the COMPLETE that follows the only
    // hero needed, without a button being tapped.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(HudTest, TheGemPopupShowsTheMovesValueAndOnlyTheLatestMarker) {
    assets = loadAssets(app, {"app:/assets/game", "app:/assets/common", "app:/assets/firstLaunch/heroes/hero_H1"});
    const auto gem = app.add<KTGem>(Cell{0, 0}, "red", assets);
    gem->setModifier(ZNGEBaseModifier::create("ATTACK", 0, 3));
    const auto popup = make<KTPopupGem>();
    popup->setGem(gem);
    popup->setHero(hero);
    popup->setFactor(1.5);
    popup->setAssetManager(assets);
    open(popup);
    EXPECT_TRUE(shows(toText(roundHalfUp(hero->damageForType("red") * 1.5))) && shows("+ 3"));

    // The marker changes while the popup is open. A positive value is written with a plus and a
    // space, a negative one with its bare sign.
    gem->setModifier(ZNGEBaseModifier::create("LIFE_MODIFIER", 1, -2));
    popup->setHero(nullptr);
    EXPECT_TRUE(shows("NONAME") && shows("-2") && !shows("+ 3"));
}

TEST_F(HudTest, AHerosPopupHasAPageOfItsActivePowersOnly) {
    // Level 0 keeps this power off the pages, and two items remain.
    hero->powers()[1]->setLevel(0);
    const auto popup = make<KTPopupCharacter>();
    popup->setAssetManager(assets);
    popup->setData(hero);
    open(popup);
    EXPECT_EQ(app.findAll<KTPopupCharacterAbilityItem>().size(), 2u);

    const auto dots = app.find<PageIndicator>();
    app.swipe(popup, {-250, 0});
    app.advance(1);
    EXPECT_EQ(dots->selectedIndex(), 1);
    // A tap left of the middle of the dots turns one page back.
    app.tap(app.centerOf(dots) - Point{10, 0});
    app.advance(1);
    EXPECT_EQ(app.find<ScrollContainer>()->pageIndex(), 0);

    const Ref<ZNGEHeroVO> exhausted = makeTestHero("H1");
    exhausted->setCurrentHP(0);
    // New data in an open popup rebuilds the pages behind the same indicator object.
    popup->setData(exhausted);
    EXPECT_EQ(dots->pageCount(), 1);
    EXPECT_TRUE(shows("0/" + toText(exhausted->maxHP())));
}

TEST_F(HudTest, ThePausePopupSwitchesSoundAndOffersGivingUpAfterTheTutorial) {
    TestPlayer player{app};
    PlayedSounds played;
    const auto inTutorial = open<KTPopupPause>();
    EXPECT_FALSE(shows(textOf("rendirse")));
    // Music is switched once and ends up off, while sound is switched twice. The three taps leave
    // just one entry in the list of played sounds.
    app.tap(app.findNamed("music"));
    app.tap(app.findNamed("sound"));
    app.tap(app.findNamed("sound"));
    EXPECT_FALSE(ZNGELocalSettings::instance().musicEnabled());
    EXPECT_EQ(played.names(), Texts{"fx_button_on_off"});
    inTutorial->dispose();

    player.finishTutorials();
    // No reference to the popup is kept here, so it has to stay alive through being shown.
    hear(*open<KTPopupPause>(), {KTGameEvent::FINISH_GAME});
    app.tap(app.findNamed("error_boton1"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HudTest, OnlyAcceptingTheRivalsOfferConcedes) {
    const auto offer = open<KTPopupConcede>();
    hear(*offer, {KTGameEvent::CONCEDE_GAME});
    app.tap(app.findNamed("cancel_boton_2a"));
    app.advance(0.5);
    EXPECT_TRUE(heard.empty() && !offer->stage());

    // The same popup is opened again after cancelling, and the listener added before still hears
    // it.
    open(offer);
    app.tap(app.findNamed("accept_boton_1a"));
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace

} // namespace velkaro

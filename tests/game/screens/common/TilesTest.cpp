/*
 * Checks the tiles that show heroes and prizes, and the lists that hold them, by what ends up on
 * the screen. The fixture adds a tile or list to the stage, gives it data, listens to its events
 * and advances a little so that the display catches up. Backgrounds, locks, ticks and stars are
 * recognised by counting the pictures that use a given texture. Daily tiles also read the current
 * savegame, so tests fill that before they build the list. Several tests give one tile new data in
 * turn, to prove that nothing of the earlier data stays behind.
 */
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/templates/ZNGEEventRewardsTemplates.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "game/screens/common/views/KTHeroListItemAdd.h"
#include "game/screens/common/views/KTHeroListItemBig.h"
#include "game/screens/common/views/KTHeroListItemDragger.h"
#include "game/screens/common/views/KTHeroListItemSmall.h"
#include "game/screens/common/views/KTRewardsContainerView.h"
#include "game/screens/common/views/component/KTDailyRewardListItem.h"
#include "game/screens/common/views/component/KTRewardListRenderer.h"
#include "game/screens/common/views/component/KTRewardsList.h"
#include "platform/display/Filters.h"
#include "platform/ui/Button.h"
#include "support/TestGameData.h"
#include "support/TestPlayer.h"
#include "support/TestPopups.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Texts = std::vector<std::string>;

class Tiles : public testing::Test {
protected:
    // New data shows after the next frames, not at once, hence the short advance here and after
    // each later change in the tests. The tile type supplies the event names, so any tile used
    // here must define these three.
    template <class Tile> Ref<Tile> addTile(const Ref<ZNGEHeroVO>& hero) {
        auto tile = app.add<Tile>();
        tile->setPosition(200, 200);
        tile->setData(hero);
        app.listen(tile, {Tile::TOUCH_ITEM_EVENT, Tile::DRAG_ITEM_EVENT, Tile::ENERGY_DRINK_EVENT});
        app.advance(0.1);
        return tile;
    }

    // The size is set before init. Listening starts after init but before time moves, so an event
    // sent during the first frames is heard, while one sent inside init would be missed.
    Ref<KTRewardsList> addList(std::vector<Value> items, KTRewardsList::TileFactory tiles) {
        auto list = app.add<KTRewardsList>(std::move(items), std::move(tiles));
        list->setSize(640, KTRewardListItem::HEIGHT);
        list->init();
        app.listen(list, {KTRewardsList::REWARDS_EVENT});
        app.advance(0.1);
        return list;
    }

    static int count(const Ref<DisplayObject>& root, const char* name) {
        return TestPopups::countPictures(root, guiTexture(name));
    }

    // The day ties a reward to the calendar tile with the same number; lists that aren't calendars
    // can leave it at 0.
    static Ref<ZNGERewardsVO> rewardOf(const std::vector<ZNGERewardItemVO>& elements, int day = 0) {
        auto reward = make<ZNGERewardsVO>();
        reward->type = ZNGERewardsVO::DAILY_TYPE;
        reward->info.rewardDay = day;
        for (const ZNGERewardItemVO& element : elements)
            reward->addReward(element);
        return reward;
    }

    static std::string stamina(int current, int maximum) { return toText(current) + "/" + toText(maximum); }

    TestPopups app;
    TestPlayer player{app};
};

TEST_F(Tiles, StaminaClimbsWithTheTicksUntilTheHeroIsRested) {
    const auto hero = makeTestHero("H1", 5);
    hero->setCurrentHP(hero->maxHP() - 20);
    const auto tile = addTile<KTHeroListItemBig>(hero);
    // Both tiles hold the same hero object, and only the first goes on following its stamina.
    const auto frozen = addTile<KTHeroListItemSmall>(hero);
    frozen->disableUpdateHealth();
    // addTile puts every tile at the same spot, so without this move the second would lie over the
    // first and catch the tap on its drink icon.
    frozen->setY(600);
    EXPECT_EQ(count(tile, "moduloinfod"), 1);
    app.tap(tile->getEnergyDrinkIcon());
    EXPECT_EQ(app.heard, Texts{"energyDrink"});

    // A full day is more than enough to regain 20 points. The 1.1 that follows lets a tick reach
    // the tile, since it redraws on ticks and not when the clock jumps.
    app.leap(24 * 3600);
    app.advance(1.1);
    EXPECT_TRUE(app.field(stamina(hero->maxHP(), hero->maxHP())));
    EXPECT_EQ(count(tile, "moduloinfo1c"), 1);
    EXPECT_FALSE(isShowing(tile->getEnergyDrinkIcon()));
    EXPECT_EQ(count(frozen, "moduloinfo2b"), 1);
}

TEST_F(Tiles, AReusedTileShowsTheNextHeroEvenAtTheSameStamina) {
    const auto rested = makeTestHero("H1", 1);
    const auto tired = makeTestHero("H1", 9);
    // The current value is made equal on purpose: the two heroes differ in their maximum, so a
    // tile that compared the current stamina alone would skip the redraw and keep the old text.
    tired->setCurrentHP(rested->maxHP());
    const auto tile = addTile<KTHeroListItemSmall>(rested);

    tile->setData(tired);
    app.advance(0.1);
    EXPECT_TRUE(app.field(stamina(rested->maxHP(), tired->maxHP())));
    EXPECT_TRUE(isShowing(tile->getEnergyDrinkIcon()));

    // The hero is still tired, so the icon can only be gone because of this switch.
    tile->setDisplayEnergyDrinkIcon(false);
    app.advance(0.1);
    EXPECT_FALSE(isShowing(tile->getEnergyDrinkIcon()));
}

/// The colour matrix on the tile's content, or nothing.
std::optional<ColorMatrix> contentLook(const Ref<Sprite>& tile) {
    // Looks at direct children only and stops at the first colour matrix, passing over children
    // whose filter is missing or of another kind.
    for (int index = 0; index < tile->numChildren(); ++index)
        if (const auto filter = tile->childAt(index)->filter().as<ColorMatrixFilter>())
            return filter->matrix();
    return std::nullopt;
}

TEST_F(Tiles, AHeroWhoAlreadyPlaysIsGreyedTowardBlueUntilTheTileIsNormalAgain) {
    const auto tile = addTile<KTHeroListItemSmall>(makeTestHero("H1"));
    EXPECT_EQ(contentLook(tile), std::nullopt);

    tile->setState(KTHeroListItemSmall::DISABLED_STATE);
    app.advance(0.1);
    // A saturation of -1 takes out all colour, then a quarter of 0x00A7FF is mixed in. The whole
    // matrix is compared, so grey alone or the tint alone would not match.
    const auto greyedBlue = saturationFilter(-1);
    greyedBlue->tint(0x00A7FF, 0.25);
    EXPECT_EQ(contentLook(tile), greyedBlue->matrix());

    tile->setState(KTHeroListItemSmall::NORMAL_STATE);
    app.advance(0.1);
    EXPECT_EQ(contentLook(tile), std::nullopt);
}

TEST_F(Tiles, TheDrinkBurstCallsBackEvenIfTheTileHasGone) {
    const auto tile = addTile<KTHeroListItemSmall>(makeTestHero("H1"));
    int calls = 0;
    tile->animateDrinkButton([&] { ++calls; });
    // The callback is due between 0.4 and 0.6. The tile is disposed of just before that, and
    // whoever waits for the callback must still get it, exactly once.
    app.advance(0.4);
    EXPECT_EQ(calls, 0);
    tile->dispose();
    app.advance(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tiles, OnlyADraggableTileStartsDrags) {
    const auto tile = addTile<KTHeroListItemSmall>(makeTestHero("H1"));
    // An upward swipe does nothing before the tile is draggable, and a sideways one does nothing
    // even after. Only the third swipe, upward on a draggable tile, sends dragItem.
    app.swipe(tile, {0, -120});
    tile->setIsDraggable(true);
    app.swipe(tile, {120, 0});
    EXPECT_TRUE(app.heard.empty());
    app.swipe(tile, {0, -120});

    app.press(app.centerOf(tile));
    app.advance(0.1);
    // While a press is short, the dragger is on show. Letting go at 0.1 removes it and counts as a
    // tap.
    EXPECT_TRUE(app.find<KTHeroListItemDragger>());
    app.release();
    EXPECT_FALSE(app.find<KTHeroListItemDragger>());

    app.press(app.centerOf(tile));
    // Holding for 0.3 has already turned the press into a drag, so the dragger is gone and
    // releasing adds no tap.
    app.advance(0.3);
    EXPECT_FALSE(app.find<KTHeroListItemDragger>());
    app.release();
    EXPECT_EQ(app.heard, (Texts{"dragItem", "touchItemSmall", "dragItem"}));
}

TEST_F(Tiles, ASidewaysFlickOnATileScrollsItsList) {
    const auto list = app.add<ScrollContainer>();
    list->setSize(640, 400);
    // Content 2000 wide in a list of 640 gives it room to scroll.
    list->content().add<Quad>(2000, 400);
    const auto tile = addTile<KTHeroListItemSmall>(makeTestHero("H1"));
    tile->setIsDraggable(true);
    // addTile put the tile on the stage; this moves it into the list, so that the tile and the
    // list compete for the same swipe.
    list->content().addChild(tile);

    app.swipe(tile, {-200, 0});
    app.advance(1);
    EXPECT_GT(list->scrollPosition().x, 100);
    EXPECT_TRUE(app.heard.empty());
}

TEST_F(Tiles, ThePlusButtonCountsAsATapOnItsTile) {
    // There is no hero behind this tile, so its event carries a flag as data in place of one.
    addTile<KTHeroListItemAdd>(nullptr);
    app.tap(app.find<Button>());
    EXPECT_EQ(app.heard, Texts{"touchItemSmall:heroSpaceFlag"});
}

TEST_F(Tiles, ACardHasAStarForEachTier) {
    const auto card = app.add<KTHeroCardItem>(nullptr, 0.6);
    // Going from three stars down to one shows that the extra stars are taken away when the card
    // is reused.
    for (const int tier : {3, 1}) {
        card->setData(templatesModel().getHeroTemplatesByTierNum(tier).front());
        app.advance(0.1);
        EXPECT_EQ(count(card, "estrella_grande"), tier);
    }
}

TEST_F(Tiles, APrizeChoosesItsBackground) {
    // Kinds count alike in singular and plural. The key matters too: premium coins differ from
    // other coins, and a tier 2 hero differs from an unknown one, which falls back to the first
    // background.
    const std::pair<Prize, const char*> cases[] = {
        {{Prize::kindOf("coin"), "premium", 1}, "reward_type_5"},
        {{Prize::kindOf("coins"), "other", 1}, "reward_type_4"},
        {{Prize::kindOf("heroes"), templatesModel().getHeroTemplatesByTierNum(2).front()->id, 1}, "reward_type_3"},
        {{Prize::kindOf("hero"), "nobody", 1}, "reward_type_1"},
        {{Prize::kindOf("item"), "energy_drink", 1}, "reward_type_2"},
        {{Prize::kindOf("packets"), "amateur_packet_x5", 1}, "reward_type_3"},
    };
    const auto tile = app.add<KTRewardListRenderer>(nullptr);
    for (const auto& [prize, background] : cases) {
        tile->setData(prize);
        app.advance(0.1);
        EXPECT_EQ(count(tile, background), 1) << prize.key;
    }

    // A band without rewards still gets a tile, with its points, an amount of zero and a lock.
    ZNGEEventPointsRewardsTemplate band;
    band.endPoints = 500;
    tile->setData(band);
    app.advance(0.1);
    EXPECT_TRUE(app.field("500 pts.") && app.field("x0"));
    EXPECT_EQ(count(tile, "candado"), 1);
}

TEST_F(Tiles, TodaysSurpriseIsRevealedOnceAfterItsPulse) {
    const auto progress = make<ZNGEDailyRewardProgressVO>();
    // Day 2 is today: day 1 comes from the history, day 2 from the pending rewards, and day 3 is
    // still to come.
    progress->lastReward = 2;
    progress->history = {rewardOf({{"", "coins", "premium", 7}}, 1)};
    currentSavegame().dailyRewardProgress = progress;
    currentSavegame().rewards = {rewardOf({{"", "coins", "coins", 300}}, 2)};

    std::vector<Value> days;
    // The templates are empty, so the amounts on show can only come from the savegame.
    for (const int day : {1, 2, 3})
        days.emplace_back(std::make_shared<ZNGERewardTemplate>(ZNGERewardTemplate{day, {}}));
    const auto list = addList(days, KTRewardsList::tilesOf<KTDailyRewardListItem>());
    // The tiles took their reward when they were built, so emptying the savegame must not spoil
    // the reveal that is still to come.
    currentSavegame().rewards.clear();

    app.advance(2);
    EXPECT_TRUE(app.field("x7"));
    // Days 2 and 3 both show the surprise picture. Day 1 alone has its tick and day 3 alone its
    // lock.
    EXPECT_EQ(count(list, "monedagenericasola"), 2);
    EXPECT_EQ(count(list, "check"), 1);
    EXPECT_EQ(count(list, "candado"), 1);

    app.advance(6);
    EXPECT_TRUE(app.field("x300"));
    EXPECT_EQ(count(list, "check"), 2);
    // One event in the whole run: it marks the end of the reveal and must not be repeated by later
    // pulses.
    EXPECT_EQ(app.heard, Texts{"rewards_event"});
}

TEST_F(Tiles, APendingRewardWithoutElementsStaysASurprise) {
    currentSavegame().dailyRewardProgress = make<ZNGEDailyRewardProgressVO>();
    currentSavegame().dailyRewardProgress->lastReward = 1;
    currentSavegame().rewards = {rewardOf({}, 1)};
    const auto list = addList({std::make_shared<ZNGERewardTemplate>(ZNGERewardTemplate{1, {}})},
                              KTRewardsList::tilesOf<KTDailyRewardListItem>());
    app.advance(3);
    // With nothing to reveal, the surprise picture stays, but the event still goes out, so a
    // listener isn't left waiting.
    EXPECT_EQ(count(list, "monedagenericasola"), 1);
    EXPECT_EQ(app.heard, Texts{"rewards_event"});
}

TEST_F(Tiles, TheResultsListAsksForEachPictureOnceAndSurvivesUnknownKeys) {
    const auto list = app.add<KTRewardsContainerView>();
    // H1 appears in both rewards but is asked for once, coins need no picture of their own, and
    // the key with "../" is left out of the paths. An unknown but well-formed key such as relic is
    // still requested.
    list->rewardsVo = {rewardOf({{"", "heroes", "H1", 1}, {"", "coins", "coins", 50}}),
                       rewardOf({{"", "heroes", "H1", 1}, {"", "heroes", "../x", 1}, {"", "items", "relic", 2}})};
    EXPECT_EQ(list->requiredAssets(),
              (Texts{"rewards/", "heroes/hero_H1/H1_cover.png", "items/item_relic/relic_item.png"}));

    // Only the shared pictures are loaded, so the tiles have to cope without those of the heroes
    // and items.
    list->assetManager = loadAssets(app, {"app:/assets/rewards"});
    list->init();
    list->setSize(640, 900);
    app.advance(0.1);
    // One child for each of the five prizes, with nothing merged across rewards. The two H1 prizes
    // become cards, while the unknown keys are written out as text.
    EXPECT_EQ(list->content().numChildren(), 5);
    EXPECT_EQ(app.findAll<KTHeroCardItem>().size(), 2u);
    EXPECT_TRUE(app.field("50") && app.field("../x") && app.field("relic x2"));
}

} // namespace
} // namespace velkaro

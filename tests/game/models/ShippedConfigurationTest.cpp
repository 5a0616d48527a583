/*
 * Checks the game data as it ships, once for each language. The fixture loads the data, and the
 * tests then walk the templates, the campaign, the events and the global models, looking for
 * entries that the game could not use. Small helpers near the top decide whether a reward can be
 * given, whether a hero boost is valid and whether an effect has its parameters, and several tests
 * share them. Most checks are EXPECTs, so that one run reports many bad entries, while an ASSERT
 * stands where the code after it would index or look up something absent.
 */
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "game/globals/KTConstants.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/KTTemplateModel.h"
#include "library/localization/Locale.h"
#include "platform/core/Text.h"
#include "support/TestGameData.h"
#include "support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {

namespace {

using Names = std::set<std::string>;

const Names GEMS(KTConstants::GEMS_TYPES.begin(), KTConstants::GEMS_TYPES.end());

/// Every parameter of each effect that works in play. An absent flag would read as true.
const std::map<std::string, Names> EFFECT_PARAMETERS = {
    {"life-modifier", {"value", "isPercent", "numTarget", "randomTarget"}},
    {"energy-modifier", {"num", "types"}},
    {"paralyzing", {"numTargets", "numRounds", "randomTarget"}},
    {"kill", {"value", "percentageCondition"}},
    {"gems-destruction", {"gemType", "numTargets", "ramdomTargets", "area"}},
    {"gems-change", {"targetType", "newType", "numTargets", "randomTarget"}},
    {"tokens", {"numTokens"}},
    {"rearrange", {}},
    {"soccer-move", {"gem", "factor"}},
};

Json bakedFile(const std::string& path) {
    // A file that cannot be opened reads as empty input, on which the parser throws, so a missing
    // file fails the test just as malformed JSON does.
    return Json::parse(std::ifstream(contentFolder() / path));
}

TemplateList<ZNGEChapterTemplate> campaignChapters() {
    TemplateList<ZNGEChapterTemplate> chapters;
    // Acts are joined in campaign order and chapters keep their order within the act. Callers
    // depend on this: they take index 0 as the first chapter played and carry state from one
    // chapter to the next.
    for (const auto& act : templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID)->acts)
        chapters.insert(chapters.end(), act->chapters.begin(), act->chapters.end());
    return chapters;
}

// Looks at the first item of each pack only, so a packet that came second in a pack would not
// count as sold.
bool isSoldInThePacksShop(const std::string& packetId) {
    for (const auto& section : templatesModel().getSectionPacksByType(ZNGEGlobalData::SECTION_PACK_CARD_SKEY))
        for (const auto& pack : section->packs)
            if (pack->items.at(0).item->id == packetId)
                return true;
    return false;
}

void expectGivable(const std::string& type, const std::string& value, double amount) {
    const auto item = templatesModel().getItemById(value);
    // The type picks which lookup the value must pass, and a type outside these four ends at
    // false. An item that is itself a packet is refused under the item type: it has to be given as
    // a packet, and then it must also be on sale. An amount of 0 fails even where the value
    // exists.
    const bool exists =
        type == ZNGERewardTypes::COIN_TYPE   ? value == "coins" || value == "premium"
        : type == ZNGERewardTypes::HERO_TYPE ? static_cast<bool>(templatesModel().getHeroTemplateByID(value))
        : type == ZNGERewardTypes::ITEM_TYPE ? item && !item->isPacket
                                             : type == ZNGERewardTypes::PACKET_TYPE && isSoldInThePacksShop(value);
    EXPECT_TRUE(exists && amount >= 1) << amount << " " << type << " " << value;
}

void expectGivable(const ZNGERewardTemplate& step) {
    // Without this check an empty step would pass, since the loop below would have nothing to
    // test.
    EXPECT_FALSE(step.items.empty());
    for (const auto& item : step.items)
        expectGivable(item.itemType, item.itemValue, item.amount);
}

// Event bands hold elements of differing types that share three getters, so this is a template,
// where the overload for reward steps reads fields. Both end in the same check of type, value and
// amount.
template <class Elem> void expectGivable(const ZNGEEventRewardsBand<Elem>& band) {
    EXPECT_FALSE(band.elems.empty());
    for (const Elem& elem : band.elems)
        expectGivable(elem.getType(), elem.getValue(), elem.getAmount());
}

void expectBoosts(const std::vector<ZNGEPoweredHeroTemplate>& boosts) {
    // Comparing with == is exact here, as 1.5 and 2 have exact floating-point forms.
    for (const auto& boost : boosts)
        EXPECT_TRUE(templatesModel().getHeroTemplateByID(boost.hero) && (boost.powered == 1.5 || boost.powered == 2))
            << boost.hero;
}

void expectPlayable(const std::string& effect, const Json& params) {
    // A failed ASSERT leaves this helper only, so the caller goes on to its next effect. It has to
    // come first, because at() below throws for an effect that the table lacks.
    ASSERT_TRUE(EFFECT_PARAMETERS.contains(effect)) << effect;
    for (const std::string& name : EFFECT_PARAMETERS.at(effect))
        EXPECT_TRUE(params.contains(name)) << effect << " lacks " << name;
    if (effect == "soccer-move") {
        // at() throws when a key is absent, but the loop above has by then reported the missing
        // name.
        EXPECT_TRUE(params.at("factor") >= 1 && GEMS.contains(params.at("gem")));
    }
    // Effects spell this flag in two ways, and both spellings must match the data exactly. An
    // absent flag counts as random, so "tokens", which has neither, is no choice, while
    // "randomTarget": false makes one.
    const bool isChoice = !params.value("randomTarget", true) || !params.value("ramdomTargets", true);
    // A side may field a single hero.
    const int mostChosen = effect.starts_with("gems-") ? 5 : 1;
    // The count is numTargets, else numTarget, else 0. A "life-modifier" with randomTarget false
    // and numTarget 2 fails, since 2 is more than 1; a "gems-change" with 5 chosen targets passes.
    EXPECT_TRUE(!isChoice || params.value("numTargets", params.value("numTarget", 0)) <= mostChosen) << effect;
}

class ShippedConfiguration : public testing::TestWithParam<const char*> {
protected:
    ShippedConfiguration() { loadShippedGameData(GetParam()); }

    // Members are constructed before the constructor's body runs, so the runtime exists by the
    // time the data is loaded. Each test gets a fresh one, and with it a log that holds only its
    // own messages.
    TestRuntime test;
};

TEST_P(ShippedConfiguration, TheShopHasWhatTheScreensAskFor) {
    const auto& index = templatesModel();
    // The fixture has already loaded the data, so this reads what loading wrote to the log.
    EXPECT_FALSE(test.log().contains("unknown"));
    const auto gems = index.getGemsId();
    // Compared as sets: order is free, but a gem missing on either side fails.
    EXPECT_EQ(Names(gems.begin(), gems.end()), GEMS);

    const auto economy = index.getConfigurationTemplate();
    EXPECT_GT(economy->getRefillItemInfo("energy_drink").value().refillTime, 0);
    EXPECT_GE(economy->getInitialNumItem("energy_drink"), 1);
    EXPECT_GE(economy->getInitialNumItem("slot"), ZNGEGlobalData::MIN_SLOTS);
    EXPECT_TRUE(economy->refreshRival.coin == "coins" && economy->refreshRival.cost > 0);
    const auto drinks = index.getPackById(KTConstants::DRINK_5_PACK);
    EXPECT_TRUE(drinks->typeCoin == "premium" && drinks->items.at(0).item->id == "energy_drink");

    const auto slots = index.getSectionPacksByType("slots");
    // Must stop the test on failure, because slots[0] is read below.
    ASSERT_EQ(slots.size(), 1u);
    // Holds the price of the pack before. std::exchange stores the new cost and returns the old
    // one, so costs of 100 and 250 compare as 100 > 0 and 250 > 100, while two equal costs fail.
    int price = 0;
    for (const auto& pack : slots[0]->packs)
        EXPECT_TRUE(pack->items.at(0).item->id == "slot" && pack->numTotalItems() == 1 &&
                    pack->cost > std::exchange(price, pack->cost))
            << pack->id;
    // Still 0 if the section had no packs, which the loop alone would let through.
    EXPECT_GT(price, 0);

    for (const char* packet : {"amateur_packet_x1", "amateur_packet_x5", "pro_packet_x1", "pro_packet_x5"})
        EXPECT_TRUE(isSoldInThePacksShop(packet)) << packet;
    for (const auto& section : index.getSectionPacksByType("packets")) {
        EXPECT_LE(section->packs.size(), 3u);
        for (const auto& pack : section->packs) {
            const auto item = pack->items.at(0).item;
            EXPECT_TRUE(item->packet->id == item->id && item->packet->numHeroes > 0) << pack->id;
        }
    }

    const Names tracked{"basic",         "junior",   "trainer", "amateur", "president",
                        "proffessional", "champion", "manager", "star",    "tycoon"};
    std::map<std::string, int> productsPerCoin;
    for (const auto& product : index.getInApps()) {
        // The "_and" is removed before the lookup, so "star" and "star_and" both count as "star".
        EXPECT_TRUE(tracked.contains(text::replaceAll(product->id, "_and", "")) && product->offer > 0) << product->id;
        ++productsPerCoin[product->coinType];
    }
    // Comparing whole maps also rules out a product sold for a third kind of coin.
    EXPECT_EQ(productsPerCoin, (std::map<std::string, int>{{"coins", 3}, {"premium", 3}}));
}

TEST_P(ShippedConfiguration, EveryHeroCanBeFieldedAndTrained) {
    Names characters, tiersAndPositions;
    for (const auto& [id, hero] : ktTemplatesModel().getAllHeroesTemplates()) {
        SCOPED_TRACE(id);
        const std::string position = hero.as<KTHeroTemplate>()->lineup;
        EXPECT_NO_THROW(KTConstants::demarcationTypeToColor(position));
        // insert() reports false for a key already present, so two heroes with one commonKey fail
        // here.
        EXPECT_TRUE(characters.insert(hero->commonKey).second);
        // Joins tier and position, such as "2" and the lineup name. The tier is held to 1 to 3
        // below, so the 12 pairs expected after the loop are what three tiers of four positions
        // give.
        tiersAndPositions.insert(std::to_string(hero->tier->tier) + position);
        EXPECT_GT(hero->maxHPForLevel(1), 0);
        for (const std::string& gem : GEMS)
            EXPECT_GT(hero->damageForTypeAndLevel(gem, 1), 0);
        // A level that a damaged file or savegame gives still has a value, without overflowing on the way.
        for (const int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            // The results are dropped on purpose: at these extreme levels the test asks only that
            // the calls return without throwing.
            EXPECT_NO_THROW(hero->getCoinValuePerlevel(level));
            EXPECT_NO_THROW(hero->damageForTypeAndLevel(*GEMS.begin(), level));
            EXPECT_NO_THROW(hero->damageInShipForTypeAndLevel(*GEMS.begin(), level));
        }

        Names colours;
        for (const auto& power : hero->powerTemplates)
            EXPECT_TRUE(GEMS.contains(power->type) && colours.insert(power->type).second) << power->id;
        // Each power needs a gem type of its own, so this count is also the hero's number of
        // powers, from one to three.
        EXPECT_TRUE(!colours.empty() && colours.size() <= 3);

        const auto& tier = *hero->tier;
        EXPECT_TRUE(tier.tier >= 1 && tier.tier <= 3 && tier.baseSellingValue->coinType == "coins");
        // Comparing the two conditions checks both directions: the initial level costs nothing and
        // each later one costs something. With levels 1 to 3, the cost is 0 at 1 and above 0 at 2
        // and 3.
        for (int level = tier.initialLevel; level <= tier.levelLimit; ++level)
            EXPECT_EQ(tier.getCostPerLevel(level) > 0, level > tier.initialLevel);
        // Guards the iterator arithmetic below. Starting at the second evolution makes next[-1]
        // valid, and leaves the first evolution's cost unchecked.
        ASSERT_GE(tier.evolutions.size(), 2u);
        for (auto next = tier.evolutions.begin() + 1; next != tier.evolutions.end(); ++next)
            EXPECT_TRUE(next->maxLevel > next[-1].maxLevel && next->maxPowerLevel > next[-1].maxPowerLevel &&
                        next->upgradeCost.coinType == "premium");
        // A power has three levels, so a hero with two powers can use at most 6 power levels.
        EXPECT_LE(tier.evolutions.back().maxPowerLevel, 3 * countOf(colours));
    }
    EXPECT_EQ(tiersAndPositions.size(), 12u);
    for (const std::string_view id : KTConstants::UNEXPIRED_HEROES)
        EXPECT_TRUE(templatesModel().getHeroTemplateByID(id)) << id;
}

TEST_P(ShippedConfiguration, EveryPowerWorksInPlay) {
    // Descriptions may call this function for a hero's value. A fixed answer stands in, so that
    // the texts can be expanded without a hero.
    Locale::getInstance().setFunction("heroValueWithType", [](const auto&) { return std::string("10"); });
    Names used;
    for (const auto& power : templatesModel().getPowerTemplates()) {
        SCOPED_TRACE(power->id);
        EXPECT_TRUE(power->powerType == ZNGEPowerTemplate::NORMAL && power->conditions.empty());
        EXPECT_EQ(power->powerEffectsByLevel.size(), 3u);
        for (int number = 1; number <= 3; ++number) {
            const auto level = power->powerEffectsByLevel.at(number);
            EXPECT_TRUE(level->cost >= 1 && !level->effectsParams.empty() && level->effectsDelayedParams.empty());
            // Brackets or braces left after parsing mean that a placeholder was not replaced.
            EXPECT_EQ(Locale::getInstance().parseText(level->description).find_first_of("[]{}"), std::string::npos);
            for (const auto& [effect, params] : level->effectsParams) {
                expectPlayable(effect, *params);
                used.insert(effect);
            }
        }
    }
    // Unknown effects have already failed in expectPlayable, so equal sizes mean that the data
    // uses each effect in the table at least once.
    EXPECT_EQ(used.size(), EFFECT_PARAMETERS.size());
}

TEST_P(ShippedConfiguration, EveryChapterCanBePlayedAndTold) {
    int actNumber = 0;
    for (const auto& act : templatesModel().getCampaignById(KTConstants::MAIN_CAMPAIGN_ID)->acts) {
        EXPECT_EQ(act->order, ++actNumber);
        for (int index = 0; index < countOf(act->chapters); ++index)
            EXPECT_EQ(act->chapters[index]->order, index + 1);
    }
    // A chapter that is indexed but belongs to no act of the main campaign would make the first
    // count larger.
    EXPECT_EQ(templatesModel().getChaptersIds().size(), campaignChapters().size());

    int difficulty = 0;
    for (const auto& chapter : campaignChapters()) {
        SCOPED_TRACE(chapter->id);
        // Difficulty may stay level or rise, across act borders too: 0, 0, 1 passes and 2 followed
        // by 1 fails.
        EXPECT_GE(chapter->difficulty, std::exchange(difficulty, chapter->difficulty));
        EXPECT_TRUE(chapter->difficulty <= 4 && chapter->duration >= 3 && chapter->numRewards() <= 5);
        EXPECT_TRUE(!chapter->rivals.empty() && chapter->rivals.size() <= 3);
        // Called for what it logs. The result is dropped, and the check after the loop looks for
        // "The rival" in the log.
        heroFactory().createFromRivalTemplates(chapter->rivals);
        expectBoosts(chapter->poweredHeroes);
        for (int index = 0; index < chapter->numRewards(); ++index) {
            // Rewards are stored in order of wins without gaps, so rewards[0] is that of the first
            // win, which the tests below rely on.
            EXPECT_EQ(chapter->rewards[index].times, index + 1);
            expectGivable(chapter->rewards[index]);
        }
        for (const char* result : {ZNGESceneTemplate::INIT, ZNGESceneTemplate::WIN, ZNGESceneTemplate::LOSE}) {
            const auto scene = chapter->getFirstSceneByResult(result);
            EXPECT_TRUE(scene->sceneTypeTemplate && !scene->dialogs.empty());
            for (const auto& line : scene->dialogs)
                EXPECT_TRUE(templatesModel().getHeroTemplateByID(line.actor) && text::length(line.dialog) < 160)
                    << line.dialog;
        }
    }
    EXPECT_FALSE(test.log().contains("The rival"));
}

TEST_P(ShippedConfiguration, NoRestrictionLocksAPlayerOut) {
    const Names unsellable(KTConstants::CAMPAIGN_SELL_FORBIDDEN_HEROES.begin(),
                           KTConstants::CAMPAIGN_SELL_FORBIDDEN_HEROES.end());
    // Grows along the campaign with the heroes that a player must still have: the starting one,
    // and those won that cannot be sold. A hero that may be sold never counts, since the player
    // might have parted with it.
    Names surelyOwned{KTConstants::DUMO_TEMPLATE_ID};
    for (const auto& chapter : campaignChapters()) {
        SCOPED_TRACE(chapter->id);
        EXPECT_TRUE(chapter->requiredHeroesTemplateIDs.empty() || chapter->excludedHeroesTemplateIDs.empty());
        // Checked before this chapter's own reward is added, because a hero won here cannot be
        // required to play here.
        for (const std::string& hero : chapter->requiredHeroesTemplateIDs)
            EXPECT_TRUE(surelyOwned.contains(hero)) << hero;
        Names allowed = surelyOwned;
        for (const std::string& hero : chapter->excludedHeroesTemplateIDs)
            allowed.erase(hero);
        // At least one surely owned hero must be left after the exclusions, or a player who sold
        // the others could not enter.
        EXPECT_FALSE(allowed.empty());
        for (const auto& item : chapter->rewards.at(0).items)
            if (unsellable.contains(item.itemValue))
                surelyOwned.insert(item.itemValue);
    }
}

TEST_P(ShippedConfiguration, TheFirstChaptersFeedEveryTutorial) {
    const Json server = bakedFile("host/server.json");
    EXPECT_EQ(server.at("startingHero"), KTConstants::DUMO_TEMPLATE_ID);
    const auto chapters = campaignChapters();
    const auto hero =
        heroFactory().createFromTemplate(templatesModel().getHeroTemplateByID(KTConstants::DUMO_TEMPLATE_ID));
    EXPECT_EQ(chapters.at(0),
              templatesModel().getCampaignChapterById("main", "a1", KTConstants::TUTORIAL_1_CHAPTER_ID));

    // The time to rest off the stamina lost in the first chapter, counting one action less than
    // its duration. A duration of 5 with a loss of 10 an action and 0.1 regained a second gives 4
    // * 10 / 0.1 = 400 seconds, above the 300 required.
    const double secondsTired =
        (chapters[0]->duration - 1) * ktGlobalModel().resistanceLossPerAction / globalModel().healthIncreasePerSecond;
    EXPECT_GT(secondsTired, 300);

    // Adds up what the player surely has after winning the first two chapters once each, which
    // must pay for the first hero's next level.
    int coins = server.at("startingCoins").at("coins");
    for (const auto& chapter : {chapters[0], chapters[1]}) {
        EXPECT_TRUE(chapter->requiredHeroesTemplateIDs.empty() && chapter->excludedHeroesTemplateIDs.empty());
        EXPECT_TRUE(chapter->difficulty == 0 && chapter->rivals.size() == 1 && chapter->rivals[0].pxs == 0);
        for (const auto& item : chapter->rewards.at(0).items)
            coins += item.itemValue == "coins" ? item.amount : 0;
    }
    EXPECT_GE(coins, hero->pxForNextLevel());

    Names squad{hero->templateID()};
    bool hasDuplicate = false, hasPacket = false;
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(chapters[index]->excludedHeroesTemplateIDs.empty());
        for (const auto& item : chapters[index]->rewards.at(0).items) {
            // The |= evaluates its right side each time, so heroes go on being inserted after the
            // first duplicate; a short-circuiting || would stop that and leave the squad count too
            // low. The && keeps other rewards out of the squad. Winning X, Y and X again gives a
            // squad of three and a duplicate.
            hasDuplicate |= item.itemType == ZNGERewardTypes::HERO_TYPE && !squad.insert(item.itemValue).second;
            hasPacket |= item.itemType == ZNGERewardTypes::PACKET_TYPE;
        }
    }
    EXPECT_TRUE(squad.size() >= 3 && hasDuplicate && hasPacket);
}

TEST_P(ShippedConfiguration, TheGameVariablesAreComplete) {
    const auto& model = ktGlobalModel();
    EXPECT_TRUE(model.numFieldAreas == 5 && model.fieldPoints == 100 && model.healthIncreasePerSecond > 0);
    for (int size = 3; size <= 14; ++size)
        EXPECT_GE(valueOrDefault(model.damageFactors, size), 1) << size;
    // One row for each chapter difficulty, 0 to 4.
    EXPECT_EQ(ZNGlobalModel::instance().difficultyChances.size(), 5u);
    for (const auto& row : ZNGlobalModel::instance().difficultyChances)
        EXPECT_TRUE(row.size() == 3 && row.back() == 1);

    const Json texts = bakedFile(fmt::format("app/texts/common/{}.json", GetParam()));
    for (const char* side : {"attacking", "deffending"})
        for (int area = 0; area < 5; ++area)
            for (int gem = 0; gem < 7; ++gem) {
                // Both tables are indexed by side, area and gem, 2 * 5 * 7 = 70 cells, and at()
                // throws on a gap.
                EXPECT_TRUE(model.moveFactors->at(side).at(area).at(gem).is_number());
                // The cell holds a key into the common texts of the language under test, so a
                // translation missing in one language fails only that language's run.
                const std::string key = model.moveTextsTypes->at(side).at(area).at(gem);
                EXPECT_TRUE(texts.contains(key)) << key;
            }
    for (const char* key : {"baseFactor", "minFactor", "maxFactor"})
        EXPECT_GT(json::number(*model.moveFactors, key), 0) << key;
    for (int area = 0; area < 3; ++area)
        EXPECT_LT(model.moveFactors->at("attacking")[area][KTConstants::getGemNumberForType("ball")], -4);

    for (const char* key :
         {"launchesUntilPrompt", "significantEventsUntilPrompt", "daysUntilPrompt", "daysBeforeReminding"})
        EXPECT_GE(model.getRateAppConfigById(key), 0) << key;
    for (const auto& message : model.startMessages)
        EXPECT_TRUE(message.removable) << message.id;

    for (const char* key : {"win_match_", "buy_slot_", "drink_used_", "buy_packet_"})
        EXPECT_FALSE(valueOrDefault(model.achievements, key).as<ZNGEAchievementIncremental>()->children.empty());
    Names single{"diff_goal_1", "diff_goal_2",      "diff_goal_3",     "get_hero_2", "get_hero_3",     "sell_hero",
                 "go_event",    "finish_event_100", "finish_event_10", "win_event_", "finish_campaign"};
    // Each act adds two keys: act 1 needs "finish_act_1" and "finish_act_1_full".
    for (const auto& act : templatesModel().getCampaignById("main")->acts)
        single.insert({fmt::format("finish_act_{}", act->order), fmt::format("finish_act_{}_full", act->order)});
    for (const std::string& key : single)
        EXPECT_TRUE(valueOrDefault(model.achievements, key).as<ZNGEAchievementStandard>()) << key;
}

TEST_P(ShippedConfiguration, EventsAndDailyRewardsGiveRealThings) {
    Names rankings;
    for (const auto& event : templatesModel().getEventsPVP()) {
        SCOPED_TRACE(event->id);
        EXPECT_TRUE(rankings.insert(event->ranking).second);
        expectBoosts(event->poweredHeroes);
        double points = 0;
        for (const auto& band : event->pointsRewards) {
            // Limits have to be whole numbers: 50 passes and 50.5 does not.
            EXPECT_TRUE(band.eventId == event->id && band.endPoints == toInt(band.endPoints));
            // Starts from 0, so the first limit must be positive and each later one higher than
            // the one before.
            EXPECT_GT(band.endPoints, std::exchange(points, band.endPoints));
            expectGivable(band);
        }
        for (const auto& band : templatesModel().getRankingById(event->ranking)->rewards)
            expectGivable(band);
    }
    EXPECT_EQ(rankings.size(), 2u);
    // Two PVP events were counted just above, so a total of two leaves no room for another kind.
    EXPECT_EQ(templatesModel().getEvents().size(), 2u) << "a story event cannot be played";

    int surprises = 0;
    for (const auto& step : templatesModel().getDailyRewards(1, 28)) {
        // A surprise names no concrete reward to look up, so it is only counted. One to nine are
        // accepted in the 28 days.
        if (step.items.at(0).itemType == ZNGERewardItemTemplate::RANDOM_TYPE)
            ++surprises;
        else
            expectGivable(step);
    }
    EXPECT_TRUE(surprises > 0 && surprises < 10);
}

// Runs each test above twice, with the code reaching the fixture and the texts file through
// GetParam().
INSTANTIATE_TEST_SUITE_P(Languages, ShippedConfiguration, testing::Values("en", "es"));

} // namespace

} // namespace velkaro

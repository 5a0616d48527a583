/*
 * Feeds small JSON documents to the game data loader and checks what the models then answer: links
 * between entries, sorting, defaults, loose typing and failures. Loaded data lands in shared
 * models reached through templatesModel(), globalModel() and ktGlobalModel(), so load() has to
 * come before the reads. The fixture's TestRuntime supplies the log, the clock and a restart. Some
 * tests load again, move the clock or restart to see what is replaced, kept or worked out on
 * reading.
 */
#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/models/IZNGEStoryProgress.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/adapters/ZNGEAppConfigAdapter.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/KTTemplateModel.h"
#include "library/localization/Locale.h"
#include "platform/core/Date.h"
#include "support/TestGameData.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace velkaro {

namespace {

// Shared by three tests. Numbers appear both bare and quoted, and c2 keeps part of its fields in a
// nested chapter object, with rewards, powered_heroes and scenes beside it.
constexpr const char* STORY = R"({
  "game": {"inapps": {}, "configuration": {}, "scene_types": {"talk": {"num_positions": "2"}}},
  "campaign": {"any": {"key": "main", "acts": {
    "a2": {"number": 2, "description": "old", "desc": "new", "chapters": {"c3": {"number": 1}}},
    "a1": {"number": 1, "chapters": {
      "c2": {"chapter": {"name": "Two", "number": 2, "duration": 9, "scenes": [{"result": 1}],
                         "rivals": [{"hero": 17, "pxs": "30", "powers": [{"power": "p", "level": 2}]}]},
             "rewards": {"1": [{"coin": "coins", "amount": 100}], "3": [{"amount": "1", "hero": 17}]},
             "powered_heroes": [{"hero": "h", "powered": 2}, {"hero": "h", "powered": 1.5}],
             "scenes": [{"result": 2, "order": 5}, {"result": "2", "order": 1, "type": "talk",
                         "dialogs": [{"text": "b", "order": "10"}, {"text": "a", "order": 2, "enter_from": 1}]}]},
      "c1": {"number": 1}}}}}},
  "events": {"events": [{"key": "tale", "chapters": {"t1": {}}}], "eventspvp": [{"key": "cup", "ranking": "r",
    "rewards": [{"end_points": 50, "elems": [{"hero": "12", "coin": "premium", "amount": 5}, {"amount": 3}]}]}]},
  "rankings": {"x": {"key": "r", "rewards": [{"end_position": 3, "elems": [{"packet": "p", "highlights": true}]}]}}
})";

// Minimal savegame for the selection test. Acts and chapters share one set of ids and the campaign
// is ignored, so an act and a chapter must not have the same id.
class Progress : public Object, public IZNGEStoryProgress {
public:
    // The transparent std::less<> lets contains() take a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> completed;

    bool hasCompletedAct(std::string_view, std::string_view act) const override { return completed.contains(act); }
    bool hasCompletedChapter(std::string_view, std::string_view, std::string_view chapter) const override {
        return completed.contains(chapter);
    }
};

class ConfigurationReading : public testing::Test {
protected:
    // Json::parse throws on malformed text before the loader sees it. That error is not a
    // std::runtime_error, so a typing slip in a test's JSON can't pass for an expected loading
    // failure.
    static void load(const char* files) { loadGameData(Json::parse(files)); }

    TestRuntime test;
};

TEST_F(ConfigurationReading, TheShopLinksUpAndDropsBrokenEntries) {
    load(R"({"game": {
      "gems": [{"key": "red", "name": "Flair"}],
      "packets": {"odds": {"item": "bag", "num_heroes": 3}},
      "items": {"bag": {"is_packet": true, "params": "{\"a\": 1}"}, "slot": {"name": "Slot", "params": "{"}},
      "packs": {"deal": {"cost": 100, "offer_cost": 150,
                         "items": [{"item": "ghost"}, {"item": "bag"}, {"item": "slot", "amount": 4}]}},
      "packs_sections": {"late": {"order": 10, "type": "packets", "packs": ["lost", "deal"]}, "early": {"order": "2"}},
      "inapps": {"ios": {"i": {}}, "android": {"a": {"sku": "s", "price": "1.99 EUR", "offer": "40"}}},
      "configuration": {"savegame": {"items": {"slot": 5}}, "update_rival": {"free": 3, "cost": 9, "coin": "coins"},
                        "refill_items": [{"item": "drink", "refill_time": 30, "refill_amount": 5}]}}})");
    const auto& index = templatesModel();
    EXPECT_EQ(index.getGemTemplateById("red")->name, "Flair");

    const auto pack = index.getPackByItemPack("slot");
    // ghost is unknown and dropped, bag has no amount and counts as 1, and slot adds 4, so the
    // total is 5. Dropping ghost also puts bag at index 0.
    EXPECT_EQ(pack->numTotalItems(), 5);
    EXPECT_EQ(pack->items.at(0).item->packet->numHeroes, 3);
    EXPECT_EQ(json::integer(*pack->items[0].item->params, "a"), 1);
    // Orders are compared as numbers although early has its own in quotes: 2 comes before 10,
    // whereas as text "10" would come first.
    EXPECT_EQ(index.getSectionPacks().at(0)->id, "early");
    EXPECT_EQ(index.getSectionPackByPackTemplateId("deal")->packs.size(), 1u);
    // Broken references are logged, not fatal. The params of slot are a lone brace that can't be
    // parsed, yet the item stays in the pack; the message gives its name, Slot, not its key.
    for (const char* line : {"ghost", "lost", "Error al parsear los parametros del item: Slot"})
        EXPECT_TRUE(test.log().contains(line)) << line;

    // The android entry is loaded and the ios one left out. ASSERT stops the test here because the
    // next lines dereference the lookup.
    ASSERT_EQ(index.getInApps().size(), 1u);
    EXPECT_EQ(index.getInappBySku("s")->priceAprox, 1.99);
    EXPECT_EQ(index.getInappBySku("s")->offer, 40);
    const auto economy = index.getConfigurationTemplate();
    EXPECT_EQ(economy->getInitialNumItem("slot"), 5);
    // The file counts in minutes and the model in milliseconds: 30 * 60 * 1000 = 1800000.
    EXPECT_EQ(economy->getRefillItemInfo("drink").value().refillTime, 1800000);
    EXPECT_EQ(economy->refreshRival.free, 3);
}

TEST_F(ConfigurationReading, TheStoryIsSortedAndLooselyTyped) {
    load(STORY);
    const auto campaign = templatesModel().getCampaignById("main");
    // Act a2 has both a description and a desc, and desc wins.
    EXPECT_EQ(campaign->getNextActByID("a1")->description, "new");
    EXPECT_EQ(campaign->firstAct()->getChapterIds(), (std::vector<std::string>{"c1", "c2"}));
    // c1 gives no duration, so this is the default.
    EXPECT_EQ(templatesModel().getChapterById("c1")->duration, 20);

    const auto chapter = campaign->firstAct()->getNextChapterByID("c1");
    EXPECT_EQ(chapter->duration, 9);
    EXPECT_EQ(chapter->rivals.at(0).heroTemplateId, "17");
    EXPECT_EQ(chapter->rivals[0].pxs, 30);
    EXPECT_EQ(chapter->rivals[0].powersTemplatesIdAndLevel.at("p"), 2);
    // Rewards are keyed by times in the file but read as a list, so index 1 is the entry with key
    // "3".
    EXPECT_EQ(chapter->rewards.at(1).times, 3);
    EXPECT_EQ(chapter->rewards[1].items.at(0).itemType + chapter->rewards[1].items[0].itemValue, "hero17");
    EXPECT_FALSE(chapter->hasScenesByResult(ZNGESceneTemplate::LOSE));

    // The quoted result "2" reads as a number like the bare one, and order 1 comes before order 5.
    // This is therefore the talk scene, and its scene type supplies the two positions.
    const auto scene = chapter->getFirstSceneByResult(ZNGESceneTemplate::WIN);
    EXPECT_EQ(scene->positions(), 2);
    EXPECT_EQ(scene->dialogs.at(0).dialog, "a");
    EXPECT_TRUE(scene->dialogs[0].enterFromRight());
}

TEST_F(ConfigurationReading, AReloadReplacesEventsAndKeepsTheRest) {
    load(STORY);
    auto& index = templatesModel();
    const auto band = index.getEventPVPTemplateByRankingId("r")->pointsRewards.at(0);
    // The first element has both a hero and a coin, and the coin is reported. The second names no
    // kind of reward, so its value is empty and its amount is NaN although the file says 3.
    EXPECT_EQ(band.getValues(), (std::vector<std::string>{"premium", ""}));
    EXPECT_TRUE(std::isnan(band.elems[1].getAmount()));
    EXPECT_TRUE(index.getRankingById("r")->rewards.at(0).getFirstElem().value().getHighlights());
    EXPECT_TRUE(index.getEventChapterByid("tale", "t1"));
    EXPECT_THROW(index.getEventChapterByid("cup", "t1"), std::invalid_argument);

    // Sections absent from this document keep their data. Chapter t1 came in with the event tale,
    // yet it can still be found by id after tale itself is gone.
    index.initialize(Json::parse(R"({"events": {}})"), false);
    EXPECT_TRUE(index.getEvents().empty());
    EXPECT_TRUE(index.getChapterById("t1") && index.getCampaignById("main") && index.getRankingById("r"));
}

TEST_F(ConfigurationReading, EndedEventsComeLastAndEachGroupGoesByDate) {
    // Starts as null; the first push_back turns it into an array.
    Json events;
    const auto add = [&](const char* id, double firstDay, double lastDay) {
        events.push_back({{"key", id},
                          {"init_date", date::toIso(VirtualClock::START + firstDay * date::DAY)},
                          {"end_date", date::toIso(VirtualClock::START + lastDay * date::DAY)}});
    };
    add("a", -5, -1);
    add("b", 1, 2);
    add("c", -2, 9);
    add("d", -9, -8);
    add("e", -2, 5);
    // The start date can't be read, so this event counts as ended and sorts last, even with an end
    // date far ahead.
    events.push_back({{"key", "f"}, {"init_date", "soon"}, {"end_date", "2099-01-01"}});
    loadGameData({{"events", {{"eventspvp", events}}}});

    std::string order;
    for (const auto& event : templatesModel().getEvents())
        order += event->id + event->state().substr(0, 1) + " ";
    // e and c are running, b has yet to begin, and d, a and f are over. e and c began on the same
    // day, and e leads because it ends on day 5 and c on day 9. Among the ended ones, d began
    // before a.
    EXPECT_EQ(order, "es cs bn de ae fe ");
    // The state is worked out from the clock on reading, with no reload. The end instant itself
    // already counts as ended, since e ends exactly on day 5.
    test.clock().setUtc(VirtualClock::START + 5 * date::DAY);
    EXPECT_EQ(templatesModel().getEventPVPTemplateById("e")->state(), ZNGEEventTemplate::STATE_ENDED);
}

TEST_F(ConfigurationReading, DaysWithoutAStepAreSurprises) {
    load(
        R"({"dailyRewards": {"scheduled_rewards": {"5": [{"item": "i"}], "1": [{"hero": "h"}], "2": [{"coin": "c"}]}}})");
    std::string days;
    // Both ends of the range are included. Days 3, 4 and 6 have no entry and come back as a random
    // step instead of being skipped; day 1 lies before the range.
    for (const auto& step : templatesModel().getDailyRewards(2, 6))
        days += std::to_string(step.times) + step.getTypes().at(0) + " ";
    EXPECT_EQ(days, "2coin 3random 4random 5item 6random ");
}

TEST_F(ConfigurationReading, PowersSplitTheirEffectsAndTheLaterOneWins) {
    load(R"({"heroes": {"teams": [{"key": "gulls", "abbreviated": "GUL"}], "lineups": {"POR": {"name": "Keeper"}},
      "powers": [{"key": "p", "type": "", "conditions": [{"key": "life", "condition": "<=", "value": 5}],
        "levels": {"2": {"effects": [{"effect": "kill", "params": {"value": 1}}, {"effect": "kill", "params": {"value": 2}},
                                     {"effect": "tokens", "immediate": false}]}}}]}})");
    const auto power = templatesModel().getPowerTeamplateByID("p");
    EXPECT_EQ(power->powerType, ZNGEPowerTemplate::NORMAL);
    EXPECT_TRUE(power->conditions.at(0).evaluate(4) && !power->conditions[0].evaluate(6));
    const auto level = power->powerEffectsByLevel.at(2);
    // Effects are keyed by name, so the second kill overwrites the first and one entry with value
    // 2 remains. tokens is marked as not immediate and goes to the delayed map instead.
    EXPECT_EQ(level->effectsParams.size(), 1u);
    EXPECT_EQ(json::integer(*level->effectsParams.at("kill"), "value"), 2);
    EXPECT_TRUE(level->effectsDelayedParams.contains("tokens"));
    EXPECT_EQ(ktTemplatesModel().getTeamTemplateById("gulls")->abbreviated, "GUL");
    EXPECT_EQ(ktTemplatesModel().getLineupById("POR")->name, "Keeper");
}

TEST_F(ConfigurationReading, AnUnusableFileFailsAndNamesTheEntry) {
    // Pairs a file with text the log must contain. The first four rows fail on an undefined tier,
    // a tier without stretches, a missing powers list and an unknown power, so a later row has to
    // supply what the one before it lacked.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"heroes": {"heroes": [{"key": "tierless", "tier": "t", "powers": []}]}})", "tierless"},
        {R"({"heroes": {"tiers": {"t": {}}, "heroes": [{"key": "flat", "tier": "t", "powers": []}]}})", "flat"},
        {R"({"heroes": {"tiers": {"t": {"stretches": [{}]}}, "heroes": [{"key": "listless", "tier": "t"}]}})",
         "listless"},
        {R"({"heroes": {"tiers": {"t": {"stretches": [{}]}}, "heroes": [{"key": "boaster", "tier": "t", "powers": ["x"]}]}})",
         "boaster"},
        {R"({"heroes": {"powers": [{"key": "hollow", "levels": {"1": {"effects": [null]}}}]}})", "hollow"},
        {R"({"game": {"configuration": {}}})", "inapps"},
        {R"({"game": {"inapps": {}}})", "no \"configuration\""},
        {R"({"game": {"inapps": {"android": {"": {}}}}})", "ID cannot be null."},
        {R"({"campaign": {"void": null}})", "void"},
        {R"({"gameVars": {"achievements": {"medal": null}}})", "medal"},
        {R"({"gameVars": {"startMessages": {"android": [{"id": "news", "title": null, "message": {}}]}}})", "news"},
    };
    for (const auto& [files, name] : cases) {
        EXPECT_THROW(load(files), std::runtime_error) << name;
        EXPECT_TRUE(test.log().contains(name)) << name;
    }
}

TEST_F(ConfigurationReading, GameVariablesFillTheGlobalModel) {
    // Set before loading because the start messages come out with their texts already picked for
    // this language.
    Locale::getInstance().setApplicationSupportedLanguages({"es"}, false, "es");
    load(R"({"gameVars": {"difficultyChances": [[0, 0.5, 1]], "damageFactors": {"4": 1.5}, "fieldPoints": 100.9,
      "rateAppConfig": {"daysUntilPrompt": 3, "en": {"title": "Rate"}, "es": {}},
      "achievements": {"won": {"android": "w"}, "played_": {"type": "incremental", "ids": [{"numSteps": 5}]}},
      "startMessages": {"ios": [{"id": "other", "title": {}, "message": {}}], "android": [
        {"id": "no body", "title": {}},
        {"id": "m", "title": {"default": "Hi", "es": ""}, "message": {"default": "News", "es": "Noticias"},
         "removable": true, "minVersion": "1.x", "maxVersion": "2.0"},
        {"id": "p", "title": {}, "picture": {"default": "p.png"}, "removable": "true"}]}}})");
    const auto& model = ktGlobalModel();
    EXPECT_EQ(ZNGlobalModel::instance().difficultyChances.at(0).at(1), 0.5);
    EXPECT_EQ(model.damageFactors.at(4), 1.5);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(model.fieldPoints, 100);
    EXPECT_EQ(model.healthLowLimitWarning, 100);
    EXPECT_EQ(model.achievements.at("won").as<ZNGEAchievementStandard>()->android, "w");
    EXPECT_EQ(model.achievements.at("played_").as<ZNGEAchievementIncremental>()->children.at(0).numSteps, 5);
    EXPECT_EQ(model.getRateAppConfigById("daysUntilPrompt"), 3);
    // -1 reports a setting that the file does not have.
    EXPECT_EQ(model.getRateAppConfigById("launchesUntilPrompt"), -1);
    // fr has no block and falls back to en, whereas es has a block, though an empty one, and gets
    // no fallback.
    EXPECT_EQ(model.getRateAppText("fr", "title"), "Rate");
    EXPECT_FALSE(model.getRateAppText("es", "title"));

    // The ios message is skipped, and so is "no body", which has neither a message nor a picture.
    // The picture alone is enough to keep p.
    ASSERT_EQ(model.startMessages.size(), 2u);
    const auto& message = model.startMessages[0];
    // The es title is empty, so the default text is used, while the message has its own es text.
    // "1.x" is not a readable version and becomes empty.
    EXPECT_EQ(std::tie(message.title, message.message, message.minVersion, message.maxVersion),
              std::tuple("Hi", "Noticias", "", "2.0"));
    // The JSON boolean in m reads as false; the quoted "true" in p is the form that makes a
    // message removable.
    EXPECT_FALSE(message.removable);
    EXPECT_TRUE(model.startMessages[1].removable);
}

TEST_F(ConfigurationReading, TheApplicationConfigurationIsAllOptional) {
    const auto read = [](const char* file) {
        ZNGEAppConfigVO configuration;
        ZNGEAppConfigAdapter().initModel(configuration, Json::parse(file));
        return configuration;
    };
    const auto full = read(R"({"version": 2, "versions": ["0.0", "1.0", "1.1"], "urls": {"game": "g/&1"},
                               "hashes": {"en": {"1.1": {"game": "abc"}}}})");
    EXPECT_EQ(full.version, "2");
    EXPECT_EQ(full.lastAvailableVersion(), "1.1");
    EXPECT_EQ(full.getMissingVersions(), (std::vector<std::string>{"1.0", "1.1"}));
    EXPECT_EQ(full.extraConfigURLs.at("game"), "g/&1");
    EXPECT_EQ(full.getConfigURLMD5("en", "1.1", "game"), "abc");
    EXPECT_FALSE(full.getConfigURLMD5("es", "1.1", "game"));

    // A missing list leaves the default 0.0 in place, but a list that is present and empty
    // replaces it, hence the empty string.
    EXPECT_EQ(read("{}").lastAvailableVersion(), "0.0");
    EXPECT_EQ(read(R"({"versions": []})").lastAvailableVersion(), "");
    // A language whose hashes are not an object is dropped without an error, whereas
    // supportedLanguages of the wrong type throws.
    EXPECT_FALSE(read(R"({"hashes": {"en": 4}})").md5s);
    EXPECT_THROW(read(R"({"supportedLanguages": "en"})"), std::runtime_error);
}

TEST_F(ConfigurationReading, ASelectionNeedsWhatComesBeforeIt) {
    load(STORY);
    auto& model = globalModel();
    EXPECT_FALSE(model.setSelectedActID("a1")) << "no campaign yet";
    EXPECT_FALSE(model.setSelectedCampaignID("other"));
    // The first act and its first chapter need no savegame; what comes later depends on the one
    // before being completed.
    ASSERT_TRUE(model.setSelectedCampaignID("main") && model.setSelectedActID("a1") &&
                model.setSelectedChapterID("c1"));
    EXPECT_FALSE(model.setSelectedChapterID("c2")) << "no savegame yet";

    const auto progress = make<Progress>();
    // The container and the test share this object, so assigning completed below changes what the
    // model sees at once.
    ZNGEModelContainer::instance().setModel(ZNGEModelContainerKeys::SAVEGAME_MODEL, progress);
    progress->completed = {"c1"};
    EXPECT_TRUE(model.setSelectedChapterID("c2"));
    // a1 is not completed, so a2 is refused, and the refusal leaves the selected chapter as it
    // was.
    EXPECT_FALSE(model.setSelectedActID("a2"));
    EXPECT_EQ(model.selectedChapterID(), "c2");

    // h is listed twice for c2, with 2 and then 1.5, and the later entry counts.
    EXPECT_EQ(model.poweredFactorByHeroKey("h"), 1.5);
    EXPECT_FALSE(model.setSelectedPVPEventId("tale"));
    EXPECT_TRUE(model.setSelectedPVPEventId("cup"));
    EXPECT_EQ(model.poweredFactorByHeroKey("h"), 1) << "the event's empty list holds";

    progress->completed = {"a1"};
    // A new act drops the selected chapter, which belonged to the old one.
    EXPECT_TRUE(model.setSelectedActID("a2"));
    EXPECT_FALSE(model.selectedChapterID());
    model.clearSelection();
    EXPECT_FALSE(model.selectedCampaignID() || model.selectedActID() || model.selectedEventID());
}

TEST_F(ConfigurationReading, ShownMessagesOutliveARestartAndExtraParametersDoNot) {
    load("{}");
    globalModel().setDisplayedMessage("news");
    globalModel().setDisplayedMessage("");
    globalModel().setExtraParam("kept", 1);
    globalModel().setExtraParam("none", {});
    EXPECT_TRUE(globalModel().hasExtraParam("none"));
    // The left side runs first and removes the entry, handing back its empty value; the right side
    // then finds the key gone.
    EXPECT_FALSE(globalModel().removeExtraParam("none") || globalModel().hasExtraParam("none"));

    // Displayed messages must therefore be stored beyond the running model, while extra parameters
    // last only as long as it does. The empty id was never recorded at all.
    test.restart();
    load("{}");
    EXPECT_TRUE(globalModel().hasDisplayedMessage("news"));
    EXPECT_FALSE(globalModel().hasDisplayedMessage("") || globalModel().hasExtraParam("kept"));
}

} // namespace

} // namespace velkaro

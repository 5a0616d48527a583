/*
 * Holds the six fuzz targets and the function that picks one by name. Each target supplies seeds
 * and a `run` that feeds one input to a part of the game, the backend or the platform; an expected
 * refusal ends quietly, while a broken rule leaves `run` as an exception. The JSON targets share a
 * base class that parses the input first. A target's fixtures are members, so they are built once
 * and their state carries over from one input to the next.
 */
#include "fuzz/FuzzTarget.h"

#include "backend/Envelope.h"
#include "backend/Refusal.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/adapters/ZNGEAppConfigAdapter.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "library/localization/TextTemplates.h"
#include "platform/core/Text.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineConverter.h"
#include "support/TestGameData.h"
#include "support/TestPlayer.h"
#include "support/TestStage.h"
#include "support/ZipArchive.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// 1,048,576 bytes. It is both the limit given to the reader and the one its result is checked
// against, so the two cannot drift apart.
constexpr std::uint64_t MAX_UNPACKED_BYTES = 1 << 20;

// Throws `std::logic_error`, which the handlers in the targets do not catch: they take only
// `std::runtime_error` or `Refusal`. A failed check therefore always leaves `run`.
void require(bool condition, const std::string& what) {
    if (!condition)
        throw std::logic_error(what);
}

// Calls the calculations for their side effects alone: they must return for whatever numbers the
// hero was read with. HP is reset on a clone, so the hero itself is still unchanged when it is
// saved and compared later.
void useHero(const ZNGEHeroVO& hero) {
    hero.clone()->resetHP();
    hero.sellingValue();
    hero.maxDamage();
    hero.pxForNextLevel();
    hero.availablePowerLevels();
}

/// Takes only well-formed JSON: the parser has its own tests.
class JsonTarget : public FuzzTarget {
    // Input that does not parse is skipped without an error. Objects are released after each
    // input, parsed or not, so that they do not pile up over a long session.
    void run(std::string_view input) final {
        if (const auto value = json::parse(input))
            runJson(*value);
        Object::freeUnreferenced();
    }

    virtual void runJson(const Json& input) = 0;
};

class SavegameDocument final : public JsonTarget {
    // The using-declarations make the two conversions public here, so that `runJson` can call them
    // directly.
    struct Model : KTSavegameModel {
        using KTSavegameModel::getObjectDataFomSavegame;
        using KTSavegameModel::getSavegameFromObjectData;
    };

    // Plays a real game to get a rich document: won chapters, a pending hero, a pack, an event and
    // a resolved match. The second match is started and left open, so the saved document is taken
    // in the middle of a match.
    std::vector<std::string> seeds() override {
        _player.winChapters(2);
        _player.givePendingHero("liv");
        _player.givePack("street_packet_x1");
        _player.enterEvent();
        gameManager().startMatch({}, {});
        _player.run([](auto done, auto fail) {
            gameManager().resolveGameCampaign({}, "main", "a1", "act_1_chapter_3", true, done, fail);
        });
        gameManager().startMatch({}, {});
        _player.save();
        return {json::write(_player.backend().savegame())};
    }

    // Reads the document, uses what came out, then saves, rereads and saves again. The first save
    // may differ from the input, since reading may repair it; the second must equal the first.
    void runJson(const Json& document) override {
        const auto model = make<Model>();
        const auto savegame = model->getSavegameFromObjectData(document);
        for (const auto& hero : savegame->clientData->heroes)
            useHero(*hero);
        savegame->updateLevel();
        savegame->getCampaignProgression();
        savegame->getEventsProgression();
        savegame->getActualChapterByActId("a1");
        savegame->getAvailableSlots();
        savegame->heroTired();
        // What one save has written, every later save writes again: nothing is lost a little more at each.
        const Json saved = model->getObjectDataFomSavegame(*savegame);
        // Only the client part is replaced, so the rest of the document is read the same way both
        // times. A document that is not an object gives way to an empty one, because setting a
        // member by key on a number or an array would throw.
        Json reread = document.is_object() ? document : Json::object();
        reread["clientData"] = saved["clientData"];
        const auto again = model->getSavegameFromObjectData(reread);
        require(again->clientData->heroesId() == savegame->clientData->heroesId(), "Saving has changed the squad");
        // The written texts are compared, so a difference in any value or its formatting counts.
        require(json::write(model->getObjectDataFomSavegame(*again)) == json::write(saved),
                "A second save has written another client part");
        model->dispose();
    }

    TestRuntime _app;
    TestPlayer _player{_app};
};

class ConfigurationFiles final : public JsonTarget {
    // Cuts a section down to the named keys. `at` throws for a missing key, so a name that has
    // left the shipped files stops the seeding instead of quietly thinning the seeds.
    static void keepOnly(Json& section, const std::vector<std::string>& keys) {
        Json kept;
        for (const std::string& key : keys)
            kept[key] = section.at(key);
        section = kept;
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> files{
            R"({"app": {"versions": ["1.0"], "urls": {"game": "g"}, "hashes": {"en": {"1.0": {}}}}})"};
        for (const char* key : {"game", "campaign", "heroes", "events", "rankings", "dailyRewards", "gameVars"}) {
            // Campaign and hero files are cut to a few entries, which keeps the seeds short; they
            // are told apart by the members they contain, not by their key.
            Json file = shippedConfiguration(key);
            if (file.contains("main")) {
                keepOnly(file["main"]["acts"], {"a1"});
                keepOnly(file["main"]["acts"]["a1"]["chapters"], {"act_1_chapter_7", "act_1_chapter_8"});
            } else if (file.contains("tiers")) {
                keepOnly(file["heroes"], {"liv"});
                keepOnly(file["tiers"], {"tier_1"});
                keepOnly(file["powers"], {"golden_pass", "whirlwind"});
            }
            // Each file is wrapped under its own key, the same shape in which `runJson` takes its
            // input, so one seed holds one file.
            files.push_back(json::write(Json{{key, file}}));
        }
        return files;
    }

    void runJson(const Json& files) override {
        // Only `std::runtime_error` counts as a refusal. Other exceptions, such as those of the
        // JSON library or `std::out_of_range`, escape and are reported.
        try {
            ZNGEAppConfigVO application;
            ZNGEAppConfigAdapter().initModel(application, json::member(files, "app"));
            loadGameData(files);
        } catch (const std::runtime_error&) {
            return; // The file was refused, as it may be.
        }
        // From here on the configuration was accepted, so nothing may throw any more. Each hero
        // template is tried with the largest int, where careless arithmetic would overflow.
        for (const std::string& id : templatesModel().getHeroesTemplatesIds())
            useHero(*heroFactory().createFromRivalTemplate({id, {}, std::numeric_limits<int>::max(), {}}));
        for (const std::string& id : templatesModel().getChaptersIds())
            heroFactory().createFromRivalTemplates(templatesModel().getChapterById(id)->rivals);
        templatesModel().getEvents();
        templatesModel().getDailyRewards(1, 8);
        templatesModel().getPackByItemPack("slot");
    }

    TestRuntime _app;
};

class Archive final : public FuzzTarget {
    std::vector<std::string> seeds() override {
        // The seed has a folder entry, a long run of one letter that packs well, and a file of a
        // single byte.
        return {makeZip({{"a/", ""}, {"a/xx/b.txt", std::string(300, 'b')}, {"c", "c"}})};
    }

    void run(std::string_view input) override {
        std::uint64_t bytes = 0;
        // A refused archive becomes an empty list and passes both checks. `value_or` returns the
        // vector by value, which keeps it alive for the loop; a reference into the temporary
        // result might not last.
        for (const zip::Entry& entry : zip::read(input, MAX_UNPACKED_BYTES).value_or(std::vector<zip::Entry>())) {
            // A name may step up inside the archive ("a/../b"), but never above it.
            const std::filesystem::path name = std::filesystem::path(entry.name).lexically_normal();
            // After normalising, "a/../../b" becomes "../b" and is caught by its first part, while
            // "/b" is caught for not being relative.
            require(name.is_relative() && *name.begin() != "..", "A name leaves the folder");
            bytes += entry.bytes.size();
        }
        // The limit holds for the sum of all entries, so many small files cannot get round it.
        require(bytes <= MAX_UNPACKED_BYTES, "The limit was passed");
    }
};

/// The input is the description of a bundle with real atlases.
class TimelineBundle final : public FuzzTarget {
    static std::vector<zip::Entry> shippedBundle() {
        std::ifstream file(contentFolder() / "app/assets/firstLaunch/powers/power_dazzle/dazzle_power_anim.zip",
                           std::ios::binary);
        return zip::read(std::string(std::istreambuf_iterator<char>(file), {})).value();
    }

    // Gives a reference into `_files`, so that assigning to it changes the bundle. The bundle must
    // contain a ".gaf" entry, because the result of the search is used unchecked.
    std::string& description() {
        return std::ranges::find_if(_files, [](const zip::Entry& file) { return file.name.ends_with(".gaf"); })->bytes;
    }

    // Has to be called before the first `run`, which overwrites the shipped description.
    std::vector<std::string> seeds() override { return {description()}; }

    void run(std::string_view input) override {
        description() = input;
        const auto converter = make<TimelineConverter>("fuzzed");
        converter->convertFiles(_files);
        // The conversion may finish later than the call, so pending work is run before the
        // timeline is read. No timeline means that the description was refused.
        _app.settle();
        if (!converter->timeline())
            return;
        const auto clip = _app.add<TimelineClip>(converter->timeline());
        clip->play(TimelineClip::Nested::Included);
        // A tiny, a medium and a long step, so that playback also has to cope with skipping many
        // frames at once.
        for (const double seconds : {0.02, 0.3, 2.0})
            _app.leap(seconds);
        clip->gotoAndStop(clip->totalFrames());
        // The clip goes first, because it still uses the timeline that is disposed next.
        clip->dispose();
        converter->timeline()->dispose();
        require(_app.takeUncaughtErrors().empty(), "Playing the timeline has failed");
    }

    TestStage _app;
    std::vector<zip::Entry> _files = shippedBundle();
};

class BracketExpressions final : public FuzzTarget {
    std::vector<std::string> seeds() override {
        // Covers nesting, a constant, a function, a division by zero, "&10" although only two
        // arguments are given, and a letter of more than one byte.
        return {"&1 of [*,[+,1,seven],[echo,&2]] and [/,7,0] [-, 3,-2] &10 ñ"};
    }

    void run(std::string_view input) override {
        TextTemplates templates;
        templates.setConstant("seven", 7);
        templates.setFunction("echo", [](const auto& arguments) { return text::join(arguments, ""); });
        // The first argument itself looks like a placeholder and an expression, so inserted text
        // meets the syntax too. The result is not compared; `fill` only has to return.
        templates.fill(input, {"&2[+,1,1]", 4});
    }
};

/// The input is a signed call of a real player, and also an unsigned form.
class BackendRequests final : public FuzzTarget {
public:
    // Signs up one player who serves all inputs, and gives it a million of each currency so that
    // calls which cost something can get past the price check.
    BackendRequests() {
        _client.signUp();
        _backend.editSavegame([](Json& document) {
            document["coins"] = {{"coins", 1'000'000}, {"premium", 1'000'000}};
        });
    }

private:
    // The first seed is a form for the signature check. The others are pairs of
    // "controller/action" and parameters, the only shape that `run` sends on as a call.
    std::vector<std::string> seeds() override {
        return {
            "data=e30%3D&hash=00&access_token=a%2Bb",
            R"(["users/setDisplayName", {"displayName": "Ada"}])",
            R"(["users/login", {"provider": "facebook", "chosenAccount": "current", "email": "a@b.es", "password": "secret1"}])",
            R"(["accounts/register", {"username": "ada", "email": "a@b.es", "password": "secret1"}])",
            R"(["savegames/update", {"savegame": {"clientData": {"version": 2, "selectedHeroes": ["h"], "heroes": [{"id": "h", "templateId": "H1", "totalXP": 5}]}}}])",
            R"(["savegames/consumeRewards", {"rewards": ["r"]}])",
            R"(["game/consumeItem", {"itemId": "energy_drink", "amount": 1}])",
            R"(["game/refillItem", {"itemId": "energy_drink", "amount": 1}])",
            R"(["game/consumePacket", {"packetId": "p"}])",
            R"(["game/levelUpHero", {"heroKey": "H1", "heroNewLevel": 2}])",
            R"(["game/upgradeHero", {"heroKey": "H1", "maxLevelStretch": 20}])",
            R"(["game/sellHero", {"heroKey": "liv", "heroLevel": 3}])",
            R"(["game/sellHeroes", {"heroesInfo": [{"heroKey": "liv", "heroLevel": 3}]}])",
            R"(["game/getPVPEventRival", {"eventKey": "summit_clash"}])",
            R"(["game/resolveGame", {"stageType": "campaign", "campaignKey": "main", "actKey": "a1", "chapterKey": "act_1_chapter_1", "isWinner": 1, "numCompleted": 0}])",
            R"(["game/resolveGame", {"stageType": "eventspvp", "eventKey": "summit_clash", "isWinner": 1, "userRes": 2, "rivalRes": 1}])",
            R"(["purchases/purchase", {"keyItem": "street_packet_x3"}])",
            R"(["purchases/purchaseInApp", {"inAppId": "basic_and", "platform": "desktop", "receipt": "{}"}])",
            R"(["rankings/rankingWithTarget", {"eventKey": "summit_clash", "numElemsRanking": 9, "numElemsTarget": 3}])",
            R"(["leaderboards/ranking", {"rankingKey": "summit_clash_ranking", "numElems": 50, "page": 1}])",
        };
    }

    void run(std::string_view input) override {
        try {
            backend::openEnvelope(std::string(input), TestBackend::SIGNING_KEY);
            // The failure thrown here is not a `Refusal`, so the handler below lets it out; only a
            // refusal by `openEnvelope` is swallowed.
            require(false, "A form passed without its signature");
        } catch (const backend::Refusal&) {
        }

        const auto call = json::parse(input);
        if (!call || !call->is_array() || call->size() != 2 || !call->at(0).is_string() || !call->at(1).is_object())
            return;
        if (text::split(call->at(0).get<std::string>(), "/").size() != 2)
            return;
        const std::string token = _client.accessToken;
        // Any ordinary refusal is a valid answer. Only the code for an internal failure breaks the
        // rule.
        require(_client.errorOf(call->at(0), call->at(1)) != backend::code::SERVER_UNAVAILABLE,
                "The backend has failed inside");
        // A call such as a login may change the client's token, so the old one is put back and the
        // next input again speaks for the same player.
        _client.accessToken = token;
        _backend.forgetRequests();
    }

    // `_client` is made from `_backend`, so the order of these two members matters.
    TestBackend _backend;
    BackendClient _client = _backend.client();
};

} // namespace

// Builds only the chosen target, so the fixtures of the others never start. An empty name matches
// nothing and throws like any unknown one.
std::unique_ptr<FuzzTarget> FuzzTarget::named(std::string_view name) {
    if (name == "savegame")
        return std::make_unique<SavegameDocument>();
    if (name == "configuration")
        return std::make_unique<ConfigurationFiles>();
    if (name == "archive")
        return std::make_unique<Archive>();
    if (name == "timeline")
        return std::make_unique<TimelineBundle>();
    if (name == "brackets")
        return std::make_unique<BracketExpressions>();
    if (name == "requests")
        return std::make_unique<BackendRequests>();
    throw std::invalid_argument("There is no fuzz target \"" + std::string(name) + "\"");
}

} // namespace velkaro

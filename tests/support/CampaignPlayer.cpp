/*
 * Plays the campaign's chapters in order by calling the game's managers directly and letting a
 * Referee play each match. winNextChapter repeats play until the chapter is won, and replays
 * earlier chapters between losses to earn more. Each play takes in new heroes, picks a lineup,
 * spends coins and power points on it, rests it, and then reports the match's result. The progress
 * lives in the global savegame and client data, which these steps read afresh, so their order
 * matters. Operations go through require, which turns a refusal into an exception.
 */
#include "support/CampaignPlayer.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/models/effect/ZNGEBaseEffectHandler.h"
#include "framework/zngameengine/models/factory/ZNGEHeroFactory.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTQuality.h"
#include "game/models/vo/KTHeroVO.h"
#include "support/Referee.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* CAMPAIGN = KTConstants::MAIN_CAMPAIGN_ID;
// The fortieth loss gives up. Replays are not counted as tries, and with one possible after each
// of losses 2 to 39 there can be up to 38 of them.
constexpr int MAX_TRIES = 40;
constexpr int TRIES_BEFORE_GOING_BACK = 2;
/// Of a hero's stamina.
constexpr double TIRED_SHARE = 0.5;
/// What each further star counts for, since it promises more than a new hero shows.
constexpr double STAR_BONUS = 0.15;
constexpr double SECONDS_IN_AN_HOUR = 3600;

RuntimeOptions seeded(std::uint64_t seed) {
    RuntimeOptions options;
    options.seed = seed;
    return options;
}

// Sums the damage over all gem types, on a clone with full HP, so that a tired hero is rated like
// a rested one and the real hero's HP is left alone. A hero of tier 3 with 200 damage rates 200 *
// (1 + 0.15 * 2) = 260.
double strengthOf(const Ref<ZNGEHeroVO>& hero) {
    const Ref<ZNGEHeroVO> rested = hero->clone();
    rested->resetHP();
    double damage = 0;
    for (const char* type : KTConstants::GEMS_TYPES)
        damage += rested->damageForType(type);
    return damage * (1 + STAR_BONUS * (hero->tierNum() - 1));
}

bool lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

HeroList lineup() {
    return currentClientData().getSelectedHeroes();
}

} // namespace

CampaignPlayer::CampaignPlayer(std::uint64_t seed)
    : _app("en", seeded(seed)), _art(loadAssets(_app, {"app:/assets/game"})) {
    // Static state, set for the whole process and not only for this player.
    ZNGEBaseEffectHandler::forbiddenGemsType() = {KTConstants::SHOOT_GEM_ID};
    KTQuality::setQuality(KTQuality::LOW);
    // Flattens acts and chapters into one list in template order, so that _chaptersWon is also the
    // index of the next chapter. The list does not change afterwards, which keeps the pointers
    // from stopWithRewardsLeft valid.
    for (const auto& act : templatesModel().getCampaignById(CAMPAIGN)->acts)
        for (const auto& chapter : act->chapters)
            _stops.push_back({act, chapter});
}

void CampaignPlayer::require(const TestPlayer::Operation& operation) {
    if (const std::string outcome = _player.run(operation); outcome != TestPlayer::SUCCEEDED)
        throw std::runtime_error("The rules have refused the campaign player: " + outcome);
}

// Losing twice, replaying once and then winning gives tries 3 and replays 1. Throws when no
// chapter is left, since at() checks the index.
CampaignPlayer::Outcome CampaignPlayer::winNextChapter() {
    Outcome outcome;
    for (outcome.tries = 1; !play(_stops.at(_chaptersWon)); ++outcome.tries) {
        if (outcome.tries == MAX_TRIES)
            return {};
        if (const Stop* earlier = stopWithRewardsLeft(); earlier && outcome.tries >= TRIES_BEFORE_GOING_BACK) {
            // The result is ignored: a lost replay just leads to the next try, and _chaptersWon
            // counts new chapters only.
            play(*earlier);
            ++outcome.replays;
        }
    }
    ++_chaptersWon;
    outcome.teamLevel = currentClientData().level;
    return outcome;
}

// Searches backwards from the latest chapter won. A chapter with 3 rewards that was completed once
// still qualifies; before the first win there is nothing to search and the result is null.
const CampaignPlayer::Stop* CampaignPlayer::stopWithRewardsLeft() const {
    for (int index = _chaptersWon - 1; index >= 0; --index)
        if (const Stop& stop = _stops[index];
            currentSavegame().getNumCompletedChapter(CAMPAIGN, stop.act->id, stop.chapter->id) <
            stop.chapter->numRewards())
            return &stop;
    return nullptr;
}

bool CampaignPlayer::play(const Stop& stop) {
    const ZNGEChapterTemplate& chapter = *stop.chapter;
    ZNGEGlobalModel& global = globalModel();
    global.gameMode = ZNGEGameMode::CAMPAIGN;
    // From the outside in: campaign, act, chapter. The first setter that refuses stops the rest
    // and is reported as a locked chapter.
    if (!global.setSelectedCampaignID(CAMPAIGN) || !global.setSelectedActID(stop.act->id) ||
        !global.setSelectedChapterID(chapter.id))
        throw std::runtime_error(chapter.id + " is locked");
    welcomeNewHeroes();
    // Must come after the newcomers have joined, so that they can be fielded, and before training,
    // powers and rest, which work on the selected heroes only.
    pickLineup(chapter);
    // A new player is led straight into the first match.
    if (_chaptersWon > 0) {
        train();
        learnPowers();
    }
    rest();

    require([](auto done, auto fail) { gameManager().startMatch(done, [fail] { fail("startMatch"); }); });
    HeroList team;
    // The match is played with clones, and the same clones are handed to resolveGameCampaign
    // afterwards.
    for (const Ref<ZNGEHeroVO>& hero : lineup())
        team.push_back(hero->clone());
    sortByFieldPosition(team);
    const auto match = make<Referee>(_app, _art,
                                     Referee::Setup{team, heroFactory().createFromRivalTemplates(chapter.rivals),
                                                    chapter.duration, chapter.difficulty});
    match->play();
    gameManager().finishMatch(*match->game);

    // Anything but a positive result counts as a loss, including 0.
    const bool isWon = match->game->result() > 0;
    require([&](auto done, auto fail) {
        gameManager().resolveGameCampaign(team, CAMPAIGN, stop.act->id, chapter.id, isWon, done, fail);
    });
    if (!currentSavegame().rewards.empty())
        require([](auto done, auto fail) { gameManager().consumeCurrentRewards(done, fail); });
    return isWon;
}

// A second copy of a hero stays in the reserve, to evolve them.
void CampaignPlayer::welcomeNewHeroes() {
    // The list is read again on each round, and the loop ends when consuming has emptied it.
    while (!currentSavegame().packets.empty())
        require([](auto done, auto fail) {
            gameManager().consumeHeroPacket(currentSavegame().packets.front(), done, fail);
        });
    // A copy, because adding heroes may change the list that is being walked.
    PendingHeroList reserve = currentClientData().pendingHeroes;
    // The story's own heroes come first, since chapters require them.
    std::stable_partition(reserve.begin(), reserve.end(), [](const auto& hero) {
        return std::ranges::count(KTConstants::UNEXPIRED_HEROES, hero->heroTemplateID()) > 0;
    });
    // Ownership is looked up anew for each hero, so of two copies in the reserve the first joins
    // and the second is skipped. Making room is the last condition because it may sell a hero,
    // which should happen only for a newcomer who can really join.
    for (const Ref<ZNGEPendingHeroVO>& hero : reserve)
        if (!currentClientData().getHeroByTemplateId(hero->heroTemplateID()) &&
            !gameManager().checkPendingHeroExpired(hero->id()) && makeRoomInTheSquad())
            require([&](auto done, auto fail) { gameManager().addHeroToTemplate(hero->id(), done, fail); });
}

// Tries the free slots first, then the sale of the weakest hero outside the lineup, and last the
// purchase of a slot. Only that purchase may be refused without an exception; the result is then
// false and the newcomer stays in the reserve.
bool CampaignPlayer::makeRoomInTheSquad() {
    if (currentSavegame().getAvailableSlots() > 0)
        return true;
    HeroList bench = currentClientData().getUnselectedHeroes();
    std::erase_if(bench, [](const auto& hero) {
        return !gameManager().isSoldHeroAllowed(hero->templateID()) ||
               std::ranges::count(KTConstants::UNEXPIRED_HEROES, hero->templateID()) > 0;
    });
    if (bench.empty())
        return _player.run([](auto done, auto fail) { gameManager().addHeroSpace(done, fail); }) ==
               TestPlayer::SUCCEEDED;
    require([&](auto done, auto fail) {
        gameManager().sellHero(std::ranges::min(bench, {}, strengthOf)->id(), done, fail);
    });
    return true;
}

void CampaignPlayer::pickLineup(const ZNGEChapterTemplate& chapter) {
    HeroList squad = currentClientData().heroes;
    std::erase_if(squad,
                  [&](const auto& hero) { return lists(chapter.excludedHeroesTemplateIDs, hero->templateID()); });
    std::ranges::stable_sort(squad, std::greater(), [&](const Ref<ZNGEHeroVO>& hero) {
        // Pairs compare by their first part, so a required hero rated 100 goes before any other
        // rated 300; strength decides only within each group.
        return std::pair(lists(chapter.requiredHeroesTemplateIDs, hero->templateID()), strengthOf(hero));
    });
    IdList ids;
    for (const Ref<ZNGEHeroVO>& hero : squad)
        if (countOf(ids) < ZNGEGlobalData::MAX_SELECTED_HEROES)
            ids.push_back(hero->id());
    require([&](auto done, auto fail) { gameManager().setSelectedHeroes(ids, done, fail); });
    if (gameManager().checkChapterRestrictions(chapter) != ZNGEGameManager::RESTRICTIONS_SATISFIED)
        throw std::runtime_error("No lineup may play " + chapter.id);
}

// Always the cheapest level next, which keeps the lineup level with each other.
void CampaignPlayer::train() {
    while (true) {
        // A hero at the level cap evolves before the pupils are chosen, so that one who can level
        // up again is considered in the same round.
        for (const Ref<ZNGEHeroVO>& hero : lineup())
            if (!hero->canLevelUp() && hero->canEvolve())
                evolve(*hero);
        HeroList pupils = lineup();
        std::erase_if(pupils, [](const auto& hero) { return !hero->canLevelUp(); });
        if (pupils.empty())
            return;
        const Ref<ZNGEHeroVO> pupil =
            std::ranges::min(pupils, {}, [](const auto& hero) { return hero->pxForNextLevel(); });
        // When even the cheapest level is too dear, so are the others.
        if (pupil->pxForNextLevel() > currentSavegame().basicCoins)
            return;
        require([&](auto done, auto fail) { gameManager().levelUpHero(pupil->id(), done, fail); });
    }
}

// Needs either an evolve card or enough of the coin that the cost names. With neither the hero
// stays as is, and train asks again after its next purchase.
void CampaignPlayer::evolve(const ZNGEHeroVO& hero) {
    const ZNGECoinValueVO cost = hero.upgradingCost().value();
    if (gameManager().hasEvolveCardHero(hero.templateID()) || currentSavegame().getCoins(cost.coinType) >= cost.amount)
        require([&](auto done, auto fail) { gameManager().upgrateHero(hero.id(), done, fail); });
}

void CampaignPlayer::learnPowers() {
    // The hero is fetched again before each raise, so the points left are current. Raising the
    // lowest power evens them out: levels 1 and 3 with two points become 3 and 3.
    for (const std::string& id : gameManager().getSelectedHeroes())
        for (Ref<ZNGEHeroVO> hero; hero = currentClientData().getHero(id), hero->availablePowerLevels() > 0;) {
            const auto power = std::ranges::min(hero->powers(), {}, [](const auto& known) { return known->level(); });
            require(
                [&](auto done, auto fail) { gameManager().increasePowerLevel(id, power->templateID(), done, fail); });
        }
}

void CampaignPlayer::rest() {
    // Brings health and drinks up to the present time; without it the savegame would not yet show
    // what a leap of the clock has restored.
    const auto catchUp = [this] {
        require([](auto done, auto fail) { gameManager().updateAllHeroesHealth(done, fail); });
        require([](auto done, auto fail) { gameManager().updateDrinksAmount(done, fail); });
    };
    catchUp();
    for (const std::string& id : gameManager().getSelectedHeroes()) {
        const Ref<ZNGEHeroVO> hero = currentClientData().getHero(id);
        // With a maximum of 200, a hero at 100 HP plays on and one at 99 must recover.
        if (hero->currentHP() >= hero->maxHP() * TIRED_SHARE)
            continue;
        if (currentSavegame().getItemAmount(ZNGEGlobalData::ENERGY_DRINK_KEY) > 0) {
            require([&](auto done, auto fail) { gameManager().recoverHeroHealth(id, done, fail); });
        } else {
            // Waiting helps the whole lineup, so heroes later in the loop may need nothing after
            // the catch-up. A wait of 5400 seconds adds 1.5 hours.
            const double seconds = gameManager().getHeroTimeToRecover(id);
            _app.leap(seconds);
            _hoursWaited += seconds / SECONDS_IN_AN_HOUR;
            catchUp();
        }
    }
}

} // namespace velkaro

/*
 * Narrows the framework's rules on selling, expiry and unfinished matches with this game's
 * exceptions. Most overrides check a condition of their own and leave the rest to the base class.
 * The sale rules share two helpers that tell whether a hero is protected and whether its last copy
 * sits in the reserve. State is read afresh from the client data on each call, so nothing here has
 * to be kept in step with it.
 */
#include "game/managers/KTGameManager.h"

#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/KTGlobalModel.h"
#include "game/models/KTSavegameModel.h"
#include "game/models/tutorial/LHTutorialKeys.h"
#include "game/models/vo/KTCurrentMatch.h"

#include <algorithm>
#include <set>

namespace velkaro {

namespace {

// The tags that isPlayingAGame takes as being in a match, including the dialogue and results
// around the fight.
constexpr std::array<std::string_view, 5> MATCH_SCREENS{KTScreenTags::GAME, KTScreenTags::TAG_FIGHT_SCREENS,
                                                        KTScreenTags::DIALOGUE, KTScreenTags::BATTLE_SELECTOR,
                                                        KTScreenTags::RESULT_MATCH};

bool isProtected(std::string_view templateId) {
    return std::ranges::count(KTConstants::CAMPAIGN_SELL_FORBIDDEN_HEROES, templateId) > 0;
}

// True for a protected hero with no copy outside the reserve, so one reserve copy has to stay.
bool mustStayInReserve(std::string_view templateId) {
    return isProtected(templateId) && !currentClientData().getHeroByTemplateId(templateId);
}

} // namespace

// Empty data leaves the player on the current screen.
void KTGameManager::onSelectApplicationFromNotification(const std::string& data) {
    if (!data.empty())
        screenManager().showScreen(data);
}

// Answers false while no screen manager is registered or no screen is showing, so it can be asked
// early in the start-up.
bool KTGameManager::isPlayingAGame() const {
    const auto screens = findRegistered<ZNGEScreenManager>(ZNGEModelContainerKeys::SCREEN_MANAGER);
    const auto tag = screens ? screens->currentScreenTag() : std::nullopt;
    return tag && std::ranges::count(MATCH_SCREENS, *tag) > 0;
}

bool KTGameManager::isRequiredHeroForSelectedChapter(std::string_view heroTemplateID) const {
    // The lineup's tutorial must be free to replace any hero.
    return currentClientData().isTutorialFinished(LHTutorialKeys::UI_TEAM_SLOTS) &&
           ZNGEGameManager::isRequiredHeroForSelectedChapter(heroTemplateID);
}

// A protected hero can be sold from the roster only while another copy waits in the reserve.
bool KTGameManager::isSoldHeroAllowed(std::string_view heroTemplateID) const {
    return !isProtected(heroTemplateID) || currentClientData().isPendingHeroByTemplateID(heroTemplateID);
}

bool KTGameManager::isSoldPendingHeroAllowed(std::string_view pendingHeroID, std::string_view heroTemplateID) const {
    if (!ZNGEGameManager::isSoldPendingHeroAllowed(pendingHeroID, heroTemplateID))
        return false;
    const auto isAnotherCopy = [&](const auto& hero) {
        return hero->heroTemplateID() == heroTemplateID && hero->id() != pendingHeroID;
    };
    // The id check keeps the hero from counting as its own spare. With no roster copy and two in
    // the reserve, either may be sold; with one, it is refused.
    return !mustStayInReserve(heroTemplateID) || std::ranges::any_of(currentClientData().pendingHeroes, isAnotherCopy);
}

PendingHeroList KTGameManager::getAllSoldPendingHeroesAllowed() const {
    PendingHeroList allowed;
    std::set<std::string> kept;
    for (const auto& hero : ZNGEGameManager::getAllSoldPendingHeroesAllowed()) {
        // Judged one by one, two reserve copies would each pass as the other's spare, and selling
        // the whole list would lose both. So the first copy of each such template is held back: of
        // three copies, insert succeeds for the first, which is kept, and fails for the other two,
        // which are allowed.
        const bool isKept = mustStayInReserve(hero->heroTemplateID()) && kept.insert(hero->heroTemplateID()).second;
        if (!isKept)
            allowed.push_back(hero);
    }
    return allowed;
}

bool KTGameManager::hasPendingHeroExpired(const ZNGEPendingHeroVO& pendingHero) const {
    return canExpire(pendingHero) && ZNGEGameManager::hasPendingHeroExpired(pendingHero);
}

// Also used by scheduleReserveExpiry, so a hero that cannot expire brings no reminder either.
bool KTGameManager::canExpire(const ZNGEPendingHeroVO& hero) {
    return std::ranges::count(KTConstants::UNEXPIRED_HEROES, hero.heroTemplateID()) == 0;
}

bool KTGameManager::isTutorialMode() const {
    return !currentClientData().isTutorialFinished(LHTutorialKeys::TUTORIAL_CHECKPOINT);
}

Ref<ZNGECurrentMatch> KTGameManager::createMatch() const {
    return make<KTCurrentMatch>();
}

bool KTGameManager::recoverMatch() {
    return !isTutorialMode() && ZNGEGameManager::recoverMatch();
}

void KTGameManager::resolveMatchNotEnded(Callback<> successHandler, Callback<> errorHandler) {
    if (!isTutorialMode())
        return ZNGEGameManager::resolveMatchNotEnded(successHandler, errorHandler);
    // In the tutorial the match is closed with no stamina charged here, and success is reported
    // before this method returns. The error handler is not used on this path.
    setCurrentMatchAsComplete();
    successHandler();
}

void KTGameManager::setHealthOfHeroesWhenMatchNotEnded(const ZNGECurrentMatch& currentMatch) {
    const auto chapter = templatesModel().getChapterById(currentMatch.chapterId);
    const double turns = chapter ? chapter->duration : ktGlobalModel().turnsPerMatch;
    const double cost = turns * ktGlobalModel().resistanceLossPerAction;
    const HeroList lineup = currentClientData().getSelectedHeroes();
    // The cost is shared equally and rounded for each hero. With 20 turns at 3 per action the cost
    // is 60, so a lineup of 7 loses 9 each, 63 in all. An empty lineup skips the loop and with it
    // the division.
    for (const auto& hero : lineup)
        hero->setCurrentHP(hero->currentHP() - toInt(roundHalfUp(cost / countOf(lineup))));
    setHeroesHealth({});
}

KTGameManager& ktGameManager() {
    return registered<KTGameManager>(ZNGEModelContainerKeys::GAME_MANAGER);
}

} // namespace velkaro

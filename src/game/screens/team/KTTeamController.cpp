#include "game/screens/team/KTTeamController.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/dialogue/KTDialogueController.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace velkaro {

namespace {

struct Lists {
    HeroList available;
    HeroList selected;
    /// When the screen replaces itself, the outgoing controller must leave the incoming one's lists alone.
    Weak<KTTeamController> owner;
};

Lists& lists() {
    return applicationState<Lists>();
}

bool holdsSamePlayer(const HeroList& lineup, const ZNGEHeroVO& hero) {
    return std::ranges::any_of(lineup, [&](const auto& other) {
        return other->templateID() == hero.templateID() || other->commonKey() == hero.commonKey();
    });
}

} // namespace

KTTeamController::KTTeamController() {
    tag = ZNGEScreensTags::TEAM;
    hasFooter = false;
}

const HeroList& KTTeamController::availableHeroes() {
    return lists().available;
}

const HeroList& KTTeamController::selectedHeroes() {
    return lists().selected;
}

void KTTeamController::initializeViewEvents() {
    view().addEventListener(KTTeamView::DROP_EVENT, this, &KTTeamController::onDrop);
    view().addEventListener(KTTeamView::GIVE_ENERGY_DRINK_EVENT, this, &KTTeamController::onEnergyDrink);
    view().addEventListener(KTTeamView::BUY_SPACE_EVENT, this, &KTTeamController::onBuySpace);
    view().addEventListener(KTTeamView::SELECTED_HERO_EVENT, this, &KTTeamController::onHeroSelected);
    view().addEventListener(KTTeamView::PLAY_CURRENT_MATCH_EVENT, this, &KTTeamController::onPlay);
    view().addEventListener(KTTeamView::GO_TO_NEXT_SCREEN_EVENT, this,
                            [] { screenManager().showScreen(KTScreenTags::TEAM_RESERVE, false); });
    KTScreenController::initializeViewEvents();
}

void KTTeamController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    reloadLists();
    const auto& chapterId = globalModel().selectedChapterID();
    if (chapterId && !lhTutorialManager().pendingTutorial(LHTutorialKeys::UI_TEAM_SLOTS))
        _currentChapter = templatesModel().getChapterById(*chapterId);
    if (!_currentChapter)
        return onSuccess();
    rebuildLineup();
    saveLineup(onSuccess, onError);
}

void KTTeamController::preinitialize(Callback<> onSuccess, Callback<> onError) {
    const auto onBuilt = [this, onSuccess, onError] {
        view().showPlayButton(static_cast<bool>(_currentChapter));
        gameManager().updateAllHeroesHealth(
            guard([this, onSuccess, onError] { updateOnActivateCallback(onSuccess, onError); }), onError);
    };
    KTScreenController::preinitialize(guard(onBuilt), onError);
}

void KTTeamController::initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) {
    const auto onEntered = [this, onSuccess] {
        onSuccess();
        lhTutorialManager().checkTutorial(view());
    };
    KTScreenController::initialize(container, onEntered, onError);
}

void KTTeamController::updateOnActivateCallback(Callback<> onSuccess, Callback<>) {
    if (hasView()) {
        reloadLists();
        redraw();
    }
    onSuccess();
}

void KTTeamController::onTutorialFinished(Event& event) {
    KTScreenController::onTutorialFinished(event);
    if (event.data().find<std::string>() != LHTutorialKeys::UI_STEP)
        lhTutorialManager().checkTutorial(view());
}

void KTTeamController::destroyView() {
    if (lists().owner.lock().get() == this)
        lists() = {};
    KTScreenController::destroyView();
}

// The lineup

void KTTeamController::reloadLists() {
    lists() = {currentClientData().heroes, currentClientData().getSelectedHeroes(), Ref(this)};
}

void KTTeamController::redraw() {
    view().updateMainHeroesDataProvider();
    view().updateReserveHeroesDataProvider();
}

bool KTTeamController::isRequired(const ZNGEHeroVO& hero) const {
    return _currentChapter && std::ranges::count(_currentChapter->requiredHeroesTemplateIDs, hero.templateID()) > 0;
}

bool KTTeamController::isExcluded(const ZNGEHeroVO& hero) const {
    return _currentChapter && std::ranges::count(_currentChapter->excludedHeroesTemplateIDs, hero.templateID()) > 0;
}

void KTTeamController::rebuildLineup() {
    HeroList& lineup = lists().selected;
    HeroList previous = std::exchange(lineup, {});
    for (const std::string& templateId : _currentChapter->requiredHeroesTemplateIDs)
        if (const auto hero = currentClientData().getHeroByTemplateId(templateId))
            lineup.push_back(hero);

    std::ranges::stable_sort(previous, std::greater(), &ZNGEHeroVO::getCompareValue);
    for (const auto& hero : previous)
        if (countOf(lineup) < KTTeamView::MAIN_HEROES_MAX_ELEMENTS && !holdsSamePlayer(lineup, *hero) &&
            !isExcluded(*hero))
            lineup.push_back(hero);
}

void KTTeamController::saveLineup(Callback<> onSuccess, Callback<> onError) {
    IdList ids;
    for (const auto& hero : lists().selected)
        ids.push_back(hero->id());
    const auto onSaved = [onSuccess] {
        lists().selected = currentClientData().getSelectedHeroes();
        onSuccess();
    };
    const auto onFailed = [onError] {
        log::error("The lineup could not be saved");
        onError();
    };
    gameManager().setSelectedHeroes(ids, guard(onSaved), onFailed, false);
}

// The view's events

void KTTeamController::onDrop(Event& event) {
    const auto [source, target] = event.data().as<KTTeamView::Drop>();
    HeroList& lineup = lists().selected;
    const bool isTaken = target < countOf(lineup);
    if (isExcluded(*source) || (isTaken && isRequired(*lineup[target])) ||
        KTHeroVO::heroKeyIsInList(lineup, *source, target) >= 0)
        return log::debug("{} may not take place {} of the lineup", source->templateID(), target);

    if (isTaken)
        lineup[target] = source;
    else
        lineup.push_back(source);
    saveLineup();
    redraw();
}

void KTTeamController::onEnergyDrink(Event& event) {
    const std::string heroId = event.data().as<Ref<ZNGEHeroVO>>()->id();
    const Callback<> showHeroes = guard([this] {
        view().unlockScreenView();
        reloadLists();
        view().refreshMainHeroes();
        view().updateReserveHeroesDataProvider();
    });
    const auto onDrunk = [this, heroId, showHeroes] {
        view().lockScreenView();
        view().animateEnergyBtn(heroId, showHeroes);
    };
    // A drink refused for what another device did shows the heroes as they now are.
    const auto onRefused = [showHeroes](const ErrorText& code) {
        if (code == ZNGEGameManager::PLAYED_ELSEWHERE_ERROR)
            showHeroes();
        else
            KTTeamView::unlockScreenView();
    };
    giveEnergyDrink(heroId, onDrunk, onRefused);
}

void KTTeamController::onBuySpace() {
    buySpace([this] { redraw(); });
}

void KTTeamController::onHeroSelected(Event& event) {
    const std::string heroId = event.data().as<Ref<ZNGEHeroVO>>()->id();
    saveLineup();
    screenManager().showScreen(KTScreenTags::CHARACTER_SHEET, true, {{KTExtraParamKey::SELECTED_HERO_ID_KEY, heroId}});
}

void KTTeamController::onPlay() {
    if (_currentChapter && !showUnmetRestriction(gameManager().checkChapterRestrictions(*_currentChapter)))
        KTDialogueController::showOpening();
}

} // namespace velkaro

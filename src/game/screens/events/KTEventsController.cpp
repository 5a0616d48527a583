/*
 * Loads the events for the list and decides what a tap on one of them leads to. Loading runs in a
 * fixed order: templates, then the view's event list, then the event assets. A tap passes through
 * onPlay, which wants a display name first and a full lineup second, and only then does enter look
 * at the event's state and kind.
 */
#include "game/screens/events/KTEventsController.h"

#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/main/KTMainController.h"
#include "game/screens/events/EventPieces.h"
#include "library/localization/Locale.h"
#include "library/nubrix/auth/AuthProviders.h"

namespace velkaro {

KTEventsController::KTEventsController() {
    tag = KTScreenTags::EVENTS_MAIN;
}

void KTEventsController::initializeViewEvents() {
    view().addEventListener(KTEventsView::PLAY_BUTTON_EVENT, this, &KTEventsController::onPlay);
    KTScreenController::initializeViewEvents();
}

void KTEventsController::initializeModels(Callback<> onSuccess, Callback<> onError) {
    // A chapter left selected would lend its rivals and turns to the event's match.
    globalModel().setSelectedCampaignID(std::nullopt, true);
    // The view derives its asset paths and its pages from this list, so it must be filled before
    // success is reported.
    const auto onTemplates = [this, onSuccess, onError] {
        view().events = templatesModel().getEvents();
        mainController().loadEventAssets(onSuccess, onError);
    };
    modelLoader().loadDynamicTemplates(guard(onTemplates), onError);
}

void KTEventsController::onPlay() {
    // A prefix test, so an anonymous name with anything after it still counts as no name.
    if (savegameModel().displayName().starts_with(AuthProviders::ANONYMOUS))
        askForName();
    else if (countOf(currentClientData().selectedHeroesIds) != ZNGEGlobalData::MAX_SELECTED_HEROES)
        view().showPlayersRequiredPopup();
    else
        enter(view().getSelectedEvent());
}

void KTEventsController::askForName() {
    // A successful login or naming runs onPlay again from the top, so the lineup and the event's
    // state are still checked afterwards.
    const Callback<> playAgain = guard(&KTEventsController::onPlay);
    const auto onSocialLogin = [this, playAgain](const std::string& provider) { login(provider, playAgain); };
    const auto onName = [this, playAgain](const std::string& name) {
        setDisplayName(name, playAgain, [this] { view().showErrorPopup("", Locale::MISSING_TEXT); });
    };
    view().showFacebookPopup(guard(onSocialLogin), guard(onName));
}

void KTEventsController::enter(const Ref<ZNGEEventTemplate>& event) {
    // The state is read at the tap, as an event can start or end while the list is open.
    const std::string state = event->state();
    if (state == ZNGEEventTemplate::STATE_ENDED)
        return view().showEventEndedPopup(event, [event] { showEventScreen(KTScreenTags::RANKING, event); });
    if (state == ZNGEEventTemplate::STATE_NOT_STARTED)
        return view().showInfoPopup(textOf("event_not_started"), textOf("event_not_started_message"));

    // The cast is empty for any other kind, so every event that is not PVP goes to the campaign
    // screen.
    const bool isPVP = static_cast<bool>(event.as<ZNGEEventPVPTemplate>());
    globalModel().gameMode = isPVP ? ZNGEGameMode::EVENT_PVP : ZNGEGameMode::EVENT;
    // History is enabled here, unlike for the ranking opened from the popup of an ended event.
    showEventScreen(isPVP ? KTScreenTags::PVP_EVENT : KTScreenTags::CAMPAIGN_EVENT, event, true);
}

} // namespace velkaro

/*
 * Ties each screen tag to the controller class that serves it, in one list. Other code names a
 * screen by its tag alone, as the reminders do when they carry a tag for KTGameManager to pass to
 * showScreen. A new screen therefore needs its include, its tag and a line here.
 */
#include "game/main/KTScreenRegistrations.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/battle/KTBattlePreviousController.h"
#include "game/screens/campaign/KTCampaignController.h"
#include "game/screens/characters/KTCharacterSheetController.h"
#include "game/screens/dialogue/KTDialogueController.h"
#include "game/screens/events/KTCampaignEventController.h"
#include "game/screens/events/KTEventsController.h"
#include "game/screens/events/KTPVPEventController.h"
#include "game/screens/events/KTRankingEventController.h"
#include "game/screens/events/KTRewardsEventController.h"
#include "game/screens/mainmenu/KTMainMenuController.h"
#include "game/screens/match/KTGameController.h"
#include "game/screens/modes/KTEmptyModeScreens.h"
#include "game/screens/packs/KTOpenPacketController.h"
#include "game/screens/reserve/KTTeamReserveController.h"
#include "game/screens/results/KTResultsController.h"
#include "game/screens/shops/KTIAPSController.h"
#include "game/screens/shops/KTPacksController.h"
#include "game/screens/splash/KTSplashController.h"
#include "game/screens/team/KTTeamController.h"
#include "game/screens/test/KTTestController.h"

namespace velkaro {

// Controllers are passed as types, not as objects, so this code builds none of them. The screen
// manager has to exist before this runs, which registerModels sees to.
void registerGameScreens(ZNGEScreenManager& screens) {
    // KTGameManager counts this tag, like those of the dialogue and the results below, as being in
    // a match, and queues no stamina reminder while it is shown. A screen that becomes part of a
    // match has to be added to its MATCH_SCREENS too.
    screens.addScreen<KTGameController>(KTScreenTags::GAME);
    screens.addScreen<KTCampaignController>(KTScreenTags::CAMPAIGN_MAIN);
    screens.addScreen<KTDivisionsController>(KTScreenTags::DIVISIONS);
    screens.addScreen<KTVersusController>(KTScreenTags::VERSUS);
    screens.addScreen<KTFriendlyController>(KTScreenTags::VERSUS_FRIENDLY);
    screens.addScreen<KTRivalController>(KTScreenTags::RIVAL);
    screens.addScreen<KTTestController>(KTScreenTags::TEST);
    screens.addScreen<KTSplashController>(KTScreenTags::SPLASH);
    screens.addScreen<KTCharacterSheetController>(KTScreenTags::CHARACTER_SHEET);
    screens.addScreen<KTMainMenuController>(ZNGEScreensTags::MAIN_MENU);
    // The reminder that all heroes have recovered carries this tag, so it must stay registered for
    // a tap to lead here.
    screens.addScreen<KTTeamController>(ZNGEScreensTags::TEAM);
    // Both reserve reminders, the early warning and the expiry itself, open this screen by its
    // tag.
    screens.addScreen<KTTeamReserveController>(KTScreenTags::TEAM_RESERVE);
    screens.addScreen<KTBattlePreviousController>(KTScreenTags::BATTLE_PREVIOUS);
    screens.addScreen<KTPacksController>(ZNGEScreensTags::PACKS);
    screens.addScreen<KTOpenPacketController>(KTScreenTags::OPEN_PACK);
    screens.addScreen<KTIAPSController>(ZNGEScreensTags::IAPS);
    screens.addScreen<KTDialogueController>(KTScreenTags::DIALOGUE);
    screens.addScreen<KTResultsController>(KTScreenTags::RESULT_MATCH);
    screens.addScreen<KTRankingEventController>(KTScreenTags::RANKING);
    screens.addScreen<KTEventsController>(KTScreenTags::EVENTS_MAIN);
    screens.addScreen<KTRewardsEventController>(KTScreenTags::EVENT_REWARDS);
    screens.addScreen<KTPVPEventController>(KTScreenTags::PVP_EVENT);
    screens.addScreen<KTCampaignEventController>(KTScreenTags::CAMPAIGN_EVENT);
}

} // namespace velkaro

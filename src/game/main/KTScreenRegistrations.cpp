#include "game/main/KTScreenRegistrations.h"

#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/screens/mainmenu/KTMainMenuController.h"
#include "game/screens/splash/KTSplashController.h"

namespace velkaro {

void registerGameScreens(ZNGEScreenManager& screens) {
    screens.addScreen<KTSplashController>(KTScreenTags::SPLASH);
    screens.addScreen<KTMainMenuController>(ZNGEScreensTags::MAIN_MENU);
}

} // namespace velkaro

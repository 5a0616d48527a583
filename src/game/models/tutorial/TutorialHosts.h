#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace velkaro {

class ZNGEHeroVO;

// The director recognises a screen by which of these its view implements. Each operation shows one tutorial through
// `LHTutorialManager::showTutorial`: the `Go` ones and the campaign's under `UI_STEP`, the others under their own key.

struct IMainMenuTutorials {
    virtual void tutorialGoCampaign() = 0;
    virtual ~IMainMenuTutorials() = default;
};

struct ICampaignTutorials {
    virtual void tutorialPlayGame() = 0;
    virtual ~ICampaignTutorials() = default;
};

struct IPreMatchTutorials {
    virtual void tutorialPlayGame() = 0;
    virtual ~IPreMatchTutorials() = default;
};

struct ITeamTutorials {
    virtual void tutorialDrink() = 0;
    virtual void tutorialTeamSlots() = 0;
    virtual void tutorialGoCharacter() = 0;
    virtual void tutorialGoCharacterEvolve() = 0;
    virtual void tutorialGoCharacterPower() = 0;
    virtual void tutorialGoReserve() = 0;
    virtual ~ITeamTutorials() = default;
};

struct IReserveTutorials {
    virtual void tutorialRecruit() = 0;
    virtual ~IReserveTutorials() = default;
};

struct IHeroSheetTutorials {
    /// As the savegame holds it now.
    virtual Ref<ZNGEHeroVO> shownHero() const = 0;
    virtual void tutorialLevelUp() = 0;
    virtual void tutorialEvolve() = 0;
    virtual void tutorialPowers() = 0;
    virtual ~IHeroSheetTutorials() = default;
};

struct IPacksTutorials {
    virtual void tutorialPacks() = 0;
    virtual void tutorialFirstPack() = 0;
    virtual ~IPacksTutorials() = default;
};

struct IMatchTutorials {
    virtual void showTutorialFirstMove() = 0;
    virtual void showTutorialGems() = 0;
    virtual void showTutorialShot(Callback<> callBack) = 0;
    virtual void showTutorialPowerCharged() = 0;
    virtual ~IMatchTutorials() = default;
};

} // namespace velkaro

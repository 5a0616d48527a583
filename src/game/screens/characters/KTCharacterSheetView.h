#pragma once

#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"

#include <optional>

namespace velkaro {

class KTSheetActionFooter;
class KTSheetPowerFooter;
class KTSheetPowersPage;
class KTSheetPropertiesPage;
class KTTutorial;
class PageIndicator;
class ScrollContainer;
class ZNGEPowerVO;
class ZNGETextField;

/// The hero sheet: a page of properties and a page of powers, over the footer that fits what is shown.
class KTCharacterSheetView final : public KTScreenView, public IHeroSheetTutorials {
public:
    static constexpr const char* RECOVER_HERO_HEALTH_EVENT = "recoverHeroHealth";
    static constexpr const char* LEVEL_UP_HERO_EVENT = "levelUpHero";
    static constexpr const char* UPGRATE_HERO_EVENT = "upgrateHero";
    /// Once the sale has been confirmed.
    static constexpr const char* SELL_HERO_EVENT = "sellHero";
    /// Its data is the power.
    static constexpr const char* UPGRATE_POWER_EVENT = "upgratePower";
    /// The controller sends these two on the view.
    static constexpr const char* HERO_EVOLVED_EVENT = "heroUpgraded";
    static constexpr const char* EVOLUTION_REFUSED_EVENT = "heroUpgradeRefused";

    static constexpr int PROPERTIES_PAGE = 0;
    static constexpr int POWERS_PAGE = 1;

    /// Before the assets are loaded.
    void setHeroID(std::string heroID) { _heroID = std::move(heroID); }
    void setComponentsValues(const Ref<ZNGEHeroVO>& hero);
    /// Takes the hero anew, for the stamina and the drinks button only.
    void refreshStamina(const Ref<ZNGEHeroVO>& hero);
    void updateAvailablePowerPoints();
    /// While a tutorial runs, the sheet keeps to the page that it explains.
    void scrollToPage(int page);
    /// The page that the indicator shows: the one shown, or the one being turned to.
    int shownPage() const;

    void playRecoverHealthSound();
    void playLevelUpSound();
    // The pulses of the four buttons.
    void initRecoverHealthAnimation();
    void initLevelUpAnimation();
    void initUpgradeAnimation();
    void initUpgradePowerAnimation();
    /// It runs while the view still shows the hero as they were.
    void upgradeAnimation(Callback<> callback);
    void upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, const ZNGEPowerVO& power, Callback<> callback);

    Ref<ZNGEHeroVO> shownHero() const override;
    void tutorialLevelUp() override;
    void tutorialEvolve() override;
    void tutorialPowers() override;

private:
    void construct() override;
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addBackground();
    void addPages();
    void addTitleBar();
    void addFooters();

    void onTick();
    int shownStamina() const;
    void onSell();
    void onLevelSelected(Event& event);
    void onUpgradePower();
    void applyFooterRule();
    void showSheetTutorial(const char* key, const Ref<KTTutorial>& tutorial, int page);

    std::string _heroID;
    Ref<ZNGEHeroVO> _hero;
    Ref<ZNGEPowerVO> _powerToRaise;

    Ref<ZNGETextField> _name;
    Ref<Sprite> _stars;
    Ref<PageIndicator> _pageIndicator;
    Ref<ScrollContainer> _pages;
    Ref<KTSheetPropertiesPage> _properties;
    Ref<KTSheetPowersPage> _powers;
    Ref<KTSheetActionFooter> _actionFooter;
    Ref<KTSheetPowerFooter> _powerFooter;
    bool _showsPowerFooter = false;
    /// The page that the running tutorial explains.
    std::optional<int> _tutorialPage;
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class KTButton;
class KTHeroListItem;
class LayoutGroup;
class LineupDrag;
class List;
class TouchEvent;

/// The three places of the lineup above the rest of the squad, from which heroes are dragged up. It refuses, with an
/// alert, the drops that break a rule, and reports only the others.
class KTTeamView final : public KTScreenView, public ITeamTutorials {
public:
    static constexpr int MAIN_HEROES_MAX_ELEMENTS = ZNGEGlobalData::MAX_SELECTED_HEROES;
    static constexpr int RESERVE_ELEMENTS_PER_COLUMN = 2;

    /// Its data is a `Drop`.
    static constexpr const char* DROP_EVENT = "dropEvent";
    /// The data of these two is the hero.
    static constexpr const char* GIVE_ENERGY_DRINK_EVENT = "giveEnergyDrinkEvent";
    static constexpr const char* SELECTED_HERO_EVENT = "selectedHeroEvent";
    static constexpr const char* BUY_SPACE_EVENT = "buySpaceEvent";
    static constexpr const char* GO_TO_NEXT_SCREEN_EVENT = "goToNextScreenEvent";
    static constexpr const char* PLAY_CURRENT_MATCH_EVENT = "playCurrentMatchEvent";

    struct Drop {
        Ref<ZNGEHeroVO> source;
        int target = 0;
    };

    KTTeamView();

    /// The bench's tiles grow with the room that a tall stage gives them.
    static double benchScale();

    // These three show the controller's lists.
    void updateMainHeroesDataProvider();
    void updateReserveHeroesDataProvider();
    /// For a lineup that still holds the same heroes.
    void refreshMainHeroes();

    void showPlayButton(bool show = true);
    /// Calls back exactly once, also when no item shows the hero.
    void animateEnergyBtn(const std::string& heroId, Callback<> callback = {});
    /// Whether the lineup shown holds the hero.
    bool selectedHero(const ZNGEHeroVO& hero) const;

    void showHeroRequiredError(const std::string& heroName) { showAlert("hero_required_error", heroName); }
    void showHeroRepeatedError(const std::string& heroName) { showAlert("hero_repeated_error", heroName); }
    void showHeroExcludedError(const std::string& heroName) { showAlert("hero_excluded_error", heroName); }

    void tutorialDrink() override;
    void tutorialTeamSlots() override;
    void tutorialGoCharacter() override;
    void tutorialGoCharacterEvolve() override;
    void tutorialGoCharacterPower() override;
    void tutorialGoReserve() override;

private:
    using HeroTest = std::function<bool(const ZNGEHeroVO&)>;

    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addLineupArea();
    void addReserveArea();
    void addButtons();
    void showAlert(const char* textKey, const std::string& heroName);

    void onReserveItemCreated(Event& event);
    void onItemTouched(Event& event);
    void onEnergyDrink(Event& event);
    void onDragStarted(Event& event);
    void onDragTouch(TouchEvent& touch);
    /// Gives whether the ghost flies to the place.
    bool drop(const Ref<ZNGEHeroVO>& hero, int place);

    Ref<KTHeroListItem> findMainItem(const HeroTest& wanted) const;
    Ref<KTHeroListItem> findReserveItem(const HeroTest& wanted) const;
    /// Scrolls to the first such hero outside the lineup.
    Ref<KTHeroListItem> revealReserveItem(const HeroTest& wanted);
    void pointAtHero(const HeroTest& wanted);
    void pointAtItem(const Ref<KTHeroListItem>& item);
    bool canFillAPlace() const;

    HeroList _mainHeroes;
    HeroList _reserveHeroes;
    /// One for each place, taken or not.
    std::vector<Ref<KTHeroListItem>> _mainItems;
    std::vector<Weak<KTHeroListItem>> _reserveItems;
    Ref<Sprite> _glows;
    Ref<Sprite> _mainRow;
    Ref<List> _reserveList;
    Ref<LineupDrag> _drag;
    Ref<LayoutGroup> _buttonRow;
    Ref<KTButton> _playButton;
    Ref<KTButton> _reserveButton;
    Ref<Sprite> _alertLayer;
};

} // namespace velkaro

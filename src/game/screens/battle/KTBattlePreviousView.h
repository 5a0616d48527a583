/*
 * Declares the pre-match view, the names of the events it sends and the model it draws. The
 * controller writes both lineups into the public model and calls updateUI() after changing the
 * player's side.
 */
#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class KTMainButtonBar;

struct KTBattlePreviousEvent {
    static constexpr const char* START = "KTBattlePreviousView.START";
    /// Its data is the hero.
    static constexpr const char* CONSUME_ENERGY_DRINK = "KTBattlePreviousView.CONSUME_ENERGY_DRINK";
};

// The controller fills this by position, so the order of the members matters.
struct KTBattlePreviousScreenModel {
    HeroList userHeroes;
    HeroList rivalHeroes;
};

/// The two lineups, face to face.
class KTBattlePreviousView final : public KTScreenView, public IPreMatchTutorials {
public:
    /// Shows the model's lineup anew.
    void updateUI();
    void animationEnergy(std::string_view heroId);
    void tutorialPlayGame() override;

    // Must be filled before the assets are listed and the components built, as both read it.
    KTBattlePreviousScreenModel model;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addVersusBackdrop(double middle);
    void addVersusBand(double middle);
    Ref<Sprite> addRow(double top, double bandOffset, const HeroList& heroes);
    void fillRow(Sprite& row, const HeroList& heroes);

    // Its children are the player's hero tiles, in the order of model.userHeroes when they were
    // made.
    Ref<Sprite> _userRow;
    Ref<Sprite> _rivalRow;
    Ref<KTMainButtonBar> _startBar;
};

} // namespace velkaro

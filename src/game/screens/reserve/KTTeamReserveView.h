#pragma once

#include "framework/zngameengine/models/vo/ZNGEClientDataVO.h"
#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/reserve/KTTeamReserveModel.h"

namespace velkaro {

class List;

/// A row for each reserve player, over a button that sells them all. It sends the events of `KTTeamReserveEvent`.
class KTTeamReserveView final : public KTScreenView, public IReserveTutorials {
public:
    /// Shows the model's players anew.
    void update();
    void tutorialRecruit() override;

    /// Set before the view loads.
    Ref<KTTeamReserveModel> model;

private:
    Paths getGeneralAssetsPaths() const override;
    std::string getTextsPath() const override { return "texts/team_reserve"; }
    void initializeUIComponents(Callback<> onComplete) override;
    void addList();
    void addSellAllButton();

    Ref<List> _list;
};

} // namespace velkaro

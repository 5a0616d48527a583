#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/team/KTTeamView.h"

namespace velkaro {

class ZNGEChapterTemplate;

/// Where the player picks the three heroes of the next match. With a chapter selected, it fits the lineup to that
/// chapter and offers to start it.
class KTTeamController final : public KTScreenController {
public:
    KTTeamController();

    /// Copies of the squad and of the lineup, for the view; both are empty while the screen is not shown.
    static const HeroList& availableHeroes();
    static const HeroList& selectedHeroes();

    void preinitialize(Callback<> onSuccess, Callback<> onError) override;
    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;
    void updateOnActivateCallback(Callback<> onSuccess, Callback<> onError) override;

private:
    KTTeamView& view() const { return viewAs<KTTeamView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTTeamView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;
    void destroyView() override;
    void onTutorialFinished(Event& event) override;

    void reloadLists();
    void redraw();
    void rebuildLineup();
    void saveLineup(Callback<> onSuccess = {}, Callback<> onError = {});
    bool isRequired(const ZNGEHeroVO& hero) const;
    bool isExcluded(const ZNGEHeroVO& hero) const;

    void onDrop(Event& event);
    void onEnergyDrink(Event& event);
    void onBuySpace();
    void onHeroSelected(Event& event);
    void onPlay();

    Ref<ZNGEChapterTemplate> _currentChapter;
};

} // namespace velkaro

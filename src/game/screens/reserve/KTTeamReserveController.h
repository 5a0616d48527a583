#pragma once

#include "game/screens/common/KTScreenController.h"
#include "game/screens/reserve/KTTeamReserveView.h"

namespace velkaro {

/// The heroes who have been won but have not joined: each is recruited, spent on an evolution, or sold.
class KTTeamReserveController final : public KTScreenController {
public:
    KTTeamReserveController();

    void initialize(const Ref<Sprite>& container, Callback<> onSuccess, Callback<> onError) override;
    void finalize(Callback<> onSuccess, Callback<> onError) override;
    void updateOnActivateCallback(Callback<> onSuccess, Callback<> onError) override;

private:
    KTTeamReserveView& view() const { return viewAs<KTTeamReserveView>(); }
    Ref<ZNGEScreenView> createView() override { return make<KTTeamReserveView>(); }
    void initializeViewEvents() override;
    void initializeModels(Callback<> onSuccess, Callback<> onError) override;

    void refresh();
    void addToSquad(const std::string& pendingHeroId);
    void offerPlaceFor(const std::string& pendingHeroId);
    void train(const std::string& pendingHeroId);
    /// Leaves for where the hero can be seen.
    void moveOnWith(const ZNGEHeroVO& hero, bool showsSheet);
    void confirmSale(const char* messageKey, Callback<> sell);
    void sell(const std::string& pendingHeroId);
    void sellAll(const PendingHeroList& heroes);
    void onSold();
    /// Unlocks input and shows the error popup, with its default texts unless keys are given.
    ErrorCallback failure(const char* titleKey = nullptr, const char* messageKey = nullptr);

    Ref<KTTeamReserveModel> _model = make<KTTeamReserveModel>();
};

} // namespace velkaro

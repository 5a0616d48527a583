#pragma once

#include "game/screens/common/popup/KTPopupError.h"

namespace velkaro {

class RewardPictures;
class ScrollContainer;
class ZNGEPendingHeroVO;

/// Shows the cards of the heroes who waited too long in the reserve.
class KTPopupExpiredHeroes : public KTPopupError {
public:
    /// `onHeroesLoaded` runs once the cards' pictures have loaded, and never for an empty list.
    void setExpiredHeroes(std::vector<Ref<ZNGEPendingHeroVO>> expiredHeroes, Callback<> onHeroesLoaded);

protected:
    void construct() override;
    void initializeContent() override;
    void onDispose() override;

private:
    void fillCards();

    std::vector<Ref<ZNGEPendingHeroVO>> _expiredHeroes;
    Ref<RewardPictures> _pictures;
    Ref<ScrollContainer> _cards;
};

} // namespace velkaro

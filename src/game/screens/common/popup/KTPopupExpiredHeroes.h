#pragma once

#include "game/screens/common/popup/KTPopupError.h"

namespace velkaro {

class RewardPictures;
class ScrollContainer;
class ZNGEPendingHeroVO;
class ZNGETextField;

/// Shows the cards of the heroes who waited too long in the reserve: the first few, and how many more.
class KTPopupExpiredHeroes : public KTPopupError {
public:
    /// However many left, the first so many show who, and a line says how many more.
    static constexpr std::size_t MAX_CARDS = 6;

    /// `onHeroesLoaded` runs once the cards' pictures have loaded, and never for an empty list.
    void setExpiredHeroes(std::vector<Ref<ZNGEPendingHeroVO>> expiredHeroes, Callback<> onHeroesLoaded);

protected:
    void construct() override;
    void initializeContent() override;
    void onDispose() override;

private:
    void fillCards();

    /// The heroes whose cards are shown.
    std::vector<Ref<ZNGEPendingHeroVO>> _expiredHeroes;
    std::size_t _numMore = 0;
    Ref<RewardPictures> _pictures;
    Ref<ScrollContainer> _cards;
    Ref<ZNGETextField> _more;
};

} // namespace velkaro

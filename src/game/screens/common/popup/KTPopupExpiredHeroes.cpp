#include "game/screens/common/popup/KTPopupExpiredHeroes.h"

#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "game/screens/common/views/component/RewardPictures.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

namespace {

constexpr double CARDS_MARGIN = 28;
constexpr double CARDS_Y = 208;
constexpr double CARDS_HEIGHT = 215;
constexpr double CARDS_GAP = 20;
constexpr double CARD_RATIO = 0.6;

} // namespace

void KTPopupExpiredHeroes::construct() {
    KTPopupError::construct();
    _pictures = make<RewardPictures>();
}

void KTPopupExpiredHeroes::onDispose() {
    _pictures->dispose();
    KTPopupError::onDispose();
}

void KTPopupExpiredHeroes::setExpiredHeroes(std::vector<Ref<ZNGEPendingHeroVO>> expiredHeroes,
                                            Callback<> onHeroesLoaded) {
    _expiredHeroes = std::move(expiredHeroes);
    fillCards();
    if (_expiredHeroes.empty())
        return;

    std::vector<Prize> covers;
    for (const auto& hero : _expiredHeroes)
        covers.push_back({Prize::Kind::Hero, hero->heroTemplateID()});
    _pictures->load(covers, guard([this, onHeroesLoaded] {
                        fillCards();
                        onHeroesLoaded();
                    }));
}

void KTPopupExpiredHeroes::initializeContent() {
    KTPopupError::initializeContent();
    setTitle(textOf("expired_heroes_title"));
    setMessage(textOf("expired_heroes_message"));

    _cards = make<ScrollContainer>();
    _cards->content().setHorizontalLayout({.gap = CARDS_GAP, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    _cards->setSize(popUpWidth() - 2 * CARDS_MARGIN, CARDS_HEIGHT);
    addCentered(_cards, CARDS_Y);
    fillCards();
}

void KTPopupExpiredHeroes::fillCards() {
    if (!_cards)
        return;
    _cards->content().disposeChildren();
    for (const auto& hero : _expiredHeroes)
        _cards->content().add<KTHeroCardItem>(_pictures, CARD_RATIO)->setData(hero->heroTemplate());
}

} // namespace velkaro

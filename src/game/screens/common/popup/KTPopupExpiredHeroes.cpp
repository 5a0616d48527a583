/*
 * Shows a capped row of hero cards and, when the list is longer, a line with the number left out.
 * The heroes and the card container may arrive in either order, so both setExpiredHeroes and
 * initializeContent go through fillCards, which draws nothing until the container exists. The
 * cards are drawn at once, and again when their pictures have loaded.
 */
#include "game/screens/common/popup/KTPopupExpiredHeroes.h"

#include "framework/zngameengine/models/vo/ZNGEPendingHeroVO.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTHeroCardItem.h"
#include "game/screens/common/views/component/RewardPictures.h"
#include "library/localization/Locale.h"
#include "platform/ui/ScrollContainer.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double CARDS_MARGIN = 28;
constexpr double CARDS_Y = 208;
constexpr double CARDS_HEIGHT = 215;
constexpr double CARDS_GAP = 20;
constexpr double CARD_RATIO = 0.6;
constexpr double MORE_MARGIN = 50;
constexpr double MORE_HEIGHT = 34;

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
    // The min keeps the unsigned subtraction from wrapping: 9 heroes give 9 - 6 = 3 more, while 4
    // heroes give 4 - 4 = 0 and all are kept.
    _numMore = expiredHeroes.size() - std::min(expiredHeroes.size(), MAX_CARDS);
    expiredHeroes.resize(expiredHeroes.size() - _numMore);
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
    // The old cards go first, or the redraw after the pictures have loaded would put a second set
    // beside the first.
    _cards->content().disposeChildren();
    for (const auto& hero : _expiredHeroes)
        _cards->content().add<KTHeroCardItem>(_pictures, CARD_RATIO)->setData(hero->heroTemplate());

    // The line is made when it is first needed and then kept; a later list with none left over
    // blanks it instead of removing it.
    if (_numMore > 0 && !_more)
        _more = addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_8,
                        {MORE_MARGIN, CARDS_Y + CARDS_HEIGHT, popUpWidth() - 2 * MORE_MARGIN, MORE_HEIGHT});
    if (_more)
        _more->setText(_numMore > 0 ? Locale::getInstance().getText("expired_heroes_more", toText(_numMore)) : "");
}

} // namespace velkaro

/*
 * Lays out both teams' cards in a horizontally paged strip, where a side's number is also its page
 * index. Drawing a team fills that side's page and its list of cards, and the lookups then search
 * those lists or convert parts of a card to stage coordinates.
 */
#include "game/screens/match/CardStrip.h"

#include "game/screens/match/cards/KTPlayerInterfaceView.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr Size CARD_SIZE = KTPlayerInterfaceView::SIZE;
constexpr Rectangle CARD_UPPER_PART{0, 0, 200, 128};
constexpr Point CARD_POWER_BARS{176, 76};

} // namespace

void CardStrip::construct() {
    ScrollContainer::construct();
    setPosition(_band.x, _band.y);
    setSize(_band.width, _band.height);
    setSnapToPages(true);
    setVerticalScrollPolicy(ScrollPolicy::Off);
    setClipContent(false);
    content().setSize(countOf(_cards) * _band.width, _band.height);
}

void CardStrip::drawPlayers(int side, const HeroList& heroes, const Ref<ZNGECustomAssetManager>& assetManager) {
    // A team of n cards has n + 1 equal gaps, counting both edges. With a band of 640 and three
    // cards of 200, each gap is (640 - 600) / 4 = 10.
    const double gap = (_band.width - countOf(heroes) * CARD_SIZE.width) / (countOf(heroes) + 1);
    double x = side * _band.width + gap;
    for (const Ref<ZNGEHeroVO>& hero : heroes) {
        const auto card = content().add<KTPlayerInterfaceView>(side);
        // Here x is the card's left edge while the card is placed by its middle, hence the half
        // width. Rounding keeps the card on whole coordinates.
        card->setPosition(std::round(x + CARD_SIZE.width / 2), std::floor(_band.height / 2));
        card->init(assetManager, hero, 0, card->position());
        _cards.at(side).push_back(card);
        x += CARD_SIZE.width + gap;
    }
}

// Compares references, so it finds a card only for the very hero object it was drawn with, not for
// another copy of that hero.
Ref<KTPlayerInterfaceView> CardStrip::cardOf(const Ref<ZNGEHeroVO>& hero) const {
    for (const auto& page : _cards)
        for (const Ref<KTPlayerInterfaceView>& card : page)
            if (card->hero() == hero)
                return card;
    return nullptr;
}

Rectangle CardStrip::upperPartOf(const KTPlayerInterfaceView& card) {
    return card.matrixTo(nullptr).apply(CARD_UPPER_PART);
}

Point CardStrip::powerBarsOf(const KTPlayerInterfaceView& card) {
    return card.localToGlobal(CARD_POWER_BARS);
}

} // namespace velkaro

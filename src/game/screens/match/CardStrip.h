#pragma once

#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

class KTPlayerInterfaceView;
class ZNGECustomAssetManager;

/// The heroes' cards, on one page for each side.
class CardStrip final : public ScrollContainer {
public:
    static constexpr double TURN_SECONDS = 0.5;

    explicit CardStrip(const Rectangle& band) : _band(band) {}

    /// Spreads a team's cards evenly over the page of its side.
    void drawPlayers(int side, const HeroList& heroes, const Ref<ZNGECustomAssetManager>& assetManager);
    const std::vector<Ref<KTPlayerInterfaceView>>& cardsOf(int side) const { return _cards.at(side); }
    /// Empty for a hero who does not play.
    Ref<KTPlayerInterfaceView> cardOf(const Ref<ZNGEHeroVO>& hero) const;
    /// On the stage: the card's portrait and power bars, and the middle of those bars.
    static Rectangle upperPartOf(const KTPlayerInterfaceView& card);
    static Point powerBarsOf(const KTPlayerInterfaceView& card);

    void turnTo(int side) { scrollToPageIndex(side, TURN_SECONDS); }
    bool shows(int side) const { return pageIndex() == side && !isScrolling(); }

private:
    void construct() override;

    Rectangle _band;
    std::array<std::vector<Ref<KTPlayerInterfaceView>>, 2> _cards;
};

} // namespace velkaro

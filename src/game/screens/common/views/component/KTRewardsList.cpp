#include "game/screens/common/views/component/KTRewardsList.h"

namespace velkaro {

void KTRewardsList::construct() {
    List::construct();
    setHorizontalLayout({.hAlign = HAlign::Center, .vAlign = VAlign::Center});
    setVerticalScrollPolicy(ScrollPolicy::Off);
    // A tile that pulses must not be handed another prize meanwhile.
    setVirtual(false);
    addEventListener(REWARDS_EVENT, this, [this] { eventFunction(); });
}

void KTRewardsList::init() {
    setItemRendererFactory([this] { return _tileFactory(assetManager); });
    setItems(_collection);
}

} // namespace velkaro

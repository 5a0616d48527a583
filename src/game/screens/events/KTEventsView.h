#pragma once

#include "framework/zngameengine/models/templates/ZNGEEventTemplate.h"
#include "game/screens/common/KTScreenView.h"

namespace velkaro {

class ClipRest;
class KTEventItem;
class PageIndicator;
class ScrollContainer;

/// One page for each event, side by side.
class KTEventsView final : public KTScreenView {
public:
    /// A page has been tapped.
    static constexpr const char* PLAY_BUTTON_EVENT = "play_event";

    KTEventsView() { showDailyRewards = showEventFinished = true; }

    /// Of the page shown.
    Ref<ZNGEEventTemplate> getSelectedEvent() const;
    void showPlayersRequiredPopup();

    TemplateList<ZNGEEventTemplate> events;

private:
    Paths getGeneralAssetsPaths() const override;
    std::vector<GAFDao> getGafsAssetsKey() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addPages();
    void addIndicator();
    Ref<KTEventItem> selectedItem() const;
    void onDispose() override;

    Ref<ScrollContainer> _pages;
    Ref<PageIndicator> _indicator;
    /// Of the page shown.
    Ref<ClipRest> _rest;
};

} // namespace velkaro

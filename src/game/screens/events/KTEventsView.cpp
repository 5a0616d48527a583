/*
 * Lays out the events as pages that are swiped sideways, with a page indicator that follows them
 * and can also move them. The events must be set before the asset paths are asked for. Only the
 * page shown plays its animation: a scroll stops it at the start, and the end of the scroll
 * resumes the page arrived at and hands its clip to _rest. A tap dispatches PLAY_BUTTON_EVENT
 * without the event, which the listener gets from getSelectedEvent.
 */
#include "game/screens/events/KTEventsView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "game/gui/Pieces.h"
#include "game/screens/events/KTEventItem.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/gestures/Gestures.h"
#include "platform/timeline/ClipRest.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

namespace {

constexpr double INDICATOR_TOP = 100;
constexpr double INDICATOR_MARGIN = 24;
constexpr double PAGE_SCROLL_TIME = 0.5;
constexpr double MESSAGE_MARGIN = 40;

} // namespace

ZNGEScreenView::Paths KTEventsView::getGeneralAssetsPaths() const {
    Paths paths{"events", "common/fondo_1.jpg"};
    for (const auto& event : events)
        paths.push_back(ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_EVENT_GAF_PATH, event->id));
    return paths;
}

std::vector<GAFDao> KTEventsView::getGafsAssetsKey() const {
    std::vector<GAFDao> animations;
    // The event's id is the key under which KTEventItem later looks up its clip.
    for (const auto& event : events)
        animations.push_back({event->id, "_gaf"});
    return animations;
}

void KTEventsView::initializeUIComponents(Callback<> onComplete) {
    addBackground("fondo_1")->setOpaque(true);
    addBackground("fondoeventos");
    // With no events, _pages, _indicator and _rest stay empty. selectedItem and getSelectedEvent
    // must not be called then; no page exists whose tap could lead to them.
    if (events.empty()) {
        addText(*this, KTTextFormatConstants::FORMAT_ID_19,
                {MESSAGE_MARGIN, 0, stageWidth() - 2 * MESSAGE_MARGIN, static_cast<double>(stageHeight())},
                textOf("no_events_message"));
    } else {
        addPages();
        addIndicator();
    }
    onComplete();
}

void KTEventsView::addPages() {
    _pages = add<ScrollContainer>();
    _pages->setSize(stageWidth(), stageHeight());
    _pages->setSnapToPages(true);
    _pages->setVerticalScrollPolicy(ScrollPolicy::Off);
    _pages->content().setHorizontalLayout();
    for (const auto& event : events)
        make<TapGesture>(_pages->content().add<KTEventItem>(*this, event),
                         [this] { dispatchEventWith(PLAY_BUTTON_EVENT); });
    // No scroll has ended yet, so the first page has to be started by hand.
    _pages->content().childAt(0).as<KTEventItem>()->resumeAnimation();
    // A page's scene ends with its inner clip's sequence, which is long; it comes to rest before while nobody touches
    // the game.
    _rest = make<ClipRest>(SCENE_REST_SECONDS);
    _rest->watch(selectedItem()->clip());

    _pages->addEventListener(Scroller::SCROLL_START, this, [this] { selectedItem()->stopAnimation(); });
    // This also covers swipes, which move the pages without going through the indicator. By now
    // pageIndex, and with it selectedItem, means the new page.
    _pages->addEventListener(Scroller::SCROLL_COMPLETE, this, [this] {
        _indicator->setSelectedIndex(_pages->pageIndex());
        selectedItem()->resumeAnimation();
        _rest->watch(selectedItem()->clip());
    });
}

void KTEventsView::addIndicator() {
    _indicator = add<PageIndicator>(guiTexture("punto2"), guiTexture("punto1"));
    _indicator->setPageCount(countOf(events));
    // The page count has to be set first, because the width used here depends on it. On a stage
    // 640 wide, an indicator of 100 starts at 640 - 24 - 100 = 516.
    _indicator->setPosition(stageWidth() - INDICATOR_MARGIN - _indicator->width(), INDICATOR_TOP);
    _indicator->addEventListener(Event::CHANGE, this,
                                 [this] { _pages->scrollToPageIndex(_indicator->selectedIndex(), PAGE_SCROLL_TIME); });
}

Ref<KTEventItem> KTEventsView::selectedItem() const {
    // A page's index is also its child index, so the content must hold nothing but one item for
    // each event.
    return _pages->content().childAt(_pages->pageIndex()).as<KTEventItem>();
}

Ref<ZNGEEventTemplate> KTEventsView::getSelectedEvent() const {
    return selectedItem()->event();
}

void KTEventsView::onDispose() {
    // The rest goes first, while the clip it watches still exists.
    disposeAndClear(_rest);
    KTScreenView::onDispose();
}

void KTEventsView::showPlayersRequiredPopup() {
    showErrorPopup(textOf("event_min_required_title"), textOf("event_min_required"));
}

} // namespace velkaro

/*
 * Lays the shop's sections out as pages that scroll sideways and snap, with a strip for the title
 * and the page indicator, and a background that follows the scrolling. The pager leads: while it
 * scrolls, pages out of sight are hidden, and when it comes to rest the title and the indicator
 * catch up. The pages must be built first, since the strip and the background both use the pager.
 * A tutorial holds the pager at its first page and frees it when it finishes.
 */
#include "game/screens/shops/KTPacksView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/shops/KTPacksTutorials.h"
#include "game/screens/shops/KTSectionPackView.h"
#include "game/screens/shops/ShopStrip.h"
#include "game/screens/shops/animatedBackgroundContainer.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr const char* STORE_NAME = "characterstore";
constexpr double PAGE_SCROLL_TIME = 0.5;
constexpr double STRIP_MARGIN = 20;
constexpr double TITLE_FONT_SIZE = 38;
constexpr double INDICATOR_GAP = 10;

} // namespace

// The sections decide what is loaded, so the model must be filled by now. Each adds three paths to
// the common folder: two sections make 7 paths.
auto KTPacksView::getGeneralAssetsPaths() const -> Paths {
    Paths paths{"shops/packs/"};
    for (const auto& section : model.sectionsPack)
        for (const char* pattern :
             {ZNGEAssetsData::ASSETS_SECTION_PACK_BG_PATH, ZNGEAssetsData::ASSETS_SECTION_PACK_BUTTON_PATH,
              ZNGEAssetsData::ASSETS_SECTION_PACK_FEATURED_CHARACTERS_PATH})
            paths.push_back(ZNGEAssetsData::parsePathFromTemplate(pattern, section->id));
    return paths;
}

void KTPacksView::initializeUIComponents(Callback<> onComplete) {
    soundManager().playMusic(KTSound::MAIN_MUSIC);
    addPages();
    addStrip();
    addBackground();
    statsManager().visitStore(STORE_NAME);
    onComplete();
}

void KTPacksView::addPages() {
    _pager = add<ScrollContainer>();
    _pager->setSize(stageWidth(), stageHeight());
    _pager->setSnapToPages(true);
    _pager->setVerticalScrollPolicy(ScrollPolicy::Off);
    _pager->content().setHorizontalLayout();
    for (const auto& section : model.sectionsPack) {
        // A lone section is both the first and the last.
        const bool isFirst = section == model.sectionsPack.front();
        const bool isLast = section == model.sectionsPack.back();
        _pages.push_back(_pager->content().add<KTSectionPackView>(assetManager(), model, section, isFirst, isLast));
    }
    _pager->addEventListener(Event::SCROLL, this, &KTPacksView::hidePagesOutOfView);
    _pager->addEventListener(Scroller::SCROLL_COMPLETE, this, &KTPacksView::showPageTitle);
    // No scroll event has come yet, so the pages after the first are hidden by this call.
    hidePagesOutOfView();
}

void KTPacksView::addStrip() {
    const auto strip = add<ShopStrip>(stageWidth());
    _indicator = strip->add<PageIndicator>(textureOf(assetManager().get(), "pagination_item_unselected"),
                                           textureOf(assetManager().get(), "pagination_item"), INDICATOR_GAP);
    _indicator->setPageCount(countOf(_pages));
    _indicator->setPosition(stageWidth() - STRIP_MARGIN - _indicator->width(),
                            (ShopStrip::HEIGHT - _indicator->height()) / 2);
    _indicator->addEventListener(Event::CHANGE, this,
                                 [this] { _pager->scrollToPageIndex(_indicator->selectedIndex(), PAGE_SCROLL_TIME); });

    // The title gets what the indicator leaves, with a margin on both sides. On a stage 640 wide
    // with an indicator of 100, the indicator stands at 520 and the title runs from 20 to 500.
    const Rectangle titleBox{STRIP_MARGIN, 0, _indicator->x() - 2 * STRIP_MARGIN, ShopStrip::HEIGHT};
    _title = addText(*strip, KTTextFormatConstants::FORMAT_ID_1, titleBox, "", HAlign::Left);
    _title->setFontSize(TITLE_FONT_SIZE);
    // Needs both the indicator and the title, so it comes last.
    showPageTitle();
}

void KTPacksView::addBackground() {
    const auto background = make<animatedBackgroundContainer>(assetManager(), model.sectionsPack);
    // The pages and the strip are already there, so index 0 puts the background behind them.
    addChildAt(background, 0);
    _pager->addEventListener(Event::SCROLL, background.get(), &animatedBackgroundContainer::onTransition);
    _pager->addEventListener(Scroller::SCROLL_COMPLETE, background.get(),
                             &animatedBackgroundContainer::onTransitionFinished);
}

void KTPacksView::hidePagesOutOfView() {
    const double pagesScrolled = _pager->scrollPosition().x / stageWidth();
    // Two pages at most are in sight. At 1.3 pages scrolled, pages 1 and 2 are 0.3 and 0.7 away
    // and show, while 0 and 3 are hidden. At rest on page 1 its neighbours are exactly 1 away, and
    // the strict comparison hides them.
    for (int index = 0; index < countOf(_pages); ++index)
        _pages[index]->setVisible(std::abs(index - pagesScrolled) < 1);
}

void KTPacksView::showPageTitle() {
    // A shop without sections has no page to name, and `at` would throw.
    if (_pages.empty())
        return;
    _indicator->setSelectedIndex(_pager->pageIndex());
    _title->setText(model.sectionsPack.at(_pager->pageIndex())->name);
}

void KTPacksView::tutorialPacks() {
    holdPagesAtTheFirst();
    // Without a page the tutorial gets null and has no steps, but it still goes to the tutorial
    // manager.
    const Ref<KTPackItemView> pack = _pages.empty() ? nullptr : _pages.front()->firstPack();
    showPacksTutorial(LHTutorialKeys::UI_PACKS, make<KTTutorialPacks>(pack));
}

void KTPacksView::tutorialFirstPack() {
    holdPagesAtTheFirst();
    const auto show = [this](const Ref<KTPackItemView>& pack, int page) {
        showPacksTutorial(LHTutorialKeys::UI_FIRST_PACK, make<KTTutorialFirstPack>(pack, page));
    };
    // Takes the first pack, by page and then by place in the row, whose packet the savegame holds.
    for (int page = 0; page < countOf(_pages); ++page)
        for (int index = 0; index < _pages[page]->numPacks(); ++index)
            if (const auto pack = _pages[page]->getPackAt(index);
                currentSavegame().getPacketByTemplateId(pack->item().id)) {
                // The turn is animated and has only begun when the tutorial measures the pack, so
                // the tutorial takes off one stage width for each page. On a stage 640 wide, a
                // pack on page 2 measured at x 1380 will come to rest at 100.
                _pager->scrollToPageIndex(page, PAGE_SCROLL_TIME);
                return show(pack, page);
            }
    // Nothing owned was found. The page number does not matter here, as the tutorial returns early
    // on a null pack.
    show(nullptr, -1);
}

// The tutorials take a pack's place where it stands on the first page, or where it will stand once its own page has
// turned in: a player who turned pages before a tutorial came is taken back to the first page at once, and the pages
// are held still until the tutorial ends, so that a swipe from the hole cannot take the pack away from under it.
void KTPacksView::holdPagesAtTheFirst() {
    _pager->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _pager->scrollToPageIndex(0);
    // Carries the jump out now, because the callers measure a pack's place on the stage right
    // after this.
    _pager->validate();
}

void KTPacksView::showPacksTutorial(const char* key, const Ref<KTTutorial>& tutorial) {
    // Listening starts before the tutorial is shown, so the pages are freed even if it finishes at
    // once.
    tutorial->addEventListener(KTTutorial::TUTORIAL_FINISHED, this,
                               [this] { _pager->setHorizontalScrollPolicy(ScrollPolicy::Auto); });
    lhTutorialManager().showTutorial(*this, key, tutorial);
}

} // namespace velkaro

/*
 * Shows a hero's name and stars above a pager that turns sideways between one or two pages. The
 * hero may be set before or after the content is built, as both paths end in refreshView, which
 * waits until it has the two. A refresh rebuilds the pages from the hero's current values. The
 * pager and the page indicator follow each other through their events.
 */
#include "game/screens/match/popups/KTPopupCharacter.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/vo/ZNGEHeroVO.h"
#include "game/gui/Pieces.h"
#include "game/screens/match/popups/KTHeroPropertiesPage.h"
#include "game/screens/match/popups/KTPopupCharacterAbilityItem.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

namespace {

constexpr Size POPUP_SIZE{597, 772};
constexpr std::size_t ROWS = 3;
// Tall enough for three ability rows, 615 units; the properties page takes the same size.
constexpr Size PAGE_SIZE{POPUP_SIZE.width, ROWS* KTPopupCharacterAbilityItem::ROW_SIZE.height};
constexpr double PAGER_Y = 132;
/// The pages slide under the panel's frame.
constexpr double FRAME_WIDTH = 22;
constexpr double PAGE_TURN_SECONDS = 0.5;

constexpr Rectangle NAME_BOX{36, 48, 330, 62};
constexpr double STARS_GAP = 24;
constexpr double STAR_PITCH = 27;
constexpr Point INDICATOR_END{566, 80};

} // namespace

void KTPopupCharacter::construct() {
    KTPopupInfo::construct();
    setPopUpWidth(POPUP_SIZE.width);
    setPopUpHeight(POPUP_SIZE.height);
}

void KTPopupCharacter::setData(Ref<ZNGEHeroVO> hero) {
    _data = std::move(hero);
    refreshView();
}

void KTPopupCharacter::initializeContent() {
    KTPopupInfo::initializeContent();
    setCloseButtonEnabled(false);
    addPager();
    addHeader();
    refreshView();
}

void KTPopupCharacter::addPager() {
    const auto window = _contentContainer->add<Sprite>();
    window->setY(PAGER_Y);
    // Cuts 22 units off both sides, so a page 597 wide is visible from x 22 to 575.
    window->setClipRect(Rectangle{FRAME_WIDTH, 0, PAGE_SIZE.width - 2 * FRAME_WIDTH, PAGE_SIZE.height});

    _container = window->add<ScrollContainer>();
    _container->setSize(PAGE_SIZE.width, PAGE_SIZE.height);
    _container->setSnapToPages(true);
    _container->setVerticalScrollPolicy(ScrollPolicy::Off);
    _container->content().setHorizontalLayout();
    // Keeps the indicator right after a swipe. The indicator is made later, in addHeader, which is
    // why the handler reads the member when it runs.
    _container->addEventListener(Scroller::SCROLL_COMPLETE, this,
                                 [this] { _pageIndicator->setSelectedIndex(_container->pageIndex()); });
}

void KTPopupCharacter::addHeader() {
    _nameLabel = addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_1, NAME_BOX, "NONAME", HAlign::Left);
    _starsContainer = _contentContainer->add<Sprite>();
    _pageIndicator = _contentContainer->add<PageIndicator>(guiTexture("punto2"), guiTexture("punto1"), 2);
    _pageIndicator->setPosition(INDICATOR_END);
    _pageIndicator->alignPivot(1, 0.5);
    _pageIndicator->addEventListener(Event::CHANGE, this, [this] {
        _container->scrollToPageIndex(_pageIndicator->selectedIndex(), PAGE_TURN_SECONDS);
    });
}

void KTPopupCharacter::refreshView() {
    // The container stands for the whole content here, so the first refresh must come after
    // addHeader has made the label, stars and indicator too.
    if (!_container || !_data)
        return;
    _nameLabel->setText(_data->name());
    showStars(*_starsContainer, "estrella_grande", _data->tierNum(), {STAR_PITCH, 0});
    // Stars follow the drawn name, not its box: a name 200 wide puts them at x 260. The cap at 330
    // keeps them from going past 390, however long the name is.
    const double nameWidth = std::min(_nameLabel->textBounds().width, NAME_BOX.width);
    _starsContainer->setPosition(NAME_BOX.x + nameWidth + STARS_GAP, NAME_BOX.center().y);

    LayoutGroup& pages = _container->content();
    pages.disposeChildren();
    pages.add<KTHeroPropertiesPage>(*_data, _assetManager.get())->setSize(PAGE_SIZE.width, PAGE_SIZE.height);
    if (_data->hasActivePowers())
        addAbilitiesPage();
    _pageIndicator->setPageCount(pages.numChildren());
    // The number of dots may have changed the width, so the pivot is set again to keep the right
    // end at x 566.
    _pageIndicator->alignPivot(1, 0.5);
}

void KTPopupCharacter::addAbilitiesPage() {
    const auto page = _container->content().add<LayoutGroup>();
    page->setSize(PAGE_SIZE.width, PAGE_SIZE.height);
    page->setVerticalLayout();
    const PowerList powers = _data->activePowers();
    // A separator follows each power except the last. The list's back is read inside the loop, so
    // an empty list does no harm.
    for (const Ref<ZNGEPowerVO>& power : powers)
        page->add<KTPopupCharacterAbilityItem>(*_data, *power, power != powers.back());
}

} // namespace velkaro

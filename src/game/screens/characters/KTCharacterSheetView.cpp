/*
 * Lays out the hero sheet as two pages that scroll sideways under a title bar, with a footer for
 * actions and another for spending power points. Input leaves as events for the controller, which
 * answers by passing a hero to setComponentsValues or by starting an animation. The page indicator
 * holds the current page for the whole class: footers and shownPage read it and not the scroller,
 * so they already follow a turn while it runs. While a tutorial is on, _tutorialPage overrides
 * every page asked for through scrollToPage.
 */
#include "game/screens/characters/KTCharacterSheetView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/services/ZNGETimingService.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/text/ZNGETextField.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTStaminaGauge.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/characters/KTCharacterSheetAbilityIcon.h"
#include "game/screens/characters/KTEvolutionsBar.h"
#include "game/screens/characters/KTSheetButton.h"
#include "game/screens/characters/KTSheetFooters.h"
#include "game/screens/characters/KTSheetPortrait.h"
#include "game/screens/characters/KTSheetPowersPage.h"
#include "game/screens/characters/KTSheetPropertiesPage.h"
#include "game/screens/characters/KTSheetTutorials.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double VEIL_ALPHA = 0.6;
constexpr double TITLE_Y = 87;
constexpr double TITLE_HEIGHT = 62;
constexpr Rectangle NAME_BOX{20, TITLE_Y, 340, TITLE_HEIGHT};
constexpr double STARS_GAP = 32;
constexpr double STAR_PITCH = 47;
constexpr double INDICATOR_MARGIN = 20;

// The pages begin right under the title band, at 87 + 62 = 149.
constexpr double PAGES_Y = TITLE_Y + TITLE_HEIGHT;
constexpr double SHORTEST_STAGE = 960;
constexpr double ROOM_UNDER_PAGES = 40;
constexpr double PAGE_TURN_SECONDS = 0.5;

constexpr double FOOTER_HEIGHT = 119;
constexpr double FOOTER_SLIDE_SECONDS = 0.3;
constexpr double FOOTER_RETURN_DELAY = 0.1;
constexpr double EVOLUTIONS_HOLE_RISE = 30;

void addShade(Sprite& parent, double y, double height, double alpha) {
    const auto shade = parent.add<Quad>(ZNGEScreenView::stageWidth(), height, Colors::BLACK);
    shade->setY(y);
    shade->setAlpha(alpha);
}

// Moves a footer between its place and just below the stage. On a stage 960 high, a shown footer
// rests at 841 and a hidden one at 960. Running tweens are stopped first, or two slides would pull
// at the same footer, and touch changes at once so that a leaving footer takes no more taps. The
// one coming in waits a tenth of a second while the other starts to leave.
void slideFooter(const Ref<DisplayObject>& footer, bool shows) {
    stopTweens(footer);
    footer->setTouchable(shows);
    tween(footer, footer, FOOTER_SLIDE_SECONDS)
        .y(ZNGEScreenView::stageHeight() - (shows ? FOOTER_HEIGHT : 0))
        .delay(shows ? FOOTER_RETURN_DELAY : 0);
}

} // namespace

void KTCharacterSheetView::construct() {
    KTScreenView::construct();
    // Ticks can arrive before a hero has been set, which is why onTick tests for one.
    timingService().addEventListener(ZNGETimingService::TICK_EVENT, this, &KTCharacterSheetView::onTick);
}

// Looks the hero up by id, for use before setComponentsValues has stored one in _hero.
Ref<ZNGEHeroVO> KTCharacterSheetView::shownHero() const {
    return currentClientData().getHero(_heroID);
}

// Needs setHeroID to have been called with an existing hero, as the result is used unchecked. The
// rows on the powers page draw their pictures from the power icons listed here.
ZNGEScreenView::Paths KTCharacterSheetView::getGeneralAssetsPaths() const {
    using Data = ZNGEAssetsData;
    const Ref<ZNGEHeroVO> hero = shownHero();
    Paths paths{"character", "common/fondo_1.jpg", "common/gems_info_bg.jpg",
                Data::parsePathFromTemplate(Data::ASSETS_HERO_BODY_PATH, hero->templateID())};
    for (const Ref<ZNGEPowerVO>& power : hero->powers())
        paths.push_back(Data::parsePathFromTemplate(Data::ASSETS_POWER_ICON_PATH, power->templateID()));
    return paths;
}

// Building

void KTCharacterSheetView::initializeUIComponents(Callback<> onComplete) {
    // The order of building matters: the title bar counts the pages to set up its indicator, and
    // the events below are bound to buttons that the pages and footers create.
    soundManager().playMusic(KTSound::MAIN_MUSIC);
    addBackground();
    addPages();
    addTitleBar();
    addFooters();

    const auto send = [this](const Ref<KTSheetButton>& button, const char* event) {
        button->addEventListener(Event::TRIGGERED, this, [this, event] { dispatchEventWith(event); });
    };
    send(_properties->drinksButton(), RECOVER_HERO_HEALTH_EVENT);
    send(_properties->trainButton(), LEVEL_UP_HERO_EVENT);
    send(_actionFooter->evolveButton(), UPGRATE_HERO_EVENT);
    // Selling and raising a power do not go through send: one asks for confirmation first, the
    // other has to carry the chosen power.
    _actionFooter->sellButton()->addEventListener(Event::TRIGGERED, this, &KTCharacterSheetView::onSell);
    _powerFooter->upgradeButton()->addEventListener(Event::TRIGGERED, this, &KTCharacterSheetView::onUpgradePower);
    _powers->addEventListener(KTCharacterSheetAbilityItem::SELECT_ABILITY_LEVEL_EVENT, this,
                              &KTCharacterSheetView::onLevelSelected);
    onComplete();
}

void KTCharacterSheetView::addBackground() {
    const Ref<Image> background = makeImage("fondo_1");
    background->setSize(stageWidth(), stageHeight());
    addChild(background);
    addShade(*this, 0, stageHeight(), VEIL_ALPHA);
    addImage(*this, textureOf(assetManager().get(), "sheet_title_band"), {0, TITLE_Y});
}

void KTCharacterSheetView::addPages() {
    // The height runs from the title bar to the footer. A stage of 1136 gives 1096 - 149 - 119 =
    // 828 and leaves 40 free above the footer. Up to a stage of 1000 the floor of 960 applies and
    // gives 692, which at 960 ends exactly at the footer.
    const Size page{static_cast<double>(stageWidth()),
                    std::max(SHORTEST_STAGE, stageHeight() - ROOM_UNDER_PAGES) - PAGES_Y - FOOTER_HEIGHT};
    _pages = add<ScrollContainer>();
    _pages->setY(PAGES_Y);
    _pages->setSize(page.width, page.height);
    _pages->setSnapToPages(true);
    _pages->setVerticalScrollPolicy(ScrollPolicy::Off);
    _pages->content().setHorizontalLayout();
    _properties = _pages->content().add<KTSheetPropertiesPage>(assetManager(), page, isI4());
    _powers = _pages->content().add<KTSheetPowersPage>(assetManager(), page);
    // Brings the indicator and footers in line after a swipe. If a tutorial holds another page,
    // the sheet turns back to it instead.
    _pages->addEventListener(Scroller::SCROLL_COMPLETE, this, [this] {
        if (_tutorialPage && _pages->pageIndex() != *_tutorialPage)
            return scrollToPage(*_tutorialPage);
        _pageIndicator->setSelectedIndex(_pages->pageIndex());
        applyFooterRule();
    });
}

void KTCharacterSheetView::addTitleBar() {
    _name = addText(*this, KTTextFormatConstants::FORMAT_ID_1, NAME_BOX, {}, HAlign::Left);
    _stars = add<Sprite>();
    _pageIndicator = add<PageIndicator>(findTexture("punto2"), findTexture("punto1"));
    _pageIndicator->setPageCount(_pages->content().numChildren());
    // The pivot lies on the right edge, so the position below is measured from the right and the
    // dots extend to the left.
    _pageIndicator->alignPivot(1, 0.5);
    _pageIndicator->setPosition(stageWidth() - INDICATOR_MARGIN, NAME_BOX.center().y);
    _pageIndicator->addEventListener(Event::CHANGE, this, [this] { scrollToPage(_pageIndicator->selectedIndex()); });
}

void KTCharacterSheetView::addFooters() {
    addImage(*this, textureOf(assetManager().get(), "sheet_footer_band"), {0, stageHeight() - FOOTER_HEIGHT});
    _actionFooter = add<KTSheetActionFooter>(assetManager());
    _actionFooter->setY(stageHeight() - FOOTER_HEIGHT);
    _powerFooter = add<KTSheetPowerFooter>(assetManager());
    // Starts just below the stage, where slideFooter also puts a hidden footer.
    _powerFooter->setY(stageHeight());
}

// Showing the hero

void KTCharacterSheetView::setComponentsValues(const Ref<ZNGEHeroVO>& hero) {
    // Stores the hero in _hero, from which everything below reads. Without a hero the sheet keeps
    // what it showed.
    refreshStamina(hero);
    if (!_hero)
        return;
    _actionFooter->show(*_hero, currentClientData().isPendingHeroByTemplateID(_hero->templateID()));
    updateAvailablePowerPoints();
    _name->setText(_hero->name());
    showStars(*_stars, "estrella_grande", _hero->tierNum(), {STAR_PITCH, 0});
    // The stars follow the end of the name, so its text must be set first. A name 200 wide puts
    // them at 20 + 200 + 32 = 252; a name wider than its box counts as 340 and puts them at 392.
    _stars->setPosition(NAME_BOX.x + std::min(_name->textBounds().width, NAME_BOX.width) + STARS_GAP,
                        NAME_BOX.center().y);
    _properties->show(*_hero);
    _powers->show(_hero);
    // Comes last because the new hero may have gained or lost the points on which the footer
    // depends.
    applyFooterRule();
}

void KTCharacterSheetView::refreshStamina(const Ref<ZNGEHeroVO>& hero) {
    _hero = hero;
    if (!_hero)
        return;
    _properties->stamina().show(shownStamina(), _hero->maxHP());
    // A drink is offered only while the stamina shown, including what has been regained since the
    // last save, is below the maximum.
    _properties->drinksButton()->setEnabled(shownStamina() < _hero->maxHP());
}

void KTCharacterSheetView::onTick() {
    if (_hero)
        _properties->stamina().show(shownStamina(), _hero->maxHP());
}

// Adds the health regained over time to the stored value without changing the hero, and stops at
// the maximum. With 80 of 100 and an increase of 30 it gives 80 + 20 = 100; with an increase of 5
// it gives 85. Callers make sure that _hero is set.
int KTCharacterSheetView::shownStamina() const {
    return _hero->currentHP() + std::min(gameManager().getHeroesHealthIncrease(), _hero->maxHP() - _hero->currentHP());
}

void KTCharacterSheetView::updateAvailablePowerPoints() {
    _powerFooter->show(_hero->availablePowerLevels());
}

// Pages and footers

void KTCharacterSheetView::scrollToPage(int page) {
    // During a tutorial the page asked for is replaced by the tutorial's own.
    page = _tutorialPage.value_or(page);
    // Set before the footer rule, which reads the indicator; the footers can then slide while the
    // page is still turning.
    _pageIndicator->setSelectedIndex(page);
    _pages->scrollToPageIndex(page, PAGE_TURN_SECONDS);
    applyFooterRule();
}

int KTCharacterSheetView::shownPage() const {
    return _pageIndicator->selectedIndex();
}

// The power footer belongs to the powers page and needs a point to spend; in all other cases the
// action footer shows. The exchange stores the new answer and returns the old one, so repeated
// calls with the same answer do not restart the slides.
void KTCharacterSheetView::applyFooterRule() {
    const bool showsPowerFooter =
        _pageIndicator->selectedIndex() == POWERS_PAGE && _hero && _hero->availablePowerLevels() > 0;
    if (std::exchange(_showsPowerFooter, showsPowerFooter) == showsPowerFooter)
        return;
    slideFooter(_actionFooter, !showsPowerFooter);
    slideFooter(_powerFooter, showsPowerFooter);
}

// Input

void KTCharacterSheetView::onSell() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    // The event is sent from the popup's answer, so a declined sale does not reach the controller.
    showConfirmationPopup([this](bool accepted) {
        soundManager().playSound(accepted ? "fx_button_vender" : KTSound::BUTTON_CANCEL);
        if (accepted)
            dispatchEventWith(SELL_HERO_EVENT);
    });
}

void KTCharacterSheetView::onLevelSelected(Event& event) {
    const auto [power, level] = event.data().as<KTCharacterSheetAbilityItem::Selection>();
    // Just the level after the one reached can be bought. With level 1 and a point to spend,
    // tapping level 2 enables the button, while tapping 1 or 3 disables it and clears the earlier
    // choice.
    const bool canRaise = _hero->availablePowerLevels() > 0 && level == power->level() + 1;
    _powerToRaise = canRaise ? power : nullptr;
    _powerFooter->upgradeButton()->setEnabled(canRaise);
}

void KTCharacterSheetView::onUpgradePower() {
    // The points are tested again, because _hero may have been replaced since the level was
    // tapped.
    if (_powerToRaise && _hero->availablePowerLevels() > 0)
        dispatchEventWith(UPGRATE_POWER_EVENT, false, _powerToRaise);
}

// Answers

void KTCharacterSheetView::playRecoverHealthSound() {
    soundManager().playSound("fx_bar_energy");
}

void KTCharacterSheetView::playLevelUpSound() {
    soundManager().playSound("fx_levelup_gems");
}

void KTCharacterSheetView::initRecoverHealthAnimation() {
    _properties->drinksButton()->pulseOn(*this);
}

void KTCharacterSheetView::initLevelUpAnimation() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    _properties->trainButton()->pulseOn(*this);
}

void KTCharacterSheetView::initUpgradeAnimation() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    _actionFooter->evolveButton()->pulseOn(*this);
}

void KTCharacterSheetView::initUpgradePowerAnimation() {
    _powerFooter->upgradeButton()->pulseOn(*this);
}

// The callback goes to the evolutions bar. The new values are not set here; the controller sets
// them from that callback.
void KTCharacterSheetView::upgradeAnimation(Callback<> callback) {
    soundManager().playSound("fx_button_Evolucionar");
    _properties->portrait().highlight();
    applyFooterRule();
    _properties->evolutions().advance(std::move(callback));
}

void KTCharacterSheetView::upgradePowerAnimation(const Ref<ZNGEHeroVO>& hero, const ZNGEPowerVO& power,
                                                 Callback<> callback) {
    // Replaced before the two calls below, which read the points from it. When the last point has
    // been spent, the power footer leaves while the row is still animating.
    _hero = hero;
    updateAvailablePowerPoints();
    applyFooterRule();
    _powers->upgradePowerAnimation(hero, power, std::move(callback));
}

// Tutorials

void KTCharacterSheetView::tutorialLevelUp() {
    const auto tutorial = make<KTTutorialLevelUp>(_properties->trainButton());
    // Holds the page weakly, so that a tutorial does not keep it alive; once the page has gone the
    // topic is empty.
    tutorial->setTopic([properties = Weak(_properties)](int) {
        const Ref<KTSheetPropertiesPage> page = properties.lock();
        return page ? page->gemValues() : std::vector<Rectangle>{};
    });
    showSheetTutorial(LHTutorialKeys::UI_LEVELUP, tutorial, PROPERTIES_PAGE);
}

void KTCharacterSheetView::tutorialEvolve() {
    Rectangle evolutions = _properties->evolutions().stageBounds();
    // Extends the hole upwards and leaves its lower edge in place: y 500 with height 100 becomes y
    // 470 with height 130, and both end at 600.
    evolutions.y -= EVOLUTIONS_HOLE_RISE;
    evolutions.height += EVOLUTIONS_HOLE_RISE;
    const auto tutorial = make<KTTutorialEvolve>(_actionFooter->evolveButton(), evolutions);
    // Evolving raises what the hero is worth with each gem, and how far he may train; the last step speaks of the
    // change itself, in the portrait and in the stars beside the name.
    tutorial->setTopic([properties = Weak(_properties), nameField = Weak(_name), stars = Weak(_stars)](int step) {
        const Ref<KTSheetPropertiesPage> page = properties.lock();
        if (!page)
            return std::vector<Rectangle>{};
        if (step != KTTutorialEvolve::STEPS) {
            std::vector<Rectangle> shown = page->gemValues();
            shown.push_back(page->levelArea());
            return shown;
        }
        std::vector<Rectangle> changed{page->portrait().stageBounds()};
        if (const Ref<ZNGETextField> name = nameField.lock()) {
            Rectangle words = name->stageBounds();
            // The field is as wide as its box, so the area is narrowed to the words themselves.
            words.width = std::min(name->textBounds().width, words.width);
            changed.push_back(words);
        }
        if (const Ref<Sprite> row = stars.lock())
            changed.push_back(row->stageBounds());
        return changed;
    });
    showSheetTutorial(LHTutorialKeys::UI_EVOLVE, tutorial, PROPERTIES_PAGE);
}

void KTCharacterSheetView::tutorialPowers() {
    // The tutorial points at the first row, and a hero without powers has none.
    if (_hero->powers().empty())
        return;
    scrollToPage(POWERS_PAGE);
    // Asked for when it is pointed at: until then the page may be turning, and the rows may be built again.
    const auto firstIconBounds = [this] {
        _pages->scrollToPageIndex(POWERS_PAGE);
        // Settles the layout after the jump, so that the bounds read next are those of the page in
        // its final place.
        _pages->validate();
        return _powers->rows().front()->firstLevelIcon()->stageBounds();
    };
    const auto tutorial = make<KTTutorialPowers>(firstIconBounds, _powerFooter->upgradeButton());
    // The points are spent on the powers' levels, and the last step speaks of the power that took one.
    tutorial->setTopic([powers = Weak(_powers)](int step) {
        std::vector<Rectangle> rows;
        // Step 1 shows every row and the last step just the first one; the steps between get an
        // empty list. For three powers that makes three areas, then none, then one.
        if (const Ref<KTSheetPowersPage> page = powers.lock(); page && (step == 1 || step == KTTutorialPowers::STEPS))
            for (const auto& row : page->rows())
                if (step == 1 || rows.empty())
                    rows.push_back(row->stageBounds());
        return rows;
    });
    showSheetTutorial(LHTutorialKeys::UI_POWERS, tutorial, POWERS_PAGE);
}

// The tutorial may come after the sheet has turned to the other page, or while it turns, and its steps point at what
// they explain: the sheet turns at once to the page that holds it, and keeps to it until the tutorial ends. A swipe
// that began in a tutorial's hole would take the control away from under it.
void KTCharacterSheetView::showSheetTutorial(const char* key, const Ref<KTTutorial>& tutorial, int page) {
    // Set first, so that a scroll ending meanwhile already respects the tutorial's page.
    _tutorialPage = page;
    _pageIndicator->setSelectedIndex(page);
    _pages->scrollToPageIndex(page);
    // Puts the page in place before the tutorial begins to point at things on it.
    _pages->validate();
    applyFooterRule();
    _pages->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Bound before the tutorial is shown, so its end cannot be missed; otherwise the sheet would
    // stay held on one page with swiping off.
    tutorial->addEventListener(KTTutorial::TUTORIAL_FINISHED, this, [this] {
        _tutorialPage.reset();
        _pages->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    });
    lhTutorialManager().showTutorial(*this, key, tutorial);
}

} // namespace velkaro

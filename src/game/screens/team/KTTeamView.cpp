#include "game/screens/team/KTTeamView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTHeroVO.h"
#include "game/screens/common/views/KTBottomBar.h"
#include "game/screens/common/views/KTHeroListItemAnonymous.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/team/HeroPictures.h"
#include "game/screens/team/KTTeamController.h"
#include "game/screens/team/KTTeamReserveListRenderer.h"
#include "game/screens/team/LineupDrag.h"
#include "library/localization/Locale.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/List.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double SEPARATION_HEIGHT = 6;
constexpr double COLUMN_GAP = 22;
constexpr Padding LIST_PADDING{.right = 60, .left = 36};
/// The buttons stand on the bottom bar and rise above it.
constexpr double BUTTON_ROW_HEIGHT = 100;
constexpr double BUTTON_WIDTH = 250;
constexpr double BUTTON_GAP = 30;
/// The height of a column of the bench with room about it, and the most that the bench grows.
constexpr double BENCH_ROOM = 410;
constexpr double MAX_BENCH_SCALE = 1.35;

constexpr Color ALERT_COLOR = 0xFF6565;
constexpr double ALERT_HEIGHT = 50;
constexpr double ALERT_MARGIN = 12;
constexpr double ALERT_FADE_TIME = 0.5;
constexpr double ALERT_STAY_TIME = 1;

bool isTeachingTheLineup() {
    return lhTutorialManager().tutorialInProgress(LHTutorialKeys::UI_TEAM_SLOTS);
}

} // namespace

KTTeamView::KTTeamView() {
    showDailyRewards = true;
}

double KTTeamView::benchScale() {
    const double room = stageHeight() - LineupDrag::middleLine() - BUTTON_ROW_HEIGHT;
    return std::clamp(room / BENCH_ROOM, 1.0, MAX_BENCH_SCALE);
}

// Building

KTTeamView::Paths KTTeamView::getGeneralAssetsPaths() const {
    Paths paths{"team", "common/fondo_1.jpg", "common/fondotablapersonajes.jpg"};
    for (const auto& hero : currentClientData().heroes)
        for (const char* pattern : {ZNGEAssetsData::ASSETS_HERO_FACE_PATH, ZNGEAssetsData::ASSETS_HERO_CARD_PATH})
            paths.push_back(ZNGEAssetsData::parsePathFromTemplate(pattern, hero->templateID()));
    return paths;
}

void KTTeamView::initializeUIComponents(Callback<> onComplete) {
    soundManager().playMusic(KTSound::MAIN_MUSIC);
    addImage(*this, textureOf(assetManager().get(), "fondo_1"))->setSize(stageWidth(), stageHeight());
    addLineupArea();
    addReserveArea();
    _drag = add<LineupDrag>(assetManager(), _glows);
    addButtons();
    _alertLayer = add<Sprite>();
    _alertLayer->setY(LineupDrag::middleLine());
    _alertLayer->setTouchable(false);

    addEventListener(KTHeroListItem::TOUCH_ITEM_EVENT, this, &KTTeamView::onItemTouched);
    addEventListener(KTHeroListItem::ENERGY_DRINK_EVENT, this, &KTTeamView::onEnergyDrink);
    addEventListener(KTHeroListItem::DRAG_ITEM_EVENT, this, &KTTeamView::onDragStarted);
    addEventListener(KTTeamReserveEvent::RESERVE_ITEM_CREATED, this, &KTTeamView::onReserveItemCreated);
    onComplete();
}

void KTTeamView::addLineupArea() {
    addCenteredImage(*this, textureOf(assetManager().get(), "fondopersonajesprincipales"),
                     {stageWidth() / 2.0, LineupDrag::middleLine() / 2});
    _glows = add<Sprite>();
    _glows->setTouchable(false);
    _mainRow = add<Sprite>();
}

void KTTeamView::addReserveArea() {
    const double height = stageHeight() - LineupDrag::middleLine();
    const auto area = add<Sprite>();
    area->setY(LineupDrag::middleLine());
    // The bench's seats stand behind the middle of the list.
    const Ref<Texture> bench = textureOf(assetManager().get(), "fondotablapersonajes");
    const Rectangle room{0, 0, KTConstants::STAGE_WIDTH, height};
    addBackdropPart(*area, bench, room, shareCentredOn(bench, room, (height - BUTTON_ROW_HEIGHT) / 2));
    area->add<Quad>(stageWidth(), SEPARATION_HEIGHT)->setY(-SEPARATION_HEIGHT / 2);

    _reserveList = area->add<List>([assets = assetManager()] { return make<KTTeamReserveListRenderer>(assets); });
    _reserveList->setHorizontalLayout({.gap = COLUMN_GAP, .vAlign = VAlign::Center, .padding = LIST_PADDING});
    _reserveList->setVerticalScrollPolicy(ScrollPolicy::Off);
    _reserveList->setScale(benchScale());
    _reserveList->setSize(stageWidth() / benchScale(), (height - BUTTON_ROW_HEIGHT) / benchScale());

    const auto shade = addImage(*area, textureOf(assetManager().get(), "mascaradegradado2"));
    shade->setPosition(stageWidth() - shade->width(), SEPARATION_HEIGHT / 2);
    shade->setHeight(height);
    shade->setTouchable(false);
}

void KTTeamView::addButtons() {
    add<KTBottomBar>()->setY(stageHeight() - KTBottomBar::HEIGHT);
    _buttonRow = add<LayoutGroup>();
    _buttonRow->setHorizontalLayout({.gap = BUTTON_GAP, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    _buttonRow->setSize(stageWidth(), BUTTON_ROW_HEIGHT);
    _buttonRow->setY(stageHeight() - BUTTON_ROW_HEIGHT);

    const auto addButton = [this](const char* textKey, const char* sound, const char* eventType) {
        auto button = _buttonRow->add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
        button->setText(textOf(textKey));
        button->setCustomWidth(BUTTON_WIDTH);
        button->setOnTriggered([this, sound, eventType] {
            soundManager().playSound(sound);
            dispatchEventWith(eventType);
        });
        return button;
    };
    _playButton = addButton("start", KTSound::PLAY_MATCH_SOUND, PLAY_CURRENT_MATCH_EVENT);
    showPlayButton(false);

    const int waiting = countOf(currentClientData().pendingHeroes);
    _reserveButton = addButton("reserve_player_label", KTSound::BUTTON_SOUND, GO_TO_NEXT_SCREEN_EVENT);
    _reserveButton->setEnabled(waiting > 0);
    if (waiting > 0)
        _reserveButton->setBullet(waiting);
}

void KTTeamView::showPlayButton(bool show) {
    _playButton->setEnabled(show);
    _playButton->setGlowAnimation(show);
    _playButton->setVisible(show);
    _buttonRow->setIncludeInLayout(_playButton, show);
}

void KTTeamView::showAlert(const char* textKey, const std::string& heroName) {
    const double width = stageWidth();
    _alertLayer->disposeChildren();
    _alertLayer->add<Quad>(width, ALERT_HEIGHT, ALERT_COLOR)->setY(-ALERT_HEIGHT / 2);
    addText(*_alertLayer, KTTextFormatConstants::FORMAT_ID_8,
            {ALERT_MARGIN, -ALERT_HEIGHT / 2, width - 2 * ALERT_MARGIN, ALERT_HEIGHT},
            Locale::getInstance().getText(textKey, heroName));
    stopTweens(_alertLayer);
    tween(this, _alertLayer, ALERT_FADE_TIME).alpha(1).ease(easing::LINEAR);
    tween(this, _alertLayer, ALERT_FADE_TIME).alpha(0).ease(easing::LINEAR).delay(ALERT_FADE_TIME + ALERT_STAY_TIME);
}

// The heroes

void KTTeamView::updateMainHeroesDataProvider() {
    _mainRow->disposeChildren();
    _mainItems.clear();
    for (int place = 0; place < MAIN_HEROES_MAX_ELEMENTS; ++place) {
        Ref<KTHeroListItem> item;
        if (place < countOf(KTTeamController::selectedHeroes()))
            item = _mainRow->add<KTHeroListItemBig>();
        else
            item = _mainRow->add<KTHeroListItemAnonymous>();
        item->setShowLocked(true);
        item->setPosition(LineupDrag::centerOf(place) -
                          Point{KTHeroListItemBig::WIDTH / 2, KTHeroListItemBig::HEIGHT / 2});
        _mainItems.push_back(item);
    }
    refreshMainHeroes();
    _drag->resetGlows();
}

void KTTeamView::refreshMainHeroes() {
    _mainHeroes = KTTeamController::selectedHeroes();
    for (std::size_t place = 0; place < std::min(_mainHeroes.size(), _mainItems.size()); ++place)
        if (const auto item = _mainItems[place].as<KTHeroListItemBig>())
            showHero(*item, _mainHeroes[place], *assetManager());
}

void KTTeamView::updateReserveHeroesDataProvider() {
    _reserveHeroes = KTTeamController::availableHeroes();
    std::erase_if(_reserveHeroes, [this](const auto& hero) { return selectedHero(*hero); });
    std::ranges::stable_sort(_reserveHeroes, std::greater(), &ZNGEHeroVO::currentLevel);

    std::vector<KTTeamReserveListRenderer::Column> columns(1);
    columns.back().entries.emplace_back(KTConstants::HERO_SPACE_FLAG);
    for (const auto& hero : _reserveHeroes) {
        if (countOf(columns.back().entries) == RESERVE_ELEMENTS_PER_COLUMN)
            columns.emplace_back();
        columns.back().entries.emplace_back(hero);
    }
    _reserveList->setItems(columns);
}

bool KTTeamView::selectedHero(const ZNGEHeroVO& hero) const {
    return static_cast<bool>(firstWith(_mainHeroes, &ZNGEHeroVO::id, hero.id()));
}

void KTTeamView::onReserveItemCreated(Event& event) {
    std::erase_if(_reserveItems, [](const auto& item) { return !item.lock(); });
    _reserveItems.emplace_back(event.data().as<Ref<KTHeroListItem>>());
}

Ref<KTHeroListItem> KTTeamView::findMainItem(const HeroTest& wanted) const {
    for (const auto& item : _mainItems)
        if (item->hero() && wanted(*item->hero()))
            return item;
    return nullptr;
}

Ref<KTHeroListItem> KTTeamView::findReserveItem(const HeroTest& wanted) const {
    for (const auto& announced : _reserveItems)
        if (auto item = announced.lock(); item && item->stage() && item->hero() && wanted(*item->hero()))
            return item;
    return nullptr;
}

void KTTeamView::animateEnergyBtn(const std::string& heroId, Callback<> callback) {
    const HeroTest hasDrunk = [&](const ZNGEHeroVO& hero) { return hero.id() == heroId; };
    auto item = findMainItem(hasDrunk);
    if (!item)
        item = findReserveItem(hasDrunk);
    if (!item)
        return callback();
    item->animateDrinkButton(std::move(callback));
    soundManager().playSound(KTSound::RECOVER_ENERGY);
}

// Input

void KTTeamView::onItemTouched(Event& event) {
    const auto hero = event.data().find<Ref<ZNGEHeroVO>>();
    const bool isAddItem = event.data().find<std::string>() == KTConstants::HERO_SPACE_FLAG;
    if (isTeachingTheLineup() || (!hero && !isAddItem))
        return;
    soundManager().playSound(KTSound::BUTTON_SOUND);
    if (hero)
        dispatchEventWith(SELECTED_HERO_EVENT, false, *hero);
    else if (const auto pack = gameManager().getCurrentSlotPack())
        showNotEnoughSpacesPopup(pack->typeCoin, pack->cost, guard([this] { dispatchEventWith(BUY_SPACE_EVENT); }));
    else
        showErrorPopup();
}

void KTTeamView::onEnergyDrink(Event& event) {
    dispatchEventWith(GIVE_ENERGY_DRINK_EVENT, false, event.data());
}

void KTTeamView::onDragStarted(Event& event) {
    const auto start = event.data().as<KTHeroListItem::DragStart>();
    if (gameManager().isExcludedHeroForSelectedChapter(start.data->templateID()))
        return showHeroExcludedError(start.data->name());
    _drag->begin(start.data, {start.globalX, start.globalY});
    addEventListener(TouchEvent::TOUCH, this, &KTTeamView::onDragTouch);
}

void KTTeamView::onDragTouch(TouchEvent& touch) {
    if (touch.phase() == TouchPhase::Moved)
        return _drag->moveTo(touch.position());
    removeEventListener(TouchEvent::TOUCH, this, &KTTeamView::onDragTouch);
    const auto place = _drag->activePlace();
    const bool lands = touch.phase() == TouchPhase::Ended && place && drop(_drag->hero(), *place);
    _drag->end(lands ? place : std::nullopt);
}

bool KTTeamView::drop(const Ref<ZNGEHeroVO>& hero, int place) {
    const Ref<ZNGEHeroVO> holder = place < countOf(_mainHeroes) ? _mainHeroes[place] : nullptr;
    if (holder && gameManager().isRequiredHeroForSelectedChapter(holder->templateID())) {
        showHeroRequiredError(holder->name());
        return false;
    }
    if (KTHeroVO::heroKeyIsInList(_mainHeroes, *hero, place) >= 0) {
        showHeroRepeatedError(hero->name());
        return false;
    }
    if (holder && isTeachingTheLineup())
        showHeroRequiredError(holder->name());
    else
        dispatchEventWith(DROP_EVENT, false, Drop{hero, place});
    return true;
}

} // namespace velkaro

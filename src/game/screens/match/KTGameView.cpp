/*
 * Builds the match screen and takes it down. The pitch and the music are chosen by name first, the
 * asset lists then ask for those files along with the art of the heroes and their powers, and
 * initializeUIComponents draws the screen from back to front. Later drawing steps use containers
 * and fields that earlier ones have set, so their order is a matter of dependence as well as of
 * what covers what. Events from the engine arrive here too, to play sounds and to switch the touch
 * of the cards and the pause button.
 */
#include "game/screens/match/KTGameView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTGameEvent.h"
#include "game/match/KTEngine.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/match/BoardSplashes.h"
#include "game/screens/match/CardStrip.h"
#include "game/screens/match/MoveClips.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/pitch/KTFieldComponent.h"
#include "game/screens/match/pitch/KTGemsInfoPanel.h"
#include "game/screens/match/pitch/KTPosessionIndicator.h"
#include "game/screens/match/pitch/KTScoreBoard.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr Color BACKGROUND_COLOR = 0x0E1038;
// Only stages higher than this get the big scoreboard; at exactly 1050 the small one is drawn.
constexpr int SMALL_SCOREBOARD_LIMIT = 1050;
/// From this height up, the clips of the moves leave the cards in sight.
constexpr int TALL_STAGE_HEIGHT = 1136;
// How far above the bottom of the visible pitch the field component is placed: with 500 visible,
// its y is 500 - 126 = 374.
constexpr double FIELD_STRIP_RISE = 126;
// Added to the position of the grid's background, so the board starts 1 to the left of that
// picture and 3 above it.
constexpr Point GRID_OFFSET{-1, -3};
constexpr double PAUSE_MARGIN = 6;

constexpr const char* MOVE_GEM_SOUND = "sound_move_gem";
constexpr const char* MOVE_GEM_ERROR_SOUND = "sound_move_gem_error";

std::string oneOrTwo() {
    return runtime().random() < 0.5 ? "1" : "2";
}

} // namespace

void KTGameView::construct() {
    ZNGEGameView::construct();
    const auto& actId = globalModel().selectedActID();
    // Both names are settled once and kept, because the asset list and the drawing code must
    // agree; picking again later could name a file that was never loaded. An act id of 3 gives
    // field_3_1 or field_3_2, and no act gives field_default. The music makes a pick of its own,
    // so its number may differ from the pitch's.
    _field_bg_texture_name = actId ? "field_" + *actId + "_" + oneOrTwo() : "field_default";
    _selectedMusic = "music_battle" + oneOrTwo();
}

KTGameVO& KTGameView::soccerGame() const {
    return *game().as<KTGameVO>();
}

// Dereferenced without a test, so it may be used only once initZNEngine has created the engine.
KTEngine& KTGameView::engine() const {
    return *znEngine().as<KTEngine>();
}

std::vector<std::string> KTGameView::powerIds() const {
    std::vector<std::string> ids;
    // Ids come hero by hero, the user's team first. A power that two heroes share appears twice,
    // and its paths are then listed twice as well.
    for (const HeroList* team : {&userHeroes(), &rivalHeroes()})
        for (const Ref<ZNGEHeroVO>& hero : *team)
            ids.insert(ids.end(), hero->powerIds().begin(), hero->powerIds().end());
    return ids;
}

ZNGEScreenView::Paths KTGameView::getGeneralAssetsPaths() const {
    using Assets = ZNGEAssetsData;
    // The match adds to the list of the base class and does not replace it. Each hero brings five
    // paths and each power three, so ten heroes with one power each make 50 + 30 = 80, before the
    // five shared files at the end.
    Paths paths = ZNGEGameView::getGeneralAssetsPaths();
    for (const HeroList* team : {&userHeroes(), &rivalHeroes()})
        for (const Ref<ZNGEHeroVO>& hero : *team)
            for (const char* pattern :
                 {Assets::ASSETS_HERO_CARD_PATH, Assets::ASSETS_HERO_FACE_PATH, Assets::ASSETS_HERO_FX_PATH,
                  Assets::ASSETS_HERO_ATTACK_PATH, Assets::ASSETS_HERO_BODY_PATH})
                paths.push_back(Assets::parsePathFromTemplate(pattern, hero->templateID()));
    for (const std::string& id : powerIds())
        for (const char* pattern :
             {Assets::ASSETS_POWER_ICON_PATH, Assets::ASSETS_POWER_ANIM_PATH, Assets::ASSETS_POWER_SOUND_PATH})
            paths.push_back(Assets::parsePathFromTemplate(pattern, id));
    paths.insert(paths.end(), {"fields/" + _field_bg_texture_name + ".jpg", "music/" + _selectedMusic + ".mp3",
                               "game/moves.zip", "game/goal_supportes.zip", "common/gems_info_bg.jpg"});
    return paths;
}

// The powers' clips are converted one by one during the match, as each power can be used (`holdPowerClips`).
std::vector<GAFDao> KTGameView::getGafsAssetsKey() const {
    return {{MoveClips::MOVES}, {MoveClips::GOAL_SUPPORTERS}};
}

void KTGameView::initializeUIComponents(Callback<> onComplete) {
    // The layout comes first because the drawing steps place things by it. drawPossession and
    // initGemsInfo add to a container made in drawBG, and initZNEngine needs the cards and the
    // pause button, whose touch it switches off. The effect layers are added after the board so
    // that they lie over it, and onComplete is called only when everything exists.
    _layout = MatchLayout({1.0 * stageWidth(), 1.0 * stageHeight()});
    drawBG();
    drawGrid();
    drawScoreBoard();
    drawPossession();
    drawAllPlayers();
    initGemsInfo();
    drawExtras();
    initZNEngine();
    drawEffectLayers();
    soundManager().playMusic(_selectedMusic);
    onComplete();
}

void KTGameView::drawBG() {
    add<Quad>(_layout.stage.width, _layout.stage.height, BACKGROUND_COLOR)->setBlendMode(BlendMode::None);

    const Ref<Image> pitch = makeImage(_field_bg_texture_name);
    // Aligned by its lower edge, so a picture higher than the visible pitch loses its top: 600
    // high with 450 visible gives a y of -150.
    pitch->setY(_layout.fieldVisibleHeight - pitch->height());
    addChild(pitch);
    drawField();
    _attackContainer = add<Sprite>();
    // Whatever is shown in this container lets touches pass to what lies beneath.
    _attackContainer->setTouchable(false);

    _gemsInfoContainer = add<Sprite>();
    _gemsInfoContainer->setY(_layout.gemBarTop);
    _gemsInfoContainer->addChild(makeImage("gems_info_bar"));

    const Ref<Sprite> band = add<Sprite>();
    band->setY(_layout.cardBand.y);
    // Cuts off the part of the cards' background that is higher than the band. The rectangle
    // starts at 0, 0 because it is measured from the band itself.
    band->setClipRect(Rectangle{0, 0, _layout.cardBand.width, _layout.cardBand.height});
    band->addChild(makeImage("characters_bg"));
    const Ref<Image> lowBar = makeImage("characters_lowbar");
    lowBar->setY(_layout.cardBand.height - lowBar->height());
    band->addChild(lowBar);
}

void KTGameView::drawField() {
    _field = add<KTFieldComponent>(assetManager());
    _field->setY(_layout.fieldVisibleHeight - FIELD_STRIP_RISE);
}

void KTGameView::drawGrid() {
    const Ref<Image> background = makeImage("grid_bg");
    background->setPosition(_layout.board.x, _layout.board.y);
    addChild(background);
    // A static call, so the place of the board can be set before initZNEngine creates the engine.
    KTEngine::applyBoardSettings(background->position() + GRID_OFFSET);
}

void KTGameView::drawScoreBoard() {
    if (stageHeight() > SMALL_SCOREBOARD_LIMIT)
        _scoreBoard = add<KTScoreBoardBig>(assetManager(), soccerGame().maxTurns());
    else
        _scoreBoard = add<KTScoreBoardSmall>(assetManager(), soccerGame().maxTurns());
    _scoreBoard->setX(_layout.stage.width / 2);
}

void KTGameView::drawPossession() {
    _possessionIndicator = _gemsInfoContainer->add<KTPosessionIndicator>(assetManager());
    _possessionIndicator->setX(_layout.stage.width / 2);
    // The display starts with the ball on the user's side, in line with the initial value of
    // _playerAttacking.
    updatePossession(true);
}

void KTGameView::drawAllPlayers() {
    _playersInterfaces = add<CardStrip>(_layout.cardBand);
    _playersInterfaces->drawPlayers(ZNPlayer::USER, userHeroes(), assetManager());
    _playersInterfaces->drawPlayers(ZNPlayer::RIVAL, rivalHeroes(), assetManager());
    // Cards are indexed by hero id alone, so ids have to differ across both teams. The rival's
    // cards are entered last and would replace a user's card with the same id.
    for (const int side : {ZNPlayer::USER, ZNPlayer::RIVAL})
        for (const Ref<KTPlayerInterfaceView>& card : _playersInterfaces->cardsOf(side))
            _heroInterfaceViews[card->hero()->id()] = card;
    _playersInterfaces->addEventListener(KTGameEvent::HERO_SELECTED, this, [this](Event& event) {
        const auto hero = event.data().as<Ref<ZNGEHeroVO>>();
        // One listener serves both uses of a tap: a pending choice of targets takes the hero, and
        // without one the tap gets its usual handling.
        _heroChoice ? _heroChoice(hero) : heroSelectionHandler(hero);
    });
}

void KTGameView::initGemsInfo() {
    // The panel is created on the first call only; calling again just refreshes the damage
    // figures.
    if (!_gemsInfoPanel) {
        _gemsInfoPanel = _gemsInfoContainer->add<KTGemsInfoPanel>(assetManager());
        _gemsInfoPanel->fitInto(_layout.stage.width);
    }
    _gemsInfoPanel->update(game()->userGemsDamage);
}

void KTGameView::drawExtras() {
    _pauseBtn = add<Button>(findTexture("pause_off"), findTexture("pause_on"));
    // Measured from the right edge: on a stage 640 wide, a button 60 wide goes to x = 640 - 60 - 6
    // = 574.
    _pauseBtn->setPosition(_layout.stage.width - _pauseBtn->width() - PAUSE_MARGIN, PAUSE_MARGIN);
    _pauseBtn->addEventListener(Event::TRIGGERED, this, &KTGameView::showPausePopup);
}

void KTGameView::drawEffectLayers() {
    // At 1136 or more the clips fill only the visible pitch. On a lower stage they reach down to
    // the bottom of the card band and cover the cards.
    const bool isTall = stageHeight() >= TALL_STAGE_HEIGHT;
    _moveClips = add<MoveClips>(
        gafManager(), Size{_layout.stage.width, isTall ? _layout.fieldVisibleHeight : _layout.cardBand.bottom()});
    // The possession tab rises over the clips as it does over the pitch.
    if (isTall)
        addChild(_gemsInfoContainer);
    _splashes = add<BoardSplashes>(assetManager());
}

void KTGameView::initZNEngine() {
    _znEngine = add<KTEngine>();
    _znEngine->addEventListener(ZNEventTypes::GEMS_MATCHED, this, &KTGameView::onGemsMatched);
    _znEngine->addEventListener(ZNEventTypes::GEMS_INTERCHANGED, this,
                                [] { soundManager().playSound(MOVE_GEM_SOUND); });
    _znEngine->addEventListener(ZNEventTypes::GEMS_INTERCHANGED_WRONG, this,
                                [] { soundManager().playSound(MOVE_GEM_ERROR_SOUND); });
    _znEngine->addEventListener(KTGameEvent::ZNENGINE_STATE_CHANGED, this, &KTGameView::onZNEngineStateChanged);
    // The cards and the pause button start without touch and get it when the engine first reports
    // an enabled state through ZNENGINE_STATE_CHANGED.
    enableTopView(false);
    engine().setAssetManager(assetManager());
}

void KTGameView::onZNEngineStateChanged(Event& event) {
    enableTopView(event.data().as<bool>());
}

void KTGameView::enableTopView(bool value) {
    _pauseBtn->setTouchable(value);
    _playersInterfaces->setTouchable(value);
}

void KTGameView::onDispose() {
    // The view's own parts go before the base class's, the reverse of construct, which calls the
    // base first. Clearing the callback also lets go of whatever it has captured.
    disposePopups();
    disposeDisablerAnim();
    _heroChoice = nullptr;
    _pickedHero = nullptr;
    ZNGEGameView::onDispose();
}

} // namespace velkaro

/*
 * Builds one of two screens from the match result. A win is laid out piece by piece, and its
 * pieces add their tweens to one paused sequence, which is resumed when the rewards list reports
 * its creation; by then the winner can be fitted under the entries and the entries can slide in. A
 * loss or a draw is built at once, with a single tween for its banner. Both send RESULTS_LOADED
 * when they are in place, and CONTINUE_EVENT from the bar.
 */
#include "game/screens/results/KTResultsView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/managers/ApplicationRateManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTSound.h"
#include "game/gui/Pieces.h"
#include "game/screens/common/views/KTMainButtonBar.h"
#include "game/screens/common/views/KTRewardsContainerView.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/utils/Utils.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/TweenTimeline.h"

#include <array>

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double BAND_HEIGHT = 200;
constexpr Rectangle TITLE{0, 0, 340, 54};
constexpr Color TITLE_PLATE_COLOR = 0x1B1238;
constexpr double SCORE_HEIGHT = 130;
constexpr double SCORE_RISE = 14;
constexpr double GOALS_WIDTH = 150;
/// Between the ink of the goals and of the dash.
constexpr double GOALS_GAP = 14;

constexpr double WIN_BAND_TOP = 50;
constexpr double GLOW_Y = 150;
constexpr double LIST_BOTTOM_MARGIN = 60;
/// The banner hangs over the list's top.
constexpr double LIST_PADDING = 75;
constexpr int ANIMATED_ENTRIES = 4;

constexpr int MAX_RIVAL_NAME_LENGTH = 20;
constexpr int MAX_REWARDED_LEAD = 3;

constexpr double LOSS_BAND_RISE = 300;
constexpr double LOSER_SCALE = 0.8;
constexpr double LOSER_MARGIN = 150;

/// The winner fills the room between the last reward and the Continue bar, which tall screens leave empty.
constexpr double WINNER_MAX_SCALE = 1.1;
constexpr double WINNER_MIN_SCALE = 0.4;
constexpr double WINNER_GAP = 10;
/// His shadow may run under the bar's top edge.
constexpr double WINNER_FEET = 24;
constexpr double WINNER_RISE = 40;

constexpr double AMBIENCE_DELAY = 2;
constexpr int AMBIENCE_LOOPS = 999;

// Wraps a sound in a callback, so that it plays when its tween starts and not while the sequence
// is being built. Only the pointer is kept, so pass a string that outlives the callback, such as a
// literal.
Callback<> playing(const char* sound) {
    return [sound] { soundManager().playSound(sound); };
}

} // namespace

void KTResultsView::setModel(KTResultScreenModel model) {
    _model = std::move(model);
    // The list is made here, before any component is built, because getGeneralAssetsPaths() asks
    // it which assets it needs. The model must therefore be set before the assets are requested.
    _rewardsList = make<KTRewardsContainerView>(LIST_PADDING);
    _rewardsList->rewardsVo = _model.rewards;
}

ZNGEScreenView::Paths KTResultsView::getGeneralAssetsPaths() const {
    Paths paths = _rewardsList->requiredAssets();
    paths.insert(paths.begin(), {"results", "common/fondo.jpg"});
    return paths;
}

void KTResultsView::initializeUIComponents(Callback<> onComplete) {
    soundManager().playSound("sound_results");
    // A draw goes to buildLoss() as well, which picks the banner that tells the two apart.
    _model.matchResultVO.win() ? buildWin() : buildLoss();
    frameClock().delayCall(this, AMBIENCE_DELAY, [] { soundManager().playSound("FX_Crowd_ambience", AMBIENCE_LOOPS); });
    onComplete();
}

// A win

void KTResultsView::buildWin() {
    // Held until startCelebration(), so that the times given below count from the moment the
    // rewards are ready.
    _sequence = tweenTimeline(this).pause();
    addBackground("fondo")->setOpaque(true);
    addGlow();
    _winner = makeImage("player_win");
    // Added before the list and the header so that it lies behind them, and kept transparent
    // because its scale and place are known only in placeWinner().
    _winner->setAlpha(0);
    addChild(_winner);
    addRewards();
    addWinHeader();
    // The bar's y is its lower edge, so stageHeight() is its resting place and one bar height more
    // hides it below the stage.
    _sequence->at(1.73, addContinueBar(), 0.2)
        .y(stageHeight())
        .from(stageHeight() + KTMainButtonBar::HEIGHT)
        .ease(easing::QUAD_OUT);
    _rewardsList->addEventListener(Control::CREATION_COMPLETE, this, &KTResultsView::startCelebration);
}

void KTResultsView::addGlow() {
    const auto glow = addCenteredImage(*this, findTexture("recompensa_brillo"), {centerX(), GLOW_Y});
    // Each from() belongs to the property named just before it: alpha runs from 0 to 1, and scale
    // from 0 to 1.75.
    _sequence->at(0.25, glow, 0.3).alpha(1).from(0).scale(1.75).from(0).ease(easing::QUART_OUT);
}

void KTResultsView::addRewards() {
    // The list begins at the band's lower edge, 50 + 200 = 250, and ends 60 above the stage's
    // bottom: on a stage 1000 high it gets 690.
    const double top = WIN_BAND_TOP + BAND_HEIGHT;
    _rewardsList->setY(top);
    _rewardsList->setSize(stageWidth(), stageHeight() - top - LIST_BOTTOM_MARGIN);
    _rewardsList->assetManager = assetManager();
    _rewardsList->content().addChild(makeEventPoints());
    _rewardsList->init();
    addChild(_rewardsList);
}

Ref<DisplayObject> KTResultsView::makeEventPoints() const {
    const auto block = make<Sprite>();
    // In the other modes the block is returned empty, so that addRewards() can add it without a
    // test.
    if (_model.gameMode != ZNGEGameMode::EVENT_PVP)
        return block;
    const ZNGEGlobalModel& global = globalModel();
    const auto event = templatesModel().getEventPVPTemplateById(global.selectedEventID().value_or(""));
    // A win by 5 - 1 leads by 4 goals but counts as 3.
    const int lead = std::min(_model.matchResultVO.clientGoals - _model.matchResultVO.rivalGoals, MAX_REWARDED_LEAD);

    block->addChild(makeImage("points_event_bg"));
    addText(*block, Formats::FORMAT_ID_9, {50, 14, 540, 50}, event ? event->name : "");
    addText(*block, Formats::FORMAT_ID_19, {50, 64, 540, 56},
            text::cut(global.rivalEvent().value_or(""), 0, MAX_RIVAL_NAME_LENGTH));
    addCenteredImage(*block, findTexture("strike"), {centerX(), 92});
    const auto points = addText(*block, Formats::FORMAT_ID_18, {80, 124, 540, 60},
                                toText(global.pointsEvent() + lead * KTConstants::eventPointsGoal()) + "pts.");
    // The badge is centred 34 to the left of the first digit, however long the sum is: with ink
    // that starts 200 into the field at x 80, it stands at 80 + 200 - 34 = 246.
    addCenteredImage(*block, findTexture("pointsinsigne"), {points->x() + points->textBounds().x - 34, 154});
    return block;
}

void KTResultsView::addWinHeader() {
    const auto band = makeImage("recompensa_fondoresultados");
    band->setY(WIN_BAND_TOP);
    addChild(band);
    _sequence->at(0.5, band, 0.25).x(0).from(-band->width()).ease(easing::LINEAR);
    _sequence->at(0.58, addTitleOn(WIN_BAND_TOP), 0.25).alpha(1).from(0).ease(easing::LINEAR);
    addWinScore();
    const auto banner = addCenteredImage(*this, findTexture("win_text"), {centerX(), WIN_BAND_TOP + BAND_HEIGHT});
    // The banner lies over the upper part of the list, and would otherwise take the touches meant
    // for it.
    banner->setTouchable(false);
    _sequence->at(1.43, banner, 0.3).scale(1).from(0).ease(easing::backOut(5)).onStart(playing("sound_win_match"));
}

void KTResultsView::addWinScore() {
    const KTMatchResultVO& result = _model.matchResultVO;
    const std::array<Ref<ZNGETextField>, 3> labels{
        addText(*this, Formats::FORMAT_ID_25, {0, 0, GOALS_WIDTH, SCORE_HEIGHT}, toText(result.clientGoals)),
        addText(*this, Formats::FORMAT_ID_25, {0, 0, GOALS_WIDTH, SCORE_HEIGHT}, " - "),
        addText(*this, Formats::FORMAT_ID_25, {0, 0, GOALS_WIDTH, SCORE_HEIGHT}, toText(result.rivalGoals))};

    // Side by side by their ink, so that "10 - 0" is as even as "1 - 0", and centred as a group.
    double width = 2 * GOALS_GAP;
    for (const auto& label : labels)
        width += label->textBounds().width;
    // With ink widths of 80, 20 and 40 the group is 2 * 14 + 140 = 168 wide and starts 84 left of
    // the centre. The middles then fall at -44, 20 and 64 from the centre, and the last ink ends
    // at 84.
    double left = centerX() - width / 2;
    for (const auto& label : labels) {
        const double ink = label->textBounds().width;
        // The pivot in the middle lets the label be placed by its centre, and makes it grow from
        // there in the tweens below.
        label->alignPivot();
        label->setPosition(left + ink / 2, WIN_BAND_TOP + BAND_HEIGHT / 2 - SCORE_RISE);
        left += ink + GOALS_GAP;
    }
    // Each part starts as the one before it ends: 0.83 + 0.15 = 0.98 for the dash, and 0.98 + 0.1
    // = 1.08 for the rival's goals.
    _sequence->at(0.83, labels[0], 0.15).scale(1).from(0).ease(easing::backOut(4)).onStart(playing("fx_user_result"));
    _sequence->at(0.98, labels[1], 0.1).scale(1).from(0).ease(easing::backOut(2.25));
    _sequence->at(1.08, labels[2], 0.15).scale(1).from(0).ease(easing::backOut(4)).onStart(playing("fx_rival_result"));
}

// Scales the winner to the room between the lowest entry and his feet, and hides him if that is
// too little. With feet at 1000 and a last entry that ends at 690, the room is 1000 - 700 = 300,
// so an image 600 high gets a scale of 0.5. An entry that ends at 790 leaves 200, a scale of 0.33,
// and he is hidden.
void KTResultsView::placeWinner() {
    double top = _rewardsList->y();
    for (const auto& entry : _rewardsList->content().children())
        top = std::max(top, entry->boundsIn(this).bottom() + WINNER_GAP);
    const double feet = stageHeight() - KTMainButtonBar::HEIGHT + WINNER_FEET;
    const double scale = std::min(WINNER_MAX_SCALE, (feet - top) / _winner->localBounds().height);
    // Entries that reach below the feet make the room negative, and so end here too.
    if (scale < WINNER_MIN_SCALE) {
        _winner->setVisible(false);
        return;
    }
    // With the pivot at the middle of the lower edge, the feet stay on their line at any scale.
    _winner->alignPivot(0.5, 1);
    _winner->setScale(scale);
    _winner->setPosition(centerX(), feet);
    _sequence->at(1.73, _winner, 0.3).alpha(1).from(0).y(feet).from(feet + WINNER_RISE).ease(easing::QUAD_OUT);
}

void KTResultsView::startCelebration() {
    // The winner and the entries must have their tweens in the sequence before it is resumed,
    // since these are placed at fixed times from its start.
    placeWinner();
    slideRewardsIn();
    _sequence->resume();
    dispatchEventWith(ResultsEvent::RESULTS_LOADED);

    if (const auto confetti = addUpsideDown("confeti1", {centerX(), 0}))
        confetti->start();
    frameClock().delayCall(this, 1, [this] { launchFirework(); });
}

void KTResultsView::slideRewardsIn() {
    const auto& entries = _rewardsList->content().children();
    // Entries after the fourth are simply in place. The others start at 2.18, 2.63, 3.08 and 3.53,
    // from the left for an even index and from the right for an odd one.
    for (int index = 0; index < std::min(countOf(entries), ANIMATED_ENTRIES); ++index) {
        const Ref<DisplayObject>& entry = entries[index];
        const double away = index % 2 == 0 ? -stageWidth() : stageWidth();
        _sequence->at(2.18 + 0.45 * index, entry, 0.2)
            .x(entry->x())
            .from(entry->x() + away)
            .alpha(1)
            .from(0)
            .ease(easing::backOut(1))
            .onStart(playing("fx_slide_2"));
    }
}

void KTResultsView::launchFirework() {
    const double x = Utils::randomize(50, 450);
    const auto firework = addUpsideDown("fuego1", {x, Utils::randomize(50, 1050)});
    // The next burst is planned only at the end of this method, so without particles the chain
    // stops here.
    if (!firework)
        return;
    firework->setAmbient(true);
    firework->start(0.01);
    // A player may stay here for as long as they like, so bursts that have burnt out must not pile up.
    frameClock().delayCall(firework.get(), 5, [firework = firework.get()] { firework->dispose(); });
    // Each burst plans the next one. As they are disposed of after 5 seconds and come at least 0.5
    // apart, about ten exist at once at the most.
    frameClock().delayCall(this, Utils::randomize(0.5, 1.5), [this] { launchFirework(); });
}

// A loss or a draw

void KTResultsView::buildLoss() {
    const KTMatchResultVO& result = _model.matchResultVO;
    // On a stage 1200 high the band's middle is at 300, which puts the title on its upper edge at
    // 200 and the banner on its lower edge at 400.
    const double middle = stageHeight() / 2.0 - LOSS_BAND_RISE;
    const Point bannerCenter{centerX(), middle + BAND_HEIGHT / 2};

    addBackground("recompensa_lose")->setOpaque(true);
    addCenteredImage(*this, findTexture("recompensa_fondoresultados_lose"), {centerX(), middle});
    addTitleOn(middle - BAND_HEIGHT / 2);
    // The box is centred 14 above the band's middle: with the middle at 300 it starts at 300 - 14
    // - 65 = 221 and is 130 high.
    addText(*this, Formats::FORMAT_ID_25, {0, middle - SCORE_RISE - SCORE_HEIGHT / 2, 2 * centerX(), SCORE_HEIGHT},
            toText(result.clientGoals) + " - " + toText(result.rivalGoals));
    if (const auto gloom = addParticles(*this, *assetManager(), "lose_particles")) {
        gloom->setPosition(bannerCenter - Point{140, 50});
        gloom->start();
    }
    const auto banner = addCenteredImage(*this, findTexture(result.draw() ? "draw" : "lose"), bannerCenter);
    tween(this, banner, 0.6).scale(1).from(0).ease(easing::backOut(5));

    const auto loser = makeImage("player_lose");
    loser->alignPivot(0.5, 1);
    loser->setScale(LOSER_SCALE);
    loser->setPosition(centerX(), stageHeight() - LOSER_MARGIN);
    addChild(loser);
    addContinueBar();
    // No list is shown here, so there is nothing to wait for; the controller still consumes the
    // rewards of the mode on this event.
    dispatchEventWith(ResultsEvent::RESULTS_LOADED);
}

// What both share

Ref<DisplayObject> KTResultsView::addTitleOn(double bandTop) {
    const auto title = add<Sprite>();
    // The plate straddles the band's upper edge, with 27 above it and 27 below: on the win screen
    // it starts at 50 - 27 = 23.
    title->setPosition(centerX() - TITLE.width / 2, bandTop - TITLE.height / 2);
    title->add<Image>(Texture::roundedRectangle(TITLE.width, TITLE.height, TITLE.height, TITLE_PLATE_COLOR));
    addText(*title, Formats::FORMAT_ID_19, TITLE, textOf("end_game_title"));
    return title;
}

Ref<DisplayObject> KTResultsView::addContinueBar() {
    const auto bar = add<KTMainButtonBar>(textOf("continue"), [this] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        dispatchEventWith(ResultsEvent::CONTINUE_EVENT, true);
        rateAppManager().promptOrCountEvent();
    });
    bar->setY(stageHeight());
    return bar;
}

// Gives null when addParticles() has none to give, so callers test the result before they start
// it. The negative scale flips the effect about its position, which itself stays where it was
// asked for.
Ref<ParticleSystem> KTResultsView::addUpsideDown(const char* particlesName, Point position) {
    auto particles = addParticles(*this, *assetManager(), particlesName);
    if (particles) {
        particles->setPosition(position);
        particles->setScaleY(-1);
    }
    return particles;
}

} // namespace velkaro

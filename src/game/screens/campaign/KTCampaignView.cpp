/*
 * Draws the map of one act and runs the opening, swapping and closing of a chapter's panel on top
 * of it. The backdrop, title, figure and strip are built once, and scrolling the strip moves the
 * backdrop's layers with it. showChapterInfoView either animates a first panel in or replaces the
 * one already open, and both ways end in the same completion step, which loads the panel's
 * pictures and arms the closing swipe. Taps and swipes merely dispatch CHAPTER_CLOSED, while the
 * closing itself is the work of closeChapterInfoView. The _panel member decides which path a call
 * takes, so it is set and cleared at the start of an animation, not at its end.
 */
#include "game/screens/campaign/KTCampaignView.h"

#include "framework/parallex/ParallaxAccelerator.h"
#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/gui/ZNGEHeader.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/campaign/KTCampaignEvent.h"
#include "game/screens/campaign/KTChapterInfoView.h"
#include "game/screens/campaign/KTChapterMenuComponent.h"
#include "game/screens/common/tutorial/KTNavigationTutorials.h"
#include "library/localization/Locale.h"
#include "platform/gestures/Gestures.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <iterator>

namespace velkaro {

namespace {

/// The raised strip covers both of the title's bands.
constexpr double TITLE_Y = 92;
constexpr double TITLE_HEIGHT = 58;
// The bands run from 92 to 150 and from 154 to 198, which keeps them just above
// RAISED_STRIP_BOTTOM at 200.
constexpr double NAME_HEIGHT = 44;
constexpr double TITLE_MARGIN = 24;
constexpr double BAND_GAP = 4;
constexpr double BAND_ALPHA = 0.4;
constexpr double BAND_SLIDE_SECONDS = 0.5;
constexpr double BAND_UNFOLD_SECONDS = 0.3;

constexpr double STRIP_MARGIN_BOTTOM = 120;
/// Where the raised strip ends, and the panel's room begins.
constexpr double RAISED_STRIP_BOTTOM = 200;
constexpr double FOOTER_HEIGHT = 119;
constexpr double SHADE_ALPHA = 0.7;

constexpr double SHADE_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.65;
// Slightly longer than SLIDE_SECONDS, so that the panel has come to rest before the screen is
// unlocked and its pictures are loaded.
constexpr double OPENING_SECONDS = 0.7;
constexpr double FADE_OUT_SECONDS = 0.3;
constexpr double STRIP_RETURN_DELAY = 0.25;
// Serves both as the wait before the closing callback and as the length of the strip's return. The
// return starts 0.25 seconds late and so ends at 0.85, after the callback has run at 0.6.
constexpr double CLOSING_SECONDS = 0.6;

} // namespace

ZNGEScreenView::Paths KTCampaignView::getGeneralAssetsPaths() const {
    return {"campaign/", ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ACT_PATH, model->currentAct.id())};
}

void KTCampaignView::initializeUIComponents(Callback<> onComplete) {
    addBackdrop();
    addTitle();
    _actPicture = makeActImage(ZNGEAssetsData::ACT_MAIN_PICTURE_PATH);
    _actPicture->setName(ACT_PICTURE_NAME);
    _actPicture->setY(stageHeight() - _actPicture->height());
    addChild(_actPicture);

    const KTActScreenModel& act = model->currentAct;
    _strip =
        add<KTChapterMenuComponent>(act, assetManager(), STRIP_MARGIN_BOTTOM, model->hasNext(), model->hasPrevious());
    // Listening begins before the first scroll below, so that a scroll event from it also reaches
    // the backdrop.
    _strip->addEventListener(Event::SCROLL, this, &KTCampaignView::updateHorizontalPositions);
    // The count of completed chapters doubles as the index of the next one: with 3 completed,
    // index 3 is the fourth chapter. When the whole act is done the index lies one past the end,
    // and the strip settles for its last ball.
    if (act.numChaptersCompleted() > 0)
        _strip->scrollToChapterIndex(act.numChaptersCompleted());

    soundManager().playMusic(KTSound::MAIN_MUSIC);
    onComplete();
}

void KTCampaignView::onDispose() {
    // The accelerator is no child of this view, so it is disposed of by hand.
    disposeAndClear(_parallax);
    KTScreenView::onDispose();
}

Ref<Image> KTCampaignView::makeActImage(const char* pattern) const {
    return makeImage(ZNGEAssetsData::getAssetNameFromTemplate(pattern, model->currentAct.id()));
}

void KTCampaignView::addBackdrop() {
    _parallax = make<ParallaxAccelerator>();
    _parallax->setAccelerationBase(0.02);
    _parallax->setAccelerationFactor(0.6);
    _parallax->setDisplacementFactor(0.07);

    const auto backdrop = add<Sprite>();
    // The layers get levels 3, 2 and 1 in the order in which they are drawn, from the rearmost to
    // the foremost.
    int level = 3;
    for (const char* pattern :
         {ZNGEAssetsData::ACT_BG_PATH, ZNGEAssetsData::ACT_BG1_PATH, ZNGEAssetsData::ACT_BG2_PATH}) {
        const Ref<Image> layer = makeActImage(pattern);
        // Aligns the right edges, so a layer wider than the stage hangs over on the left: 900 on a
        // stage of 640 gives -260.
        layer->setX(stageWidth() - layer->width());
        backdrop->addChild(layer);
        _parallax->registerObjectAtLevel(layer, level--);
    }
    // The height comes from the layers, so this has to follow the loop that adds them.
    backdrop->setY((stageHeight() - backdrop->height()) / 2);
    _parallax->init();
}

void KTCampaignView::addTitle() {
    const double width = stageWidth();
    const double nameY = TITLE_Y + TITLE_HEIGHT + BAND_GAP;
    const auto addBand = [&](double y, double height) {
        auto band = add<Quad>(width, height, Colors::BLACK);
        band->setY(y);
        band->setAlpha(BAND_ALPHA);
        return band;
    };
    tween(this, addBand(TITLE_Y, TITLE_HEIGHT), BAND_SLIDE_SECONDS).x(0).from(-width).ease("easeOut");
    // The delay equals the first band's slide, so the name's band unfolds when the title's band
    // has arrived.
    tween(this, addBand(nameY, NAME_HEIGHT), BAND_UNFOLD_SECONDS)
        .scaleY(1)
        .from(0)
        .ease("easeIn")
        .delay(BAND_SLIDE_SECONDS);

    const KTActScreenModel& act = model->currentAct;
    addText(*this, KTTextFormatConstants::FORMAT_ID_25_1,
            {TITLE_MARGIN, TITLE_Y, width - 2 * TITLE_MARGIN, TITLE_HEIGHT},
            Locale::getInstance().getText("season_title", act.actTemplate->order), HAlign::Right);
    addText(*this, KTTextFormatConstants::FORMAT_ID_28, {TITLE_MARGIN, nameY, width - 2 * TITLE_MARGIN, NAME_HEIGHT},
            act.name(), HAlign::Right);
}

void KTCampaignView::updateHorizontalPositions() {
    // A pull beyond the strip's start gives a negative position, which is ignored, so the backdrop
    // stays put while the strip springs back.
    if (const double position = _strip->scrollPosition().x; position >= 0)
        _parallax->updateDisplacement(-position);
}

void KTCampaignView::showChapterInfoView(const KTChapterScreenModel& chapter, bool playSound, Callback<> onComplete) {
    lockScreenView();
    if (playSound)
        soundManager().playSound(KTSound::BUTTON_SOUND);
    _strip->setSelectedItem(chapter);

    // Runs at once for a swap and after the slide for a first opening. The caller's callback comes
    // before the last step, so it may already have closed the panel again.
    const auto onOpened = [this, onComplete] {
        unlockScreenView();
        onComplete();
        onShowChapterInfoViewComplete();
    };
    // The panel fills the room between the raised strip and the footer.
    const auto panel = make<KTChapterInfoView>(model->currentAct, chapter, assetManager(),
                                               stageHeight() - RAISED_STRIP_BOTTOM - FOOTER_HEIGHT);
    // A swap leaves the shade, the raised strip and the swipe gesture as they are.
    if (_panel) {
        changeChapterInfoView(panel);
        onOpened();
    } else {
        startChapterInfoAnimation(panel, onOpened);
    }
}

void KTCampaignView::changeChapterInfoView(const Ref<KTChapterInfoView>& panel) {
    panel->setY(_panel->y());
    // The new panel takes the old one's place in the drawing order, and _panel already points to
    // it when the old one is disposed of.
    addChildAt(panel, childIndex(_panel));
    std::exchange(_panel, panel)->dispose();
}

void KTCampaignView::startChapterInfoAnimation(const Ref<KTChapterInfoView>& panel, Callback<> onComplete) {
    _shade = make<Quad>(stageWidth(), stageHeight(), Colors::BLACK);
    // Taking the strip's own index puts the shade directly beneath it: the map darkens, but the
    // strip stays bright and within reach for choosing another chapter.
    addChildAt(_shade, childIndex(_strip));
    make<TapGesture>(_shade, [this] { dispatchEventWith(KTCampaignEvent::CHAPTER_CLOSED); });
    tween(this, _shade, SHADE_SECONDS).alpha(SHADE_ALPHA).from(0);

    // The return of a strip whose last panel has only just closed may still be waiting.
    stopTweens(_strip);
    // The strip is as high as the stage less its bottom margin. On a stage of 960 it is 840 high,
    // and moving it to 200 + 120 - 960 = -640 brings its lower edge to 200.
    tween(this, _strip, SLIDE_SECONDS).y(RAISED_STRIP_BOTTOM + STRIP_MARGIN_BOTTOM - stageHeight()).ease("easeOut");

    // The panel would cut the figure off at the knees.
    tween(this, _actPicture, SHADE_SECONDS).alpha(0);

    _panel = panel;
    addChild(panel);
    const double room = stageHeight() - RAISED_STRIP_BOTTOM - FOOTER_HEIGHT;
    // Centres the panel in the room, so one that is higher than the room overlaps the strip and
    // the footer equally.
    const double restingY = RAISED_STRIP_BOTTOM + room / 2 - panel->height() / 2;
    tween(this, panel, SLIDE_SECONDS).y(restingY).from(stageHeight()).alpha(1).from(0).ease("easeOut");
    frameClock().delayCall(this, OPENING_SECONDS, std::move(onComplete));
}

void KTCampaignView::onShowChapterInfoViewComplete() {
    if (!_panel)
        return;
    _panel->loadExtraAssets();
    // The gesture belongs to the view and not to a panel, so the one from an earlier panel goes on
    // serving after a swap. During the play tutorial none is made, as a stray swipe would close
    // the panel being explained.
    if (_swipe || lhTutorialManager().tutorialInProgress(LHTutorialKeys::UI_PLAY_GAME))
        return;
    _swipe = make<SwipeGesture>(this, [this](const Swipe& swipe) {
        // Up and down both count; a purely horizontal swipe leaves the panel open.
        if (swipe.offset.y != 0)
            dispatchEventWith(KTCampaignEvent::CHAPTER_CLOSED);
    });
}

void KTCampaignView::closeChapterInfoView(Callback<> onComplete) {
    // Scheduled before the check, so the callback comes after the same delay even when no panel is
    // open.
    frameClock().delayCall(this, CLOSING_SECONDS, std::move(onComplete));
    if (!_panel)
        return;
    disposeAndClear(_swipe);
    // The members are emptied first, so a new panel can open while the old one fades. The
    // reference captured by the callback keeps each object alive until it is disposed of.
    for (const Ref<DisplayObject>& leaving :
         {std::exchange(_shade, nullptr), Ref<DisplayObject>(std::exchange(_panel, nullptr))})
        tween(this, leaving, FADE_OUT_SECONDS).alpha(0).onComplete([leaving] { leaving->dispose(); });
    tween(this, _actPicture, FADE_OUT_SECONDS).alpha(1);
    tween(this, _strip, CLOSING_SECONDS).y(0).ease("easeOut").delay(STRIP_RETURN_DELAY);
}

void KTCampaignView::tutorialPlayGame() {
    // The step may come after the panel has opened, once a popup has gone: a swipe from its Play would close it.
    disposeAndClear(_swipe);
    // Without an open panel the step is shown with no button to point at.
    const Ref<DisplayObject> playButton = _panel ? _panel->playButton() : nullptr;
    // The step speaks of the next rival.
    showNavigationStep(make<KTTutorialGoCampaignPlayGame>(playButton, KTCampaignEvent::PLAY));
}

// A step on the map leaves in sight where the player stands in the story and what they have to spend.
std::vector<Rectangle> KTCampaignView::tutorialTopic() const {
    // The panel has no rivals to give until their pictures have loaded, so the topic can change
    // while the step is prepared.
    std::vector<Rectangle> topic = _panel ? _panel->rivals() : std::vector<Rectangle>{};
    if (const auto ball = _strip ? _strip->selectedBounds() : std::nullopt)
        topic.push_back(*ball);
    if (const auto header = screenManager().header().as<ZNGEHeader>())
        std::ranges::copy(header->countersBounds(), std::back_inserter(topic));
    return topic;
}

} // namespace velkaro

#include "game/screens/splash/KTSplashView.h"

#include "framework/zngameengine/gaf/GAFAssetsManager.h"
#include "game/gui/Pieces.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/timeline/ClipRest.h"
#include "platform/timeline/TimelineClip.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* TITLE_CLIP = "Splah";
constexpr Size TITLE_SIZE{640, 1136};
constexpr double TITLE_MARGIN = 25;
constexpr double INVITATION_HEIGHT = 100;
constexpr double INVITATION_FONT_SIZE = 30;

} // namespace

std::vector<GAFDao> KTSplashView::getGafsAssetsKey() const {
    return {{TITLE_CLIP}};
}

void KTSplashView::initializeUIComponents(Callback<> onComplete) {
    addStadium();
    if (gafManager()->hasAnimation(TITLE_CLIP))
        addTitle();
    const auto invitation =
        addText(*this, KTTextFormatConstants::FORMAT_ID_1,
                {0, stageHeight() - INVITATION_HEIGHT, static_cast<double>(stageWidth()), INVITATION_HEIGHT},
                textOf("press_any_key"));
    invitation->setFontSize(INVITATION_FONT_SIZE);
    invitation->setTouchable(false);
    onComplete();
}

void KTSplashView::addStadium() {
    const auto background = makeImage("bg");
    background->setY(stageHeight() - background->height());
    background->setOpaque(true);
    background->addEventListener(TouchEvent::TOUCH, this, [this](Event& event) {
        if (dynamic_cast<TouchEvent&>(event).phase() == TouchPhase::Ended)
            dispatchEventWith(EXIT_EVENT);
    });
    addChild(background);
}

void KTSplashView::addTitle() {
    _title = gafManager()->getClip(TITLE_CLIP);
    // Its height fills the stage, unless that would make it wider than the stage, which would cut off the gems at its
    // sides: then it fills the width and stands in the middle of the height.
    const double fillingHeight = (stageHeight() - 2 * TITLE_MARGIN) / TITLE_SIZE.height;
    _title->setScale(std::min(fillingHeight, stageWidth() / TITLE_SIZE.width));
    const Size shown{TITLE_SIZE.width * _title->scale(), TITLE_SIZE.height * _title->scale()};
    _title->setPosition((stageWidth() - shown.width) / 2, std::max(TITLE_MARGIN, (stageHeight() - shown.height) / 2));
    _title->setTouchable(false);
    addChild(_title);
}

// The title is only started, so it comes to rest while nobody touches the game, as a still screen costs next to
// nothing.
void KTSplashView::showEnterAnimation() {
    if (!_title)
        return;
    _title->play(TimelineClip::Nested::Included);
    if (!_rest)
        _rest = make<ClipRest>(SCENE_REST_SECONDS);
    _rest->watch(_title);
}

void KTSplashView::onDispose() {
    disposeAndClear(_rest);
    KTScreenView::onDispose();
}

} // namespace velkaro

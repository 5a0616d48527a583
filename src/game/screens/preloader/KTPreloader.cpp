/*
 * Supplies the loading screen's own parts: an animated icon of four layers, the bar's pictures and
 * measures, and a line of progress text. KTPreloaderIcon poses its layers unseen, and
 * playStartAnimation() returns to that pose before each run. KTPreloader gives its layout as
 * offsets from the stage's centre, and keeps the latest message so that it outlasts a suspension.
 */
#include "game/screens/preloader/KTPreloader.h"

#include "game/assets/KTEmbededAssets.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenTimeline.h"

namespace velkaro {

namespace {

// From the centre of the stage.
constexpr double ICON_Y = -170;
// Centred across, as 144.5 is half of 289. The grid below keeps borders of 16 all round: 289 - 16
// - 257 and 34 - 16 - 2 both give 16.
constexpr Rectangle BAR{-144.5, 90, 289, 34};
constexpr Rectangle BAR_GRID{16, 16, 257, 2};
constexpr double MESSAGE_Y = 145;
constexpr double PROGRESS_LINE_Y = 285;
constexpr double PROGRESS_LINE_HEIGHT = 40;
constexpr double PROGRESS_FONT_SIZE = 20;

constexpr double INTRO_DELAY = 0.5;

void pose(Image& layer, double y, double scale) {
    layer.setY(y);
    layer.setScale(scale);
    layer.setAlpha(0);
}

} // namespace

void KTPreloaderIcon::construct() {
    Sprite::construct();
    const auto addLayer = [this](const char* picture) {
        auto layer = add<Image>(Texture::fromFile(picture));
        layer->alignPivot();
        return layer;
    };
    _crest = addLayer(KTEmbededAssets::IconBackgroundImage);
    _name = addLayer(KTEmbededAssets::IconTextDumoImage);
    _band = addLayer(KTEmbededAssets::IconTextPreskImage);
    _stars = addLayer(KTEmbededAssets::IconTextWLXImage);
    startPosition();
}

void KTPreloaderIcon::startPosition() {
    pose(*_crest, 0, 0.3);
    pose(*_name, -5, 0.18);
    pose(*_band, 45, 0.13);
    pose(*_stars, -36, 1);
}

void KTPreloaderIcon::playStartAnimation(Callback<> callback) {
    // An unfinished run is dropped and the layers go back to their start, so a replay doesn't
    // begin from half-moved pieces.
    disposeAndClear(_intro);
    startPosition();
    _intro = tweenTimeline(this).delay(INTRO_DELAY).onComplete(std::move(callback));
    _intro->at(0, _name, 0.417).alpha(1).scale(1);
    _intro->at(0.133, _band, 0.417).alpha(1).scale(1).y(80);
    _intro->at(0.283, _crest, 0.217).alpha(1).scale(1);
    // The stars appear at full strength when their turn comes, then rise from -36 to -76; this is
    // the last tween to end, about 0.617 seconds into the timeline.
    _intro->at(0.4667, _stars, 0.15).y(-76).onStart([this] { _stars->setAlpha(1); });
}

void KTPreloader::setProgressMessage(const std::string& message) {
    _progressMessage = message;
    // While suspended only the stored text changes; onActivate() writes it to the line.
    if (!isSuspended())
        _progressLine->setText(message);
}

void KTPreloader::onActivate() {
    KTLoadingView::onActivate();
    _progressLine->setText(_progressMessage);
}

Ref<DisplayObject> KTPreloader::createProgressBarBackground() {
    return make<NineSliceImage>(getEmbeddedTexture(KTEmbededAssets::LoadingBackgroundBarImage), BAR_GRID);
}

Ref<DisplayObject> KTPreloader::createProgressBarInnerBar() {
    return make<Image>(getEmbeddedTexture(KTEmbededAssets::LoadingInnerBarImage));
}

void KTPreloader::createAdditionalContent() {
    _progressLine = add<TextField>(TEXT_WIDTH, PROGRESS_LINE_HEIGHT, "", loadingTextStyle(PROGRESS_FONT_SIZE));
    _progressLine->setPosition(-TEXT_WIDTH / 2, PROGRESS_LINE_Y);
}

Point KTPreloader::iconOffset() const {
    return {0, ICON_Y};
}

Point KTPreloader::messageOffset() const {
    return {-TEXT_WIDTH / 2, MESSAGE_Y};
}

Point KTPreloader::progressBarOffset() const {
    return {BAR.x, BAR.y};
}

double KTPreloader::progressBarWidth() const {
    return BAR.width;
}

double KTPreloader::progressBarHeight() const {
    return BAR.height;
}

} // namespace velkaro

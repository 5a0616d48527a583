/*
 * Covers the stage with a dark backdrop and a spinner, loads the picture out of sight, and reveals
 * it shortly after the load completes. A timeout started alongside the load dispatches the close
 * event unless the picture has been shown by then. A tap on the backdrop asks to close; one on the
 * picture selects its section or opens its link.
 */
#include "game/screens/common/popup/KTPopUpPicture.h"

#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/gui/Pieces.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ImageLoader.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double BACKDROP_ALPHA = 0.7;
constexpr double SHOW_DELAY = 0.2;

} // namespace

void KTPopUpPicture::construct() {
    Sprite::construct();
    const auto backdrop = add<Quad>(StageLayoutUtils::stageWidth(), StageLayoutUtils::stageHeight(), Colors::BLACK);
    backdrop->setAlpha(BACKDROP_ALPHA);
    backdrop->addEventListener(TouchEvent::TOUCH, this, &KTPopUpPicture::onBackdropTouch);
    _loadingAnimation = addSpinner(*this, backdrop->bounds().center());
    // Only `showPicture` stops this, so `SHOW_DELAY` counts too: a picture loaded after 4.9
    // seconds comes too late.
    _timeOut = frameClock().delayCall(this, TIME_OUT, [this] { dispatchEventWith(EVENT_CLOSE); });

    _picture = add<ImageLoader>();
    _picture->setVisible(false);
    _picture->addEventListener(Event::COMPLETE, this,
                               [this] { frameClock().delayCall(this, SHOW_DELAY, [this] { showPicture(); }); });
    _picture->load(_pictureURL);
}

void KTPopUpPicture::showPicture() {
    const Size size{_picture->width(), _picture->height()};
    // The 1.0 keeps a small picture at its own size. One of 1280 by 800 gets min(1, 0.5, 1) = 0.5
    // and is shown at 640 by 400.
    const double scale = std::min({1.0, MAX_SIZE.width / size.width, MAX_SIZE.height / size.height});
    _picture->setSize(size.width * scale, size.height * scale);
    _picture->setPosition(*StageLayoutUtils::stageCenter() - Point{size.width, size.height} * (scale / 2));
    _picture->setVisible(true);
    _picture->addEventListener(TouchEvent::TOUCH, this, &KTPopUpPicture::onPictureTouch);

    disposeAndClear(_loadingAnimation);
    disposeAndClear(_timeOut);
}

void KTPopUpPicture::onBackdropTouch(TouchEvent& event) {
    if (event.phase() == TouchPhase::Ended)
        dispatchEventWith(EVENT_CLOSE);
}

void KTPopUpPicture::onPictureTouch(TouchEvent& event) {
    // A finger that slides off the picture before it lifts does not count as a tap.
    if (event.phase() != TouchPhase::Ended || !_picture->stageBounds().contains(event.position()))
        return;
    // A section wins over a link; with neither, the tap does nothing.
    if (!_section.empty()) {
        dispatchEventWith(EVENT_SELECTED);
    } else if (!_url.empty()) {
        runtime().openUrl(_url);
        dispatchEventWith(EVENT_CLOSE);
    }
}

} // namespace velkaro

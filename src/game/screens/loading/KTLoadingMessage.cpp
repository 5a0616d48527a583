#include "game/screens/loading/KTLoadingMessage.h"

#include "game/assets/KTEmbededAssets.h"
#include "library/localization/Locale.h"
#include "library/utils/Utils.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/display/FrameClip.h"
#include "platform/runtime/Timer.h"

namespace velkaro {

namespace {

constexpr double ICON_FRAME_RATE = 12;
constexpr double ICON_GAP = 10;
constexpr double DEFAULT_MESSAGE_INTERVAL = 2000;
constexpr const char* DEFAULT_MESSAGE_KEY = "loading";

} // namespace

void KTLoadingMessage::setDefaultMessage() {
    const auto show = [this] { setMessage(Locale::getInstance().getText(DEFAULT_MESSAGE_KEY)); };
    show();
    disposeAndClear(_defaultMessage);
    _defaultMessage = Timer::repeating(this, DEFAULT_MESSAGE_INTERVAL, show);
}

void KTLoadingMessage::setRandomMessage() {
    disposeAndClear(_defaultMessage);
    const std::vector<std::string> tips = loadingTips();
    setMessage(tips[Utils::randomizeInt(0, countOf(tips) - 1)]);
}

void KTLoadingMessage::onDispose() {
    disposeAndClear(_defaultMessage);
    KTLoadingView::onDispose();
}

Ref<DisplayObject> KTLoadingMessage::createIcon() {
    const auto atlas = TextureAtlas::fromFiles(KTEmbededAssets::LoadingIconSSImage, KTEmbededAssets::LoadingIconSSData);
    if (!atlas)
        return nullptr;
    const auto icon = make<FrameClip>(atlas->getTextures("loading_icon_"), ICON_FRAME_RATE);
    icon->alignPivot(0.5, 1);
    return icon;
}

Point KTLoadingMessage::iconOffset() const {
    return {0, -ICON_GAP};
}

} // namespace velkaro

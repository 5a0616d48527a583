#include "game/screens/loading/KTLoadingView.h"

#include "game/assets/KTEmbededAssets.h"
#include "game/text/KTTextFormatConstants.h"
#include "library/localization/Locale.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace velkaro {

namespace {

constexpr Color INK = 0x1B1238;
constexpr int NUM_TIPS = 6;
constexpr double MESSAGE_FONT_SIZE = 30;
constexpr double MESSAGE_HEIGHT = 130;

} // namespace

TextStyle loadingTextStyle(double fontSize) {
    KTTextFormatConstants::embedFonts();
    return {.fontName = KTTextFormatConstants::FONT_NAME_CARTER,
            .fontSize = fontSize,
            .color = Colors::WHITE,
            .hAlign = HAlign::Center,
            .effects = {TextEffect::glow(INK, 1, 3, 8), TextEffect::dropShadow(2, 90, INK, 1, 1, 1)}};
}

std::vector<std::string> loadingTips() {
    std::vector<std::string> tips;
    for (int number = 1; number <= NUM_TIPS; ++number)
        tips.push_back(Locale::getInstance().getText("loadingMessage" + toText(number)));
    return tips;
}

Ref<DisplayObject> KTLoadingView::createBackground() {
    const auto background = make<Image>(getEmbeddedTexture(KTEmbededAssets::LoadingBGImage));
    background->alignPivot();
    background->setScale(std::max(getStageWidth() / background->width(), getStageHeight() / background->height()));
    background->setBlendMode(BlendMode::None);
    return background;
}

Ref<TextField> KTLoadingView::createMessage() {
    return make<TextField>(TEXT_WIDTH, MESSAGE_HEIGHT, "", loadingTextStyle(MESSAGE_FONT_SIZE));
}

} // namespace velkaro

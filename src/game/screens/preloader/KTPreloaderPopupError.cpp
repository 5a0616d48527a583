#include "game/screens/preloader/KTPreloaderPopupError.h"

#include "game/assets/KTEmbededAssets.h"
#include "game/screens/loading/KTLoadingView.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace velkaro {

namespace {

constexpr Size BOX{495, 380};
constexpr Rectangle BOX_GRID{60, 60, 375, 260};
constexpr Rectangle TITLE{0, -58, BOX.width, 72};
constexpr Rectangle MESSAGE{36, 36, BOX.width - 72, 220};
constexpr double BUTTON_Y = 266;
constexpr double BUTTON_LIP = 12;
constexpr double TITLE_FONT_SIZE = 46;
constexpr double FONT_SIZE = 30;

void addText(Sprite& box, const Rectangle& place, const std::string& text, double fontSize) {
    const auto field = box.add<TextField>(place.width, place.height, text, loadingTextStyle(fontSize));
    field->setVAlign(VAlign::Center);
    field->setPosition(place.x, place.y);
}

} // namespace

KTPreloaderPopupError::KTPreloaderPopupError(const std::string& title, const std::string& message,
                                             const std::string& buttonText) {
    add<NineSliceImage>(Texture::fromFile(KTEmbededAssets::PopupScale9BackgroundImage), BOX_GRID)
        ->setSize(BOX.width, BOX.height);
    addText(*this, TITLE, title, TITLE_FONT_SIZE);
    addText(*this, MESSAGE, message, FONT_SIZE);

    const auto button = add<Button>(Texture::fromFile(KTEmbededAssets::PopupButtonInfoUpImage),
                                    Texture::fromFile(KTEmbededAssets::PopupButtonInfoDownImage));
    button->setLabelRenderer(make<Label>("", loadingTextStyle(FONT_SIZE)));
    button->setLabel(buttonText);
    button->setPadding({.bottom = BUTTON_LIP});
    button->setPosition((BOX.width - button->width()) / 2, BUTTON_Y);
    button->addEventListener(Event::TRIGGERED, this, [this] { dispatchEventWith(RETRY_EVENT); });
}

} // namespace velkaro

/*
 * Builds an error box from embedded images and generated shapes, all in the constructor. The
 * pieces are added from back to front: box, plaque, texts, button. A press on the button goes out
 * as RETRY_EVENT; the popup neither closes itself nor retries anything, which is left to whoever
 * listens.
 */
#include "game/screens/preloader/KTPreloaderPopupError.h"

#include "game/assets/KTEmbededAssets.h"
#include "game/screens/loading/KTLoadingView.h"
#include "platform/core/Text.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace velkaro {

namespace {

constexpr Size BOX{495, 380};
// Leaves a border of 60 on every side of the box: 495 - 60 - 375 = 60 across, and 380 - 60 - 260 =
// 60 down.
constexpr Rectangle BOX_GRID{60, 60, 375, 260};
constexpr Rectangle TITLE{40, -30, BOX.width - 80, 68};
/// The title straddles the box's edge, on a plaque that sets it off from the logo behind.
constexpr double PLAQUE_MARGIN = 14;
constexpr double PLAQUE_RIM = 3;
constexpr Color PLAQUE_COLOR = 0x151A4A;
constexpr Color PLAQUE_RIM_COLOR = 0xFFC531;
// Ends at 48 + 208 = 256, which is 10 above the button.
constexpr Rectangle MESSAGE{36, 48, BOX.width - 72, 208};
constexpr double BUTTON_Y = 266;
constexpr double BUTTON_LIP = 12;
constexpr double TITLE_FONT_SIZE = 46;
constexpr double FONT_SIZE = 30;

void addText(Sprite& box, const Rectangle& place, const std::string& text, double fontSize) {
    const auto field = box.add<TextField>(place.width, place.height, text, loadingTextStyle(fontSize));
    field->setVAlign(VAlign::Center);
    field->setPosition(place.x, place.y);
}

// A rim of 3 gives 415 + 2 * 17 = 449 by 74, and no rim gives 443 by 68. As both are centred on
// the title, the larger one shows as an even border of 3. A radius of half the height makes the
// ends round.
void addPlaque(Sprite& box, double rim, Color color) {
    const Size size{TITLE.width + 2 * (PLAQUE_MARGIN + rim), TITLE.height + 2 * rim};
    const auto plaque = box.add<Image>(Texture::roundedRectangle(size.width, size.height, size.height / 2, color));
    plaque->alignPivot();
    plaque->setPosition(TITLE.center());
}

} // namespace

KTPreloaderPopupError::KTPreloaderPopupError(const std::string& title, const std::string& message,
                                             const std::string& buttonText) {
    add<NineSliceImage>(Texture::fromFile(KTEmbededAssets::PopupScale9BackgroundImage), BOX_GRID)
        ->setSize(BOX.width, BOX.height);
    // The rim goes first, or it would cover the plaque.
    addPlaque(*this, PLAQUE_RIM, PLAQUE_RIM_COLOR);
    addPlaque(*this, 0, PLAQUE_COLOR);
    addText(*this, TITLE, title, TITLE_FONT_SIZE);
    addText(*this, MESSAGE, message, FONT_SIZE);

    const auto button = add<Button>(Texture::fromFile(KTEmbededAssets::PopupButtonInfoUpImage),
                                    Texture::fromFile(KTEmbededAssets::PopupButtonInfoDownImage));
    button->setLabelRenderer(make<Label>("", loadingTextStyle(FONT_SIZE)));
    // In capitals, as every button's label.
    button->setLabel(text::upperCased(buttonText));
    button->setPadding({.bottom = BUTTON_LIP});
    // Placed last, so that the width being centred is the one with label and padding set.
    button->setPosition((BOX.width - button->width()) / 2, BUTTON_Y);
    button->addEventListener(Event::TRIGGERED, this, [this] { dispatchEventWith(RETRY_EVENT); });
}

} // namespace velkaro

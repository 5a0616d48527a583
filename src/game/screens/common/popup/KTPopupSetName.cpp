/*
 * Builds a name prompt from one input and two buttons. Accept sends the typed text on in an event
 * and leaves the popup open, while cancel only asks to close. The input exists only once the
 * content is initialized, so clearTextInput checks for it, while onAcceptButton relies on it.
 */
#include "game/screens/common/popup/KTPopupSetName.h"

#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "platform/ui/TextInput.h"

namespace velkaro {

namespace {

constexpr double WIDTH = 550;
/// Clear of a keyboard on the screen.
constexpr double OFFSET_Y = -180;
constexpr double BUTTON_WIDTH = 220;

// Centred in the popup, the input is 550 - 100 = 450 wide and leaves 50 on either side.
constexpr Size INPUT_SIZE{WIDTH - 100, 64};
constexpr double INPUT_Y = 142;
constexpr double INPUT_FONT_SIZE = 28;
constexpr Color INPUT_COLOR = 0x1B1238;
constexpr int MAX_NAME_LENGTH = 18;

} // namespace

void KTPopupSetName::clearTextInput() {
    if (_textInput)
        _textInput->setText("");
}

void KTPopupSetName::initializeContent() {
    // The width is set before the base call, because the base lays out its message from
    // popUpWidth().
    setPopUpWidth(WIDTH);
    KTPopupInfo::initializeContent();
    positionOffsetY = OFFSET_Y;
    setCloseButtonEnabled(false);
    closeOnOverlayTouch = false;
    setTitle(textOf("set_name_title"));

    _textInput = make<TextInput>(TextStyle{.fontName = KTTextFormatConstants::FONT_NAME_CARTER,
                                           .fontSize = INPUT_FONT_SIZE,
                                           .color = INPUT_COLOR,
                                           .hAlign = HAlign::Center});
    if (const Ref<Texture> box = guiTexture("text_input_box"))
        _textInput->setBackground(make<Image>(box));
    _textInput->setSize(INPUT_SIZE.width, INPUT_SIZE.height);
    _textInput->setMaxChars(MAX_NAME_LENGTH);
    _textInput->setPrompt(savegameModel().displayName());
    addCentered(_textInput, INPUT_Y);

    const auto accept = addGameButton(KTButton::GREEN_BUTTON_TYPE, textOf("accept"), [this] { onAcceptButton(); });
    const auto cancel = addGameButton(KTButton::RED_BUTTON_TYPE, textOf("cancel"), [this] { onCancelButton(); });
    accept->setCustomWidth(BUTTON_WIDTH);
    cancel->setCustomWidth(BUTTON_WIDTH);
}

void KTPopupSetName::onAcceptButton() {
    const std::string name = _textInput->text();
    // Only spaces count as blank: an empty text or "   " sends nothing, while " Ann " is sent with
    // its spaces.
    if (name.find_first_not_of(' ') != std::string::npos)
        dispatchEventWith(SET_NAME_EVENT, false, name);
}

void KTPopupSetName::onCancelButton() {
    requestClose();
}

} // namespace velkaro

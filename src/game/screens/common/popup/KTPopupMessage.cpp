/*
 * Keeps the message apart from the field that shows it, so the text can be set before the panel is
 * built or changed afterwards.
 */
#include "game/screens/common/popup/KTPopupMessage.h"

#include "game/gui/Pieces.h"
#include "platform/display/SlicedImage.h"

namespace velkaro {

namespace {

constexpr Rectangle PANEL_GRID{40, 125, 86, 30};
constexpr double MESSAGE_MARGIN = 50;
constexpr double MESSAGE_Y = 136;

} // namespace

void KTPopupMessage::setMessage(std::string message) {
    _message = std::move(message);
    if (_messageTextField)
        _messageTextField->setText(_message);
}

void KTPopupMessage::addPanelAndMessage(std::string_view panelTexture) {
    // Without the texture no background is set, but the message is still added.
    if (const Ref<Texture> panel = guiTexture(panelTexture))
        setBackgroundImage(make<NineSliceImage>(panel, PANEL_GRID));
    _messageTextField = addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_8,
                                {MESSAGE_MARGIN, MESSAGE_Y, popUpWidth() - 2 * MESSAGE_MARGIN, 0}, _message);
    // The field is given a height of 0 above and takes its real one from the text.
    _messageTextField->setAutoSize(AutoSize::Vertical);
}

} // namespace velkaro

/*
 * Gives the message popup a wider panel, its own title format and an error background, with
 * default texts for empty ones.
 */
#include "game/screens/common/popup/KTPopupError.h"

#include "game/gui/Pieces.h"

namespace velkaro {

namespace {

constexpr double EXTRA_WIDTH = 50;
constexpr const char* DEFAULT_TITLE_KEY = "default_error_title";

} // namespace

void KTPopupError::construct() {
    KTPopupMessage::construct();
    setTitle(textOf(DEFAULT_TITLE_KEY));
}

void KTPopupError::initializeContent() {
    setPopUpWidth(popUpWidth() + EXTRA_WIDTH);
    // Must precede the base call, which makes a standard title field only if none is set.
    setTitleTextField(addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_1_2, {}));
    KTPopupMessage::initializeContent();
    // The default from `construct` may have been replaced by an empty title since.
    if (title().empty())
        setTitle(textOf(DEFAULT_TITLE_KEY));
    if (message().empty())
        setMessage(textOf("default_error_message"));
    addPanelAndMessage("background_error");
}

} // namespace velkaro

/*
 * Asks whether to give up the match and offers two picture buttons. Both play the button sound;
 * accepting then sends an event and declining asks the popup to close.
 */
#include "game/screens/match/popups/KTPopupConcede.h"

#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTSound.h"
#include "game/gui/Pieces.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double WIDTH = 580;
// Taking 90 off the popup's width leaves a margin of 45 on both sides.
constexpr Rectangle OFFER_BOX{45, 140, WIDTH - 90, 124};
constexpr Rectangle BUTTON_LABEL{18, 11, 220, 46};

} // namespace

void KTPopupConcede::initializeContent() {
    setPopUpWidth(WIDTH);
    KTPopupInfo::initializeContent();
    setTitle(textOf("concede"));
    addText(*_contentContainer, Formats::FORMAT_ID_3, OFFER_BOX, textOf("concede_text"))->setVAlign(VAlign::Top);

    const Ref<Button> accept = addPictureButton("accept_boton_1a", "accept_boton_1b", [this] { onAccept(); });
    addText(*accept, Formats::FORMAT_ID_4, BUTTON_LABEL, text::upperCased(textOf("accept_giveup")));
    const Ref<Button> keepPlaying = addPictureButton("cancel_boton_2a", "cancel_boton_2b", [this] { onCancel(); });
    addText(*keepPlaying, Formats::FORMAT_ID_4_2, BUTTON_LABEL, text::upperCased(textOf("keep_playing")));
}

void KTPopupConcede::onAccept() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    // Nothing here closes the popup; accepting does no more than announce the choice, so the
    // reaction rests with whoever listens for the event.
    dispatchEventWith(KTGameEvent::CONCEDE_GAME, true);
}

void KTPopupConcede::onCancel() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    requestClose();
}

} // namespace velkaro

/*
 * Fills the info popup with fixed texts and a ranking button, which runs the opener's callback and
 * then asks to close.
 */
#include "game/screens/common/popup/KTPopupEventEnded.h"

#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"

namespace velkaro {

void KTPopupEventEnded::initializeContent() {
    KTPopupInfo::initializeContent();
    setTitle(textOf("event_ended"));
    setMessage(textOf("no_events_message"));

    const auto ranking = addGameButton(KTButton::BLUE_BUTTON_TYPE, textOf("ranking"), [this] { onRankingButton(); });
    // A missing picture costs only the icon; the button stays usable.
    if (const Ref<Texture> podium = guiTexture("ranking_icon"))
        ranking->icon(KTButton::CUSTOM_ICON_TYPE, make<Image>(podium));
}

void KTPopupEventEnded::onRankingButton() {
    onRanking();
    requestClose();
}

} // namespace velkaro

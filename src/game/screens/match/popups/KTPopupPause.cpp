/*
 * Builds the pause popup and passes on what the player changes in it. Flipping a switch calls back
 * into the popup, which toggles the stored setting, reads the result back, gives it to the sound
 * manager and then reports it. The stored setting is thus the one source for both the sound and
 * the statistics.
 */
#include "game/screens/match/popups/KTPopupPause.h"

#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTGameEvent.h"
#include "game/globals/KTSound.h"
#include "game/gui/Pieces.h"
#include "game/managers/KTGameManager.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Toggle.h"

namespace velkaro {

namespace {

constexpr double WIDTH = 425;
constexpr double MUSIC_ROW_Y = 134;
constexpr double ROW_HEIGHT = 72;
constexpr double LABEL_X = 60;
constexpr double LABEL_WIDTH = 180;
constexpr double SWITCH_X = 250;
/// Under the last row: above the button, or the frame.
constexpr double FOOT_MARGIN = 32;
constexpr Rectangle BUTTON_LABEL{18, 10, 239, 44};

void reportSwitch(const char* option, bool isOn) {
    // Only switching on is answered with a sound. The callers update the sound manager first;
    // otherwise the answer to turning sound on would be requested while sound is still off.
    if (isOn)
        soundManager().playSound(KTSound::SOUND_CONFIG);
    statsManager().changeSettings(option, isOn);
}

} // namespace

void KTPopupPause::initializeContent() {
    setPopUpWidth(WIDTH);
    KTPopupInfo::initializeContent();
    setTitle(textOf("pause"));

    const ZNGELocalSettings& settings = ZNGELocalSettings::instance();
    addSwitch("music", MUSIC_ROW_Y, settings.musicEnabled(), [this] { onMusicChange(); });
    addSwitch("sound", MUSIC_ROW_Y + ROW_HEIGHT, settings.soundEnabled(), [this] { onSoundChange(); });
    // Two rows from 134 end at 278, and the margin brings the height to 310. A third row needs a
    // larger factor here.
    setPopUpHeight(MUSIC_ROW_Y + 2 * ROW_HEIGHT + FOOT_MARGIN);

    if (!ktGameManager().isTutorialMode() || runtime().device().isDebugger) {
        const Ref<Button> giveUp = addPictureButton("error_boton1", "error_boton1b", [this] { onExit(); });
        addText(*giveUp, KTTextFormatConstants::FORMAT_ID_4, BUTTON_LABEL, text::upperCased(textOf("rendirse")));
    }
    statsManager().startPause();
}

void KTPopupPause::addSwitch(const char* textKey, double y, bool isOn, Callback<> onChange) {
    addText(*_contentContainer, KTTextFormatConstants::FORMAT_ID_3, {LABEL_X, y, LABEL_WIDTH, ROW_HEIGHT},
            textOf(textKey), HAlign::Left);
    const auto toggle = _contentContainer->add<Toggle>(guiTexture("toggle_off"), guiTexture("toggle_on"), isOn);
    toggle->setName(textKey);
    // Centres the switch in its row: one 40 high in the music row lands at 134 + 16 = 150.
    toggle->setPosition(SWITCH_X, y + (ROW_HEIGHT - toggle->height()) / 2);
    toggle->addEventListener(Event::CHANGE, this, std::move(onChange));
}

void KTPopupPause::onMusicChange() {
    ZNGELocalSettings& settings = ZNGELocalSettings::instance();
    // The handler flips the setting without asking the switch, so the two agree only while each
    // flip sends exactly one change event.
    settings.toggleMusicEnabled();
    soundManager().setMusicEnabled(settings.musicEnabled());
    reportSwitch("music", settings.musicEnabled());
}

void KTPopupPause::onSoundChange() {
    ZNGELocalSettings& settings = ZNGELocalSettings::instance();
    settings.toggleSoundEnabled();
    soundManager().setSoundEnabled(settings.soundEnabled());
    reportSwitch("sound", settings.soundEnabled());
}

void KTPopupPause::onExit() {
    soundManager().playSound(KTSound::BUTTON_SOUND);
    dispatchEventWith(KTGameEvent::FINISH_GAME, true);
}

} // namespace velkaro

/*
 * Builds a column of setting rows with an account section below them. Each switch flips its stored
 * setting, then passes the new value to the manager concerned and to the statistics, while login,
 * logout and renaming are only dispatched as events. The achievements row and the game services
 * button depend on the sign-in state, so drawGameServices rebuilds both and moves the account
 * section, first when the popup is built and then after a sign-in or sign-out.
 */
#include "game/screens/common/popup/KTPopupSettings.h"

#include "framework/zngameengine/managers/ZNGEGameServicesManager.h"
#include "framework/zngameengine/managers/ZNGENotificationManager.h"
#include "framework/zngameengine/models/ZNGELocalSettings.h"
#include "framework/zngameengine/models/ZNGEModelLoader.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/models/stats/ZNGEStatsManager.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "game/gui/KTButton.h"
#include "game/gui/KTMediaPlayer.h"
#include "game/gui/Pieces.h"
#include "library/localization/Locale.h"
#include "library/nubrix/auth/AuthProviders.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameClock.h"
#include "platform/ui/Toggle.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr double OFFSET_Y = 35;
constexpr double BUTTONS_GAP = 15;

// The values are places in the column. ACHIEVEMENTS_ROW has to stay the last one, because the
// account section moves into its place when the row is absent; ROW_COUNT is then the first place
// below all rows.
enum Row { MUSIC_ROW, SOUND_ROW, NOTIFICATIONS_ROW, VIDEO_ROW, ACHIEVEMENTS_ROW, ROW_COUNT };
constexpr double ROWS_Y = 134;
constexpr double ROW_HEIGHT = 66;
constexpr double LABEL_X = 85;
constexpr double LABEL_WIDTH = 220;
constexpr double SWITCH_X = 310;
constexpr double ROW_BUTTON_X = 348;

// From the top of the account's part.
constexpr double NAME_BUTTON_Y = 8;
constexpr double NAME_BUTTON_WIDTH = 300;
constexpr double DETAILS_Y = 86;
constexpr double DETAILS_MARGIN = 30;
constexpr double DETAIL_HEIGHT = 25;
constexpr double BAND_Y = 142;
constexpr double BAND_CAP = 40;
constexpr double BAND_MIDDLE = 86;

constexpr double MUSIC_RETURN_DELAY = 3;

ZNGELocalSettings& settings() {
    return ZNGELocalSettings::instance();
}

// Row 0 starts at 134 and row 4 at 134 + 4 * 66 = 398.
constexpr double topOf(int row) {
    return ROWS_Y + row * ROW_HEIGHT;
}

void addRow(Sprite& parent, int row, const char* textKey, const Ref<Button>& control, double controlX) {
    addText(parent, Formats::FORMAT_ID_3, {LABEL_X, topOf(row), LABEL_WIDTH, ROW_HEIGHT}, textOf(textKey),
            HAlign::Left);
    parent.addChild(control);
    control->setName(textKey);
    // The control is centred in its row by its own height: one that is 40 tall in row 1 goes to
    // 200 + (66 - 40) / 2 = 213.
    control->setPosition(controlX, topOf(row) + (ROW_HEIGHT - control->height()) / 2);
}

// The setting is flipped first and then read back, so the manager and the statistics get the value
// that is stored. The two functions below keep the same order.
void toggleMusic() {
    settings().toggleMusicEnabled();
    soundManager().setMusicEnabled(settings().musicEnabled());
    statsManager().changeSettings("Music", settings().musicEnabled());
}

void toggleSound() {
    settings().toggleSoundEnabled();
    soundManager().setSoundEnabled(settings().soundEnabled());
    statsManager().changeSettings("Sounds", settings().soundEnabled());
}

void toggleNotifications() {
    settings().toggleNotificationEnabled();
    notificationManager().setEnabled(settings().notificationsEnabled());
    statsManager().changeSettings("Alerts", settings().notificationsEnabled());
}

/// The curtain and the music come back even if the popup has gone by the end of the video.
void playIntroVideo() {
    // Only the sound manager is switched off; the stored setting keeps the player's choice for the
    // end of the video.
    soundManager().setMusicEnabled(false);
    Stage& stage = *Stage::current();
    const auto curtain = stage.add<Quad>(stage.stageWidth(), stage.stageHeight(), Colors::BLACK);
    make<KTMediaPlayer>([curtain] {
        curtain->dispose();
        // The setting is read when the delay ends, not when the video starts, so music that was
        // switched off in the meantime stays off.
        frameClock().delayCall(nullptr, MUSIC_RETURN_DELAY,
                               [] { soundManager().setMusicEnabled(settings().musicEnabled()); });
    });
}

bool hasSocialLogin() {
    // Without a current user the answer is no, so the band reads as a login and the button asks
    // for one.
    const auto& user = savegameModel().currentUser();
    return user && user->hasAuthProvider(AuthProviders::FACEBOOK);
}

} // namespace

void KTPopupSettings::initializeContent() {
    positionOffsetY = OFFSET_Y;
    KTPopupInfo::initializeContent();
    setGapButtonsContainer(BUTTONS_GAP);
    setTitle(textOf("settings"));

    addSwitchRow(MUSIC_ROW, "music", settings().musicEnabled(), toggleMusic);
    addSwitchRow(SOUND_ROW, "sound", settings().soundEnabled(), toggleSound);
    addSwitchRow(NOTIFICATIONS_ROW, "notifications", settings().notificationsEnabled(), toggleNotifications);

    const auto video = make<Button>(guiTexture("dialogos_next1"), guiTexture("dialogos_next2"));
    video->addEventListener(Event::TRIGGERED, this, playIntroVideo);
    addRow(*_contentContainer, VIDEO_ROW, "cinematic", video, ROW_BUTTON_X);

    // Both containers have to exist before drawGameServices runs, since it empties the first and
    // moves the second.
    _achievementsRow = _contentContainer->add<Sprite>();
    _account = _contentContainer->add<Sprite>();
    addAccountDetails();
    addLoginBand();
    addPictureButton("fb", "fb2", [this] { onSocialButton(); });
    drawGameServices();
}

void KTPopupSettings::addSwitchRow(int row, const char* textKey, bool isOn, Callback<> onChange) {
    const auto toggle = make<Toggle>(guiTexture("toggle_off"), guiTexture("toggle_on"), isOn);
    toggle->addEventListener(Event::CHANGE, this, std::move(onChange));
    addRow(*_contentContainer, row, textKey, toggle, SWITCH_X);
}

void KTPopupSettings::addAccountDetails() {
    Locale& locale = Locale::getInstance();
    const std::string& id = currentSavegame().id;

    const auto changeName = _account->add<KTButton>(KTButton::YELLOW_BUTTON_TYPE);
    changeName->setText(locale.getText("change_name", id));
    changeName->setCustomWidth(NAME_BUTTON_WIDTH);
    changeName->setPosition((popUpWidth() - NAME_BUTTON_WIDTH) / 2, NAME_BUTTON_Y);
    changeName->setOnTriggered([this] { dispatchEventWith(CHANGE_NAME_EVENT); });

    // One rectangle serves both lines of text: between them it moves down by 25, from 86 to 111.
    Rectangle line{DETAILS_MARGIN, DETAILS_Y, popUpWidth() - 2 * DETAILS_MARGIN, DETAIL_HEIGHT};
    addText(*_account, Formats::FORMAT_ID_55, line, locale.getText("user_id", id));
    line.y += DETAIL_HEIGHT;
    addText(*_account, Formats::FORMAT_ID_55, line,
            locale.getText("version_app", ZNGEPlatformUtils::appVersion(), modelLoader().getApplicationVersion()));
}

void KTPopupSettings::addLoginBand() {
    const auto band = _account->add<ThreeSliceImage>(guiTexture("background_title"), BAND_CAP, BAND_MIDDLE);
    band->setWidth(popUpWidth());
    band->setY(BAND_Y);
    addText(*_account, Formats::FORMAT_ID_9, band->bounds(), textOf(hasSocialLogin() ? "logout" : "login"));
}

void KTPopupSettings::drawGameServices() {
    const bool isSignedIn = gameServicesManager().isSignedIn();
    _achievementsRow->disposeChildren();
    // When signed in, the section starts below all the rows, at 134 + 5 * 66 = 464; otherwise it
    // moves up to 398, where the achievements would have been.
    _account->setY(topOf(isSignedIn ? ROW_COUNT : ACHIEVEMENTS_ROW));
    if (isSignedIn) {
        const auto show = make<Button>(guiTexture("achievementsIconOn"), guiTexture("achievementsIconOff"));
        show->addEventListener(Event::TRIGGERED, this, [] { gameServicesManager().displayAchievementsUI(); });
        addRow(*_achievementsRow, ACHIEVEMENTS_ROW, "achievements", show, ROW_BUTTON_X);
    }

    // The former button goes first, as the pictures differ with the state. Where Google Play is
    // not supported, none takes its place.
    disposeAndClear(_gameServicesButton);
    if (gameServicesManager().googlePlaySupported())
        _gameServicesButton =
            addPictureButton(isSignedIn ? "ggsBtn" : "ggsBtnOff", isSignedIn ? "ggsBtn2" : "ggsBtnOff2",
                             [this] { onGameServicesButton(); });
}

void KTPopupSettings::refreshGameServices() {
    // This has to be read before the redraw, which can change the height.
    const double formerHeight = popUpHeight();
    drawGameServices();
    updateSize();
    // Taking half the growth off y keeps y + height / 2 the same: growing from 600 to 666 moves
    // the popup up by 33.
    setY(y() - (popUpHeight() - formerHeight) / 2);
}

void KTPopupSettings::onGameServicesButton() {
    const Callback<> refresh = guard(&KTPopupSettings::refreshGameServices);
    const bool signsIn = !gameServicesManager().isSignedIn();
    // The choice is stored before the sign-in or sign-out is started, so it does not wait for the
    // outcome.
    settings().setGooglePlayEnabled(signsIn);
    if (!signsIn) {
        gameServicesManager().signOut(refresh);
        return;
    }
    // Both loads are started before the refresh, which asks for the sign-in state again instead of
    // assuming it.
    gameServicesManager().signIn([refresh] {
        gameServicesManager().loadAchievements();
        gameServicesManager().loadLeaderboards();
        refresh();
    });
}

void KTPopupSettings::onSocialButton() {
    // The login is checked at each press, so the event fits the state of that moment.
    dispatchEventWith(hasSocialLogin() ? LOGOUT_REQUEST_EVENT : LOGIN_REQUEST_EVENT, false, AuthProviders::FACEBOOK);
}

} // namespace velkaro

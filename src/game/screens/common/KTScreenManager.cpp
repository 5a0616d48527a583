#include "game/screens/common/KTScreenManager.h"

#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTScreenTags.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTBackBtn.h"
#include "game/gui/KTFooter.h"
#include "game/gui/KTHeader.h"
#include "game/gui/KTSettingsBtn.h"
#include "game/gui/Pieces.h"
#include "game/models/stats/KTStatsManager.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/KTAccountFormLook.h"
#include "game/screens/common/KTScreenController.h"
#include "game/screens/common/popup/KTPopupError.h"
#include "game/screens/loading/KTLoadingMessage.h"
#include "game/text/KTTextFormatConstants.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace velkaro {

namespace {

constexpr double HEADER_HEIGHT = 78;
constexpr double FOOTER_SLIDE_TIME = 0.3;

} // namespace

KTScreenManager::KTScreenManager() {
    _headerParams = {.textFormatID = KTTextFormatConstants::FORMAT_ID_3, .height = HEADER_HEIGHT};
    _footerParams = {.textFormatID = KTTextFormatConstants::FORMAT_ID_BUTTON_BLUE,
                     .showAnimDuration = FOOTER_SLIDE_TIME,
                     .hideAnimDuration = FOOTER_SLIDE_TIME};
}

void KTScreenManager::reset() {
    ZNGEScreenManager::reset();
    _settingsBtn = nullptr;
    _heldRequest = nullptr;
    _departure = {};
    _screenFailure = std::nullopt;
    _isShowingAgain = false;
}

void KTScreenManager::showScreen(const std::string& screenTag, bool historyEnabled, ValueMap extraParams,
                                 bool refreshCurrentScreen, bool showLoading) {
    const auto request = [=, this] {
        noteDeparture();
        ZNGEScreenManager::showScreen(screenTag, historyEnabled, extraParams, refreshCurrentScreen, showLoading);
        ktStatsManager().registerScreenEvent(screenTag, {}, extraParams);
    };
    if (!KTConstants::memoryTest())
        return request();
    _heldRequest = request;
    ZNGEScreenManager::showScreen(KTScreenTags::TEST, true, extraParams, refreshCurrentScreen, showLoading);
}

void KTScreenManager::showScreenForReal() {
    _heldRequest();
}

bool KTScreenManager::softBack() {
    if (lhTutorialManager().hasTutorialInProgress())
        return false;
    // A popup that a tap beside it would close goes first, so that the key does not leave, or end the game, under it.
    return ZNGEPopupManager::dismissCurrentPopUp() || back();
}

bool KTScreenManager::back(const std::string& tag, bool skipPrevious, ValueMap result) {
    if (!currentScreen())
        return false;
    if (!isNavigationEnabled())
        return true;
    const std::string screen = currentScreenId();
    if (screen == KTScreenTags::SPLASH || screen == ZNGEScreensTags::MAIN_MENU) {
        runtime().exit();
        return true;
    }
    if (!currentScreen()->hasBackBtn && screen != KTScreenTags::OPEN_PACK)
        return false;
    noteDeparture();
    // The title lies beneath whatever came first after it, as beneath the first match of a new player; once it has
    // been left, back never shows it again. With nothing else to go back to, the main menu is home.
    const ZNGEScreenClass& title = screenClasses().at(KTScreenTags::SPLASH);
    std::erase_if(editableHistory(), [&](const ZNGEScreenHistoryElement& entry) { return entry.screenClass == title; });
    ZNGEScreenManager::back(tag, skipPrevious, std::move(result));
    if (isNavigationEnabled() && history().size() <= 1) {
        resetHistory();
        showScreen(ZNGEScreensTags::MAIN_MENU);
    }
    return true;
}

void KTScreenManager::noteDeparture() {
    // A change that is under way keeps the place that it set out from; the first screen has none.
    if (isNavigationEnabled())
        _departure = {.history = currentScreen() ? history() : std::vector<ZNGEScreenHistoryElement>(),
                      .failedCalls = KTCallFailure::mark()};
}

// A screen that cannot be shown because a call failed, as a pack opened on another device, leaves the player where
// they were, told why; the title is the way out only when there is no such place, or it failed too.
void KTScreenManager::showScreenErrorRoutine() {
    _screenFailure = KTCallFailure::since(_departure.failedCalls);
    std::vector<ZNGEScreenHistoryElement> way = std::exchange(_isShowingAgain, false) ? decltype(way)() : wayBack();
    removeEventListeners(SCREEN_SHOWN_EVENT, this);
    ZNGEScreenManager::showScreenErrorRoutine();
    hideSettingsBtn();
    if (!way.empty())
        return showAgain(std::move(way));
    globalModel().setExtraParam(ZNGEGlobalData::SHOW_SCREEN_SHOW_ERROR_KEY, true);
    showScreen(KTScreenTags::SPLASH);
}

std::vector<ZNGEScreenHistoryElement> KTScreenManager::wayBack() const {
    if (!_screenFailure)
        return {};
    // As going back would: past the screens of a match's road, which are shown without history.
    std::vector<ZNGEScreenHistoryElement> way = _departure.history;
    while (!way.empty() && !way.back().historyEnabled)
        way.pop_back();
    return way;
}

void KTScreenManager::showAgain(std::vector<ZNGEScreenHistoryElement> history) {
    _isShowingAgain = true;
    addEventListener(SCREEN_SHOWN_EVENT, this, &KTScreenManager::onShownAgain);
    const Callback<> show = guard([this, history] {
        // Unless another change has begun meanwhile.
        if (!isNavigationEnabled() || currentScreen()) {
            removeEventListeners(SCREEN_SHOWN_EVENT, this);
            _isShowingAgain = false;
            return;
        }
        ZNGEScreenHistoryElement place = history.back();
        editableHistory().assign(history.begin(), std::prev(history.end()));
        showScreenByClass(place, true);
    });
    // This device's copy may be what the call was refused for: the screen shows again what the backend holds, and the
    // device makes its half of what a call whose reply was lost did there, as a packet's heroes, which the player could
    // otherwise not ask for again.
    const Callback<> settle = [show] { gameManager().settleUnfinishedCalls(show); };
    if (savegameModel().currentSaveGame)
        savegameModel().updateSavegame(settle, show, true);
    else
        show();
}

void KTScreenManager::onShownAgain() {
    removeEventListeners(SCREEN_SHOWN_EVENT, this);
    _isShowingAgain = false;
    soundManager().playSound(KTSound::BUTTON_CANCEL);
    const auto texts = screenFailureTexts();
    const auto popup = make<KTPopupError>();
    popup->setTitle(texts.title);
    popup->setMessage(texts.message);
    popup->addEventListener(ZNGEPopupBase::REMOVED_EVENT, this, [popup = popup.get()] { popup->dispose(); });
    ZNGEPopupManager::addPopUp(popup);
}

KTCallFailure::Texts KTScreenManager::screenFailureTexts() const {
    KTCallFailure::Texts texts = KTCallFailure::textsOf(_screenFailure);
    if (texts.title.empty())
        texts = {textOf("show_screen_error_title"), textOf("show_screen_error_message")};
    return texts;
}

Ref<ZNGELoadingMessage> KTScreenManager::initLoading() {
    const auto loading = make<KTLoadingMessage>();
    loading->setDefaultMessage();
    loading->showProgressBar(false);
    return loading;
}

void KTScreenManager::showLoading(double progress) {
    ZNGEScreenManager::showLoading(progress);
    loadingScreen().as<KTLoadingMessage>()->setRandomMessage();
    if (!std::isnan(progress))
        loadingScreen()->setProgress(toInt(progress));
}

Ref<ZNGEHeaderFooter> KTScreenManager::createHeader() {
    return make<KTHeader>();
}

Ref<ZNGEHeaderFooter> KTScreenManager::createFooter() {
    return make<KTFooter>();
}

Ref<ZNGEBackBtn> KTScreenManager::createBackBtn() {
    return make<KTBackBtn>();
}

const ZNGEAccountFormLook& KTScreenManager::accountFormLook() const {
    static const KTAccountFormLook look;
    return look;
}

void KTScreenManager::showSettingsBtn() {
    if (!_settingsBtn) {
        _settingsBtn = topLayer()->add<KTSettingsBtn>();
        _settingsBtn->addEventListener(Event::TRIGGERED, this, [this] { dispatchEventWith(ON_SETTINGS); });
    }
    _settingsBtn->show();
}

void KTScreenManager::hideSettingsBtn() {
    if (_settingsBtn)
        _settingsBtn->hide();
}

void KTScreenManager::checkHeaderAndFooter() {
    ZNGEScreenManager::checkHeaderAndFooter();
    const auto screen = newScreen().as<KTScreenController>();
    if (!screen)
        return hideSettingsBtn();
    if (!header())
        return;
    header().as<ZNGEHeader>()->setHasBG(screen->headerHasBG);
    screen->hasSettingsBtn ? showSettingsBtn() : hideSettingsBtn();
}

void KTScreenManager::activateTutorialMode() {
    hideHeader();
    hideFooter();
    hideBackBtn();
    hideSettingsBtn();
}

void KTScreenManager::deactivateTutorialMode() {
    const auto& screen = newScreen();
    if (!screen)
        return;
    if (screen->hasHeader)
        showHeader();
    if (screen->hasFooter)
        showFooter();
    if (screen->hasBackBtn)
        showBackBtn();
    if (const auto gameScreen = screen.as<KTScreenController>(); gameScreen && gameScreen->hasSettingsBtn)
        showSettingsBtn();
}

KTScreenManager& ktScreenManager() {
    return registered<KTScreenManager>(ZNGEModelContainerKeys::SCREEN_MANAGER);
}

} // namespace velkaro

/*
 * Moves the display from one screen to the next and records the visited ones for going back.
 * showScreen() and back() both lead to showScreenByClass(), which turns navigation off, creates
 * the new screen and starts two jobs: the new screen preinitializes while the current one
 * finalizes. Both report to initializeNewScreenIfDue(), and the second report starts the new
 * screen's initialize(). onNewScreenShown() then rewrites the history, swaps `_currentScreen` and
 * turns navigation on again; a failure goes to onTransitionFailed(), which ends with an empty
 * history. init() has to come before the first request, since it creates the layers and enables
 * navigation.
 */
#include "framework/zngameengine/screens/ZNGEScreenManager.h"

#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/gui/ZNGEBackBtn.h"
#include "framework/zngameengine/gui/ZNGEFooter.h"
#include "framework/zngameengine/gui/ZNGEHeader.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/screens/ZNGELoadingMessage.h"
#include "framework/zngameengine/screens/account/ZNGEAccountFormLook.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "library/utils/Debugger.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <ranges>

namespace velkaro {

/// Owns the callbacks of one change of screen, so that those of a failed one cannot act on the next.
class ZNGEScreenManager::Transition final : public Object {
public:
    explicit Transition(ZNGEScreenHistoryElement requested) : request(std::move(requested)) {}

    // A copy, because the entry that back() passes lives no longer than that call, while the
    // transition may go on after it.
    ZNGEScreenHistoryElement request;
    bool isNewScreenReady = false;
    // Set before the old screen is told to finalize, so that this happens once per transition;
    // `isOldScreenGone` follows when that screen reports back.
    bool isOldScreenLeaving = false;
    bool isOldScreenGone = false;
};

void ZNGEScreenManager::init(const Ref<Sprite>& mainView) {
    _mainView = mainView;
    _loadingLayer = mainView->add<Sprite>();
    _loadingLayer->setVisible(false);
    // initLoading() gives null in this class, so the loading view stays absent unless a subclass
    // supplies one.
    if ((_loadingScreen = initLoading())) {
        _loadingScreen->setPosition(StageLayoutUtils::stageCenter().value_or(Point()));
        _loadingLayer->addChild(_loadingScreen);
    }
    _screensLayer = mainView->add<Sprite>();
    _topLayer = mainView->add<Sprite>();
    _tutorialLayer = mainView->add<Sprite>();
    _navigationEnabled = true;
}

void ZNGEScreenManager::reset() {
    _navigationEnabled = false;
    // The transition goes first, so that its guarded callbacks no longer act while the two screens
    // are disposed.
    disposeAndClear(_transition);
    disposeAndClear(_currentScreen);
    disposeAndClear(_newScreen);
    for (Ref<Sprite>* layer : {&_loadingLayer, &_screensLayer, &_topLayer, &_tutorialLayer})
        disposeAndClear(*layer);
    // These sit on the layers disposed above, so here just the references are dropped; the bars
    // are then created afresh when next shown.
    _loadingScreen = nullptr;
    _header = _footer = nullptr;
    _backBtn = nullptr;
    _history.clear();
    _screenClasses.clear();
}

void ZNGEScreenManager::addScreen(const std::string& tag, ZNGEScreenClass screenClass) {
    // insert_or_assign() gives false in `second` when the tag was already there. The new class has
    // replaced the old one by then; the message is a warning, not a refusal.
    if (!_screenClasses.insert_or_assign(tag, screenClass).second)
        log::debug("WARNING!!!!!>>>Tratando de añadir un tag de pantalla ya definido");
}

// Transitions

void ZNGEScreenManager::showScreen(const std::string& screenTag, bool historyEnabled, ValueMap extraParams,
                                   bool refreshCurrentScreen, bool showLoading) {
    // This comes before the lookup, so a request during a transition is dropped silently even when
    // its tag is unknown.
    if (!_navigationEnabled)
        return;
    const auto found = _screenClasses.find(screenTag);
    if (found == _screenClasses.end())
        throw std::logic_error("Intentando lanzar la clase correspondiente a la pantalla " + screenTag +
                               " sin estar definida.");
    // A screen may change its own parameters, and finds them so when the player comes back.
    if (!_history.empty() && _history.back().screenClass.includes(_currentScreen.get()))
        _history.back().extraParams = _currentScreen->extraParams;
    // The entry's tag keeps its default here; onNewScreenShown() fills it in from the controller.
    showScreenByClass({.screenClass = found->second,
                       .historyEnabled = historyEnabled,
                       .extraParams = std::move(extraParams),
                       .refreshCurrentScreen = refreshCurrentScreen},
                      showLoading);
}

void ZNGEScreenManager::showScreenByClass(const ZNGEScreenHistoryElement& request, bool showLoadingScreen,
                                          ValueMap result) {
    // includes() also accepts derived classes, so a request for a base class is dropped while a
    // screen derived from it is current.
    if (request.screenClass.includes(_currentScreen.get()) && !request.refreshCurrentScreen)
        return;
    // From here on showScreen() and back() refuse requests, until onNewScreenShown() or
    // showScreenErrorRoutine() lifts the lock.
    _navigationEnabled = false;
    if (showLoadingScreen)
        showLoading();
    // The local reference is needed below: preinitialize() may fail before it returns, and
    // onTransitionFailed() then empties `_transition`.
    const auto transition = _transition = make<Transition>(request);
    _newScreen = request.screenClass.create();
    // Listeners run before the screen has its parameters and result, which are set below.
    dispatchEventWith(SCREEN_LOAD_EVENT, true, _newScreen->tag);
    checkHeaderAndFooter();
    _newScreen->extraParams = request.extraParams;
    _newScreen->result = std::move(result);

    const auto onReady = [this] {
        log::debug("The screen {} is ready", _newScreen->tag);
        dispatchEventWith(SCREEN_LOADED_EVENT, true, _newScreen->tag);
        _transition->isNewScreenReady = true;
        initializeNewScreenIfDue();
    };
    _newScreen->preinitialize(transition->guard(onReady), transition->guard([this] { onTransitionFailed(); }));
    // If preinitialize() has already failed, the old screen was finalized on that path, and the
    // flag in the transition makes this call do nothing.
    finalizeCurrentScreen(transition);
}

void ZNGEScreenManager::finalizeCurrentScreen(const Ref<Transition>& transition) {
    if (std::exchange(transition->isOldScreenLeaving, true))
        return;
    // `_currentScreen` still means the outgoing screen here, as onNewScreenShown() replaces it
    // later.
    const Callback<> onGone = transition->guard([this] {
        if (_currentScreen)
            dispatchEventWith(SCREEN_HIDDEN_EVENT, true, _currentScreen->tag);
        _transition->isOldScreenGone = true;
        initializeNewScreenIfDue();
    });
    // With no screen to remove, as on the first request or after a failure, that half of the
    // transition is done at once.
    if (!_currentScreen)
        return onGone();
    dispatchEventWith(SCREEN_REMOVE_EVENT, true, _currentScreen->tag);
    _currentScreen->finalize(onGone, transition->guard([this] { onTransitionFailed(); }));
}

// Called after each of the two flags is set. Whichever job ends first finds the other flag false
// and does nothing, so the new screen enters `_screensLayer` after the old one has gone.
void ZNGEScreenManager::initializeNewScreenIfDue() {
    if (_transition->isNewScreenReady && _transition->isOldScreenGone)
        _newScreen->initialize(_screensLayer, _transition->guard([this] { onNewScreenShown(); }),
                               _transition->guard([this] { onTransitionFailed(); }));
}

void ZNGEScreenManager::onNewScreenShown() {
    // Copied before the transition that holds the request is disposed.
    ZNGEScreenHistoryElement entry = _transition->request;
    disposeAndClear(_transition);
    log::debug("The screen {} is on display", _newScreen->tag);
    // Navigation is still off, so a listener that asks for another screen in this event is
    // ignored.
    dispatchEventWith(SCREEN_SHOWN_EVENT, true, _newScreen->tag);
    // Checked a second time because the screen may have changed its bar flags while it
    // initialized.
    checkHeaderAndFooter();
    hideLoading();

    // Taken from the screen, not from the request, so that the history keeps the parameters as the
    // screen left them.
    entry.tag = _newScreen->tag;
    entry.extraParams = _newScreen->extraParams;
    // A screen that the history holds already takes its place there again, and what lay above it goes: otherwise
    // each round through a few screens, such as the map, Team and a match, would leave another round for back to walk.
    const auto earlier =
        std::ranges::find(_history | std::views::reverse, entry.screenClass, &ZNGEScreenHistoryElement::screenClass);
    // The search runs from the top, and base() of a reverse iterator points one past its element,
    // hence std::prev. With [A, B, C] and B shown again, B is found at index 1, B and C are
    // erased, and pushing gives [A, B]. The earlier entry's `historyEnabled` wins over the
    // requested one.
    if (earlier != _history.rend()) {
        entry.historyEnabled = earlier->historyEnabled;
        _history.erase(std::prev(earlier.base()), _history.end());
    } else if (entry.screenClass.includes(_currentScreen.get()) && !_history.empty()) {
        // `_currentScreen` is still the old screen. When it is of the requested class or derived
        // from it, the new entry replaces the top one instead of lying above it.
        entry.historyEnabled = popHistory()->historyEnabled;
    }
    _history.push_back(std::move(entry));

    // Set once the history is complete, so a listener of the event below may start the next
    // transition.
    _navigationEnabled = true;
    if (const auto oldScreen = std::exchange(_currentScreen, _newScreen))
        dispatchEventWith(SCREEN_REMOVED_EVENT, true, oldScreen->tag);
    // The reference to the old screen ended with the `if` above, so whatever that released can be
    // given back here.
    runtime().returnFreedMemory();
}

void ZNGEScreenManager::onTransitionFailed() {
    log::error("ERROR: ZNGEScreenManager.showScreenByClass(): Error iniciando la clase");
    // Emptied and disposed first, so that a late callback of the failed transition cannot start or
    // show its screen.
    const auto transition = std::exchange(_transition, nullptr);
    transition->dispose();
    // The old screen still has to leave; if it is already leaving, this does nothing.
    finalizeCurrentScreen(transition);
    // Has to precede the error routine, which drops the reference.
    _newScreen->dispose();
    showScreenErrorRoutine();
}

// Leaves no current screen and no history, so the next showScreen() starts as the first one did.
// An override should call this version, because `_navigationEnabled` is private and would
// otherwise stay false.
void ZNGEScreenManager::showScreenErrorRoutine() {
    _history.clear();
    _navigationEnabled = true;
    _currentScreen = _newScreen = nullptr;
    hideHeader();
    hideFooter();
    hideBackBtn();
}

// History

bool ZNGEScreenManager::back(const std::string& tag, bool skipPrevious, ValueMap result) {
    if (!_navigationEnabled || _history.size() <= 1)
        return false;
    // The top entry is the screen being left. Whatever is popped as the target goes back on the
    // history in onNewScreenShown().
    auto reference = popHistory();
    if (!tag.empty())
        popAllScreensByTag(tag);
    if (auto previous = skipPrevious ? getPreviousScreenHistoryByTag(reference->tag) : std::nullopt)
        reference = std::move(previous);

    // The flag of the screen being left decides. With A enabled, B and C not, leaving C drops B
    // and shows A; were C enabled, B would be shown.
    auto target = reference->historyEnabled ? popHistory() : lastHistoryEnabledScreen();
    const ZNGEScreenController* current = _currentScreen.get();
    // A target of the current screen's own class would be dropped by showScreenByClass() unless it
    // asks for a refresh, so the next enabled entry is taken.
    if (target && current && *target->screenClass.type == typeid(*current))
        target = lastHistoryEnabledScreen();
    if (target)
        showScreenByClass(*target, true, std::move(result));
    return true;
}

std::optional<ZNGEScreenHistoryElement> ZNGEScreenManager::popHistory() {
    if (_history.empty())
        return std::nullopt;
    ZNGEScreenHistoryElement top = std::move(_history.back());
    _history.pop_back();
    return top;
}

// Discards the disabled entries it passes, and gives nullopt when none is left.
std::optional<ZNGEScreenHistoryElement> ZNGEScreenManager::lastHistoryEnabledScreen() {
    while (!_history.empty() && !_history.back().historyEnabled)
        _history.pop_back();
    return popHistory();
}

// Stops at the first entry with another tag: [x, y, x, x] becomes [x, y] for x.
void ZNGEScreenManager::popAllScreensByTag(const std::string& tag) {
    while (!_history.empty() && _history.back().tag == tag)
        _history.pop_back();
}

std::optional<ZNGEScreenHistoryElement> ZNGEScreenManager::getPreviousScreenHistoryByTag(const std::string& tag) {
    // Entries without a name of their own share these values, so a match would not mean the same
    // screen.
    if (tag.empty() || tag == ZNGEScreenController::UNKNOWN_TAG)
        return std::nullopt;
    for (int index = countOf(_history) - 1; index > 0; --index) {
        if (_history[index].tag == tag) {
            // With tags [a, b, c, d] and b wanted, c and d are erased, b is returned and [a]
            // remains.
            _history.erase(_history.begin() + index + 1, _history.end());
            return popHistory();
        }
    }
    return std::nullopt;
}

bool ZNGEScreenManager::removeScreenHistoryByTag(const std::string& tag, int fetchDirection) {
    std::optional<int> found;
    // Upward search keeps the first match if `fetchDirection` is above 0, else the last. In [a, b,
    // c, b], b gives index 1 for 1 and index 3 for -1.
    for (int index = 0; index < countOf(_history); ++index)
        if (_history[index].tag == tag && !(found && fetchDirection > 0))
            found = index;
    // Index 0 stands both for no match and for the protected bottom entry.
    if (found.value_or(0) == 0)
        return false;
    _history.erase(_history.begin() + *found);
    return true;
}

// Shows nothing; it prepares a place for back() to go. at() throws std::out_of_range for an
// unregistered id.
void ZNGEScreenManager::addScreenToHistory(const std::string& screenId, std::string tag, ValueMap extraParams) {
    _history.push_back(
        {.screenClass = _screenClasses.at(screenId), .tag = std::move(tag), .extraParams = std::move(extraParams)});
}

// Bars and the loading view

Ref<ZNGELoadingMessage> ZNGEScreenManager::initLoading() {
    return nullptr;
}

Ref<ZNGEHeaderFooter> ZNGEScreenManager::createHeader() {
    return make<ZNGEHeader>();
}

Ref<ZNGEHeaderFooter> ZNGEScreenManager::createFooter() {
    return make<ZNGEFooter>();
}

Ref<ZNGEBackBtn> ZNGEScreenManager::createBackBtn() {
    return make<ZNGEBackBtn>();
}

const ZNGEAccountFormLook& ZNGEScreenManager::accountFormLook() const {
    // One shared instance that lasts until the program ends, so the returned reference stays
    // valid.
    static const ZNGEAccountFormLook plain;
    return plain;
}

// The parameters are set before draw() so that it can use them. They are passed on just this once,
// so later changes to `_headerParams` or `_footerParams` do not reach a mounted bar.
Ref<ZNGEHeaderFooter> ZNGEScreenManager::mountBar(Ref<ZNGEHeaderFooter> bar, const ZNGEHeaderFooterParams& params) {
    bar->setParams(params);
    bar->draw();
    _topLayer->addChild(bar);
    return bar;
}

void ZNGEScreenManager::showHeader() {
    if (!_header)
        _header = mountBar(createHeader(), _headerParams);
    _header->show();
}

void ZNGEScreenManager::showFooter() {
    if (!_footer)
        _footer = mountBar(createFooter(), _footerParams);
    _footer->show();
}

void ZNGEScreenManager::showBackBtn() {
    if (!_backBtn) {
        _backBtn = createBackBtn();
        _backBtn->addEventListener(Event::TRIGGERED, this, &ZNGEScreenManager::onBackBtn);
        _topLayer->addChild(_backBtn);
    }
    _backBtn->show();
}

void ZNGEScreenManager::hideHeader() {
    if (_header)
        _header->hide();
}

void ZNGEScreenManager::hideFooter() {
    if (_footer)
        _footer->hide();
}

void ZNGEScreenManager::hideBackBtn() {
    if (_backBtn)
        _backBtn->hide();
}

void ZNGEScreenManager::checkHeaderAndFooter() {
    if (!_newScreen)
        return;
    _newScreen->hasHeader ? showHeader() : hideHeader();
    _newScreen->hasFooter ? showFooter() : hideFooter();
    _newScreen->hasBackBtn ? showBackBtn() : hideBackBtn();
}

// The screen decides what the button does; the manager does not call back() itself.
void ZNGEScreenManager::onBackBtn() {
    if (_currentScreen && _navigationEnabled)
        _currentScreen->onBackBtn();
}

void ZNGEScreenManager::showLoading(double) {
    if (!_loadingScreen)
        return;
    _loadingLayer->setVisible(true);
    _loadingScreen->setVisible(true);
}

void ZNGEScreenManager::hideLoading() {
    if (_loadingScreen)
        _loadingScreen->setVisible(false);
}

void ZNGEScreenManager::showError(std::string_view error) {
    Debugger::debug(nullptr, error);
    log::error("ERROR: ZNGEScreenManager.showError()");
}

// Queries

std::optional<std::string> ZNGEScreenManager::currentScreenTag() const {
    return _currentScreen ? std::optional(_currentScreen->tag) : std::nullopt;
}

std::string ZNGEScreenManager::currentScreenId() const {
    return _currentScreen ? getScreenId(*_currentScreen) : ZNGEScreenController::UNKNOWN_TAG;
}

std::string ZNGEScreenManager::getScreenId(const ZNGEScreenController& controller) const {
    // typeid on a reference to a polymorphic object gives its actual class, not
    // ZNGEScreenController.
    return getScreenIdByClass(typeid(controller));
}

// Needs the exact class, unlike includes(). If a class has two tags, the first in the map's sorted
// order is returned; an unregistered class gives an empty string.
std::string ZNGEScreenManager::getScreenIdByClass(const std::type_info& screenClass) const {
    for (const auto& [tag, candidate] : _screenClasses)
        if (*candidate.type == screenClass)
            return tag;
    return "";
}

ZNGEScreenManager& screenManager() {
    return registered<ZNGEScreenManager>(ZNGEModelContainerKeys::SCREEN_MANAGER);
}

} // namespace velkaro

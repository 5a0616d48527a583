#pragma once

#include "framework/zngameengine/gui/ZNGEHeaderFooter.h"
#include "framework/zngameengine/screens/ZNGEScreenController.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Numbers.h"

namespace velkaro {

class ZNGEAccountFormLook;
class ZNGEBackBtn;
class ZNGELoadingMessage;

/// A class of screen controllers, as a value.
struct ZNGEScreenClass {
    template <class Controller> static ZNGEScreenClass of() {
        return {&typeid(Controller), []() -> Ref<ZNGEScreenController> { return make<Controller>(); },
                [](const ZNGEScreenController* screen) { return dynamic_cast<const Controller*>(screen) != nullptr; }};
    }

    bool operator==(const ZNGEScreenClass& other) const { return *type == *other.type; }

    const std::type_info* type;
    Ref<ZNGEScreenController> (*create)();
    /// True for derived classes too, and false for none.
    bool (*includes)(const ZNGEScreenController*);
};

struct ZNGEScreenHistoryElement {
    ZNGEScreenClass screenClass;
    /// Going back from an entry without it skips to the nearest entry that has it.
    bool historyEnabled = true;
    std::string tag = ZNGEScreenController::UNKNOWN_TAG;
    ValueMap extraParams;
    bool refreshCurrentScreen = false;
};

/// Shows one screen at a time, by tag, with the bars that it asks for, and keeps the history that going back walks.
/// The incoming screen loads while the outgoing one leaves; requests made meanwhile are dropped.
class ZNGEScreenManager : public EventDispatcher {
public:
    // The steps of a transition, each with the tag of the screen concerned.
    static constexpr const char* SCREEN_LOAD_EVENT = "screenLoad";
    static constexpr const char* SCREEN_LOADED_EVENT = "screenLoaded";
    static constexpr const char* SCREEN_SHOWN_EVENT = "screenShown";
    static constexpr const char* SCREEN_REMOVE_EVENT = "screenRemove";
    static constexpr const char* SCREEN_HIDDEN_EVENT = SCREEN_LOAD_EVENT;
    static constexpr const char* SCREEN_REMOVED_EVENT = "screenRemoved";

    /// Puts the manager's layers on `mainView`.
    void init(const Ref<Sprite>& mainView);
    /// Back to the state before `init`: screens, layers, history and registrations are gone.
    virtual void reset();

    template <class Controller> void addScreen(const std::string& tag) {
        addScreen(tag, ZNGEScreenClass::of<Controller>());
    }
    void addScreen(const std::string& tag, ZNGEScreenClass screenClass);
    bool hasScreen(const std::string& tag) const { return _screenClasses.contains(tag); }
    const std::map<std::string, ZNGEScreenClass>& screenClasses() const { return _screenClasses; }

    /// Throws for a tag that is not registered. The current screen is shown again only with `refreshCurrentScreen`.
    virtual void showScreen(const std::string& screenTag, bool historyEnabled = true, ValueMap extraParams = {},
                            bool refreshCurrentScreen = false, bool showLoading = true);
    /// Passes over the entries of `tag`; with `skipPrevious`, also over all since the last visit to this screen.
    /// `result` reaches the screen that is shown. False when there is nothing to go back from.
    virtual bool back(const std::string& tag = "", bool skipPrevious = false, ValueMap result = {});
    bool isNavigationEnabled() const { return _navigationEnabled; }

    const std::vector<ZNGEScreenHistoryElement>& history() const { return _history; }
    void resetHistory() { _history.clear(); }
    void popAllScreensByTag(const std::string& tag);
    /// Looks from the bottom when `fetchDirection` is above 0, else from the top. The bottom entry always stays.
    bool removeScreenHistoryByTag(const std::string& tag, int fetchDirection = -1);
    void addScreenToHistory(const std::string& screenId, std::string tag = "", ValueMap extraParams = {});
    /// Takes the nearest entry of that tag off the history, with all above it, unless it is the bottom one.
    std::optional<ZNGEScreenHistoryElement> getPreviousScreenHistoryByTag(const std::string& tag);

    void showHeader();
    void showFooter();
    void showBackBtn();
    void hideHeader();
    void hideFooter();
    void hideBackBtn();
    virtual void showLoading(double progress = NOT_A_NUMBER);
    void hideLoading();
    void showError(std::string_view error);

    /// The outgoing screen stays current, disposed, until the incoming one has been shown.
    const Ref<ZNGEScreenController>& currentScreen() const { return _currentScreen; }
    /// The screen of the latest transition.
    const Ref<ZNGEScreenController>& newScreen() const { return _newScreen; }
    /// The controller's own tag, and the tag under which its class is registered.
    std::optional<std::string> currentScreenTag() const;
    std::string currentScreenId() const;
    std::string getScreenId(const ZNGEScreenController& controller) const;
    std::string getScreenIdByClass(const std::type_info& screenClass) const;

    Ref<Sprite> mainView() const { return _mainView.lock(); }
    /// Holds the bars, and over them the game's tutorials.
    const Ref<Sprite>& topLayer() const { return _topLayer; }
    const Ref<Sprite>& tutorialLayer() const { return _tutorialLayer; }
    const Ref<ZNGELoadingMessage>& loadingScreen() const { return _loadingScreen; }
    /// Each is empty until it has first been shown.
    const Ref<ZNGEHeaderFooter>& header() const { return _header; }
    const Ref<ZNGEHeaderFooter>& footer() const { return _footer; }
    const Ref<ZNGEBackBtn>& backBtn() const { return _backBtn; }
    /// How the account screens draw their forms.
    virtual const ZNGEAccountFormLook& accountFormLook() const;

protected:
    void onDispose() override { reset(); }

    virtual Ref<ZNGELoadingMessage> initLoading();
    virtual Ref<ZNGEHeaderFooter> createHeader();
    virtual Ref<ZNGEHeaderFooter> createFooter();
    virtual Ref<ZNGEBackBtn> createBackBtn();
    virtual void checkHeaderAndFooter();
    virtual void onBackBtn();
    virtual void showScreenErrorRoutine();

    void showScreenByClass(const ZNGEScreenHistoryElement& request, bool showLoadingScreen, ValueMap result = {});
    std::vector<ZNGEScreenHistoryElement>& editableHistory() { return _history; }

    ZNGEHeaderFooterParams _headerParams;
    ZNGEHeaderFooterParams _footerParams;

private:
    class Transition;

    Ref<ZNGEHeaderFooter> mountBar(Ref<ZNGEHeaderFooter> bar, const ZNGEHeaderFooterParams& params);
    void finalizeCurrentScreen(const Ref<Transition>& transition);
    void initializeNewScreenIfDue();
    void onNewScreenShown();
    void onTransitionFailed();
    std::optional<ZNGEScreenHistoryElement> popHistory();
    std::optional<ZNGEScreenHistoryElement> lastHistoryEnabledScreen();

    Weak<Sprite> _mainView;
    Ref<Sprite> _loadingLayer;
    Ref<Sprite> _screensLayer;
    Ref<Sprite> _topLayer;
    Ref<Sprite> _tutorialLayer;
    Ref<ZNGELoadingMessage> _loadingScreen;
    Ref<ZNGEHeaderFooter> _header;
    Ref<ZNGEHeaderFooter> _footer;
    Ref<ZNGEBackBtn> _backBtn;

    std::map<std::string, ZNGEScreenClass> _screenClasses;
    std::vector<ZNGEScreenHistoryElement> _history;
    Ref<ZNGEScreenController> _currentScreen;
    Ref<ZNGEScreenController> _newScreen;
    Ref<Transition> _transition;
    bool _navigationEnabled = false;
};

ZNGEScreenManager& screenManager();

} // namespace velkaro

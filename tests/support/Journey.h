#pragma once

#include "support/TestPlayer.h"
#include "support/TestStage.h"

namespace velkaro {

class ZNGEScreenView;

struct JourneyOptions {
    std::string language = "en";
    Size screenSize{640, 1136};
    std::uint64_t seed = 1;
};

/// The whole game, headless and on the virtual clock, against the real backend, driven as a player would:
///
///     Journey game;
///     game.prepare([](TestPlayer& player) { player.giveHero("liv", 5); });
///     game.enterMainMenu();
///     game.tapText("team");
///     game.waitForScreen(ZNGEScreensTags::TEAM);
///
/// A wait that is in vain throws, with what is on the screen. The test also fails on an uncaught error, on a missing
/// texture, sound or text that it does not expect, and on a screen's view that outlives its screen.
class Journey : public TestStage {
public:
    explicit Journey(const JourneyOptions& options = {});
    ~Journey();

    TestBackend& backend() { return _player.backend(); }

    /// Logs a guest in without any screen and lets `arrange` shape the savegame. Call it before a launch.
    void prepareInTutorial(const std::function<void(TestPlayer&)>& arrange = {});
    /// The same for a player who has won the first chapter and has every tutorial and first-time notice behind them.
    void prepare(const std::function<void(TestPlayer&)>& arrange = {});

    /// Starts the game on the data of the last run, which ends as if it had been closed.
    void launch();
    /// Launches a prepared player's game, and taps the splash away.
    void passSplash();
    /// The same, up to a main menu that takes a choice.
    void enterMainMenu();
    /// A new player's launched game, from the login as a guest past the splash to the opening scene.
    void enterAsGuestToTheOpeningScene();
    /// Asks for a screen directly, for a journey that begins there.
    void show(const std::string& tag, ValueMap extraParams = {});

    /// Empty during a transition.
    std::string screen() const;
    /// Until that screen is on display and its bars have slid in.
    void waitForScreen(const std::string& tag);
    void waitFor(const std::string& what, const std::function<bool()>& done, double limit = 60);
    /// Until something of that class shows.
    template <class T> Ref<T> waitFor() {
        Ref<T> found;
        waitFor(typeid(T).name(),
                [&] { return static_cast<bool>(found = find<T>([](T& object) { return isShowing(&object); })); });
        return found;
    }
    /// The same for a popup, until it has stopped moving.
    template <class T> Ref<T> waitForPopup() {
        Ref<T> popup = waitFor<T>();
        advance(POPUP_TIME);
        return popup;
    }
    void waitForNoPopup();

    /// The frontmost object that shows this text, or the text of this key, in either case; empty for none.
    Ref<DisplayObject> findText(const std::string& keyOrText);
    /// The frontmost image that shows this texture of the screen or of the GUI.
    Ref<DisplayObject> findTexture(const std::string& name);
    /// Both wait until it shows and input is not locked.
    void tapText(const std::string& keyOrText);
    void tapTexture(const std::string& name);
    void pressBack();
    /// Minimises the game for that long.
    void stayAway(double seconds);

    /// Every text that shows, from back to front.
    std::vector<std::string> visibleTexts();
    /// Such as "texture fondo_5".
    void expectMissing(std::string what) { _expectedMissing.push_back(std::move(what)); }

private:
    static constexpr double POPUP_TIME = 0.8;

    struct SeenView {
        Weak<ZNGEScreenView> view;
        std::optional<double> leftAt;
    };

    void tapWhenShown(const std::string& what, const std::function<Ref<DisplayObject>()>& look);
    void watchViews();
    void checkMissing() const;

    TestPlayer _player;
    std::vector<SeenView> _views;
    std::vector<std::string> _expectedMissing;
};

} // namespace velkaro

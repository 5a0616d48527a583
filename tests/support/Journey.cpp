/*
 * Drives the whole game as a player would, by waiting on the virtual clock for something to show
 * and then tapping it. Preparing shapes the savegame through the TestPlayer, launching restarts
 * the game on it, and the entry methods build on each other up to the main menu. Waits poll a
 * condition and throw when it stays false. Each screen reached is also recorded in _views, so that
 * views which outlive their screens are reported, at the latest in the destructor.
 */
#include "support/Journey.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/globals/ZNGEScreensTags.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "framework/zngameengine/screens/ZNGEScreenManager.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/KTSavegameModel.h"
#include "game/screens/common/popup/KTPopupLogin.h"
#include "game/screens/mainmenu/KTMainMenuGAF.h"
#include "library/localization/Locale.h"
#include "main/KTMainMobile.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextDisplay.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velkaro {

namespace {

constexpr double BARS_TIME = 0.55;
/// Animations that outsiders wait for may hold a view for a while after its screen has gone.
constexpr double LINGERING_TIME = 10;

std::optional<std::string> shownText(DisplayObject& object) {
    const auto* display = dynamic_cast<const TextDisplay*>(&object);
    return display && !display->text().empty() && isShowing(&object) ? std::optional(display->text()) : std::nullopt;
}

// Relies on findAll listing objects from back to front.
template <class T> Ref<DisplayObject> frontmost(const std::vector<Ref<T>>& objects) {
    return objects.empty() ? nullptr : objects.back();
}

} // namespace

Journey::Journey(const JourneyOptions& options)
    : TestStage({.device = {.language = options.language, .screenSize = options.screenSize}, .seed = options.seed}),
      _player(*this, false) {
    // Both settings must be in place before a launch, so that the game talks to this test's
    // backend with a matching key. The parameter hides the accessor of the same name, hence
    // "this->".
    this->options().settings.set("VELKARO_SERVER", backend().url());
    this->options().settings.set("VELKARO_SIGNING_KEY", TestBackend::SIGNING_KEY);
}

// Runs while the members and the stage still exist. Both checks report through EXPECT and do not
// throw, which a destructor must not do.
Journey::~Journey() {
    watchViews();
    checkMissing();
}

void Journey::prepareInTutorial(const std::function<void(TestPlayer&)>& arrange) {
    // Views of the run that ends here are no longer watched.
    _views.clear();
    _player.restart();
    if (arrange)
        arrange(_player);
}

// The caller's changes come last, so they apply on top of the won chapter and finished tutorials.
void Journey::prepare(const std::function<void(TestPlayer&)>& arrange) {
    prepareInTutorial([&](TestPlayer& player) {
        player.winChapters(1);
        player.finishTutorials();
        ktClientData().eventsEnabledWarningShowed();
        if (arrange)
            arrange(player);
    });
}

void Journey::launch() {
    _views.clear();
    restart();
    make<KTMainMobile>();
    settle();
}

void Journey::passSplash() {
    launch();
    waitForScreen(KTScreenTags::SPLASH);
    // Popups may follow one another, so each removal is given time to play out before the next
    // look.
    while (ZNGEPopupManager::currentPopup()) {
        ZNGEPopupManager::removeCurrentPopUp();
        advance(POPUP_TIME);
    }
    tap(Point{stage().stageWidth() / 2, stage().stageHeight() / 2});
}

void Journey::enterMainMenu() {
    passSplash();
    waitForScreen(ZNGEScreensTags::MAIN_MENU);
    // The menu is on display before it accepts input. The lookup is dereferenced directly, so it
    // must follow the wait for the screen.
    waitFor("the menu's opening", [this] { return find<KTMainMenuGAF>()->acceptsChoice(); });
}

void Journey::enterAsGuestToTheOpeningScene() {
    waitForPopup<KTPopupLogin>();
    tapText("login_popup_anon_btn");
    // The condition itself taps, so the splash is tapped again at each check until it gives way.
    // During the transition screen() is empty and no tap is sent.
    waitFor("the opening scene", [this] {
        if (screen() == KTScreenTags::SPLASH)
            tap(Point{320, 900});
        return screen() == KTScreenTags::DIALOGUE;
    });
}

void Journey::show(const std::string& tag, ValueMap extraParams) {
    screenManager().showScreen(tag, true, std::move(extraParams));
    waitForScreen(tag);
}

// Gives an empty string before a screen manager is registered and while navigation is disabled, so
// a wait for a screen cannot end in the middle of a transition.
std::string Journey::screen() const {
    const auto screens = findRegistered<ZNGEScreenManager>(ZNGEModelContainerKeys::SCREEN_MANAGER);
    return screens && screens->isNavigationEnabled() && screens->currentScreen() ? screens->currentScreenId() : "";
}

void Journey::waitForScreen(const std::string& tag) {
    waitFor("the screen " + tag, [&] { return screen() == tag; });
    EXPECT_EQ(screenManager().currentScreenTag(), tag);
    // The moment of arrival is when the new view can be recorded and the earlier ones checked.
    watchViews();
    advance(BARS_TIME);
}

void Journey::waitFor(const std::string& what, const std::function<bool()>& done, double limit) {
    if (!advanceUntil(done, limit))
        throw std::runtime_error(fmt::format("Waited in vain for {} on the screen \"{}\", which shows: {}", what,
                                             screen(), text::join(visibleTexts(), " | ")));
}

void Journey::waitForNoPopup() {
    waitFor("the popups to go", [] { return !ZNGEPopupManager::currentPopup(); });
    advance(POPUP_TIME);
}

Ref<DisplayObject> Journey::findText(const std::string& keyOrText) {
    Locale& locale = Locale::getInstance();
    // A known key wins over literal text. Both sides are compared in upper case and in full: if
    // the key "team" stands for "Team", a label "TEAM" matches but "TEAM 2" does not.
    const std::string wanted = text::upperCased(locale.hasText(keyOrText) ? locale.getText(keyOrText) : keyOrText);
    return frontmost(findAll([&](DisplayObject& object) {
        const auto shown = shownText(object);
        return shown && text::upperCased(*shown) == wanted;
    }));
}

Ref<DisplayObject> Journey::findTexture(const std::string& name) {
    const auto view = find<ZNGEScreenView>();
    const Ref<Texture> own = view ? view->findTexture(name) : nullptr;
    const Ref<Texture> shared = uiAssetManager().getTexture(name);
    return frontmost(findAll<Image>([&](Image& image) {
        // The null check comes first because either lookup may find nothing, and an image without
        // a texture would then match it.
        return image.texture() && (image.texture() == own || image.texture() == shared) && isShowing(&image);
    }));
}

void Journey::tapText(const std::string& keyOrText) {
    tapWhenShown("the text " + keyOrText, [&] { return findText(keyOrText); });
}

void Journey::tapTexture(const std::string& name) {
    tapWhenShown("the texture " + name, [&] { return findTexture(name); });
}

void Journey::tapWhenShown(const std::string& what, const std::function<Ref<DisplayObject>()>& look) {
    Ref<DisplayObject> target;
    // Input counts as locked only for targets inside an untouchable root; a target outside it can
    // still be tapped.
    const auto isLocked = [&] { return !stage().root()->touchable() && stage().root().as<Sprite>()->contains(target); };
    // The search assigns the target before isLocked reads it, so the order of the two conditions
    // matters, and the tap goes to the object found last.
    waitFor(what, [&] { return (target = look()) && !isLocked(); });
    tap(target);
}

void Journey::pressBack() {
    runtime().pressKey(KeyboardEvent::BACK);
    advance(FRAME);
}

// The clock leaps between deactivation and activation, so the game meets the lost time only on its
// return.
void Journey::stayAway(double seconds) {
    runtime().deactivate();
    leap(seconds);
    runtime().activate();
    advance(FRAME);
}

std::vector<std::string> Journey::visibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<DisplayObject>& object : findAll())
        if (auto shown = shownText(*object))
            texts.push_back(std::move(*shown));
    return texts;
}

void Journey::watchViews() {
    // Frees unreferenced objects first, so that only views something still holds are left to be
    // judged.
    Object::freeUnreferenced();
    std::erase_if(_views, [](SeenView& seen) {
        if (seen.view && seen.view->isDisposed() && !seen.leftAt)
            seen.leftAt = frameClock().elapsedTime();
        const bool lingers = seen.view && seen.leftAt && frameClock().elapsedTime() - *seen.leftAt > LINGERING_TIME;
        EXPECT_FALSE(lingers) << seen.view->className() << " has outlived its screen";
        // Entries go once their view is freed or reported, so a failure is not repeated at the
        // next check.
        return !seen.view || lingers;
    });
    if (Stage::current())
        if (const auto view = find<ZNGEScreenView>())
            _views.push_back({view});
}

void Journey::checkMissing() const {
    constexpr std::string_view prefix = "Missing ";
    std::set<std::string> missing;
    // The prefix is cut before comparing, so "Missing texture fondo_5" is excused by "texture
    // fondo_5". The set reports repeated lines once.
    for (const std::string& line : text::split(log().text(), "\n"))
        if (line.starts_with(prefix) && std::ranges::count(_expectedMissing, line.substr(prefix.size())) == 0)
            missing.insert(line);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

} // namespace velkaro

/*
 * Feeds the game random input and watches for uncaught errors and for places it cannot leave. play
 * runs the loop: act picks a tutorial step, a gem swap, a touch or a disturbance, then wait lets
 * frames pass and raises errors. place sums up where the game stands, and the count of actions
 * without a change of place decides when disturbances stop, when a match is checked for a stall
 * and when the run is given up. Choices come from the seeded generator, so adding or reordering a
 * draw changes what a given seed does.
 */
#include "support/Monkey.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/globals/ZNGEModelContainerKeys.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEModelContainer.h"
#include "game/globals/KTModelContainerKeys.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/models/vo/KTGameVO.h"
#include "game/screens/common/tutorial/KTTutorial.h"
#include "game/screens/match/KTGameView.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/powers/KTSelectViews.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/display/TouchEvent.h"

#include <unistd.h>

namespace velkaro {

namespace {

constexpr std::size_t ACTIONS_REMEMBERED = 25;
/// So many actions without getting anywhere mean that the screen is locked.
constexpr int PATIENCE = 400;
/// A restart or a failure would hide a lock, so they stop well before that.
constexpr int DISTURBING_LIMIT = 40;
// Waits are cut into leaps of at most this length, so that a long wait still passes through many
// frames.
constexpr double LONGEST_FRAME = 0.1;
constexpr double LONGEST_RIVAL_TURN = 90;

Ref<KTTutorial> shownTutorial() {
    // The manager may not be registered yet, for instance early in a launch, so it is looked up in
    // a way that can yield null.
    const auto director = findRegistered<LHTutorialManager>(KTModelContainerKeys::LH_TUTORIAL_MANAGER);
    const Ref<KTTutorial> tutorial = director ? director->actualTutorialView() : nullptr;
    return tutorial && isShowing(tutorial) ? tutorial : nullptr;
}

} // namespace

void Monkey::play(int actions) {
    relaunch();
    for (std::string lastPlace; _actionsDone < actions; ++_actionsDone) {
        ++_visits[_game.screen()];
        // Zero means that the backend is running. The restart comes before the action, so the
        // action numbered _offlineUntil already meets a backend that answers.
        if (_offlineUntil && _actionsDone >= _offlineUntil) {
            note("the backend is back");
            _game.backend().restart();
            _offlineUntil = 0;
        }
        act();
        // Mostly the next touch comes while things still move.
        wait(chance(0.15) ? 0 : chance(0.7) ? between(0.05, 0.6) : between(0.6, 2.5));
        // An action such as the back key can make the game quit; the run goes on with a new
        // launch.
        if (runtime().isExiting())
            relaunch();

        // The exchange stores the new place and yields the former one. The first action compares
        // with an empty string and so starts the count at 0.
        _actionsInPlace = place() == std::exchange(lastPlace, place()) ? _actionsInPlace + 1 : 0;
        // Equality, not a lower bound, makes this check run once while the count climbs, just as
        // disturbances cease.
        if (_actionsInPlace == DISTURBING_LIMIT)
            expectTheMatchToGoOn();
        if (_actionsInPlace > PATIENCE)
            complain("The screen is locked");
    }
}

// Each choice that turns out to be impossible falls through to the next, and touch can be done on
// every screen, so an action is never empty.
void Monkey::act() {
    if (_actionsInPlace < DISTURBING_LIMIT && chance(0.06))
        return disturb();
    if (chance(0.5) && followTutorial())
        return;
    if (!(chance(0.6) && swapGems()))
        touch();
}

Point Monkey::anywhere() {
    return {between(0, _game.stage().stageWidth()), between(0, _game.stage().stageHeight())};
}

Point Monkey::somethingTouchable() {
    return somethingTouchableIn({0, 0, _game.stage().stageWidth(), _game.stage().stageHeight()});
}

Point Monkey::somethingTouchableIn(const Rectangle& area) {
    // Gems are left out, as swapGems deals with them and they would crowd out the few other
    // controls. canTouch comes last, after the simpler tests have thinned out the candidates.
    const auto controls = _game.findAll([&](DisplayObject& object) {
        return (object.hasEventListener(TouchEvent::TOUCH) || object.hasEventListener(Event::TRIGGERED)) &&
               !dynamic_cast<ZNGem*>(&object) && isShowing(&object) && area.contains(object.stageBounds().center()) &&
               _game.canTouch(&object);
    });
    // oneOf needs a list with at least one entry, hence the random point when nothing was found.
    return controls.empty() ? Point{between(area.x, area.right()), between(area.y, area.bottom())}
                            : _game.centerOf(oneOf(controls));
}

// One draw settles the kind: 72% tap, 8% double tap, 10% swipe and 10% drag. The limits are used
// for the name and again for the action, so both places must change together.
void Monkey::touch() {
    const Point from = chance(0.75) ? somethingTouchable() : anywhere();
    const double kind = _random.next();
    const Point to = chance(0.5) ? somethingTouchable() : anywhere();
    const char* name = kind < 0.72 ? "tap" : kind < 0.8 ? "double tap" : kind < 0.9 ? "swipe" : "drag";
    const DisplayObject* touched = _game.stage().objectAt(from);
    // Noted before the touch, so that the history names the culprit if the touch throws, and names
    // the object that was there at that moment.
    note(fmt::format("{} {:.0f},{:.0f} on {}", name, from.x, from.y, touched ? touched->className() : "nothing"));

    if (kind < 0.8) {
        _game.tap(from);
        if (kind >= 0.72)
            _game.tap(chance(0.5) ? from : to);
    } else if (kind < 0.9) {
        _game.swipe(from, to - from);
    } else {
        _game.press(from);
        wait(between(0, 0.8));
        // From x 100 to x 200 the finger passes 120, 150 and 180, then reports 200 twice before it
        // lifts.
        for (const double share : {0.2, 0.5, 0.8, 1.0, 1.0})
            _game.moveTo(from + (to - from) * share);
        _game.release();
    }
    // If the touch has left a text field in focus, something is typed: plain text, an address,
    // markup with a non-ASCII letter, a blank or an overlong name.
    if (_game.stage().focus())
        _game.stage().handleText(
            oneOf(std::array{"Ana", "a@b.es", "ñ[+,1,2]&1<b>", " ", "longer than any name should be"}));
}

bool Monkey::followTutorial() {
    const auto tutorial = shownTutorial();
    if (!tutorial || !tutorial->hole())
        return false;
    const Rectangle hole = *tutorial->hole();
    // A narrow hole shows two gems to swap; a wide one may ask for a drag from one thing to another, such as a hero
    // to a place.
    const auto inHole = [&] {
        return chance(0.5) ? somethingTouchableIn(hole)
                           : Point{between(hole.x, hole.right()), between(hole.y, hole.bottom())};
    };
    note("follow " + tutorial->className());
    if (chance(0.5)) {
        _game.tap(hole.center());
    } else {
        // The press is held for either no time or 0.7 seconds, so that both immediate drags and
        // those that need a long press get their chance.
        _game.press(inHole());
        wait(chance(0.5) ? 0 : 0.7);
        const Point to = chance(0.6) ? inHole() : somethingTouchable();
        for (int step = 0; step < 3; ++step)
            _game.moveTo(to);
        _game.release();
    }
    return true;
}

bool Monkey::swapGems() {
    const auto board = _game.find<ZNEngine>();
    // Returning false lets act fall back to touch. The list of moves must not be empty for oneOf,
    // and a popup would catch the swipe.
    if (!board || !board->isEnabled() || board->availableMoves().empty() || ZNGEPopupManager::currentPopup())
        return false;
    const ZNMove move = oneOf(board->availableMoves());
    const auto first = board->getGemAtPos(move.position);
    const auto second = board->getGemAtPos(move.target());
    if (!first || !second)
        return false;
    note("swap gems");
    _game.swipe(first, _game.centerOf(second) - _game.centerOf(first));
    return true;
}

// The shares are 35% back key, 25% absence, 10% clock jump, 18% failing call, 7% backend outage
// and 5% relaunch.
void Monkey::disturb() {
    const double kind = _random.next();
    if (kind < 0.35) {
        note("back key");
        _game.pressBack();
    } else if (kind < 0.6) {
        const double away = oneOf(std::array{1.0, 40.0, 4000.0, 100'000.0, 700'000.0});
        note(fmt::format("away for {} s", away));
        _game.stayAway(away);
    } else if (kind < 0.7) {
        const double jump = between(-3, 3) * date::DAY;
        note(fmt::format("clock jumps by {:.0f} ms", jump));
        // The jump goes either way, by up to three days, so time can also run backwards for the
        // game.
        _game.clock().setUtc(_game.clock().utc() + jump);
    } else if (kind < 0.88) {
        const auto stage = chance(0.5) ? backend::RequestStage::Arrived : backend::RequestStage::Applied;
        note(stage == backend::RequestStage::Arrived ? "the next call fails" : "the next reply is lost");
        _game.backend().fail(TestBackend::ANY_CALL, {.stage = stage});
    } else if (kind < 0.95) {
        if (!_offlineUntil) {
            // An outage begun at action 100 with a draw of 12 ends at action 112. The draw is at
            // least 3, so the value cannot be mistaken for the zero that means online.
            _offlineUntil = _actionsDone + toInt(between(3, 30));
            note(fmt::format("the backend is away until action {}", _offlineUntil));
            _game.backend().stop();
        }
    } else {
        relaunch();
    }
}

void Monkey::relaunch() {
    note("launch");
    _game.launch();
    // A new launch starts the count again, but the noted actions stay, so a report can reach back
    // across launches.
    _actionsInPlace = 0;
}

void Monkey::wait(double seconds) {
    // A wait of 0.25 leaps by 0.1, 0.1 and 0.05. A wait of 0 makes no leap, yet still looks for
    // errors below.
    for (; seconds > 0; seconds -= LONGEST_FRAME)
        _game.leap(std::min(seconds, LONGEST_FRAME));
    if (const auto errors = _game.takeUncaughtErrors(); !errors.empty())
        complain("Uncaught error: " + errors.front());
}

// Joins screen, tutorial with its step, and turn. A missing tutorial leaves its part empty and a
// missing match gives turn 0, so a new step or turn counts as progress even on the same screen.
std::string Monkey::place() {
    const auto tutorial = shownTutorial();
    const auto match = _game.find<KTGameView>();
    const auto record = match ? match->game().as<KTGameVO>() : nullptr;
    return fmt::format("{} {} {}", _game.screen(),
                       tutorial ? tutorial->className() + std::to_string(tutorial->currentStep()) : "",
                       record ? record->currentTurn() : 0);
}

// Giving up leaves even a match that has stalled, so its place alone would not tell.
void Monkey::expectTheMatchToGoOn() {
    for (double waited = 0; waited < LONGEST_RIVAL_TURN; ++waited) {
        const auto board = _game.find<ZNEngine>();
        // Each of these means that the match awaits the player or has ended, so the rival's turn
        // is not stuck. Otherwise it gets 90 rounds of one second.
        if (!board || board->isEnabled() || shownTutorial() || ZNGEPopupManager::currentPopup() ||
            _game.find<KTPowersView>() || _game.find<KTSelectHeroView>() || _game.find<KTSelectGemView>())
            return;
        wait(1);
    }
    complain("The match has stalled");
}

void Monkey::note(std::string action) {
    const auto popup = ZNGEPopupManager::currentPopup();
    _lastActions.push_back(
        fmt::format("{} [{} {}] {}", _actionsDone, _game.screen(), popup ? popup->className() : "", action));
    // Drops the oldest entry, which keeps the last 25.
    if (_lastActions.size() > ACTIONS_REMEMBERED)
        _lastActions.pop_front();
}

void Monkey::complain(const std::string& fault) {
    // The process id in the name keeps runs in parallel from overwriting each other's picture.
    const auto picture = _game.saveScreenshot(fmt::format("monkey-{}.png", ::getpid()));
    throw std::runtime_error(fmt::format("{}\nat \"{}\" (pictured in {}), showing: {}\nafter:\n{}", fault, place(),
                                         picture.string(), text::join(_game.visibleTexts(), " | "),
                                         text::join({_lastActions.begin(), _lastActions.end()}, "\n")));
}

} // namespace velkaro

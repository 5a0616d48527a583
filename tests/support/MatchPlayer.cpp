/*
 * Steers a running match through the journey's waits, taps and swipes. playToEnd repeats playMove,
 * which asks waitForTurn to clear tutorials and concession offers out of the way, then lets
 * bestMove score the possible swaps and swipes the winner. The view is held weakly and the record
 * strongly, so the waiting code asks isOver before it touches the board. followTutorial may itself
 * make a move when the tutorial demands one.
 */
#include "support/MatchPlayer.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/znengine/ZNGem.h"
#include "framework/zngameengine/globals/ZNGEGameMode.h"
#include "framework/zngameengine/gui/popup/ZNGEPopupManager.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/ZNGETemplatesModel.h"
#include "game/animations/KTEndOfMatchAnimation.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTExtraParamKey.h"
#include "game/globals/KTScreenTags.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/match/CardStrip.h"
#include "game/screens/match/cards/KTPlayerInterfaceView.h"
#include "game/screens/match/popups/KTPopupConcede.h"
#include "game/screens/match/popups/KTPopupPause.h"
#include "game/screens/match/powers/KTPowersView.h"
#include "game/screens/match/powers/KTSelectPopup.h"
#include "game/screens/match/powers/KTSelectViews.h"
#include "game/screens/match/tutorial/KTTutorialFirstMove.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr int COLUMNS = static_cast<int>(KTConstants::GRID_NUM_GEMS.x);
constexpr int ROWS = static_cast<int>(KTConstants::GRID_NUM_GEMS.y);
constexpr int SHORTEST_MATCH = 3;
constexpr double READING_TIME = 0.7;
// Bounds the rounds of waitForTurn, declined concessions included, so that a tutorial which keeps
// coming back ends in an exception and not in an endless loop.
constexpr int MAX_TUTORIAL_TAPS = 30;

using Types = std::array<std::array<std::string, ROWS>, COLUMNS>;

// Counts equal neighbours outwards from the cell, separately along the row and the column, and
// takes the longer line with the cell itself. Two equal gems to the left and one to the right give
// 1 + 3 = 4; an L of three by three gives 3, as the arms are not added up.
int longestLineThrough(const Types& types, int column, int row) {
    const auto reach = [&](int dx, int dy) {
        int count = 0;
        for (int x = column + dx, y = row + dy;
             x >= 0 && x < COLUMNS && y >= 0 && y < ROWS && types[x][y] == types[column][row]; x += dx, y += dy)
            ++count;
        return count;
    };
    return 1 + std::max(reach(-1, 0) + reach(1, 0), reach(0, -1) + reach(0, 1));
}

Ref<KTTutorial> shownTutorial() {
    // A tutorial that exists but is invisible counts as none, so that callers go on to the board.
    const Ref<KTTutorial> tutorial = lhTutorialManager().actualTutorialView();
    return tutorial && tutorial->visible() ? tutorial : nullptr;
}

} // namespace

MatchPlayer::MatchPlayer(Journey& game) : _game(game) {
    // The order matters: the view can be found once the screen is there, and the record is read
    // from the view.
    _game.waitForScreen(KTScreenTags::GAME);
    _view = _game.find<KTGameView>();
    _record = _view->game().as<KTGameVO>();
}

Ref<ZNGEChapterTemplate> MatchPlayer::selectChapter(int order) {
    // An order of 3 gives the id "act_1_chapter_3".
    auto chapter = templatesModel().getChapterById("act_1_chapter_" + std::to_string(order));
    ZNGEGlobalModel& global = globalModel();
    global.gameMode = ZNGEGameMode::CAMPAIGN;
    global.setSelectedCampaignID(KTConstants::MAIN_CAMPAIGN_ID, true);
    global.setSelectedActID(KTConstants::TUTORIAL_ACT_ID, true);
    global.setSelectedChapterID(chapter->id, true);
    global.setExtraParam(KTExtraParamKey::GAME_DIFFICULTY, chapter->difficulty);
    return chapter;
}

// The weak view is tested before its children are read, since the screen may have gone. An end
// animation among the children already counts as over, while the view still exists.
bool MatchPlayer::isOver() const {
    return !_view || _view->isDisposed() || std::ranges::any_of(_view->children(), [](const Ref<DisplayObject>& child) {
        return static_cast<bool>(child.as<KTEndOfMatchAnimation>());
    });
}

Ref<DisplayObject> MatchPlayer::card(const Ref<ZNGEHeroVO>& hero) const {
    return _view->heroInterfaceViews().at(hero->id());
}

Ref<ZNGem> MatchPlayer::gemAt(int column, int row) const {
    return _view->znEngine()->getGemAtPos({column, row});
}

bool MatchPlayer::waitForTurn() {
    for (int interruptions = 0; interruptions < MAX_TUTORIAL_TAPS; ++interruptions) {
        // The end of the match is tested first, because the engine cannot be asked once the view
        // is gone. The checks below then find out which condition ended the wait.
        _game.waitFor(
            "the player's turn", [this] { return isOver() || shownTutorial() || _view->znEngine()->isEnabled(); }, 300);
        if (isOver())
            return false;
        if (const Ref<ZNGEPopupBase> offer = ZNGEPopupManager::currentPopup().as<KTPopupConcede>()) {
            // The offer is taken away through the manager rather than answered, and the next round
            // waits for the turn again.
            ZNGEPopupManager::removePopUp(offer);
            _game.waitForNoPopup();
        } else if (!followTutorial()) {
            return true;
        }
    }
    throw std::runtime_error("A match tutorial does not end");
}

// Deals with what is shown now and returns true, so that waitForTurn looks afresh at the match
// before it decides whether the turn has come.
bool MatchPlayer::followTutorial() {
    const Ref<KTTutorial> tutorial = shownTutorial();
    if (!tutorial)
        return false;
    _game.advance(READING_TIME);
    const Point corner{2, _game.stage().stageHeight() - 2};
    const bool isFirstStep = tutorial->currentStep() == 1;
    if (isFirstStep && tutorial.as<KTTutorialFirstMove>()) {
        _game.waitFor("the board", [this] { return _view->znEngine()->isEnabled(); });
        // The swap is confined to the hole, so both gems must have their positions inside it.
        swipeBestMove(tutorial->hole());
        _game.waitFor("the first match of gems", [] { return !shownTutorial(); });
    } else if (isFirstStep && tutorial.as<KTTutorialPowerCharged>()) {
        // This step wants a tap on the highlighted spot first; the two taps in the corner then
        // move the tutorial on, each after a pause.
        _game.tap(tutorial->hole().value().center());
        for (int tap = 0; tap < 2; ++tap) {
            _game.advance(READING_TIME);
            _game.tap(corner);
        }
    } else {
        _game.tap(corner);
    }
    return true;
}

void MatchPlayer::swipeBestMove(const std::optional<Rectangle>& within) {
    const auto [from, to] = bestMove(within);
    _game.swipe(from, to - from);
    // A swap that is taken disables the engine, so an engine still enabled here means that the
    // swipe had no effect.
    if (_view->znEngine()->isEnabled())
        throw std::runtime_error("The board has not taken a swipe");
}

bool MatchPlayer::isAwaitingMove() const {
    // isOver has to come first, as the last test goes through the view.
    return !isOver() && !shownTutorial() && !ZNGEPopupManager::currentPopup() && _view->znEngine()->isEnabled();
}

// Tries every swap on a copy of the gem types, so the real board stays untouched. Each cell needs
// a gem, because its type is read without a check.
std::pair<Point, Point> MatchPlayer::bestMove(const std::optional<Rectangle>& within) const {
    Types types;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row)
            types[column][row] = gemAt(column, row)->type();
    const auto valueAt = [&](int column, int row) {
        const int length = longestLineThrough(types, column, row);
        // Length is weighted by the damage of the gem type: three gems with a damage of 2 score 3
        // * (1 + 2) = 9 and beat five with a damage of 0, which score 5.
        return length < SHORTEST_MATCH ? 0 : length * (1 + valueOrDefault(_record->userGemsDamage, types[column][row]));
    };

    double best = 0;
    std::pair<Point, Point> stroke;
    // Looking only right and down meets each pair of neighbours once.
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row)
            for (const auto& [x, y] : {std::pair{column + 1, row}, std::pair{column, row + 1}}) {
                if (x == COLUMNS || y == ROWS)
                    continue;
                std::swap(types[column][row], types[x][y]);
                // A swap can make a line at either end; the better one counts, not their sum.
                const double value = std::max(valueAt(column, row), valueAt(x, y));
                // Undone at once, so that the next pair is judged on the board as it stands.
                std::swap(types[column][row], types[x][y]);
                const Point from = gemAt(column, row)->localToGlobal();
                const Point to = gemAt(x, y)->localToGlobal();
                // The strict comparison keeps the first of equal moves and never picks a swap
                // worth 0.
                if (value > best && (!within || (within->contains(from) && within->contains(to)))) {
                    best = value;
                    stroke = {from, to};
                }
            }
    if (best == 0)
        throw std::runtime_error("The board offers no move");
    return stroke;
}

void MatchPlayer::playMove() {
    if (waitForTurn())
        swipeBestMove({});
}

void MatchPlayer::playToEnd() {
    while (!isOver())
        playMove();
}

void MatchPlayer::releasePower(int hero) {
    waitForTurn();
    // The index counts from zero.
    _game.tap(card(_record->userHeroes.at(hero)));
    const Ref<KTPowersView> picker = _game.waitForPopup<KTPowersView>();
    _game.tap(picker->powerButton(0));
}

void MatchPlayer::chooseTargets() {
    _game.advance(READING_TIME);
    if (const auto heroes = _game.find<KTSelectHeroView>()) {
        const bool ofRival = _game.find<CardStrip>()->shows(ZNPlayer::RIVAL);
        // Choosing a target may close the view, so it is asked again before each tap.
        for (const Ref<ZNGEHeroVO>& hero : ofRival ? _record->rivalHeroes : _record->userHeroes)
            if (!heroes->isDisposed())
                _game.tap(card(hero));
    } else if (const auto panel = _game.find<KTSelectPopup>()) {
        // Taps every other gem of the middle row until the accept button is fully opaque, or the
        // row ends.
        for (int column = 0; column < COLUMNS && panel->acceptButton()->alpha() < 1; column += 2)
            _game.tap(gemAt(column, ROWS / 2)->localToGlobal());
        _game.tap(panel->acceptButton());
    }
}

void MatchPlayer::giveUp() {
    waitForTurn();
    _game.tapTexture("pause_off");
    _game.waitForPopup<KTPopupPause>();
    _game.tapText("rendirse");
}

} // namespace velkaro

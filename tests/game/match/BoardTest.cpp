/*
 * Plants boards from rows of letters, drives them with taps, swipes and direct calls, and compares
 * a compact log of what they report. Listeners added in plant() append a word per event, and
 * events() lets the board come to rest, then returns and empties that log. Cells are (x, y) from
 * the top left, on a grid 8 wide and 7 high. Most checks end by comparing the gems on screen with
 * the grid, since the two are separate and can drift apart while gems move.
 */
#include "framework/zngameengine/game/ZNGEEngine.h"
#include "framework/zngameengine/screens/game/ZNGEGameView.h"
#include "game/globals/KTQuality.h"
#include "game/match/KTGem.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "support/PlayedSounds.h"
#include "support/TestBoard.h"

#include <gtest/gtest.h>
#include <set>

namespace velkaro {

namespace {

class Board : public testing::Test {
protected:
    // Runs for each test, before a board is planted.
    Board() { KTEngine::applyBoardSettings({6, 300}); }

    // Row i of the strings fills y = i from the left: r is red and b is blue, while dots and
    // omitted cells are left to the planted board. Listeners go on after start(), so the log
    // begins with a board already set up. Planting again points the fixture's board at the new
    // one.
    template <class Engine = KTEngine> Ref<PlantedBoard<Engine>> plant(const std::vector<std::string>& rows) {
        auto planted = test.add<Sprite>()->template add<PlantedBoard<Engine>>();
        planted->start(test, rows);
        board = planted;
        const std::pair<const char*, const char*> names[] = {{ZNEventTypes::GEM_SELECTED, "selected"},
                                                             {ZNEventTypes::GEMS_INTERCHANGED, "swap"},
                                                             {ZNEventTypes::GEMS_INTERCHANGED_WRONG, "wrong"},
                                                             {ZNEventTypes::TURN_FINISHED, "finished"},
                                                             {ZNEventTypes::RECHECK_FOR_MATCHES_COMPLETE, "settled"}};
        for (const auto& [type, word] : names)
            board->addEventListener(type, nullptr, [this, word = std::string(word)] { _events += word + " "; });
        // A match is logged as type and size, followed by a dash for each row and a bar for each
        // column that it destroys: three reds that set off two rows and a column give "red3 --|".
        board->addEventListener(ZNEventTypes::GEMS_MATCHED, nullptr, [this](Event& event) {
            const auto play = event.data().as<ZNPlay>();
            for (const ZNMatch& match : play.matches)
                _events += match.type + std::to_string(match.numGemsMatched()) + " ";
            _events += std::string(play.rowsToDestroy.size(), '-') + std::string(play.columnsToDestroy.size(), '|');
        });
        return planted;
    }

    Ref<PlantedBoard<ZNGEEngine>> plantSpecial(const std::vector<std::string>& rows) {
        // The gem class is a global setting, so it is changed before the board is built.
        ZNGlobalModel::instance().gemClass = gemClassOf<ZNGEGem>();
        return plant<ZNGEEngine>(rows);
    }

    Ref<ZNGEGem> gem(int x, int y) { return board->getGemAtPos({x, y}).as<ZNGEGem>(); }

    /// What the board has reported by the time it is still.
    std::string events() {
        // Long enough for the cascades in these tests to end. The exchange leaves an empty log, so
        // the next call returns just what came after this one.
        test.advance(3.5);
        return std::exchange(_events, {});
    }

    // Holds for a board at rest: 8 x 7 = 56 gems, each agreeing with the grid and standing at 78
    // units per cell, so (2, 3) is at (156, 234).
    void expectGemsInPlace() {
        ASSERT_EQ(board->gems().size(), 56u);
        for (const auto& each : board->gems()) {
            EXPECT_EQ(each->type(), board->grid()[each->pos()]);
            EXPECT_EQ(each->position(), (Point{78.0 * each->pos().x, 78.0 * each->pos().y}));
            EXPECT_TRUE(each->alpha() == 1 && !each->selected());
        }
        // Searches the whole display and not just the board's list, which exposes a removed gem
        // left on screen.
        EXPECT_EQ(test.findAll<ZNGem>().size(), 56u);
    }

    TestGui test;
    Ref<ZNEngine> board;

private:
    std::string _events;
};

TEST_F(Board, ABoardThatLoadsItsOwnAssetsFindsThoseThatTheBuildMakes) {
    ZNGlobalModel& settings = ZNGlobalModel::instance();
    settings.atlasGemsPath = ZNGEGameView::GEMS_FOLDER;
    settings.atlasGemsName = ZNGEGameView::GEMS_ATLAS;
    settings.gemsPartycleSystemName = ZNGEGameView::GEMS_PARTICLES;
    settings.gemClass = gemClassOf<ZNGEGem>();
    const auto own = test.add<ZNEngine>();
    bool loaded = false;
    // Added before loading starts, so that the report cannot be missed.
    own->addEventListener(ZNEventTypes::RESOURCES_LOADED, nullptr, [&loaded] { loaded = true; });
    own->loadResources();
    test.advance(3);
    EXPECT_TRUE(loaded);
    ASSERT_EQ(own->gems().size(), 56u);
    for (const auto& each : own->gems())
        EXPECT_GT(findAllIn<Image>(each).size(), 0u) << each->type();
}

TEST_F(Board, TwoTapsSwapAndGemsFallIntoTheGap) {
    plant({"b", "rr.r"});
    const auto blue = gem(0, 0);
    // (6, 5) and (3, 1) are not neighbours, so the second tap moves the selection. The third hits
    // a neighbour of (3, 1) and swaps, giving reds at x = 0 to 2 of row 1; the blue above then
    // drops one cell.
    test.tap(gem(6, 5));
    test.tap(gem(3, 1));
    EXPECT_TRUE(gem(3, 1)->selected() && !gem(6, 5)->selected());
    test.tap(gem(2, 1));
    EXPECT_EQ(events(), "selected selected swap red3 finished ");
    EXPECT_EQ(blue->pos(), (Cell{0, 1}));
    EXPECT_FALSE(board->isEnabled());
    expectGemsInPlace();
}

TEST_F(Board, ASwipeSwapsAndARefillCascades) {
    plant({"rr.", "..r"})->refills = {"blue", "blue", "blue"};
    // y grows downwards, so -80 swipes up: the red of row 1 joins the two in row 0. The refills
    // were set beforehand and make the second match.
    test.swipe(gem(2, 1), {0, -80});
    EXPECT_EQ(events(), "swap red3 blue3 finished ");
    expectGemsInPlace();
}

TEST_F(Board, AUselessSwapGoesBack) {
    plant({});
    const ZNGrid before = board->grid();
    // Column 0 has no neighbour to the left, so nothing is swapped or logged.
    test.swipe(gem(0, 3), {-80, 0});
    EXPECT_EQ(events(), "") << "off the board";
    test.swipe(gem(3, 3), {80, 0});
    // Comes while the swapped gems are still moving, hence no "selected" in the log.
    test.tap(gem(6, 6));
    EXPECT_EQ(events(), "swap wrong ") << "no touch counts while gems move";
    EXPECT_TRUE(board->isEnabled() && board->grid() == before);
    expectGemsInPlace();
}

TEST_F(Board, WhilePickingATapOnlyToggles) {
    plant({"rr.r"});
    test.tap(gem(3, 0));
    // With the flux on, a tap on (2, 0) beside the selected (3, 0) would swap them into a red
    // match. Now it selects, and the second tap on (1, 0) takes its selection back.
    board->setFluxEnabled(false);
    test.tap(gem(2, 0));
    test.tap(gem(1, 0));
    test.tap(gem(1, 0));
    test.swipe(gem(3, 0), {-80, 0});
    board->disableGemsExceptType("red");
    test.tap(gem(5, 5));
    EXPECT_EQ(events(), "selected selected selected selected ");
    EXPECT_TRUE(gem(2, 0)->selected() && !gem(1, 0)->selected() && !gem(3, 0)->selected());
    // The check that follows demands full alpha and no selection, so this call has to undo the
    // dimming and also drop the selection of (2, 0).
    board->enableAllGems();
    expectGemsInPlace();
}

TEST_F(Board, TheHintPulsesAMoveOnlyWhileInputIsOn) {
    plant({"rr.r"});
    board->setEnabled(true);
    test.advance(5.3);
    EXPECT_EQ(board->highlightingGems(), (GemList{gem(2, 0), gem(3, 0)}));
    EXPECT_GT(gem(3, 0)->scale(), 1.1);
    // A second wait shows that the pulse comes back and is not shown just once.
    test.advance(6.3);
    EXPECT_GT(gem(3, 0)->scale(), 1.1);

    // Switching input off has to restore the scale at once, with no time passing. The flux alone,
    // with input off, must not bring the hint back.
    board->setEnabled(false);
    EXPECT_EQ(gem(3, 0)->scale(), 1);
    board->setFluxEnabled(true);
    test.advance(5.3);
    EXPECT_TRUE(board->highlightingGems().empty());
}

TEST_F(Board, ABoardWithoutMovesIsReshuffledBeforeInputComesOn) {
    plant({});
    // A multiset ignores where the gems lie, so equal labels before and after mean that they were
    // moved and none was replaced.
    const auto labels = [&] {
        std::multiset<std::string> all;
        for (const Cell cell : board->grid().cells())
            all.insert(board->grid()[cell]);
        return all;
    };
    // With seven colours, as in a match, an arrangement free of matches is soon found.
    for (const Cell cell : {Cell{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}, {0, 6}, {3, 6}, {6, 6}})
        board->ZNEngine::changeGemTypeAtPos(cell, std::array{"red", "blue", "ball"}[(cell.x + cell.y) / 3 % 3]);
    // The loop has put three each of red, blue and ball three cells apart, too far for one swap to
    // line them up: (3, 0) gives 3 / 3 = 1, blue, and (6, 3) gives 9 / 3 % 3 = 0, red.
    const auto before = labels();
    board->setEnabled(false);
    EXPECT_FALSE(board->getAIMove());
    board->enablePlayerMove();
    // The reshuffle takes time, and input must stay off until it is over.
    EXPECT_FALSE(board->isEnabled());
    test.advance(0.5);
    EXPECT_TRUE(board->isEnabled() && board->gridIsValid() && !ZNMatchFinder().lookForMatchesInGrid(board->grid()));
    EXPECT_EQ(labels(), before);
    expectGemsInPlace();
}

TEST_F(Board, PowersSettleWithoutEndingTheTurn) {
    plant({"rr", "..r", "", "", "", "", ".....bb"});
    board->pickAIMove();
    EXPECT_EQ(events(), "swap red3 finished ");
    // Completes the blues at (5, 6) and (6, 6). The match is made by a power, so the report is
    // "settled" and not "finished".
    board->changeGemsTypes({{"blue", {{7, 6}}}});
    EXPECT_EQ(events(), "blue3 settled ");
    // The repeated (3, 0) must count once, and the second call arrives while the first is still at
    // work; both end in one report.
    board->destroyGemsAtPositions({{3, 0}, {3, 0}, {3, 1}});
    board->destroyGemsAtPositions({{4, 0}});
    EXPECT_EQ(events(), "settled ") << "two pauses, one report";
    board->swapGems({0, 6}, {1, 6});
    EXPECT_EQ(events(), "settled ");
    // Empty lists change nothing, so no report may follow either.
    board->changeGemsTypes({});
    board->destroyGemsAtPositions({});
    EXPECT_EQ(events(), "");
    expectGemsInPlace();
}

TEST_F(Board, TheShowFollowsTheQualityAndClearsUp) {
    for (const bool isHigh : {true, false}) {
        const PlayedSounds sounds;
        KTQuality::setQuality(isHigh ? KTQuality::HIGH : KTQuality::MID);
        plant({"", "", "..rr.r", "....r"});
        test.swipe(gem(4, 3), {0, -80});
        // Stops in the middle of the show, while particles exist; events() below then lets them
        // run out.
        test.advance(0.3);
        EXPECT_EQ(test.findAll<ParticleSystem>().size(), isHigh ? 1u : 0u);
        EXPECT_EQ(events(), "swap red4 finished ");
        EXPECT_EQ(sounds.count("fx_match_4Pieces"), isHigh ? 1 : 0);
        EXPECT_EQ(board->numChildren(), 1);
        EXPECT_EQ(board->parent()->numChildren(), 1);
        // The search for particles covers the whole display, so this round's board goes before the
        // next is planted.
        board->parent()->dispose();
    }
}

TEST_F(Board, AMarkerKeepsItsGlowUntilTheGemChanges) {
    plant({"rr.r"});
    // The move joins (2, 0) and (3, 0), centred at x = 156 and 234. Half a cell is 39, so the box
    // starts at 156 - 39 = 117 and spans two cells, 156.
    EXPECT_EQ(board.as<KTEngine>()->getBoundsForRandomMove(), (Rectangle{117, -39, 156, 78}));
    const auto marked = gem(4, 4).as<KTGem>();
    marked->setModifier(ZNGEBaseModifier::create("ATTACK", ZNPlayer::RIVAL, 5));
    // Selecting and deselecting must not take away the glow that belongs to the marker.
    marked->setSelected(true);
    marked->setSelected(false);
    EXPECT_TRUE(marked->hasGlow());
    board->changeGemTypeAtPos({4, 4}, "blue");
    // The grid changes at once, while the gem keeps its old type until its animation has run.
    EXPECT_TRUE(board->grid()[(Cell{4, 4})] == "blue" && marked->type() != "blue");
    test.advance(4);
    EXPECT_FALSE(marked->hasGlow() || marked->hasModifier());
    EXPECT_EQ(marked->numChildren(), 1);
}

TEST_F(Board, ABoardDisposedInMidCascadeFallsSilent) {
    plant({"rr.r"});
    board->pickAIMove();
    // Late enough for the first match, too early for "finished". events() then waits 3.5 seconds
    // more, in which a disposed board must stay silent.
    test.advance(0.5);
    board->dispose();
    EXPECT_EQ(events(), "swap red3 ");
}

TEST_F(Board, SpecialGemsAndTheSelectionWearTheirOwnPictures) {
    const auto special = plantSpecial({"rbrb"});
    special->changeGemMetaTypeAtPos({0, 0}, ZNGEGem::META_TYPE_SPECIAL);
    special->changeGemMetaTypeAtPos({1, 0}, ZNGEGem::META_TYPE_SPECIAL_HOR);
    special->changeGemMetaTypeAtPos({2, 0}, ZNGEGem::META_TYPE_SPECIAL_VER);
    gem(3, 0)->setSelected(true);
    const auto picture = [&](const char* name) { return special->assets().getTexture(name); };
    const auto top = [](const Ref<ZNGEGem>& each) { return findAllIn<Image>(each).back()->texture(); };

    EXPECT_EQ(gem(0, 0)->image()->texture(), picture("special"));
    // A striped gem keeps the picture of its colour and wears the arrows as its last image; the
    // plain special gem has its own picture instead.
    EXPECT_EQ(std::pair(gem(1, 0)->image()->texture(), top(gem(1, 0))),
              std::pair(picture("blue"), picture("flechas_horizontales")));
    EXPECT_EQ(top(gem(2, 0)), picture("flechas_verticales"));
    EXPECT_EQ(top(gem(3, 0)), picture("effect"));
    EXPECT_FALSE(test.log().contains("Missing texture"));
}

TEST_F(Board, FourLeaveAStripedGemThatWaitsATurn) {
    const auto special = plantSpecial({"", "", "", "", "", "..r", "rr.r"});
    special->interChangeGemsAtPos({2, 5}, {2, 6});
    EXPECT_EQ(events(), "swap red4 finished ");
    EXPECT_TRUE(gem(2, 6)->metaType() == ZNGEGem::META_TYPE_SPECIAL_HOR && gem(2, 6)->hasCounterActive());
    // The stripe was made in this turn. It is returned after the second change of turn, when the
    // side that made it is on again.
    special->changeTurn();
    EXPECT_TRUE(special->updateModifiersGemsOnTurn().empty());
    special->changeTurn();
    EXPECT_EQ(special->updateModifiersGemsOnTurn(), GemList{gem(2, 6)});
}

TEST_F(Board, LiveStripesClearTheirLinesInAChain) {
    for (const bool areLive : {false, true}) {
        const auto special = plantSpecial({"", "rr", "..r"});
        special->changeGemsMetaType(ZNGEGem::META_TYPE_SPECIAL_HOR, {{0, 1}, {6, 2}});
        special->changeGemMetaTypeAtPos({6, 1}, ZNGEGem::META_TYPE_SPECIAL_VER);
        // Arms the stripes; without this call they go as ordinary gems of the match.
        if (areLive)
            special->updateModifiersGemsOnTurn();
        special->interChangeGemsAtPos({2, 2}, {2, 1});
        test.advance(0.25);
        // Row 1 and row 2 take 8 each. Column 6 has 7 cells, two of them in those rows, so it adds
        // 5: 21 gems go. Unarmed, just the 3 reds do.
        EXPECT_EQ(board->gems().size(), areLive ? 56u - 8 - 8 - 5 : 56u - 3);
        EXPECT_TRUE(events().starts_with(areLive ? "swap red3 --|" : "swap red3 finished"));
        board->dispose();
    }
}

TEST_F(Board, FiveLeaveAGemThatClearsAColour) {
    const auto special = plantSpecial({"b......b", "", "", "", "....b", "..r", "rr.rr"});
    special->interChangeGemsAtPos({2, 5}, {2, 6});
    EXPECT_EQ(events(), "swap red5 finished ");
    EXPECT_EQ(board->grid()[(Cell{2, 6})], "special");
    // Called for its effect, as the result is dropped: availableMoves() is read right after it.
    board->gridIsValid();
    EXPECT_EQ(std::ranges::count(board->availableMoves(), Cell{2, 6}, &ZNMove::position), 3)
        << "one for each neighbour";

    // The three planted blues, this one and the special gem itself add up to the five in "blue5".
    special->changeGemTypeAtPos({3, 6}, "blue");
    special->interChangeGemsAtPos({3, 6}, {2, 6});
    EXPECT_EQ(events(), "swap blue5 finished ");
    expectGemsInPlace();
}

} // namespace

} // namespace velkaro

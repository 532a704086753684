// The swap puzzle: the deal, pair exchanges, the select-then-button exchanges with their
// partner table, the board test after every tap or after a delayed check, the success step
// and its order, and a step dropped when the puzzle has left the stage.
#include "tests/RegisterClass.h"
#include "puzzles/swap/Swap.h"

#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "tests/puzzles/swap/Deal.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::Swap;
using puzzles::SwapParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

// The one slot that host() fills; frames() and tilePath() read the tile count and prefix back from
// it, so its values must stay as they are until the test ends.
SwapParams& nextSwap() { return pztest::next<SwapParams>(); }
using pztest_swap = pztest::Made<puzzles::Swap, SwapParams>;

using Box = pztest::pztest_arrivalbox;

}  // namespace

// The symbol list in swapSymbols() names this class by the string "pztest_swap", so the registered
// name and that string have to stay equal.
TEST_REGISTER_CLASS(pztest_swap);

namespace {

// With no buttons in the parameters the puzzle works by pairs: a first tap picks, a second
// exchanges.
SwapParams puzzlefswap() {
    return {.tiles = 16, .randomDeal = true, .wireDelayMs = 0,
            .success = {.openFlag = "openswap", .prop = "puxx", .propFrame = 3}};
}

// Entry k - 1 of a button's list is the partner of tile k. On the three-column board b1 pairs tile
// 1 with 2 and tile 6 with 5, while b2 pairs a tile with the one above or below it, such as 2 with
// 5.
SwapParams puzzlegbutt() {
    return {.tilePrefix = "z", .tiles = 6, .startFrames = {5, 1, 6, 2, 3, 4}, .wireDelayMs = 100,
            .buttons = {{"b1", {2, 3, 2, 5, 6, 5}}, {"b2", {4, 5, 6, 1, 2, 3}}},
            .success = {.delayMs = 0, .openFlag = "openpan", .prop = "blbox", .propFrame = 3,
                        .interAd = Ad::InStep}};
}

// The puzzle's tiles (a grid of `cols` columns, 50 px apart) and buttons below them.
json swapSymbols(const SwapParams& p, int cols) {
    json syms = json::array({pztest::framedSymbol("pz_tile", p.tiles), pztest::framedSymbol("pz_button", 1, 60, 30)});
    json kids = json::array();
    // The integer division gives the row and the remainder the column: with 4 columns tile 6 has k
    // - 1 = 5, so it goes to column 1, row 1, at 50, 50.
    for (int k = 1; k <= p.tiles; ++k)
        kids.push_back(child(p.tilePrefix + std::to_string(k), "pz_tile", 50.0 * ((k - 1) % cols), 50.0 * ((k - 1) / cols)));
    // The fourth row of a 16-tile board starts at y = 150, so 260 keeps the buttons clear of the
    // tiles and a tap lands on what it names.
    for (size_t b = 0; b < p.buttons.size(); ++b) kids.push_back(child(p.buttons[b].name, "pz_button", 80.0 * double(b), 260));
    if (!p.mark.empty()) kids.push_back(pztest::stillChild(p.mark, "pz_button", -100, -100));
    syms.push_back({{"name", "pz_swap"}, {"class", "pztest_swap"}, {"children", kids}});
    // The puzzle lives on frame 2 of the box alone. Moving the box to another frame therefore
    // takes it off the stage, which the tests use to close it and to see the success step arrive
    // on frame 3.
    syms.push_back({{"name", "pz_swapbox"}, {"class", "pztest_arrivalbox"}, {"frames", 4},
                    {"art", json::array({pztest::box(20, 20)})},
                    {"children", json::array({onFrames(child("swap", "pz_swap", 0, 40), 2, 2)})}});
    return syms;
}

class SwapTest : public pztest::PuzzleTest {
protected:
    // The parameters and the box's static record are set before enter() builds the level from
    // them. The box stands on the fourth scene frame, "pz", so going to "z1" removes it together
    // with its puzzle.
    void host(const SwapParams& p, int level, int cols) {
        nextSwap() = p;
        Box::reset(p.success.openFlag, [this] { return adCount(); });
        box_ = p.success.prop;
        Params row = levels::row(level);
        row.scenes.overview = "s1";
        enter(row, {"s1", "z1", "z2", "pz"}, swapSymbols(p, cols),
              json::array({onFrames(child(box_, "pz_swapbox", 300, 150), 4, 4)}));
    }
    // The box's static advert counter captures this fixture, so it is cleared before the fixture
    // goes.
    ~SwapTest() override { Box::reset(""); }
    // Enters "pz" and shows the puzzle's frame of its holder; waits `wait` ms.
    Swap* show(double wait) {
        // The wait has to outlast the wiring delay if the test wants an armed board: 20 ms do for
        // a delay of 0, 120 ms for one of 100, and 50 ms deliberately fall short of the latter.
        go("pz");
        act([&] { lvl->toFrame(box_, 2); });
        rt.advance(wait);
        return puzzle();
    }
    // Found by path at each call, because a pointer from an earlier visit must not be used once
    // the box has left frame 2.
    Swap* puzzle() { return dynamic_cast<Swap*>(lvl->find(box_ + ".swap")); }
    // For puzzlegbutt() tile 5 gives "blbox.swap.z5".
    std::string tilePath(int k) { return box_ + ".swap." + nextSwap().tilePrefix + std::to_string(k); }
    void tapTile(int k) { tap(tilePath(k)); }
    void tapButton(const std::string& b) { tap(box_ + ".swap." + b); }
    // Entry k - 1 is the piece that tile k shows, so a solved board reads 1, 2, 3 and so on. The
    // puzzle must be on the stage, since its pointer is not checked here.
    std::vector<int> frames() {
        std::vector<int> v;
        for (int k = 1; k <= nextSwap().tiles; ++k) v.push_back(puzzle()->frameOf(k));
        return v;
    }
    int boxFrame() { return at<engine::Clip>(box_)->currentFrame(); }

    std::string box_;
};

// ------------------------------------------------------------------ puzzlefswap

TEST_F(SwapTest, TheDealComesFromTheRandomSourceAfterTheCreatingHandler) {
    std::vector<int> order{3, 1, 16, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14};
    pztest::Deal deal({order});
    host(puzzlefswap(), 6, 4);
    go("pz");
    // Starts as true so that the check below fails if the handler never reaches its assignment.
    bool armedInHandler = true;
    act([&] {
        lvl->toFrame(box_, 2);
        armedInHandler = puzzle()->armed();
    });
    EXPECT_FALSE(armedInHandler);  // the 0 ms delay runs after the handler that made it
    ASSERT_TRUE(puzzle()->armed());
    EXPECT_EQ(frames(), order);
    EXPECT_TRUE(at<engine::Clip>(tilePath(1))->buttonMode);
}

// The expect list holds just the tiles worth checking, and picked tells whether a first tile is
// still waiting for its partner after the last tap.
struct PairRow {
    std::string name;
    std::vector<int> taps;
    std::vector<std::pair<int, int>> expect;  // tile, frame
    bool picked;
};

TEST_F(SwapTest, TwoTapsExchangeAnyTwoTilesAndTheFirstOnlyPicks) {
    // Dealt in reverse: tile k shows piece 17 - k.
    const PairRow rows[] = {
        {"the first tap changes nothing", {1}, {{1, 16}, {16, 1}}, true},
        {"two far tiles exchange", {1, 16}, {{1, 1}, {16, 16}}, false},
        {"neighbours exchange", {6, 7}, {{6, 10}, {7, 11}}, false},
        {"the picked tile again changes nothing", {4, 4}, {{4, 13}}, false},
        {"after a pair with itself the next tap starts a new pair", {4, 4, 5, 9}, {{4, 13}, {5, 8}, {9, 12}}, false},
        {"three taps: one pair and a pick", {2, 3, 5}, {{2, 14}, {3, 15}, {5, 12}}, true},
    };
    const std::vector<int> reverse{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Each row visits the puzzle anew and uses up one list. With a list too few, the source would
    // fall back to the first entry left, deal 1 to 16 in order, and the first tap would already
    // win.
    pztest::Deal deal(std::vector<std::vector<int>>(std::size(rows), reverse));
    host(puzzlefswap(), 6, 4);
    for (const PairRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Leaving the scene drops the puzzle of the previous row, so show() gets a fresh deal and
        // no pick is carried over.
        go("z1");
        Swap* s = show(20);
        ASSERT_TRUE(s->armed());
        for (int k : r.taps) tapTile(k);
        for (auto [tile, frame] : r.expect) EXPECT_EQ(s->frameOf(tile), frame) << "tile " << tile;
        EXPECT_EQ(s->picked(), r.picked);
        EXPECT_FALSE(lvl->flag("openswap"));
    }
}

TEST_F(SwapTest, SolvedByTheExchangeThatPutsTheLastPieceInPlace) {
    pztest::Deal deal({{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}});
    host(puzzlefswap(), 6, 4);
    Swap* s = show(20);
    const int ads0 = adCount();
    // In the reversed deal tile k and tile 17 - k hold each other's pieces. Seven pairs put 14
    // tiles right and leave tile 8 showing 9 and tile 9 showing 8.
    for (int k = 1; k <= 7; ++k) {
        tapTile(k);
        tapTile(17 - k);
    }
    // The board is tested after this tap too, but a pick moves nothing, so it is still unsolved.
    tapTile(8);
    EXPECT_TRUE(s->armed());
    EXPECT_EQ(s->wins(), 0);
    tapTile(9);
    EXPECT_EQ(frames(), pztest::inOrder(16));
    EXPECT_FALSE(s->armed());
    EXPECT_EQ(adCount(), ads0 + 1);  // asked at the winning tap
    EXPECT_FALSE(lvl->flag("openswap"));
    tapTile(1);  // disarmed: nothing picks or exchanges
    EXPECT_FALSE(s->picked());
    // The two waits bracket the success delay: nothing has moved at 280 ms and the step is done by
    // 320 ms.
    rt.advance(280);
    EXPECT_EQ(boxFrame(), 2);
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("openswap"));
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_TRUE(Box::flagOnArrival);  // the flag comes before the box moves
    EXPECT_EQ(adCount(), ads0 + 1);
}

TEST_F(SwapTest, ADealInOrderIsSolvedByThePickingTap) {
    pztest::Deal deal({pztest::inOrder(16)});
    host(puzzlefswap(), 6, 4);
    Swap* s = show(20);
    EXPECT_EQ(s->wins(), 0);  // the board is tested only after a tap
    // One tap only picks a tile, yet it wins, because the test of the board follows a pick as well
    // as an exchange.
    tapTile(5);
    EXPECT_EQ(s->wins(), 1);
    rt.advance(310);
    EXPECT_TRUE(lvl->flag("openswap"));
    EXPECT_EQ(boxFrame(), 3);
}

TEST_F(SwapTest, LeavingTheSceneWithinTheDelayDropsTheStepAndTheNextVisitDealsAgain) {
    pztest::Deal deal({pztest::inOrder(16), {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
    host(puzzlefswap(), 6, 4);
    show(20);
    tapTile(1);
    ASSERT_EQ(puzzle()->wins(), 1);
    // Well inside the success delay, so the step is still pending when the scene is left; the 500
    // ms after that would be enough for it to run.
    rt.advance(100);
    go("z1");
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("openswap"));
    EXPECT_EQ(Box::arrivals, 0);
    Swap* again = show(20);
    // Pieces 2 and 1 head the second list, which shows that the new visit dealt again instead of
    // keeping the solved board.
    EXPECT_EQ(again->frameOf(1), 2);
    EXPECT_EQ(again->frameOf(2), 1);
    EXPECT_EQ(again->wins(), 0);
}

TEST_F(SwapTest, TheMarkShowsThePickedTileUntilItsPairIsDone) {
    const std::vector<int> reverse{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    pztest::Deal deal({reverse});
    SwapParams p = puzzlefswap();
    p.mark = "pick";
    host(p, 6, 4);
    Swap* s = show(20);
    engine::DisplayObject* mark = at<engine::DisplayObject>(box_ + ".swap.pick");
    EXPECT_FALSE(mark->visible()) << "a fresh board has no pick";
    EXPECT_FALSE(s->picked());
    tapTile(6);
    EXPECT_TRUE(mark->visible());
    // Tile 6 lies at 50, 50 while the mark was built at -100, -100, so equal positions mean that
    // the puzzle moved it.
    EXPECT_EQ(mark->x(), at<engine::Clip>(tilePath(6))->x());
    EXPECT_EQ(mark->y(), at<engine::Clip>(tilePath(6))->y());
    tapTile(11);
    EXPECT_FALSE(mark->visible()) << "the pair is done";
    for (int k = 1; k <= 8; ++k) {
        tapTile(k);
        if (k < 8) tapTile(17 - k);
    }
    EXPECT_EQ(mark->x(), at<engine::Clip>(tilePath(8))->x());
    tapTile(9);  // the winning tap
    EXPECT_FALSE(mark->visible());
}

// ------------------------------------------------------------------ puzzlegbutt

TEST_F(SwapTest, ButtonsExchangeTheSelectedTileWithItsPartner) {
    struct Row {
        int selected;
        std::string button;
        std::vector<int> after;
    };
    // From the start 5 1 6 / 2 3 4.
    const Row rows[] = {
        {1, "b1", {1, 5, 6, 2, 3, 4}}, {2, "b1", {5, 6, 1, 2, 3, 4}}, {3, "b1", {5, 6, 1, 2, 3, 4}},
        {4, "b1", {5, 1, 6, 3, 2, 4}}, {5, "b1", {5, 1, 6, 2, 4, 3}}, {6, "b1", {5, 1, 6, 2, 4, 3}},
        {1, "b2", {2, 1, 6, 5, 3, 4}}, {2, "b2", {5, 3, 6, 2, 1, 4}}, {3, "b2", {5, 1, 4, 2, 3, 6}},
        {4, "b2", {2, 1, 6, 5, 3, 4}}, {5, "b2", {5, 3, 6, 2, 1, 4}}, {6, "b2", {5, 1, 4, 2, 3, 6}},
    };
    host(puzzlegbutt(), 7, 3);
    for (const Row& r : rows) {
        SCOPED_TRACE("tile " + std::to_string(r.selected) + " " + r.button);
        go("z1");
        Swap* s = show(120);
        ASSERT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));
        tapTile(r.selected);
        EXPECT_EQ(s->pickedTile(), r.selected);
        EXPECT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));  // a tile tap only selects
        tapButton(r.button);
        EXPECT_EQ(frames(), r.after);
        // The selection belongs to the tile and not to its piece. After tile 1 and b1 the piece 5
        // is on tile 2; had the selection followed it, b1 would now exchange tiles 2 and 3 instead
        // of restoring the start.
        tapButton(r.button);  // the selection stays: the same button exchanges the pair back
        EXPECT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));
    }
}

TEST_F(SwapTest, TheMarkStaysOnTheSelectedTileThroughTheButtonTaps) {
    SwapParams p = puzzlegbutt();
    p.mark = "pick";
    host(p, 7, 3);
    show(120);
    engine::DisplayObject* mark = at<engine::DisplayObject>(box_ + ".swap.pick");
    EXPECT_FALSE(mark->visible());
    tapTile(2);
    // With buttons present a second tile tap moves the selection and exchanges nothing, so the
    // mark must leave tile 2 for tile 5.
    tapTile(5);
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->x(), at<engine::Clip>(tilePath(5))->x());
    EXPECT_EQ(mark->y(), at<engine::Clip>(tilePath(5))->y());
    tapButton("b1");
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->x(), at<engine::Clip>(tilePath(5))->x());
}

TEST_F(SwapTest, TapsBeforeTheWiringDelayAndAButtonWithoutSelectionExchangeNothing) {
    host(puzzlegbutt(), 7, 3);
    // Half of the 100 ms wiring delay: the tile and button taps that follow reach a board that is
    // not armed yet, and pickedTile() stays 0, meaning no selection.
    Swap* s = show(50);
    tapTile(1);
    tapButton("b1");
    EXPECT_EQ(s->pickedTile(), 0);
    EXPECT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));
    // Now 130 ms after the box opened, past the wiring delay, so from here on the missing
    // selection alone keeps b2 from exchanging.
    rt.advance(80);
    ASSERT_TRUE(s->armed());
    tapButton("b2");
    EXPECT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));
}

TEST_F(SwapTest, TheFiveExchangesSolveItAtTheDelayedCheckAndTheAdvertComesLast) {
    host(puzzlegbutt(), 7, 3);
    Swap* s = show(120);
    const int ads0 = adCount();
    // From 5 1 6 2 3 4 the steps give 1 5 6 2 3 4, then 1 5 6 2 4 3, then 1 5 3 2 4 6, then 1 5 3
    // 4 2 6, and at last 1 2 3 4 5 6.
    const std::pair<int, const char*> way[] = {{1, "b1"}, {5, "b1"}, {3, "b2"}, {4, "b1"}, {2, "b2"}};
    for (auto [tile, button] : way) {
        tapTile(tile);
        tapButton(button);
    }
    EXPECT_EQ(frames(), pztest::inOrder(6));
    EXPECT_EQ(adCount(), ads0);
    rt.advance(280);
    EXPECT_FALSE(lvl->flag("openpan"));
    // The board has been right since the last button tap, but a win counts only once the delayed
    // check has seen it. The success delay here is 0, so flag, box and advert follow by 320 ms.
    EXPECT_EQ(s->wins(), 0);
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("openpan"));
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_TRUE(Box::flagOnArrival);
    EXPECT_EQ(Box::adsOnArrival, ads0);  // the advert after the box has moved
    EXPECT_EQ(adCount(), ads0 + 1);
}

TEST_F(SwapTest, EachButtonTapRunsItsOwnCheckOnTheBoardOfItsMoment) {
    host(puzzlegbutt(), 7, 3);
    Swap* s = show(120);
    // The first four steps of the solution, which leave only tiles 2 and 5 to be exchanged by b2.
    const std::pair<int, const char*> way[] = {{1, "b1"}, {5, "b1"}, {3, "b2"}, {4, "b1"}};
    for (auto [tile, button] : way) {
        tapTile(tile);
        tapButton(button);
    }
    tapTile(2);
    tapButton("b2");  // solved now; its check runs at 300
    rt.advance(100);
    tapButton("b2");  // undone; its check runs at 400
    // At 450 ms both checks have run. The one from the solving tap found the board already undone
    // at 300, so a check judges what it sees when it runs, not what its tap left.
    rt.advance(350);
    EXPECT_EQ(s->wins(), 0);
    EXPECT_FALSE(lvl->flag("openpan"));
    tapButton("b2");  // solved again
    rt.advance(310);
    EXPECT_TRUE(lvl->flag("openpan"));
    EXPECT_EQ(boxFrame(), 3);
}

TEST_F(SwapTest, ACheckPendingWhenTheBoxClosesDoesNothing) {
    host(puzzlegbutt(), 7, 3);
    show(120);
    const std::pair<int, const char*> way[] = {{1, "b1"}, {5, "b1"}, {3, "b2"}, {4, "b1"}, {2, "b2"}};
    for (auto [tile, button] : way) {
        tapTile(tile);
        tapButton(button);
    }
    const int ads0 = adCount();
    // Frame 1 has no puzzle, so the check still pending from the last button tap finds its puzzle
    // off the stage.
    act([&] { lvl->toFrame(box_, 1); });  // the panel's close rule sends the box back
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("openpan"));
    EXPECT_EQ(adCount(), ads0);
    // Reopening builds the board from the start frames again, without the solved order or the old
    // selection.
    Swap* again = show(120);
    EXPECT_EQ(frames(), (std::vector<int>{5, 1, 6, 2, 3, 4}));
    EXPECT_EQ(again->pickedTile(), 0);
}

}  // namespace

// The shift puzzle inside a close-up panel of a fixture level of levels 3 to 5: every
// button's line and wrap, partners and full turns, the goal with and without the gate, the
// success step's order, a repeated success, and the layout kept while the level moves on.
#include <gtest/gtest.h>

#include "tests/RegisterClass.h"
#include "puzzles/shift/Shift.h"
#include "tests/puzzles/colourrow/BoardFixture.h"

namespace {

using engine::EventType;
using puzzles::Shift;
using puzzles::ShiftSpec;
using rowtest::json;
using Layout = std::vector<int>;
using rowtest::log;
using rowtest::onStrip;
using rowtest::testLevel;

// The flag and the strip are read when this is called, so an entry pushed from a callback records
// how far the success step had got at that moment, not only that the callback ran.
std::string seen(const std::string& what) {
    framework::Level* l = testLevel();
    return what + " open10=" + (l->flag("open10") ? "1" : "0") + " item3=" + (onStrip(l, 3) ? "1" : "0");
}

// The puzzle of the tests: level 5's, logging its frame 2 and its advert.
class ShiftBoard : public Shift {
public:
    // The frame 2 hook belongs to the puzzle itself, so its entry lands in the log when the box
    // reaches its opened frame and can be ordered against the advert's.
    ShiftBoard() : Shift({}) {
        onFrame(2, [] { log().push_back(seen("cbox2")); });
    }

protected:
    // Replaces the base behaviour entirely: an advert shows up here only as a log entry.
    void interAd() override { log().push_back(seen("advert")); }
};

}  // namespace

// The name must equal the "class" given to the box symbol in `make`, or the cast to `Shift` there
// finds no puzzle.
TEST_REGISTER_CLASS_NAMED("shifttest_board", ShiftBoard);

namespace {

// Both layouts read row by row, four values to a row: index 0 to 3 is the top row, and column 1 is
// indices 0, 4 and 8.
const Layout kStart{1, 2, 3, 4, 3, 4, 4, 3, 1, 4, 2, 3};
const Layout kGoal{3, 4, 1, 3, 2, 4, 4, 2, 3, 1, 4, 3};

class ShiftFamily : public rowtest::BoardTest {
protected:
    // Level 5's row; the puzzle `cbox` in panel 1. Its tiles stand on both frames unless
    // `tilesOnOpenFrame` is false; the buttons stand on both.
    void make(bool tilesOnOpenFrame = true) {
        buildWith(fwtest::row(5), {"bg1", "z1", "z2"}, [tilesOnOpenFrame](json& syms, json&, const std::string& t) {
            syms.push_back(rowtest::frameSymbol("tile" + t, 4));
            json box{{"name", "shift" + t}, {"class", "shifttest_board"}, {"frames", 2},
                     {"art", json::array({fwtest::rect(360, 260, "#555555")})}, {"children", json::array()}};
            auto& ch = box["children"];
            // First and last frame on which the tiles stand. With {1, 1} they are gone once the
            // box opens on frame 2, while the buttons remain.
            const std::pair<int, int> tiles = tilesOnOpenFrame ? std::pair{1, 2} : std::pair{1, 1};
            // Four tiles to a row: i = 5 is f6, at x = 60 + 50 * 1 = 110 and y = 20 + 50 * 1 = 70.
            for (int i = 0; i < 12; ++i)
                ch.push_back(fwtest::place("f" + std::to_string(i + 1), "tile" + t, 60.0 + 50 * (i % 4), 20.0 + 50 * (i / 4), tiles));
            for (int n = 1; n <= 14; ++n)
                ch.push_back(fwtest::place("b" + std::to_string(n), "box" + t, 65.0 * ((n - 1) % 7), 230.0 + 65 * ((n - 1) / 7), std::pair{1, 2}));
            // Stands on frame 2 only, so it can be found and clicked only after the puzzle has
            // opened.
            ch.push_back(fwtest::place("thing10", "box" + t, 300, 20, std::pair{2, 2}));
            syms.push_back(box);
            for (auto& s : syms)
                if (s["name"] == "panel_panel1_mc" + t) s["children"].push_back(fwtest::place("cbox", "shift" + t, 20, 20));
        });
        puzzle = dynamic_cast<Shift*>(lvl->find("panel1_mc.cbox"));
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(puzzle, nullptr);
    }
    void press(int n) { fire("panel1_mc.cbox.b" + std::to_string(n), EventType::Press); }
    void press(const std::vector<int>& buttons) {
        for (int n : buttons) press(n);
    }

    Shift* puzzle = nullptr;
};

TEST_F(ShiftFamily, EachButtonShiftsItsLineOnePlaceAndWrapsTheEndValue) {
    // The values run in the order of `kStart`. For b1, column 1 holds 1, 3, 1 from the top; moved
    // up it becomes 3, 1, 1, the old top value wrapping to the bottom, and the other columns keep
    // theirs.
    const std::vector<std::pair<int, Layout>> cases = {
        {1, {3, 2, 3, 4, 1, 4, 4, 3, 1, 4, 2, 3}},   // column 1 up
        {2, {1, 4, 3, 4, 3, 4, 4, 3, 1, 2, 2, 3}},   // column 2 up
        {3, {1, 2, 4, 4, 3, 4, 2, 3, 1, 4, 3, 3}},   // column 3 up
        {4, {1, 2, 3, 3, 3, 4, 4, 3, 1, 4, 2, 4}},   // column 4 up
        {5, {4, 1, 2, 3, 3, 4, 4, 3, 1, 4, 2, 3}},   // row 1 right
        {6, {1, 2, 3, 4, 3, 3, 4, 4, 1, 4, 2, 3}},   // row 2 right
        {7, {1, 2, 3, 4, 3, 4, 4, 3, 3, 1, 4, 2}},   // row 3 right
        {8, {1, 2, 3, 3, 3, 4, 4, 4, 1, 4, 2, 3}},   // column 4 down
        {9, {1, 2, 2, 4, 3, 4, 3, 3, 1, 4, 4, 3}},   // column 3 down
        {10, {1, 4, 3, 4, 3, 2, 4, 3, 1, 4, 2, 3}},  // column 2 down
        {11, {1, 2, 3, 4, 1, 4, 4, 3, 3, 4, 2, 3}},  // column 1 down
        {12, {1, 2, 3, 4, 3, 4, 4, 3, 4, 2, 3, 1}},  // row 3 left
        {13, {1, 2, 3, 4, 4, 4, 3, 3, 1, 4, 2, 3}},  // row 2 left
        {14, {2, 3, 4, 1, 3, 4, 4, 3, 1, 4, 2, 3}},  // row 1 left
    };
    make();
    ASSERT_EQ(puzzle->layout(), kStart);
    for (const auto& [button, expected] : cases) {
        SCOPED_TRACE("b" + std::to_string(button));
        act([&] { puzzle->setLayout(kStart); });
        press(button);
        EXPECT_EQ(puzzle->layout(), expected);
    }
    // No other name or number shifts anything.
    act([&] { puzzle->setLayout(kStart); });
    // No button has these numbers, so the method is called directly, one step outside each end of
    // 1 to 14.
    act([&] {
        puzzle->press(0);
        puzzle->press(15);
    });
    EXPECT_EQ(puzzle->layout(), kStart);
}

TEST_F(ShiftFamily, APartnerOrAFullTurnOfOneLineRestoresTheLayout) {
    const std::vector<std::pair<int, int>> partners = {{1, 11}, {2, 10}, {3, 9}, {4, 8}, {5, 14}, {6, 13}, {7, 12}};
    make();
    // The layout is not reset between pairs, so each pair has to restore it before the next
    // starts. Both orders are tried.
    for (const auto& [a, b] : partners) {
        SCOPED_TRACE("b" + std::to_string(a) + " and b" + std::to_string(b));
        press({a, b});
        EXPECT_EQ(puzzle->layout(), kStart);
        press({b, a});
        EXPECT_EQ(puzzle->layout(), kStart);
    }
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE("b" + std::to_string(n));
        const bool column = n <= 4 || (n >= 8 && n <= 11);
        // A column has three cells and a row four, which is how many presses bring it round. The
        // check before each later press shows that no shorter turn restores it; row 2, for
        // instance, goes 3 4 4 3, 3 3 4 4, 4 3 3 4, 4 4 3 3 and back.
        for (int i = 0; i < (column ? 3 : 4); ++i) {
            if (i > 0) {
                EXPECT_NE(puzzle->layout(), kStart) << "after " << i;
            }
            press(n);
        }
        EXPECT_EQ(puzzle->layout(), kStart);
    }
}

TEST_F(ShiftFamily, WithItem3PickedTheGoalRunsTheStepAtOnceInOrder) {
    make();
    ASSERT_TRUE(pick(3));
    // These four presses give 3 4 1 3 / 2 4 4 3 / 3 1 4 2, with only column 4 still wrong. Moving
    // it up with b4 turns 3, 3, 2 into 3, 2, 3 and completes the goal.
    press({7, 14, 11, 14});
    EXPECT_FALSE(puzzle->atGoal());
    EXPECT_TRUE(log().empty());
    press(4);
    EXPECT_EQ(puzzle->layout(), kGoal);
    // open10, freefun2 (item 3 leaves), the puzzle to frame 2, then the advert: no delay.
    EXPECT_EQ(log(), (std::vector<std::string>{"cbox2 open10=1 item3=0", "advert open10=1 item3=0"}));
    EXPECT_EQ(puzzle->currentFrame(), 2);
    EXPECT_TRUE(lvl->flag("fr4"));
    auto* thing = lvl->find("panel1_mc.cbox.thing10");
    ASSERT_NE(thing, nullptr);
    EXPECT_TRUE(thing->visible());
    EXPECT_TRUE(thing->buttonMode);
    fire("panel1_mc.cbox.thing10", EventType::Click);
    EXPECT_TRUE(lvl->flag("th10"));
    EXPECT_TRUE(onStrip(lvl, 10));
    EXPECT_FALSE(thing->visible());
}

TEST_F(ShiftFamily, WithoutTheGateTheGoalOnlyShiftsUntilItIsFormedAgain) {
    make();
    press({7, 14, 11, 14, 4});
    EXPECT_EQ(puzzle->layout(), kGoal);
    EXPECT_EQ(puzzle->currentFrame(), 1);
    EXPECT_FALSE(lvl->flag("open10"));
    EXPECT_TRUE(log().empty());
    ASSERT_TRUE(pick(3));
    // The goal already stands, so row 3 is moved off it and back for a press to form it anew: 3 1
    // 4 3 becomes 1 4 3 3, then returns.
    press(12);
    EXPECT_FALSE(puzzle->atGoal());
    press(7);
    EXPECT_EQ(puzzle->wins(), 1);
    EXPECT_EQ(puzzle->currentFrame(), 2);
    EXPECT_FALSE(onStrip(lvl, 3));
}

TEST_F(ShiftFamily, FormingTheGoalAgainRepeatsOnlyTheAdvert) {
    make();
    // Item 1 stays on the strip throughout, so the slot checks below can show that the second win
    // takes nothing away.
    ASSERT_TRUE(pick(1));
    ASSERT_TRUE(pick(3));
    press({7, 14, 11, 14, 4});
    fire("panel1_mc.cbox.thing10", EventType::Click);
    // Drops the first win's entries, leaving only what the repeat adds. The box is already on
    // frame 2, and no second "cbox2" entry is expected.
    log().clear();
    press({12, 7});  // the buttons stay wired on the opened box
    EXPECT_EQ(puzzle->wins(), 2);
    EXPECT_EQ(log(), (std::vector<std::string>{"advert open10=1 item3=0"}));
    EXPECT_TRUE(onStrip(lvl, 1));
    EXPECT_TRUE(onStrip(lvl, 10));
    EXPECT_EQ(lvl->strip().slotItem(1), 1);
    EXPECT_EQ(lvl->strip().slotItem(2), 10);
    EXPECT_FALSE(lvl->find("panel1_mc.cbox.thing10")->visible());
}

TEST_F(ShiftFamily, TheBoardKeepsItsLayoutWhileTheLevelChangesScenes) {
    make();
    // Moves the board away from `kStart`, so a board built afresh could not pass for one that was
    // kept.
    press({1, 6});
    const Layout before = puzzle->layout();
    go("z1");
    go("z2");
    go("bg1");
    // Compares the object itself, not just its values: the same puzzle must survive the scene
    // changes. The press below then shows that its buttons still work.
    EXPECT_EQ(lvl->find("panel1_mc.cbox"), puzzle);
    EXPECT_EQ(puzzle->layout(), before);
    press(1);
    EXPECT_NE(puzzle->layout(), before);
}

TEST_F(ShiftFamily, AButtonOfAnOpenedBoxWithoutTilesShiftsNothing) {
    make(false);
    ASSERT_TRUE(pick(3));
    press({7, 14, 11, 14, 4});
    ASSERT_EQ(puzzle->currentFrame(), 2);
    EXPECT_EQ(puzzle->tile(1, 1), nullptr);
    // The buttons outlast the tiles, so these presses still reach the puzzle, covering columns and
    // rows in both directions with no tile to move.
    press({1, 5, 8, 14});
    EXPECT_EQ(puzzle->wins(), 1);
    EXPECT_EQ(puzzle->currentFrame(), 2);
}

TEST_F(ShiftFamily, APressOnAButtonOfTheOpenPanelShiftsItsLine) {
    make();
    ASSERT_TRUE(pick(1));
    act([&] { lvl->panels().select(1); });  // item 1 opens panel 1
    rt.advance(600);
    // Without this check the press could land on a closed panel. The other tests fire at the
    // buttons without opening it.
    ASSERT_TRUE(lvl->panels().anyPanelOpen());
    pressAt(lvl->find("panel1_mc.cbox.b5"));
    EXPECT_EQ(puzzle->layout(), (Layout{4, 1, 2, 3, 3, 4, 4, 3, 1, 4, 2, 3}));
}

}  // namespace

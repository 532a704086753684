// The colour-row board on a fixture level of levels 3 to 5: solving and wrong boards, the
// wrap of a cell, the dead board after the winning tap, the delayed box, the step dropped when
// the board left its scene, and the order of the success step's parts.
#include <gtest/gtest.h>

#include "tests/RegisterClass.h"
#include "puzzles/colourrow/ColourRow.h"
#include "tests/puzzles/colourrow/BoardFixture.h"

namespace {

using engine::EventType;
using rowtest::json;
using rowtest::log;
using rowtest::onStrip;
using rowtest::testLevel;
using puzzles::Success;
using puzzles::ColourRow;
using puzzles::ColourRowSpec;




// What a part of the success step sees: the open flag and whether item 3 is still on the strip.
std::string seen(framework::Level* l, const std::string& what, const std::string& openFlag) {
    if (!l) return what + " (no level)";
    return what + " " + openFlag + "=" + (l->flag(openFlag) ? "1" : "0") + " item3=" + (onStrip(l, 3) ? "1" : "0");
}

ColourRowSpec& nextSpec() {
    static ColourRowSpec s;
    return s;
}

// The board of the tests: the family with the settings the test chose, logging its frame 2 and
// its advert.
class RowBoard : public ColourRow {
public:
    RowBoard() : ColourRow(nextSpec()) {
        onFrame(2, [this] { log().push_back(seen(testLevel(), "board2", spec().success.openFlag)); });
    }

protected:
    void interAd() override { log().push_back(seen(testLevel(), "advert", spec().success.openFlag)); }
};

// Another prop on the board's scene that a success step may move.
class OtherProp : public framework::Prop {
public:
    OtherProp() {
        onFrame(2, [this] { log().push_back(seen(testLevel(), "other2", nextSpec().success.openFlag)); });
    }
};

}  // namespace

TEST_REGISTER_CLASS_NAMED("rowtest_rowboard", RowBoard);
TEST_REGISTER_CLASS_NAMED("rowtest_otherprop", OtherProp);

namespace {

class ColourRowFamily : public rowtest::BoardTest {
protected:
    ColourRowFamily() {
        nextSpec() = ColourRowSpec{};
    }

    // Level 3's row; the board `colorbox` and the prop `other` on scene "z1".
    void make(const ColourRowSpec& spec = {}) {
        nextSpec() = spec;
        buildWith(fwtest::row(3), {"bg1", "z1", "z2"}, [](json& syms, json& level, const std::string& t) {
            syms.push_back(rowtest::frameSymbol("cell" + t, 4));
            json row{{"name", "row" + t}, {"children", json::array()}};
            for (int k = 1; k <= 4; ++k) row["children"].push_back(fwtest::place("r" + std::to_string(k), "cell" + t, 50.0 * (k - 1), 0));
            syms.push_back(row);
            json box{{"name", "board" + t}, {"class", "rowtest_rowboard"}, {"frames", 2},
                       {"art", json::array({fwtest::rect(200, 200, "#555555")})}, {"children", json::array()}};
            for (int r = 1; r <= 4; ++r)
                box["children"].push_back(fwtest::place("rec" + std::to_string(r), "row" + t, 0, 50.0 * (r - 1), std::pair{1, 1}));
            box["children"].push_back(fwtest::place("thing3", "box" + t, 60, 60, std::pair{2, 2}));
            syms.push_back(box);
            json other = rowtest::frameSymbol("other" + t, 3);
            other["class"] = "rowtest_otherprop";
            syms.push_back(other);
            level["children"].push_back(fwtest::place("colorbox", "board" + t, 300, 380, std::pair{2, 2}));
            level["children"].push_back(fwtest::place("other", "other" + t, 1100, 380, std::pair{2, 2}));
        });
        go("z1");
        board = dynamic_cast<ColourRow*>(lvl->find("colorbox"));
        ASSERT_NE(board, nullptr);
    }

    void tap(int row, int cell) {
        std::string path = "colorbox.rec" + std::to_string(row) + ".r" + std::to_string(cell);
        fire(path, EventType::Press);
    }
    std::vector<int> firstCells() const {
        std::vector<int> v;
        for (int r = 1; r <= 4; ++r) v.push_back(board->cellFrame(r, 1));
        return v;
    }

    // Rows 2, 3, 4 and 1: the winning tap is the last cell of row 3.
    void solve() {
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= 4; ++k)
                for (int n = 0; n < r; ++n) tap(r, k);
    }

    ColourRow* board = nullptr;
};

// Taps per cell (row by row, each row's four cells), the rows in the order given.
struct Paint {
    const char* name;
    std::vector<int> order;
    std::vector<std::vector<int>> taps;  // [row-1][cell-1]
    bool wins;                           // on the very last tap, and never before
    std::vector<bool> flags;             // t1..t4 afterwards
};

TEST_F(ColourRowFamily, ARowOfOneColourEachAndFourColoursSolveTheBoardOnTheLastTap) {
    const std::vector<Paint> cases = {
        {"rows 2 3 4, row 4 stays on 1", {1, 2, 3}, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {0, 0, 0, 0}}, true, {true, true, true, true}},
        {"rows 4 3 2 1", {1, 2, 3}, {{3, 3, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 1}, {0, 0, 0, 0}}, true, {true, true, true, true}},
        {"row 1 all the way round, then 2 3 4", {1, 2, 3, 4}, {{4, 4, 4, 4}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}}, true, {true, true, true, true}},
        {"rows 2 3 4 2: all done, two alike", {4, 1, 2, 3}, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 1, 1}}, false, {true, true, true, true}},
        {"three right rows, the fourth mixed", {4, 1, 2, 3}, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {0, 0, 0, 1}}, false, {true, true, true, false}},
        {"one cell back to its start", {1}, {{4, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, false, {true, true, true, true}},
        {"a mixed row only", {2}, {{0, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, false, {true, false, true, true}},
    };
    for (const Paint& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        for (int r = 1; r <= 4; ++r) EXPECT_TRUE(board->rowDone(r)) << "row " << r << " at the start";
        int total = 0;
        for (int r : c.order)
            for (int n : c.taps[size_t(r - 1)]) total += n;
        int done = 0;
        for (int r : c.order)
            for (int k = 1; k <= 4; ++k)
                for (int n = 0; n < c.taps[size_t(r - 1)][size_t(k - 1)]; ++n) {
                    ASSERT_FALSE(board->solved()) << "solved before tap " << done + 1 << " of " << total;
                    tap(r, k);
                    ++done;
                }
        EXPECT_EQ(board->solved(), c.wins);
        EXPECT_EQ(lvl->flag("open11"), c.wins);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(board->rowDone(r), c.flags[size_t(r - 1)]) << "row " << r;
        // Each cell shows its taps, the fourth back on frame 1.
        for (int r = 1; r <= 4; ++r)
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(board->cellFrame(r, k), c.taps[size_t(r - 1)][size_t(k - 1)] % 4 + 1) << r << "," << k;
    }
}

TEST_F(ColourRowFamily, ADoneRowTappedOutOfTuneHoldsTheBoardUntilItIsOneColourAgain) {
    make();
    // Rows 1 to 3 towards 2, 3, 4, the last cell of row 3 still on 1.
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k)
            for (int n = 0; n < r && !(r == 3 && k == 4); ++n) tap(r, k);
    tap(2, 1);  // row 2 done, now out of tune
    EXPECT_FALSE(board->rowDone(2));
    for (int n = 0; n < 3; ++n) tap(3, 4);  // rows 1, 3 and 4 are right
    EXPECT_TRUE(board->rowDone(3));
    EXPECT_FALSE(board->solved());
    tap(2, 1);  // 4 -> 1
    tap(2, 1);  // 1 -> 2
    EXPECT_FALSE(board->solved());
    tap(2, 1);  // 2 -> 3: one colour again
    EXPECT_EQ(firstCells(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_TRUE(board->solved());
}

TEST_F(ColourRowFamily, AfterTheWinningTapTheCellsAreDeadAndTheBoxOpens400msLater) {
    make();
    solve();
    ASSERT_TRUE(board->solved());
    // At the winning tap: the open flag, then the advert; the box is not open yet.
    EXPECT_EQ(log(), (std::vector<std::string>{"advert open11=1 item3=0"}));
    EXPECT_EQ(board->currentFrame(), 1);
    for (int r = 1; r <= 4; ++r)
        for (int k = 1; k <= 4; ++k) {
            engine::Clip* c = board->cellClip(r, k);
            EXPECT_FALSE(c->hasEventListener(EventType::Press)) << r << "," << k;
            EXPECT_FALSE(c->buttonMode);
        }
    const auto before = firstCells();
    tap(4, 1);
    EXPECT_EQ(firstCells(), before);
    rt.advance(390);
    EXPECT_EQ(board->currentFrame(), 1);
    rt.advance(30);  // the first tick at or after 400 ms
    EXPECT_EQ(board->currentFrame(), 2);
    EXPECT_EQ(log().size(), 2u);
    EXPECT_EQ(log().back(), "board2 open11=1 item3=0");
    EXPECT_EQ(board->stepsRun(), 1);
    // The box offers item 3: on click, with the hand cursor; taken, it stays hidden.
    auto* thing = lvl->find("colorbox.thing3");
    ASSERT_NE(thing, nullptr);
    EXPECT_TRUE(thing->visible());
    EXPECT_TRUE(thing->buttonMode);
    fire("colorbox.thing3", EventType::Click);
    EXPECT_TRUE(lvl->flag("th3"));
    EXPECT_FALSE(thing->visible());
    EXPECT_EQ(lvl->strip().itemSlot(3), 1);
}

TEST_F(ColourRowFamily, ThePickUpOfAnOpenedBoxMadeAgainStaysHiddenOnceTaken) {
    sceneScript("z1", [](framework::Level& l) {
        if (l.flag("open11")) l.toFrame("colorbox", 2);
    }, "bg1");
    make();
    solve();
    auto oldBoard = board->self();  // held, so the new board cannot take its address
    go("z2");
    go("z1");  // a new board, sent on by the scene's restore
    auto* b = dynamic_cast<ColourRow*>(lvl->find("colorbox"));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, board);
    EXPECT_EQ(b->currentFrame(), 2);
    fire("colorbox.thing3", EventType::Click);
    go("z2");
    go("z1");
    auto* again = lvl->find("colorbox.thing3");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->visible());
}

TEST_F(ColourRowFamily, LeavingTheSceneDuringTheDelayDropsTheStepButKeepsTheOpenFlag) {
    make();
    solve();
    rt.advance(200);
    go("z2");
    rt.advance(100);
    go("z1");  // a new board while the old one's step would still be due
    auto* fresh = dynamic_cast<ColourRow*>(lvl->find("colorbox"));
    ASSERT_NE(fresh, nullptr);
    rt.advance(1000);
    EXPECT_TRUE(lvl->flag("open11"));
    EXPECT_EQ(fresh->currentFrame(), 1);
    EXPECT_EQ(fresh->stepsRun(), 0);
    for (const auto& line : log()) EXPECT_EQ(line.rfind("board2", 0), std::string::npos) << line;
    // The fresh board is a board of its own, every cell on frame 1 and wired.
    EXPECT_FALSE(fresh->solved());
    EXPECT_TRUE(fresh->cellClip(1, 1)->hasEventListener(EventType::Press));
}

TEST_F(ColourRowFamily, APressOnACellThroughTheScreenStepsIt) {
    make();
    pressAt(board->cellClip(2, 3));
    EXPECT_EQ(board->cellFrame(2, 3), 2);
    EXPECT_FALSE(board->rowDone(2));
    EXPECT_EQ(board->cellFrame(2, 2), 1);
    EXPECT_EQ(board->fieldValue("t2"), "false");
    EXPECT_EQ(board->fieldValue("t1"), "true");
}

// The success step's parts in order, whichever move it makes.
struct StepCase {
    const char* name;
    Success success;
    std::vector<std::string> atWin;    // log at the winning tap
    std::vector<std::string> after;    // log once the delay has run
};

TEST_F(ColourRowFamily, TheSuccessStepSetsTheFlagRemovesTheClueThenMovesThenAsksForTheAdvert) {
    using puzzles::Ad;
    const std::vector<StepCase> cases = {
        {"the level to a scene, advert last",
         {.delayMs = 300, .openFlag = "open5", .freefun = 2, .scene = "z2", .interAd = Ad::InStep},
         {},
         {"scene z2 open5=1 item3=0", "advert open5=1 item3=0"}},
        {"a prop to a frame, advert at the tap",
         {.delayMs = 300, .openFlag = "open5", .freefun = 2, .prop = "other", .propFrame = 2},
         {"advert open5=0 item3=1"},
         {"advert open5=0 item3=1", "other2 open5=1 item3=0"}},
        {"the board itself, flag at the tap, no advert",
         {.delayMs = 300, .openFlag = "open5", .freefun = 2, .selfFrame = 2, .interAd = Ad::None, .flagAtWin = true},
         {},
         {"board2 open5=1 item3=0"}},
        {"at once",
         {.delayMs = 0, .openFlag = "open5", .freefun = 2, .selfFrame = 2, .interAd = Ad::InStep},
         {"board2 open5=1 item3=0", "advert open5=1 item3=0"},
         {"board2 open5=1 item3=0", "advert open5=1 item3=0"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        fwtest::nextScenes().clear();
        sceneScript("z2", [](framework::Level& l) { log().push_back(seen(&l, "scene z2", "open5")); }, "bg1");
        ColourRowSpec spec;
        spec.success = c.success;
        make(spec);
        ASSERT_TRUE(pick(3));
        solve();
        EXPECT_EQ(log(), c.atWin);
        rt.advance(320);  // the first tick at or after 300 ms
        EXPECT_EQ(log(), c.after);
        EXPECT_TRUE(lvl->flag("fr3"));  // freefun2's once flag
        EXPECT_FALSE(onStrip(lvl, 3));
    }
}

}  // namespace

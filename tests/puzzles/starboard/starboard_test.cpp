// The star board: exchanges only along a cell's neighbour list (one-way entries included),
// the glows of the target cells and the clue flag they need, the solved test after an
// exchange, the success step and its order, and the step dropped on leaving the scene.
#include "tests/RegisterClass.h"
#include "puzzles/starboard/StarBoard.h"

#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::StarBoard;
using puzzles::StarBoardParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

using pztest_star = pztest::Made<puzzles::StarBoard, StarBoardParams>;

}  // namespace

TEST_REGISTER_CLASS(pztest_star);

namespace {

StarBoardParams puzzlefarray() {
    return {.gates = {"ph7"}, .mark = "pick", .success = {.openFlag = "openstar", .freefun = 4, .scene = "s23"}};
}

// The board `puz` with its twenty cells on a 5 x 4 grid.
json starSymbols() {
    json cells = json::array();
    for (int k = 1; k <= 20; ++k)
        cells.push_back(child("s" + std::to_string(k), "pz_cell20", 50.0 * ((k - 1) % 5), 50.0 * ((k - 1) / 5)));
    cells.push_back(pztest::stillChild("pick", "pz_cell20", -60, -60));
    return json::array({pztest::framedSymbol("pz_cell20", 20), {{"name", "pz_puz"}, {"children", cells}},
                        {{"name", "pz_star"}, {"class", "pztest_star"},
                         {"children", json::array({child("puz", "pz_puz", 0, 0)})}}});
}

class StarBoardTest : public pztest::PuzzleTest {
protected:
    void SetUp() override {
        pztest::next<StarBoardParams>() = puzzlefarray();
        Params row = levels::row(6);
        row.scenes.overview = "s1";
        scripts["s23"] = [this](framework::Level& l) {
            ++arrivals;
            flagOnArrival = l.flag("openstar");
            itemShownOnArrival = l.strip().itemClip(11) && l.strip().itemClip(11)->visible();
        };
        enter(row, {"s1", "z1", "s23", "pz"}, starSymbols(),
              json::array({onFrames(child("star", "pz_star", 300, 150), 4, 4)}));
        pick(11);
    }
    StarBoard* show() {
        go("pz");
        return board();
    }
    StarBoard* board() { return dynamic_cast<StarBoard*>(lvl->find("star")); }
    void tapCell(int k) { tap("star.puz.s" + std::to_string(k)); }
    engine::Clip* cell(int k) { return board()->tile(k); }
    // Every target on its frame (the other cells keep the frames left over), then cells
    // `a` and `b` exchanged.
    void nearlySolved(int a, int b) {
        std::vector<int> f(puzzles::starboard::startFrames());
        std::vector<bool> used(21, false);
        for (const auto& t : puzzles::starboard::targets()) used[size_t(t.frame)] = true;
        int spare = 1;
        std::vector<bool> isTarget(21, false);
        for (const auto& t : puzzles::starboard::targets()) {
            isTarget[size_t(t.cell)] = true;
            f[size_t(t.cell - 1)] = t.frame;
        }
        for (int k = 1; k <= 20; ++k) {
            if (isTarget[size_t(k)]) continue;
            while (used[size_t(spare)]) ++spare;
            f[size_t(k - 1)] = spare;
            used[size_t(spare)] = true;
        }
        std::swap(f[size_t(a - 1)], f[size_t(b - 1)]);
        act([&] {
            for (int k = 1; k <= 20; ++k) cell(k)->gotoAndStop(f[size_t(k - 1)]);
        });
    }
    int glowing() {
        int n = 0;
        for (int k = 1; k <= 20; ++k) n += cell(k)->glow.has_value();
        return n;
    }

    int arrivals = 0;
    bool flagOnArrival = false;
    bool itemShownOnArrival = true;
};

TEST_F(StarBoardTest, ExchangesOnlyWithACellOnTheFirstCellsList) {
    struct Row {
        int first, second;
        bool exchanged;
    };
    const Row rows[] = {
        {17, 9, true},  {9, 17, false}, {17, 15, true}, {15, 17, false}, {18, 9, true},  {9, 18, false},
        {18, 11, true}, {11, 18, false}, {19, 11, true}, {11, 19, false}, {19, 13, true}, {13, 19, false},
        {20, 13, true}, {13, 20, false}, {20, 15, true}, {15, 20, false}, {10, 18, true}, {18, 10, true},
        {1, 2, true},   {1, 9, true},    {1, 5, false},  {1, 1, false},   {16, 17, true}, {12, 19, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + " then " + std::to_string(r.second));
        go("z1");
        StarBoard* b = show();
        const auto& start = puzzles::starboard::startFrames();
        for (int k = 1; k <= 20; ++k) ASSERT_EQ(b->frameOf(k), start[size_t(k - 1)]);
        tapCell(r.first);
        EXPECT_TRUE(b->picked());
        tapCell(r.second);
        EXPECT_FALSE(b->picked());
        const int f1 = start[size_t(r.first - 1)], f2 = start[size_t(r.second - 1)];
        EXPECT_EQ(b->frameOf(r.first), r.exchanged ? f2 : f1);
        EXPECT_EQ(b->frameOf(r.second), r.exchanged ? f1 : f2);
    }
}

TEST_F(StarBoardTest, TheMarkShowsThePickedCellUntilTheSecondTapAndLeavesTheGlowsAlone) {
    lvl->setFlag("ph7");
    StarBoard* b = show();
    engine::DisplayObject* mark = at<engine::DisplayObject>("star.puz.pick");
    EXPECT_FALSE(mark->visible());
    tapCell(10);  // cell 10 starts on its target frame; a pick refreshes no glow
    EXPECT_TRUE(b->picked());
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->x(), cell(10)->x());
    EXPECT_EQ(mark->y(), cell(10)->y());
    EXPECT_EQ(glowing(), 0);
    tapCell(5);  // not on its list: no exchange, but the pair is done
    EXPECT_FALSE(mark->visible());
    EXPECT_TRUE(cell(10)->glow.has_value());
}

TEST_F(StarBoardTest, TargetsGlowAfterASecondTapWhileOnTheirFrameAndTheClueIsSeen) {
    StarBoard* b = show();
    lvl->setFlag("ph7");
    EXPECT_EQ(b->frameOf(10), 9);  // on its target from the start
    EXPECT_EQ(glowing(), 0);
    tapCell(1);
    EXPECT_EQ(glowing(), 0);  // a pick refreshes nothing
    tapCell(5);               // no exchange, but the pair is complete
    ASSERT_EQ(glowing(), 1);
    ASSERT_TRUE(cell(10)->glow.has_value());
    EXPECT_EQ(cell(10)->glow->color, engine::Color::rgb(0x04FB0A));
    EXPECT_EQ(cell(10)->glow->blur, 7);
    EXPECT_EQ(cell(10)->glow->strength, 7);
    tapCell(10);
    tapCell(2);  // s10's piece moves on: no glow there, and s2 shows 9, not its 10
    EXPECT_EQ(glowing(), 0);
    tapCell(10);
    tapCell(2);
    EXPECT_EQ(glowing(), 1);
    lvl->setFlag("ph7", false);
    tapCell(3);
    tapCell(3);
    EXPECT_EQ(glowing(), 0);  // the clue flag is read at every refresh
}

TEST_F(StarBoardTest, SolvedByTheExchangeThatLeavesEveryTargetRightWithTheClueSeen) {
    StarBoard* b = show();
    nearlySolved(17, 9);
    tapCell(17);
    tapCell(9);  // all twelve right, but ph7 unset
    EXPECT_EQ(b->wins(), 0);
    EXPECT_EQ(glowing(), 0);
    tapCell(17);
    tapCell(9);  // back
    lvl->setFlag("ph7");
    tapCell(9);
    tapCell(17);  // one-way: 9 does not list 17
    EXPECT_EQ(b->wins(), 0);
    const int ads0 = adCount();
    tapCell(17);
    tapCell(9);
    EXPECT_EQ(b->wins(), 1);
    EXPECT_FALSE(b->armed());
    EXPECT_EQ(glowing(), 12);  // the last tap's glows are refreshed too
    EXPECT_EQ(adCount(), ads0 + 1);
    EXPECT_FALSE(lvl->flag("openstar"));
    tapCell(1);
    EXPECT_FALSE(b->picked());  // disarmed
    rt.advance(280);
    EXPECT_EQ(arrivals, 0);
    rt.advance(40);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(flagOnArrival);
    EXPECT_FALSE(itemShownOnArrival);  // freefun4 took clue item 11 out before the move
    EXPECT_TRUE(lvl->flag("openstar"));
    EXPECT_EQ(adCount(), ads0 + 1);
}

TEST_F(StarBoardTest, LeavingWithinTheDelayDropsTheStepAndTheBoardStartsAgain) {
    show();
    lvl->setFlag("ph7");
    nearlySolved(18, 11);
    tapCell(18);
    tapCell(11);
    ASSERT_EQ(board()->wins(), 1);
    go("z1");
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("openstar"));
    EXPECT_TRUE(lvl->strip().itemClip(11)->visible());
    StarBoard* b = show();
    const auto& start = puzzles::starboard::startFrames();
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(b->frameOf(k), start[size_t(k - 1)]);
    EXPECT_TRUE(b->armed());
}

}  // namespace

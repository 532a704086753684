// The drag-tile puzzle: the deal, the hole that follows the floating copy over the tiles
// (overlap scans of the `hit` areas), the release anywhere on the stage, the solved test on
// release, the success step of both members and its order, and the step dropped on leaving.
#include "tests/RegisterClass.h"
#include "puzzles/dragtile/DragTile.h"

#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "tests/puzzles/swap/Deal.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::DragTile;
using puzzles::DragTileParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

using pztest_drag = pztest::Made<puzzles::DragTile, DragTileParams>;

}  // namespace

// The pz_drag symbol names its class by the string "pztest_drag", so that string and this name
// have to stay the same.
TEST_REGISTER_CLASS(pztest_drag);

namespace {

// dragSymbols() lays the tiles out with kSize, and centre() turns the same three numbers into
// stage points, so a press meets the tile it is meant for only while both use them.
constexpr double kLeft = 300, kTop = 150, kSize = 40;

DragTileParams puzzlefdrag() {
    return {.tiles = 16, .success = {.openFlag = "opendrag", .freefun = 3, .scene = "s11", .flagAtWin = true}};
}
// Names no freefun, unlike the 16-tile member, which is why the item checks below run for level 6
// alone.
DragTileParams puzzleidrag() {
    return {.tiles = 9, .success = {.openFlag = "openswap", .scene = "s27", .flagAtWin = true}};
}

// Tiles of 40 px side by side, each with a 30 px `hit` in its middle; the copy's `hit` is 30
// px round its registration point. So the copy at a tile's centre overlaps that tile alone,
// and on the line between two tiles it overlaps both.
json dragSymbols(int tiles, int cols) {
    // Gives a symbol its `hit` child on every one of its frames, so a tile keeps its overlap area
    // whichever piece it shows, the hole frame included. With 5 as the offset, a tile's area runs
    // from 5 to 35 of its 40 px.
    auto withHit = [](json sym, double at, int frames) {
        json h = child("hit", "pz_hit", at, at);
        h["frames"] = json::array({1, frames});
        sym["children"] = json::array({h});
        return sym;
    };
    // A tile has one frame more than there are pieces: the last is the hole, 17 on a board of 16.
    // The copy needs piece frames only, and its 16 are enough for both members.
    json syms = json::array({{{"name", "pz_hit"}, {"art", json::array({pztest::box(30, 30, "#88aa66")})}},
                             withHit(pztest::framedSymbol("pz_dtile", tiles + 1, kSize, kSize), 5, tiles + 1),
                             withHit(pztest::framedSymbol("addpuzzle", 16, 30, 30), -15, 16)});
    json board = json::array();
    // Places count from 1, row by row. With 4 columns, tile 6 lands in the second column of the
    // second row, at (40, 40).
    for (int k = 1; k <= tiles; ++k)
        board.push_back(child("c" + std::to_string(k), "pz_dtile", kSize * ((k - 1) % cols), kSize * ((k - 1) / cols)));
    syms.push_back({{"name", "pz_board"}, {"children", board}});
    syms.push_back({{"name", "pz_drag"}, {"class", "pztest_drag"}, {"children", json::array({child("pusept1", "pz_board", 0, 0)})}});
    return syms;
}

struct Member {
    std::string name;
    DragTileParams p;
    int level;
    int cols;
};

class DragTileTest : public pztest::PuzzleTest {
protected:
    // Prepares the level but doesn't show the board; show() does that. The parameters are set
    // before the level is entered. The target's script counts arrivals and notes whether strip
    // item 7 is still visible at that moment, which is how a test sees what ran before the move.
    void host(const Member& m) {
        pztest::next<DragTileParams>() = m.p;
        cols_ = m.cols;
        target_ = m.p.success.scene;
        Params row = levels::row(m.level);
        row.scenes.overview = "s1";
        scripts[target_] = [this](framework::Level& l) {
            ++arrivals;
            itemShownOnArrival = l.strip().itemClip(7) && l.strip().itemClip(7)->visible();
        };
        // The board sits on frame 4 alone, matching "pz" as the fourth label, so going to "z1"
        // takes it away.
        enter(row, {"s1", "z1", target_, "pz"}, dragSymbols(m.p.tiles, m.cols),
              json::array({onFrames(child("drag", "pz_drag", kLeft, kTop), 4, 4)}));
    }
    DragTile* show() {
        go("pz");
        return board();
    }
    // Null while the board's frame isn't showing, so frames() may be called only after show().
    DragTile* board() { return dynamic_cast<DragTile*>(lvl->find("drag")); }
    // Stage point in the middle of place k. With 4 columns, centre(6) is (300 + 40 + 20, 150 + 40
    // + 20) = (360, 210).
    engine::Point centre(int k) const {
        return {kLeft + kSize * ((k - 1) % cols_) + kSize / 2, kTop + kSize * ((k - 1) / cols_) + kSize / 2};
    }
    engine::Point border(int a, int b) const {
        engine::Point p = centre(a), q = centre(b);
        return {(p.x + q.x) / 2, (p.y + q.y) / 2};
    }
    // Piece frames in place order; index 0 is place 1.
    std::vector<int> frames() {
        std::vector<int> v;
        for (int k = 1; k <= board()->dragParams().tiles; ++k) v.push_back(board()->frameOf(k));
        return v;
    }
    // A deal: 1..n in order with the pieces at places a and b exchanged.
    static std::vector<int> swapped(int n, int a, int b) {
        std::vector<int> v = pztest::inOrder(n);
        std::swap(v[size_t(a - 1)], v[size_t(b - 1)]);
        return v;
    }

    int cols_ = 4;
    std::string target_;
    int arrivals = 0;
    // Starts true so that expecting false also fails if the target's script never ran.
    bool itemShownOnArrival = true;
};

const Member kLevel6{"puzzlefdrag", puzzlefdrag(), 6, 4};
const Member kLevel9{"puzzleidrag", puzzleidrag(), 9, 3};
// The larger board ends at x = 460, so a copy held at either point overlaps no tile.
const engine::Point kOff{1150, 120};   // off the board
const engine::Point kOff2{1100, 60};

TEST_F(DragTileTest, TheDealComesFromTheRandomSourceAndEveryTileTakesPresses) {
    const std::vector<int> order{5, 16, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
    pztest::Deal deal({order});
    host(kLevel6);
    DragTile* d = show();
    EXPECT_EQ(frames(), order);
    EXPECT_EQ(d->deal(), order);
    EXPECT_TRUE(d->armed());
    EXPECT_TRUE(d->tile(1)->buttonMode);
    EXPECT_EQ(d->holeFrame(), 17);
}

TEST_F(DragTileTest, ThePressedPlaceBecomesTheHoleAndTheCopyFollowsThePointer) {
    // Pieces 15 and 16 stay exchanged, so no release in this test completes the picture.
    pztest::Deal deal({swapped(16, 15, 16)});
    host(kLevel6);
    DragTile* d = show();
    down(centre(6));
    EXPECT_EQ(d->hole(), 6);
    EXPECT_EQ(d->dragged(), 6);
    EXPECT_EQ(d->frameOf(6), 17);
    ASSERT_NE(d->copy(), nullptr);
    // Place 6 holds piece 6 in this deal, and the copy shows the piece while the place itself
    // shows the hole.
    EXPECT_EQ(d->copy()->currentFrame(), 6);
    auto* b = dynamic_cast<engine::Container*>(d->find("pusept1"));
    EXPECT_EQ(b->childAt(b->numChildren() - 1), d->copy());  // topmost on the board
    move(kOff);
    engine::Point at = d->copy()->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, kOff.x, 1e-6);
    EXPECT_NEAR(at.y, kOff.y, 1e-6);
    up(kOff);
    EXPECT_EQ(d->copy(), nullptr);
    EXPECT_EQ(d->hole(), 0);
    EXPECT_EQ(d->dragged(), 0);
    EXPECT_EQ(b->numChildren(), 16);
    EXPECT_EQ(frames(), swapped(16, 15, 16));
    move(centre(7));  // the stage listeners are gone
    EXPECT_EQ(frames(), swapped(16, 15, 16));
}

TEST_F(DragTileTest, EveryTilePassedOverMovesIntoTheHole) {
    struct Row {
        std::string name;
        int from;
        std::vector<engine::Point> moves;
        engine::Point release;
        std::vector<std::pair<int, int>> expect;  // tile, frame
    };
    // Each move takes at most one tile. In the last row the first move finds tiles 2 and 3 and
    // takes the lower: piece 2 goes to place 5 and the hole to 2. The second skips the hole and
    // takes tile 3, so piece 3 goes to place 2, and the release drops piece 5 at 3. Taking both
    // tiles in one move would end differently.
    const Row rows[] = {
        {"press and release put the piece back", 1, {}, centre(1), {{1, 1}, {2, 2}}},
        {"a row passed over moves back one place", 1, {centre(2), centre(3)}, centre(3), {{1, 2}, {2, 3}, {3, 1}}},
        {"down a column", 2, {centre(6), centre(10)}, centre(10), {{2, 6}, {6, 10}, {10, 2}}},
        {"a far tile moves straight into the hole", 1, {centre(11)}, centre(11), {{1, 11}, {11, 1}}},
        {"a release off the board drops at the last hole", 1, {centre(2), kOff}, kOff, {{1, 2}, {2, 1}}},
        {"moves over no tile change nothing", 4, {kOff, kOff2}, kOff2, {{4, 4}, {3, 3}}},
        {"back over the start takes the piece back", 1, {centre(2), centre(1)}, centre(1), {{1, 1}, {2, 2}}},
        {"on a border the lower tile is taken: once", 1, {border(1, 2)}, kOff, {{1, 2}, {2, 1}}},
        {"on a border: back and forth", 1, {border(1, 2), border(1, 2)}, kOff, {{1, 1}, {2, 2}}},
        {"on a border: three moves", 1, {border(1, 2), border(1, 2), border(1, 2)}, kOff, {{1, 2}, {2, 1}}},
        {"a border of two tiles away from the hole", 5, {border(2, 3), border(2, 3)}, kOff,
         {{5, 2}, {2, 3}, {3, 5}}},
    };
    // One deal for each row, because each row leaves for "z1" and shows the board afresh.
    pztest::Deal deal(std::vector<std::vector<int>>(std::size(rows), swapped(16, 15, 16)));
    host(kLevel6);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        go("z1");
        DragTile* d = show();
        down(centre(r.from));
        for (const engine::Point& p : r.moves) move(p);
        up(r.release);
        for (auto [tile, frame] : r.expect) EXPECT_EQ(d->frameOf(tile), frame) << "tile " << tile;
        // Place 15 still holds piece 16, which also keeps every row unsolved and wins() at 0.
        EXPECT_EQ(frames()[14], 16);  // the rest untouched
        EXPECT_EQ(d->wins(), 0);
        EXPECT_EQ(d->copy(), nullptr);
    }
}

class DragTileMembers : public DragTileTest, public ::testing::WithParamInterface<Member> {};

TEST_P(DragTileMembers, TheReleaseThatCompletesThePictureSolvesIt) {
    const Member& m = GetParam();
    const int n = m.p.tiles;
    // Place n - 1 holds piece n. Dragging it over place n sends piece n - 1 home and leaves the
    // hole at n, so the release completes the picture.
    pztest::Deal deal({swapped(n, n - 1, n)});
    host(m);
    if (m.level == 6) pick(7);
    DragTile* d = show();
    const int ads0 = adCount();
    const std::string flag = m.p.success.openFlag;
    down(centre(n - 1));
    move(centre(n));
    EXPECT_FALSE(lvl->flag(flag));  // never tested during a drag
    // The release comes off the board to show that the piece drops into the last hole and is still
    // tested.
    move(kOff);
    up(kOff);
    EXPECT_EQ(frames(), pztest::inOrder(n));
    EXPECT_TRUE(lvl->flag(flag));  // set at once
    EXPECT_EQ(adCount(), ads0 + 1);
    EXPECT_FALSE(d->armed());
    EXPECT_EQ(d->copy(), nullptr);
    down(centre(1));  // the tiles take no presses any more
    EXPECT_EQ(d->hole(), 0);
    up(centre(1));
    // The step is due 300 ms after the release: not yet at 280, done by 320.
    rt.advance(280);
    EXPECT_EQ(arrivals, 0);
    rt.advance(40);
    EXPECT_EQ(arrivals, 1);
    if (m.level == 6) {
        EXPECT_FALSE(itemShownOnArrival);  // freefun3 before the move
    }
    EXPECT_EQ(adCount(), ads0 + 1);
}

// Being in order isn't enough: wins() stays 0 after the deal, and a press and release that move
// nothing still run the solved test.
TEST_P(DragTileMembers, ADealInOrderIsSolvedByTheFirstPressAndRelease) {
    const Member& m = GetParam();
    pztest::Deal deal({pztest::inOrder(m.p.tiles)});
    host(m);
    DragTile* d = show();
    EXPECT_EQ(d->wins(), 0);
    down(centre(2));
    up(centre(2));
    EXPECT_EQ(d->wins(), 1);
    rt.advance(320);
    EXPECT_EQ(arrivals, 1);
}

TEST_P(DragTileMembers, LeavingWithinTheDelayKeepsTheFlagButDropsTheStep) {
    const Member& m = GetParam();
    const int n = m.p.tiles;
    pztest::Deal deal({swapped(n, 1, 2)});
    host(m);
    if (m.level == 6) pick(7);
    show();
    down(centre(1));
    move(centre(2));
    up(kOff);
    ASSERT_EQ(board()->wins(), 1);
    go("z1");
    // Well past the 300 ms delay, so a step that outlived the board would have shown up as an
    // arrival.
    rt.advance(500);
    EXPECT_TRUE(lvl->flag(m.p.success.openFlag));
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(lvl->currentLabel(), "z1");
    if (m.level == 6) {
        EXPECT_TRUE(lvl->strip().itemClip(7)->visible());  // freefun3 did not run
    }
}

// The member's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Members, DragTileMembers, ::testing::Values(kLevel6, kLevel9),
                         [](const auto& info) { return info.param.name; });

}  // namespace

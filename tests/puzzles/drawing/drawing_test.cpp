// The drawing puzzle: strokes over checkpoints in order, traps, walls and reset areas, the
// arming rules, releases anywhere on the stage, the success step and its order, and a stroke
// or a step ended by leaving the scene.
#include "tests/RegisterClass.h"
#include "puzzles/drawing/Drawing.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::Drawing;
using puzzles::DrawingParams;
using puzzles::numbered;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

DrawingParams& nextDrawing() { return pztest::next<DrawingParams>(); }
using pztest_draw = pztest::Made<puzzles::Drawing, DrawingParams>;

// The box holding the puzzle on frame 2; frame 3 is its open frame, which records what the
// level shows on arrival.
class pztest_box : public framework::Prop {
public:
    pztest_box() {
        onFrame(3, [this] {
            framework::Level* l = level();
            openFlagOnArrival = l && l->flag(nextDrawing().success.openFlag);
            ++arrivals;
        });
    }
    static inline bool openFlagOnArrival = false;
    static inline int arrivals = 0;
};

}  // namespace

TEST_REGISTER_CLASS(pztest_draw);
TEST_REGISTER_CLASS(pztest_box);

namespace {

DrawingParams lev3_puzzle4() {
    return {.marker = "hitt",
            .sequence = {"hit1", "hit2", "hit3", "hit4", "hit3", "hit2", "hit5", "hit6", "hit7", "hit8", "hit9"},
            .traps = numbered("hit", 10, 16),
            .resets = numbered("del", 1, 14),
            .lineWidth = 8,
            .lineColor = 0x00FF66,
            .armDelayMs = 100,
            .armUnless = "a15",
            .armAfterTestMs = 1,
            .firstAlone = true,
            .solveOnMove = true,
            .park = engine::Point{1000, 1000},
            .idle = "ball",
            .stepField = "rstep1",
            .success = {.delayMs = 0, .openFlag = "a15", .prop = "RB_mc", .propFrame = 3, .interAd = Ad::InStep}};
}

DrawingParams puzzlefdraw() {
    return {.marker = "ball",
            .sequence = numbered("r", 1, 19),
            .walls = {"a1", "a2"},
            .start = "man",
            .lineWidth = 4,
            .lineColor = 0xFF0000,
            .dragMarker = true,
            .success = {.delayMs = 200, .openFlag = "opendraw", .prop = "puxx", .propFrame = 4}};
}

json area(const std::string& name, double x, double y) { return child(name, "pz_area", x, y); }

// lev3_puzzle4's parts: hit1..hit4 on a row (hit3 and hit4 5 px apart), hit5..hit9 on a
// second row, the traps on a third, the reset areas along the top; the ball that shows where
// the marker waits stands on hit1.
json parts4() {
    json c = json::array({child("mc", "pz_canvas", 0, 0), child("hitt", "pz_marker", 50, 600),
                          child("ball", "pz_marker", 100, 300)});
    const double row1[] = {100, 200, 300, 335};
    for (int i = 1; i <= 4; ++i) c.push_back(area("hit" + std::to_string(i), row1[i - 1], 300));
    for (int i = 5; i <= 9; ++i) c.push_back(area("hit" + std::to_string(i), 200.0 + 100 * (i - 5), 450));
    for (int i = 10; i <= 16; ++i) c.push_back(area("hit" + std::to_string(i), 100.0 + 100 * (i - 10), 550));
    for (int i = 1; i <= 14; ++i) c.push_back(area("del" + std::to_string(i), 100.0 + 60 * (i - 1), 180));
    return c;
}

// puzzlefdraw's parts: r1..r10 on one row, r11..r19 on the next, the walls and `man` below.
json partsF() {
    json c = json::array({child("mc", "pz_canvas", 0, 0), child("man", "pz_area", 40, 620)});
    for (int i = 1; i <= 19; ++i)
        c.push_back(area("r" + std::to_string(i), i <= 10 ? 100.0 * i : 100.0 * (i - 10), i <= 10 ? 250 : 400));
    c.push_back(area("a1", 600, 550));
    c.push_back(area("a2", 800, 550));
    c.push_back(child("ball", "pz_marker", 60, 700));
    return c;
}

json drawingSymbols() {
    return json::array({
        {{"name", "pz_area"}, {"art", json::array({pztest::box(30, 30, "#4466aa")})}},
        {{"name", "pz_canvas"}},
        {{"name", "pz_marker"}, {"art", json::array({{{"type", "rect"}, {"x", -5}, {"y", -5}, {"w", 10}, {"h", 10}, {"fill", "#ff00ff"}}})}},
        {{"name", "pz_draw4"}, {"class", "pztest_draw"}, {"children", parts4()}},
        {{"name", "pz_drawf"}, {"class", "pztest_draw"}, {"children", partsF()}},
        {{"name", "pz_box"}, {"class", "pztest_box"}, {"frames", 4}, {"art", json::array({pztest::box(20, 20)})},
         {"children", json::array({onFrames(child("draw4", "pz_draw4", 0, 0), 2, 2), onFrames(child("drawf", "pz_drawf", 0, 0), 3, 3)})}},
    });
}

class DrawingTest : public pztest::PuzzleTest {
protected:
    // Level 2 with RB_mc on "pz" (the puzzle on its frame 2), or level 6 with puxx on "pz"
    // (the puzzle on its frame 3).
    void host(bool level2) {
        nextDrawing() = level2 ? lev3_puzzle4() : puzzlefdraw();
        pztest_box::arrivals = 0;
        pztest_box::openFlagOnArrival = false;
        box_ = level2 ? "RB_mc" : "puxx";
        Params row = levels::row(level2 ? 2 : 6);
        std::vector<std::string> scenes{level2 ? "bg1" : "s1", "z1", "z2", "pz"};
        row.scenes.overview = scenes[0];
        enter(row, scenes, drawingSymbols(), json::array({onFrames(child(box_, "pz_box", 0, 0), 4, 4)}));
    }
    Drawing* show(double wait = 160) {
        go("pz");
        act([&] { lvl->toFrame(box_, box_ == "RB_mc" ? 2 : 3); });
        rt.advance(wait);
        return puzzle();
    }
    Drawing* puzzle() { return dynamic_cast<Drawing*>(lvl->find(box_ + (box_ == "RB_mc" ? ".draw4" : ".drawf"))); }
    // Centre of a part of the puzzle, on the stage.
    engine::Point of(const std::string& part) {
        auto* o = puzzle()->find(part);
        EXPECT_NE(o, nullptr) << part;
        engine::Rect b = o->getBounds(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // Runs a path: a part's name moves the pointer to its centre; "near:<part>" to just left
    // of it, so that the marker's box touches it while the pointer misses its art; "down",
    // "up" press and release where the pointer is; "press:<part>" presses on a part.
    void path(const std::vector<std::string>& steps) {
        for (const std::string& s : steps) {
            if (s == "down") {
                down(at_);
            } else if (s == "up") {
                up(at_);
            } else if (s.rfind("press:", 0) == 0) {
                at_ = of(s.substr(6));
                down(at_);
            } else if (s.rfind("near:", 0) == 0) {
                engine::Point c = of(s.substr(5));
                at_ = {c.x - 19, c.y};
                move(at_);
            } else {
                at_ = of(s);
                move(at_);
            }
        }
    }
    size_t lineItems() { return puzzle()->line()->art()->size(); }

    std::string box_;
    engine::Point at_{1100, 620};  // a bare spot of the scene
};

const std::vector<std::string> kWay4{"hit1", "hit2", "hit3", "hit4", "hit3", "hit2", "hit5", "hit6", "hit7", "hit8"};

// ------------------------------------------------------------------ lev3_puzzle4

struct PathRow {
    std::string name;
    std::vector<std::string> steps;
    int step;
    bool trap;
    bool stroking;
};

TEST_F(DrawingTest, CheckpointsCountOnlyInOrder) {
    const PathRow rows[] = {
        {"first alone: nothing before hit1 counts", {"down", "hit2", "hit10", "hit1"}, 1, false, true},
        {"a trap before hit1 spoils nothing", {"down", "hit10", "hit1", "hit2"}, 2, false, true},
        {"straight back to hit2 does not count", {"down", "hit1", "hit2", "hit3", "hit4", "hit2"}, 4, false, true},
        {"back over hit3 then hit2 counts both", {"down", "hit1", "hit2", "hit3", "hit4", "hit2", "hit3", "hit2"}, 6, false, true},
        {"one move over hit3 and hit4 passes three entries", {"down", "hit1", "hit2", "near:hit4"}, 5, false, true},
        {"a trap after hit1 stops all counting", {"down", "hit1", "hit2", "hit10", "hit3", "hit4"}, 2, true, true},
        {"the release resets", {"down", "hit1", "hit2", "hit3", "up"}, 0, false, false},
        {"moves after the release count nothing", {"down", "hit1", "up", "hit1", "hit2"}, 0, false, false},
        {"the pointer on a reset area's art resets", {"down", "hit1", "hit2", "del3", "hit3"}, 0, false, false},
        {"a reset area's box only erases", {"down", "hit1", "hit2", "near:del3", "hit3"}, 3, false, true},
    };
    host(true);
    for (const PathRow& r : rows) {
        SCOPED_TRACE(r.name);
        go("z1");
        auto* d = show();
        ASSERT_TRUE(d->armed());
        at_ = {1100, 620};
        move(at_);
        path(r.steps);
        EXPECT_EQ(d->stepCount(), r.step);
        EXPECT_EQ(d->trapped(), r.trap);
        EXPECT_EQ(d->stroking(), r.stroking);
        EXPECT_EQ(d->fieldValue("rstep1"), std::to_string(r.step));
        up(at_);
    }
}

TEST_F(DrawingTest, ResetsEraseTheLineAndParkTheMarker) {
    host(true);
    auto* d = show();
    path({"down", "hit1", "hit2"});
    EXPECT_GT(lineItems(), 0u);
    EXPECT_TRUE(d->line()->hasLineStyle());
    path({"near:del5"});  // erased, and the line style dropped: the rest leaves no line
    EXPECT_EQ(lineItems(), 0u);
    path({"hit3"});
    EXPECT_EQ(lineItems(), 0u);
    EXPECT_EQ(d->stepCount(), 3);
    path({"up"});
    const engine::Point parked = d->localToGlobal({1000, 1000});
    const engine::Point marker = d->marker()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(marker.x, parked.x);
    EXPECT_DOUBLE_EQ(marker.y, parked.y);
    // The next stroke draws again, in the member's width and colour.
    path({"down", "hit1"});
    ASSERT_EQ(lineItems(), 1u);
    EXPECT_DOUBLE_EQ((*d->line()->art())[0].strokeWidth, 8);
    EXPECT_EQ((*d->line()->art())[0].stroke, std::optional(engine::Color::rgb(0x00FF66)));
}

TEST_F(DrawingTest, SolvedOnTheMovePassingTheLastCheckpointInOrder) {
    host(true);
    auto* d = show();
    auto keep = d->self();  // the success sends the box on, which drops the puzzle
    const int ads0 = adCount();
    path({"down"});
    path(kWay4);
    EXPECT_EQ(d->stepCount(), 10);
    EXPECT_FALSE(lvl->flag("a15"));
    path({"hit9"});  // no release
    EXPECT_TRUE(lvl->flag("a15"));
    EXPECT_EQ(lvl->clipPart("RB_mc")->currentFrame(), 3);
    EXPECT_TRUE(pztest_box::openFlagOnArrival);
    EXPECT_EQ(adCount() - ads0, 1);
    EXPECT_EQ(puzzle(), nullptr);  // the open frame no longer shows the puzzle
    EXPECT_EQ(d->line()->art()->size(), 0u);
    EXPECT_FALSE(d->marker()->visible());
    up(at_);
    rt.advance(500);
    EXPECT_EQ(adCount() - ads0, 1);
}

TEST_F(DrawingTest, TheWaitingBallShowsOnlyWhileNoStrokeIsDrawn) {
    host(true);
    auto* d = show();
    auto keep = d->self();
    auto* ball = d->find("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->visible());
    path({"down"});
    EXPECT_FALSE(ball->visible());  // the marker runs at the finger instead
    path({"hit1", "hit2", "up"});
    EXPECT_TRUE(ball->visible());
    path({"down", "hit1", "hit2", "del3"});  // a reset area's art ends the stroke too
    EXPECT_FALSE(d->stroking());
    EXPECT_TRUE(ball->visible());
    path({"down"});
    path(kWay4);
    path({"hit9"});
    EXPECT_TRUE(d->solved());
    EXPECT_FALSE(ball->visible());
}

TEST_F(DrawingTest, ASpoiledStrokeNeedsANewOne) {
    host(true);
    auto* d = show();
    path({"down", "hit1", "hit11"});
    path(kWay4);
    path({"hit9"});
    EXPECT_FALSE(lvl->flag("a15"));
    path({"up", "down"});
    EXPECT_FALSE(d->trapped());
    path(kWay4);
    path({"hit9"});
    EXPECT_TRUE(lvl->flag("a15"));
}

TEST_F(DrawingTest, ArmsAfterItsDelayOnlyWhileTheOpenFlagIsUnset) {
    host(true);
    auto* d = show(50);
    path({"down", "hit1", "hit2"});
    EXPECT_FALSE(d->stroking());
    path({"up"});
    rt.advance(100);  // the test at 100 ms, the arming 1 ms later (timers run on ticks)
    EXPECT_TRUE(d->armed());
    // A press on another control of the scene starts a stroke as well as doing its own work.
    pick(3);
    go("pz");
    act([&] { lvl->toFrame(box_, 2); });
    rt.advance(160);
    d = puzzle();
    const engine::Point item = centre(lvl->params().strip.clip + "." + lvl->params().strip.itemPrefix + "3");
    down(item);
    EXPECT_TRUE(d->stroking());
    EXPECT_EQ(lvl->panels().selected(), 3);
    up(item);
    // With a15 set the puzzle never arms.
    lvl->setFlag("a15");
    go("z1");
    d = show(300);
    EXPECT_FALSE(d->armed());
    path({"down", "hit1"});
    EXPECT_FALSE(d->stroking());
}

TEST_F(DrawingTest, LeavingTheSceneEndsTheStrokeWithoutEffect) {
    host(true);
    auto* d = show();
    path({"down"});
    path(kWay4);
    std::weak_ptr<engine::DisplayObject> gone = d->weak_from_this();
    go("z1");
    move({400, 400});
    up({400, 400});
    rt.advance(100);
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(lvl->flag("a15"));
    d = show();
    EXPECT_EQ(d->stepCount(), 0);
    EXPECT_FALSE(d->stroking());
}

// ------------------------------------------------------------------ puzzlefdraw

std::vector<std::string> rs(int from, int to) { return numbered("r", from, to); }

TEST_F(DrawingTest, WallsSendTheCountBackAndTheLineGoesOn) {
    struct Row {
        std::string name;
        std::vector<std::string> steps;
        int step;
    };
    std::vector<Row> rows;
    auto way = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    rows.push_back({"r3 before r2 does not count", {"r1", "r3", "r2"}, 2});
    rows.push_back({"r3 counts after r2", {"r1", "r3", "r2", "r3"}, 3});
    rows.push_back({"a wall at 18, then r1 again", way(rs(1, 18), {"a1", "r1"}), 1});
    rows.push_back({"the other wall", way(rs(1, 5), {"a2"}), 0});
    rows.push_back({"all nineteen", rs(1, 19), 19});
    host(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        go("z1");
        auto* d = show();
        path({"press:man"});
        path(r.steps);
        EXPECT_EQ(d->stepCount(), r.step);
        EXPECT_TRUE(d->stroking());
        EXPECT_GT(lineItems(), 0u);
        go("z1");
        up(at_);
    }
}

TEST_F(DrawingTest, OnlyThePressOnTheStartFigureStartsAStroke) {
    host(false);
    auto* d = show();
    path({"press:r1"});
    path({"r1", "r2"});
    EXPECT_FALSE(d->stroking());
    EXPECT_EQ(d->stepCount(), 0);
    path({"up", "press:man"});
    EXPECT_TRUE(d->stroking());
    EXPECT_TRUE(d->marker()->visible());
    path({"r1", "r2", "up"});
    // A release short of the end: line erased, count back to 0, the ball left where it was.
    EXPECT_FALSE(d->stroking());
    EXPECT_EQ(d->stepCount(), 0);
    EXPECT_EQ(lineItems(), 0u);
    const engine::Point ball = d->marker()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(ball.x, of("r2").x);
    move({900, 700});
    EXPECT_DOUBLE_EQ(d->marker()->localToGlobal({0, 0}).x, ball.x);
    EXPECT_TRUE(d->marker()->visible());
}

TEST_F(DrawingTest, TheReleaseAnywhereAfterAllNineteenSolvesIt) {
    host(false);
    auto* d = show();
    const int ads0 = adCount();
    path({"press:man"});
    path(rs(1, 19));
    move({1275, 795});
    up({1275, 795});  // far off the puzzle
    EXPECT_TRUE(d->solved());
    EXPECT_EQ(adCount() - ads0, 1);  // at once
    EXPECT_EQ(lineItems(), 0u);
    EXPECT_TRUE(d->marker()->visible());
    // No further strokes.
    path({"press:man", "r1"});
    EXPECT_FALSE(d->stroking());
    path({"up"});
    rt.advance(180);
    EXPECT_FALSE(lvl->flag("opendraw"));
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("opendraw"));
    EXPECT_EQ(lvl->clipPart("puxx")->currentFrame(), 4);
    EXPECT_EQ(adCount() - ads0, 1);
}

TEST_F(DrawingTest, AWallAfterTheLastCheckpointLosesTheStroke) {
    host(false);
    auto* d = show();
    path({"press:man"});
    path(rs(1, 19));
    path({"a1", "up"});
    EXPECT_FALSE(d->solved());
    EXPECT_EQ(d->stepCount(), 0);
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("opendraw"));
}

TEST_F(DrawingTest, LeavingWithinTheDelayDropsTheSuccessStep) {
    host(false);
    show();
    path({"press:man"});
    path(rs(1, 19));
    path({"up"});
    ASSERT_TRUE(puzzle()->solved());
    go("z1");
    rt.advance(500);
    EXPECT_FALSE(lvl->flag("opendraw"));
    auto* d = show();
    EXPECT_EQ(d->stepCount(), 0);
    EXPECT_FALSE(d->solved());
}

}  // namespace

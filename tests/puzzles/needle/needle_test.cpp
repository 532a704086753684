// The needle puzzle: the needle turned by the pointer's angle, drops judged in order with
// their glows, wrong and out-of-turn drops, the gate, releases anywhere on the stage and over
// the needle, one judgement per release, and the success step (dropped with its scene).
#include <cmath>
#include <numbers>

#include "tests/RegisterClass.h"
#include "puzzles/needle/Needle.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::NeedleParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

NeedleParams puzzleiclock() {
    return {.steps = {{"a8", {"s3", "s5", "s8"}}, {"a5", {"s2", "s5", "s8"}}, {"a4", {"s1", "s4", "s7"}}},
            .gates = {"ph12"},
            .success = {.delayMs = 0, .openFlag = "openarrow", .freefun = 4, .scene = "s10", .interAd = Ad::BeforeTarget}};
}

class pztest_needle : public puzzles::Needle {
public:
    pztest_needle() : Needle(puzzleiclock()) {}
};

}  // namespace

TEST_REGISTER_CLASS(pztest_needle);

namespace {

constexpr int kClueItem = 4;
// The dial's centre on the stage; mark a<k> lies 100 from it at (k - 1) * 45 degrees
// clockwise from straight up. The needle (100 long, tip marker at its end) starts pointing
// at 90 degrees (a3).
const engine::Point kPivot{400, 350};

double markAngle(int k) { return 45.0 * (k - 1); }
// The stage point at `deg` clockwise from up, `r` from the pivot.
engine::Point pointAt(double deg, double r) {
    const double a = deg * std::numbers::pi / 180.0;
    return {kPivot.x + r * std::sin(a), kPivot.y - r * std::cos(a)};
}

json needleSymbols() {
    json ch = json::array();
    for (int k = 1; k <= 8; ++k) {
        const double a = markAngle(k) * std::numbers::pi / 180.0;
        ch.push_back(child("a" + std::to_string(k), "pz_mark", 100 * std::sin(a) - 8, -100 * std::cos(a) - 8));
        ch.push_back(child("s" + std::to_string(k), "pz_light", -220 + 50.0 * (k - 1), 180));
    }
    json needle = child("smallneedle", "pz_needle", 0, 0);
    needle["rotation"] = 90;
    ch.push_back(needle);
    return json::array({
        {{"name", "pz_mark"}, {"art", json::array({pztest::box(16, 16, "#22cc22")})}},
        {{"name", "pz_light"}, {"art", json::array({pztest::box(30, 30, "#cccc22")})}},
        {{"name", "pz_tip"}, {"art", json::array({pztest::box(8, 8, "#cc2222")})}},
        {{"name", "pz_needle"},
         {"art", json::array({{{"type", "rect"}, {"x", -6}, {"y", -100}, {"w", 12}, {"h", 100}, {"fill", "#222222"}}})},
         {"children", json::array({child("h3", "pz_tip", -4, -104)})}},
        {{"name", "pz_clock"}, {"class", "pztest_needle"}, {"children", ch}},
    });
}

class NeedleTest : public pztest::PuzzleTest {
protected:
    // Level 9 with the clock filling "s11"; clue item 4 picked up.
    void host(bool gate = true) {
        Params row = levels::row(9);
        row.scenes.overview = "bg1";
        enter(row, {"bg1", "z1", "s10", "s11"}, needleSymbols(),
              json::array({onFrames(child("clock", "pz_clock", kPivot.x, kPivot.y), 4, 4)}));
        pick(kClueItem);
        lvl->setFlag("ph12", gate);
        go("s11");
    }
    puzzles::Needle* clock() { return dynamic_cast<puzzles::Needle*>(lvl->find("clock")); }
    double rotation() { return at("clock.smallneedle")->rotation(); }
    // A press on the needle (halfway along it), moves to `deg`, and a release at `releaseAt`
    // (by default where the last move went: beyond the needle's tip).
    void drag(double deg, std::optional<engine::Point> releaseAt = std::nullopt) {
        down(pointAt(rotation(), 50));
        move(pointAt(deg - 10, 150));
        move(pointAt(deg, 150));
        up(releaseAt ? *releaseAt : pointAt(deg, 150));
    }
    void dropOn(int mark) { drag(markAngle(mark)); }
    bool glowing(int k) { return at("clock.s" + std::to_string(k))->glow.has_value(); }
    std::vector<int> lit() {
        std::vector<int> v;
        for (int k = 1; k <= 8; ++k)
            if (glowing(k)) v.push_back(k);
        return v;
    }
};

TEST_F(NeedleTest, ThreeDropsInOrderGlowAndTheLastGlowsEndRunsTheSuccessInOrder) {
    int adsOnArrival = -1;
    bool flagOnArrival = false, clueGoneOnArrival = false;
    scripts["s10"] = [&](framework::Level& l) {
        adsOnArrival = adCount();
        flagOnArrival = l.flag("openarrow");
        clueGoneOnArrival = !l.strip().itemClip(kClueItem)->visible();
    };
    host();
    const int ads0 = adCount();
    dropOn(8);
    EXPECT_EQ(clock()->cnt(), 1);
    EXPECT_EQ(lit(), (std::vector<int>{3, 5, 8}));
    auto g = *at("clock.s3")->glow;
    EXPECT_EQ(g.color, engine::Color::rgb(0xFFFFFF));
    EXPECT_EQ(g.blur, 7);
    EXPECT_EQ(g.strength, 7);
    rt.advance(320);
    EXPECT_TRUE(lit().empty());
    dropOn(5);
    EXPECT_EQ(clock()->cnt(), 2);
    EXPECT_EQ(lit(), (std::vector<int>{2, 5, 8}));
    rt.advance(320);
    dropOn(4);
    EXPECT_EQ(clock()->cnt(), 3);
    EXPECT_EQ(lit(), (std::vector<int>{1, 4, 7}));
    auto* c = clock();
    auto hold = c->self();
    rt.advance(280);
    EXPECT_FALSE(lvl->flag("openarrow"));
    EXPECT_EQ(lvl->currentLabel(), "s11");
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("openarrow"));
    EXPECT_EQ(lvl->currentLabel(), "s10");
    EXPECT_TRUE(flagOnArrival);
    EXPECT_TRUE(clueGoneOnArrival);
    EXPECT_EQ(adsOnArrival - ads0, 1);
    EXPECT_EQ(adCount() - ads0, 1);
    EXPECT_TRUE(c->solved());
    auto* n = c->needle();
    EXPECT_FALSE(n->buttonMode);
    EXPECT_FALSE(n->hasEventListener(engine::EventType::Press));
    EXPECT_FALSE(n->hasEventListener(engine::EventType::Release));
}

TEST_F(NeedleTest, TheNeedlePointsAtThePointerWhileDragged) {
    host();
    const struct {
        double dx, dy, rotation;
    } cases[] = {{0, -150, 0}, {150, 0, 90}, {0, 150, 180}, {-150, 0, -90}, {100, -100, 45},
                 {-100, 100, -135}, {150, -1, 90}, {150, -3, 89}, {-150, -3, -89}};
    down(pointAt(rotation(), 50));
    for (const auto& c : cases) {
        move({kPivot.x + c.dx, kPivot.y + c.dy});
        EXPECT_DOUBLE_EQ(rotation(), c.rotation) << c.dx << "," << c.dy;
    }
    up({kPivot.x + 150, kPivot.y});  // a release does not turn it
    EXPECT_DOUBLE_EQ(rotation(), -89);
    // After the drop the moves no longer turn it.
    move({kPivot.x, kPivot.y + 150});
    EXPECT_DOUBLE_EQ(rotation(), -89);
    EXPECT_FALSE(clock()->dragging());
    EXPECT_TRUE(clock()->needle()->buttonMode);
}

// Drops, in order, on marks; the count after each.
struct DropCase {
    std::string name;
    bool gate;
    std::vector<int> marks;
    std::vector<int> counts;
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.name; }

std::vector<DropCase> dropCases() {
    return {
        {"RightOrder", true, {8, 5, 4}, {1, 2, 3}},
        {"WrongFirst", true, {5, 8}, {0, 1}},
        {"OutOfTurnTargetStartsAgainAndDoesNotCountAsFirst", true, {8, 8, 8}, {1, 0, 1}},
        {"ThirdBeforeSecond", true, {8, 4, 5}, {1, 0, 0}},
        {"OtherMarkInBetween", true, {8, 5, 6, 4}, {1, 2, 0, 0}},
        {"ResumeAfterAWrongDrop", true, {8, 2, 8, 5, 4}, {1, 0, 1, 2, 3}},
        {"WithoutTheClueEveryDropStartsAgain", false, {8, 5, 4}, {0, 0, 0}},
    };
}

class NeedleDrops : public NeedleTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(NeedleDrops, EachDropIsJudgedAgainstTheNextStep) {
    const DropCase& c = GetParam();
    host(c.gate);
    for (size_t i = 0; i < c.marks.size(); ++i) {
        dropOn(c.marks[i]);
        EXPECT_EQ(clock()->cnt(), c.counts[i]) << "drop " << i + 1 << " on a" << c.marks[i];
        if (c.counts[i] == 0) { EXPECT_TRUE(lit().empty()); }
        rt.advance(i + 1 == c.marks.size() ? 0 : 320);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, NeedleDrops, ::testing::ValuesIn(dropCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(NeedleTest, ATapWithoutAMoveJudgesTheNeedleWhereItRests) {
    host();
    dropOn(8);
    ASSERT_EQ(clock()->cnt(), 1);
    rt.advance(320);
    tap("clock.smallneedle");  // it rests on a8: not the next step
    EXPECT_EQ(clock()->cnt(), 0);
    tap("clock.smallneedle");  // now it counts as the first
    EXPECT_EQ(clock()->cnt(), 1);
}

TEST_F(NeedleTest, AReleaseOverTheNeedleDuringADragIsJudgedOnce) {
    host();
    down(pointAt(rotation(), 50));
    move(pointAt(markAngle(8), 150));
    up(pointAt(markAngle(8), 50));  // over the needle itself
    EXPECT_EQ(clock()->cnt(), 1);   // a second judgement would have sent it back to 0
    EXPECT_FALSE(clock()->dragging());
}

TEST_F(NeedleTest, AfterADragAReleaseOverTheNeedleIsJudgedEvenWhenThePressBeganElsewhere) {
    host();
    dropOn(8);
    ASSERT_EQ(clock()->cnt(), 1);
    rt.advance(320);
    down({1200, 60});  // bare stage
    move({1100, 60});
    EXPECT_DOUBLE_EQ(rotation(), -45);  // not dragged
    up(pointAt(markAngle(8), 50));      // over the needle: judged on a8 with cnt 1
    EXPECT_EQ(clock()->cnt(), 0);
}

TEST_F(NeedleTest, BeforeAnyDragAReleaseOverTheNeedleWithoutAPressOnItIsNotADrop) {
    host();
    down({1200, 60});
    up(pointAt(rotation(), 50));
    EXPECT_EQ(clock()->cnt(), 0);
    EXPECT_TRUE(lit().empty());
}

TEST_F(NeedleTest, AReleaseAnywhereOnTheScreenEndsTheDrag) {
    host();
    drag(markAngle(8), engine::Point{1270, 790});  // far outside the clock
    EXPECT_FALSE(clock()->dragging());
    EXPECT_EQ(clock()->cnt(), 1);  // the needle lay on a8
    move(pointAt(markAngle(2), 150));
    EXPECT_DOUBLE_EQ(rotation(), -45);
}

TEST_F(NeedleTest, TheSuccessComesEvenWhenTheNeedleIsDroppedAgainInBetween) {
    host();
    dropOn(8);
    rt.advance(320);
    dropOn(5);
    rt.advance(320);
    dropOn(4);
    rt.advance(100);
    dropOn(2);
    EXPECT_EQ(clock()->cnt(), 0);
    rt.advance(220);
    EXPECT_TRUE(lvl->flag("openarrow"));
    EXPECT_EQ(lvl->currentLabel(), "s10");
}

TEST_F(NeedleTest, LeavingTheSceneBeforeTheLastGlowEndsDropsTheSuccess) {
    host();
    const int ads0 = adCount();
    dropOn(8);
    rt.advance(320);
    dropOn(5);
    rt.advance(320);
    dropOn(4);
    go("s10");  // the back button
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openarrow"));
    EXPECT_TRUE(lvl->strip().itemClip(kClueItem)->visible());
    EXPECT_EQ(adCount(), ads0);
    go("s11");  // a fresh puzzle: count 0, needle as drawn, no glow, live at once
    EXPECT_EQ(clock()->cnt(), 0);
    EXPECT_DOUBLE_EQ(rotation(), 90);
    EXPECT_TRUE(lit().empty());
    dropOn(8);
    EXPECT_EQ(clock()->cnt(), 1);
}

}  // namespace

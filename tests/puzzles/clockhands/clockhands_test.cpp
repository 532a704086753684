// The clock-hands puzzle: the members solved by dragging, the rotation from the pointer angle,
// gates, hands held without a move, releases anywhere on the stage, and the step dropped with
// its scene.
#include <cmath>
#include <numbers>

#include "tests/RegisterClass.h"
#include "puzzles/clockhands/ClockHands.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::ClockHands;
using puzzles::ClockHandsParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

ClockHandsParams& nextClock() { return pztest::next<ClockHandsParams>(); }
using pztest_clock = pztest::Made<puzzles::ClockHands, ClockHandsParams>;

}  // namespace

TEST_REGISTER_CLASS(pztest_clock);

namespace {

// Both hands turn about (300, 300) of the puzzle; each is 100 long with its tested tip at the
// end. The big hand's target lies straight below the axis (rotation 90), the small hand's
// straight to the right (rotation 0). Drawn: big pointing left, small pointing up.
const engine::Point kAxis{300, 300};
constexpr double kBigTarget = 90, kSmallTarget = 0;

json clockSymbols() {
    auto hand = [](const char* name, const char* tip) {
        return json{{"name", name},
                    {"art", json::array({{{"type", "rect"}, {"x", 0}, {"y", -6}, {"w", 100}, {"h", 12}, {"fill", "#222222"}}})},
                    {"children", json::array({child(tip, "pz_tip", 88, -6)})}};
    };
    json big = child("bigStroke", "pz_bighand", kAxis.x, kAxis.y);
    big["rotation"] = 180;
    json small = child("smallStroke", "pz_smallhand", kAxis.x, kAxis.y);
    small["rotation"] = -90;
    return json::array({
        {{"name", "pz_tip"}, {"art", json::array({pztest::box(12, 12, "#cc2222")})}},
        {{"name", "pz_target"}, {"art", json::array({pztest::box(20, 20, "#22cc22")})}},
        hand("pz_bighand", "hit"),
        hand("pz_smallhand", "kit"),
        {{"name", "pz_clock"},
         {"class", "pztest_clock"},
         {"art", json::array({{{"type", "ellipse"}, {"x", 180}, {"y", 180}, {"w", 240}, {"h", 240}, {"fill", "#eeeecc"}}})},
         {"children", json::array({child("hit1", "pz_target", kAxis.x - 10, kAxis.y + 84),
                                   child("hit2", "pz_target", kAxis.x + 84, kAxis.y - 10),
                                   child("clk_hit", "pz_target", 200, 200), big, small})}},
    });
}

struct ClockCase {
    std::string name;
    int level;
    ClockHandsParams p;
    std::vector<std::string> scenes;  // the clock stands on "pz"
    int clueItem = 0;                 // removed by the member (takeOut or freefun)
};

std::ostream& operator<<(std::ostream& os, const ClockCase& c) { return os << c.name; }

std::vector<ClockCase> members() {
    return {
        {"lev3_puzzle5", 2,
         {.bigOffset = -105, .smallOffset = 145, .armDelayMs = 100, .gates = {"a13", "h3", "h4"},
          .takeOut = {.item = 4}, .useHotspot = "clk_hit", .useHotspotUnless = "h2",
          .success = {.openFlag = "a16", .scene = "page6", .interAd = Ad::InStep}},
         {"bg1", "z1", "z2", "pz", "page6"}, 4},
        {"solve4", 4,
         {.bigOffset = -95, .smallOffset = 95,
          .success = {.openFlag = "open12", .freefun = 2, .scene = "zoom10", .interAd = Ad::InStep, .needs = {"cl4", "use7"}}},
         {"bg1", "z1", "zoom10", "pz"}, 1},
        {"sol4", 5,
         {.bigOffset = 95, .smallOffset = 130,
          .success = {.openFlag = "open12", .freefun = 3, .scene = "zoom11", .interAd = Ad::InStep, .needs = {"open5", "use8"}}},
         {"bg1", "z1", "z2", "pz", "zoom11"}, 5},
    };
}

std::vector<std::string> gatesOf(const ClockHandsParams& p) {
    return p.gates.empty() ? p.success.needs : p.gates;
}

class ClockTest : public pztest::PuzzleTest {
protected:
    void host(const ClockCase& c, bool gates = true) {
        nextClock() = c.p;
        Params row = levels::row(c.level);
        row.scenes.overview = c.scenes[0];
        if (c.p.success.freefun)
            row.uses.clues.assign(size_t(c.p.success.freefun), {.openFlag = c.p.success.openFlag, .onceFlag = "fr", .items = {c.clueItem}});
        const int pz = int(std::find(c.scenes.begin(), c.scenes.end(), "pz") - c.scenes.begin()) + 1;
        json placed = json::array({onFrames(child("clock", "pz_clock", 0, 0), pz, pz)});
        enter(row, c.scenes, clockSymbols(), placed);
        if (c.clueItem) pick(c.clueItem);
        for (const auto& g : gatesOf(c.p)) lvl->setFlag(g, gates);
    }
    ClockHands* show(const ClockCase& c) {
        go("pz");
        rt.advance(c.p.armDelayMs + 20);
        return clock();
    }
    ClockHands* clock() { return dynamic_cast<ClockHands*>(lvl->find("clock")); }
    // The stage point at 150 from the axis where the pointer gives the hand `rotation`.
    engine::Point pointerFor(ClockHands::Hand h, double rotation) {
        const double offset = h == ClockHands::Big ? nextClock().bigOffset : nextClock().smallOffset;
        const double a = (rotation - offset) * std::numbers::pi / 180;
        return clock()->localToGlobal({kAxis.x + 150 * std::cos(a), kAxis.y + 150 * std::sin(a)});
    }
    std::string handPath(ClockHands::Hand h) { return h == ClockHands::Big ? "clock.bigStroke" : "clock.smallStroke"; }
    // Press on the hand, move the pointer to where it gives `rotation`, release there.
    void drag(ClockHands::Hand h, double rotation) {
        down(centre(handPath(h)));
        move(pointerFor(h, rotation));
        up(pointerFor(h, rotation));
    }
    double rotationOf(ClockHands::Hand h) { return clock()->hand(h)->rotation(); }
};

class ClockMembers : public ClockTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockMembers, BothHandsLetGoOverTheirTargetsSolveItAndTheStepRunsInOrder) {
    const ClockCase& c = GetParam();
    const auto& s = c.p.success;
    int adsOnArrival = -1;
    bool flagOnArrival = false, clueGoneOnArrival = false;
    scripts[s.scene] = [&](framework::Level& l) {
        adsOnArrival = adCount();
        flagOnArrival = l.flag(s.openFlag);
        clueGoneOnArrival = !l.strip().itemClip(c.clueItem)->visible();
    };
    host(c);
    auto* ck = show(c);
    ASSERT_TRUE(ck->armed(ClockHands::Big) && ck->armed(ClockHands::Small));
    const int ads0 = adCount();
    drag(ClockHands::Big, kBigTarget);
    EXPECT_NEAR(rotationOf(ClockHands::Big), kBigTarget, 0.5);
    EXPECT_TRUE(ck->mark(ClockHands::Big));
    EXPECT_TRUE(ck->armed(ClockHands::Big) && ck->armed(ClockHands::Small));
    drag(ClockHands::Small, kSmallTarget);
    EXPECT_TRUE(ck->mark(ClockHands::Small));
    EXPECT_TRUE(ck->finished());
    EXPECT_FALSE(ck->armed(ClockHands::Big) || ck->armed(ClockHands::Small));
    EXPECT_FALSE(ck->hand(ClockHands::Big)->buttonMode);
    if (c.p.takeOut.item) {  // lev3_puzzle5: item 4 out at once, slot freed, no compaction
        EXPECT_FALSE(lvl->strip().itemClip(4)->visible());
        EXPECT_EQ(lvl->strip().slotItem(1), 0);
        EXPECT_EQ(lvl->strip().slotFree(1), 0);
    }
    rt.advance(280);
    EXPECT_FALSE(lvl->flag(s.openFlag));
    rt.advance(40);
    EXPECT_TRUE(lvl->flag(s.openFlag));
    EXPECT_EQ(lvl->currentLabel(), s.scene);
    EXPECT_TRUE(flagOnArrival);
    EXPECT_TRUE(clueGoneOnArrival);
    EXPECT_EQ(adsOnArrival, ads0);  // the advert comes last, after the move
    EXPECT_EQ(adCount() - ads0, 1);
}

TEST_P(ClockMembers, AHandLetGoOffItsTargetIsArmedAgainWithItsMarkClear) {
    const ClockCase& c = GetParam();
    host(c);
    auto* ck = show(c);
    drag(ClockHands::Big, kBigTarget + 90);
    EXPECT_FALSE(ck->mark(ClockHands::Big));
    EXPECT_TRUE(ck->armed(ClockHands::Big) && ck->armed(ClockHands::Small));
    // Taking a hand that lies on its target clears its mark until it is let go again.
    drag(ClockHands::Big, kBigTarget);
    ASSERT_TRUE(ck->mark(ClockHands::Big));
    down(centre(handPath(ClockHands::Big)));
    EXPECT_FALSE(ck->mark(ClockHands::Big));
    move(pointerFor(ClockHands::Big, kBigTarget));
    up({5, 5});  // anywhere on the stage
    EXPECT_TRUE(ck->mark(ClockHands::Big));
    EXPECT_FALSE(ck->finished());
}

TEST_P(ClockMembers, GateFlagsThatDoNotHold) {
    const ClockCase& c = GetParam();
    host(c, false);
    auto* ck = show(c);
    drag(ClockHands::Big, kBigTarget);
    drag(ClockHands::Small, kSmallTarget);
    rt.advance(400);
    EXPECT_FALSE(lvl->flag(c.p.success.openFlag));
    EXPECT_EQ(lvl->currentLabel(), "pz");
    if (!c.p.gates.empty()) {
        // lev3_puzzle5: both hands armed again; once the gates hold, taking one hand and
        // letting it go over its target solves it.
        EXPECT_FALSE(ck->finished());
        EXPECT_TRUE(ck->armed(ClockHands::Big) && ck->armed(ClockHands::Small));
        for (const auto& g : c.p.gates) lvl->setFlag(g);
        drag(ClockHands::Small, kSmallTarget);
        EXPECT_TRUE(ck->finished());
        rt.advance(320);
        EXPECT_TRUE(lvl->flag(c.p.success.openFlag));
    } else {
        // solve4, sol4: solved, but the step finds the gates unset; the hands stay disarmed.
        EXPECT_TRUE(ck->finished());
        EXPECT_FALSE(ck->armed(ClockHands::Big) || ck->armed(ClockHands::Small));
        EXPECT_TRUE(lvl->strip().itemClip(c.clueItem)->visible());
        drag(ClockHands::Big, kBigTarget + 45);
        EXPECT_NEAR(rotationOf(ClockHands::Big), kBigTarget, 0.5);
        // A fresh puzzle on the next entry.
        go("z1");
        ck = show(c);
        EXPECT_FALSE(ck->finished());
        EXPECT_FALSE(ck->mark(ClockHands::Big));
        EXPECT_DOUBLE_EQ(rotationOf(ClockHands::Big), 180);
    }
}

TEST_P(ClockMembers, LeavingTheSceneWithinTheDelayDropsTheStep) {
    const ClockCase& c = GetParam();
    host(c);
    show(c);
    const int ads0 = adCount();
    drag(ClockHands::Big, kBigTarget);
    drag(ClockHands::Small, kSmallTarget);
    ASSERT_TRUE(clock()->finished());
    go("z1");
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag(c.p.success.openFlag));
    EXPECT_EQ(lvl->currentLabel(), "z1");
    EXPECT_EQ(adCount(), ads0);
    // Solving the fresh puzzle runs the step; lev3_puzzle5 leaves the strip alone this time.
    auto* ck = show(c);
    EXPECT_FALSE(ck->mark(ClockHands::Big) || ck->mark(ClockHands::Small));
    drag(ClockHands::Big, kBigTarget);
    drag(ClockHands::Small, kSmallTarget);
    rt.advance(320);
    EXPECT_TRUE(lvl->flag(c.p.success.openFlag));
    EXPECT_EQ(lvl->currentLabel(), c.p.success.scene);
}

INSTANTIATE_TEST_SUITE_P(Members, ClockMembers, ::testing::ValuesIn(members()),
                         [](const auto& info) { return info.param.name; });

// ------------------------------------------------------------------ single rules

TEST(ClockRotation, WholeDegreesOfThePointerAnglePlusTheOffset) {
    struct Row {
        double angle, offset, rotation;
    } rows[] = {
        {0, -105, -105},   // straight right: the offset
        {90, 0, 90},       // y grows downwards: clockwise
        {-90, 145, 55},
        {30.4, 0, 30},
        {30.6, 0, 31},
        {-30.4, 0, -30},
        {-30.6, 0, -31},
        {179.7, 95, 275},  // the offset is added as it is; the hand normalises it
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.angle);
        const double a = r.angle * std::numbers::pi / 180;
        EXPECT_DOUBLE_EQ(ClockHands::rotationFor(std::cos(a) * 50, std::sin(a) * 50, r.offset), r.rotation);
    }
    EXPECT_DOUBLE_EQ(ClockHands::rotationFor(-10, -0.0, 0), -180);
}

ClockCase lev2() { return members()[0]; }

TEST_F(ClockTest, AHandPressedAndReleasedWithoutAMoveStaysHeldAndTurnsWithTheOtherOne) {
    host(lev2());
    auto* ck = show(lev2());
    const engine::Point bigAt = centre(handPath(ClockHands::Big));
    down(bigAt);
    up(bigAt);  // no move: still held, not tested
    EXPECT_TRUE(ck->held(ClockHands::Big));
    EXPECT_FALSE(ck->armed(ClockHands::Big));
    // The small hand dragged to its target: both turn with the pointer, both are tested at
    // the release, the big hand first (taken first).
    down(centre(handPath(ClockHands::Small)));
    const engine::Point p = pointerFor(ClockHands::Small, kSmallTarget);
    move(p);
    EXPECT_DOUBLE_EQ(rotationOf(ClockHands::Small), kSmallTarget);
    EXPECT_DOUBLE_EQ(rotationOf(ClockHands::Big), 110);  // -145 - 105, normalised
    up(p);
    EXPECT_FALSE(ck->held(ClockHands::Big) || ck->held(ClockHands::Small));
    EXPECT_FALSE(ck->mark(ClockHands::Big));
    EXPECT_TRUE(ck->mark(ClockHands::Small));
    EXPECT_TRUE(ck->armed(ClockHands::Big) && ck->armed(ClockHands::Small));
}

TEST_F(ClockTest, BothHandsTestedAtOneReleaseCanSolveIt) {
    // Offsets 90 apart: one pointer angle (0) turns the big hand onto hit1 (90) and the small
    // one onto hit2 (0).
    ClockCase c = lev2();
    c.p.bigOffset = 90;
    c.p.smallOffset = 0;
    host(c);
    auto* ck = show(c);
    const engine::Point bigAt = centre(handPath(ClockHands::Big));
    down(bigAt);
    up(bigAt);
    down(centre(handPath(ClockHands::Small)));
    move(pointerFor(ClockHands::Small, kSmallTarget));
    EXPECT_DOUBLE_EQ(rotationOf(ClockHands::Big), kBigTarget);
    up({1270, 790});  // far off the clock
    EXPECT_TRUE(ck->mark(ClockHands::Big));
    EXPECT_TRUE(ck->mark(ClockHands::Small));
    EXPECT_TRUE(ck->finished());
}

TEST_F(ClockTest, TheTransparentBigHandTakesPressesAndTheUseHotspotWaitsForItsFlag) {
    host(lev2());
    auto* ck = show(lev2());
    EXPECT_TRUE(ck->find("clk_hit")->hasEventListener(lvl->params().uses.event));
    act([&] { ck->hand(ClockHands::Big)->setAlpha(0); });
    drag(ClockHands::Big, kBigTarget);
    EXPECT_TRUE(ck->mark(ClockHands::Big));
    // With h2 set the hotspot is not wired on the next entry.
    lvl->setFlag("h2");
    go("z1");
    ck = show(lev2());
    EXPECT_FALSE(ck->find("clk_hit")->hasEventListener(lvl->params().uses.event));
}

TEST_F(ClockTest, ArmingWaitsItsDelayAndAHeldHandDiesWithItsScene) {
    host(lev2());
    go("pz");
    rt.advance(80);
    down(centre(handPath(ClockHands::Big)));
    EXPECT_FALSE(clock()->held(ClockHands::Big));
    up({5, 5});
    rt.advance(40);
    down(centre(handPath(ClockHands::Big)));
    move(pointerFor(ClockHands::Big, 10));
    ASSERT_TRUE(clock()->held(ClockHands::Big));
    std::weak_ptr<engine::DisplayObject> gone = clock()->weak_from_this();
    go("z1");  // the scene is left mid-drag
    move({700, 100});
    up({700, 100});
    rt.advance(500);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(lvl->currentLabel(), "z1");
}

}  // namespace

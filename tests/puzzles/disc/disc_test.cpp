// The rotating-disc puzzle: quarter turns tweened and checked at their end, lamps, the gate,
// discs that start right, the wiring delay, taps on a turning disc, the solved check and the
// success step, and the check dropped with its holder's frame.
#include "tests/RegisterClass.h"
#include "puzzles/disc/Disc.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::DiscParams;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

DiscParams puzzleh5() {
    return {.discs = 4, .gates = {"ph7"},
            .success = {.delayMs = 0, .openFlag = "openround", .freefun = 4, .prop = "roundbox", .propFrame = 3,
                        .interAd = Ad::BeforeTarget}};
}

class pztest_disc : public puzzles::Disc {
public:
    pztest_disc() : Disc(puzzleh5()) {}
};

}  // namespace

TEST_REGISTER_CLASS(pztest_disc);

namespace {

// Four discs in a row; each mark sits above its disc's pivot, each target to the right of
// it, so a disc is right at rotation 90. Drawn start rotations: 0, 180, 90, -90.
const double kStart[4] = {0, 180, 90, -90};
constexpr int kClueItem = 8;

json discSymbols() {
    json syms = json::array({
        {{"name", "pz_mark"}, {"art", json::array({pztest::box(10, 10, "#cc2222")})}},
        {{"name", "pz_target"}, {"art", json::array({pztest::box(10, 10, "#22cc22")})}},
        pztest::framedSymbol("pz_lamp", 2, 20, 20),
        {{"name", "pz_disc"},
         {"art", json::array({{{"type", "rect"}, {"x", -30}, {"y", -30}, {"w", 60}, {"h", 60}, {"fill", "#886644"}}})},
         {"children", json::array({child("hit", "pz_mark", -5, -45)})}},
    });
    json puzzle{{"name", "pz_discs"}, {"class", "pztest_disc"}, {"children", json::array()}};
    for (int i = 1; i <= 4; ++i) {
        const double px = 100.0 + 150 * (i - 1), py = 100;
        json d = child("z" + std::to_string(i), "pz_disc_" + std::to_string(i), px, py);
        d["rotation"] = kStart[i - 1];
        puzzle["children"].push_back(d);
        puzzle["children"].push_back(child("b" + std::to_string(i), "pz_target", px + 35, py - 5));
        puzzle["children"].push_back(child("s" + std::to_string(i), "pz_lamp", px - 10, py + 80));
        // each disc holds its own numbered mark hit<i>
        json disc = syms[3];
        disc["name"] = "pz_disc_" + std::to_string(i);
        disc["children"][0]["name"] = "hit" + std::to_string(i);
        syms.push_back(disc);
    }
    syms.push_back(puzzle);
    // the round box: closed, the puzzle, open
    syms.push_back({{"name", "pz_roundbox"}, {"frames", 3}, {"art", json::array({pztest::box(20, 20)})},
                    {"children", json::array({onFrames(child("discs", "pz_discs", 0, 0), 2, 2)})}});
    return syms;
}

class DiscTest : public pztest::PuzzleTest {
protected:
    // Level 8 with the round box on "pz" showing the puzzle (frame 2); clue item 8 picked up.
    void host(bool gate = true, bool wait = true) {
        Params row = levels::row(8);
        row.scenes.overview = "s1";
        enter(row, {"s1", "z1", "pz"}, discSymbols(), json::array({onFrames(child("roundbox", "pz_roundbox", 100, 150), 3, 3)}));
        pick(kClueItem);
        lvl->setFlag("ph7", gate);
        go("pz");
        act([&] { lvl->toFrame("roundbox", 2); });
        if (wait) rt.advance(120);
    }
    puzzles::Disc* discs() { return dynamic_cast<puzzles::Disc*>(lvl->find("roundbox.discs")); }
    std::string disc(int i) { return "roundbox.discs.z" + std::to_string(i); }
    int lamp(int i) { return at<engine::Clip>("roundbox.discs.s" + std::to_string(i))->currentFrame(); }
    double rotation(int i) { return at(disc(i))->rotation(); }
    // A tap on disc i and the whole turn.
    void turn(int i, int times = 1) {
        for (int t = 0; t < times; ++t) {
            tap(disc(i));
            rt.advance(520);
        }
    }
    // Taps that bring disc i from its drawn angle to its right angle (a disc that starts
    // right needs a full round).
    static int tapsToRight(int i) {
        const int n = int(((90 - kStart[i - 1]) / 90));
        return ((n % 4) + 4) % 4 == 0 ? 4 : ((n % 4) + 4) % 4;
    }
};

TEST_F(DiscTest, FourRightDiscsSolveItAndTheStepRunsInOrder) {
    host();
    const int ads0 = adCount();
    for (int i = 1; i <= 4; ++i) {
        turn(i, tapsToRight(i));
        EXPECT_TRUE(discs()->right(i)) << i;
        EXPECT_EQ(lamp(i), 2) << i;
    }
    // The last turn ended about 20 ms ago; the solved check comes 300 ms after it.
    rt.advance(260);
    EXPECT_FALSE(lvl->flag("openround"));
    EXPECT_EQ(adCount(), ads0);
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("openround"));
    EXPECT_FALSE(lvl->strip().itemClip(kClueItem)->visible());  // freefun4
    EXPECT_EQ(adCount() - ads0, 1);
    EXPECT_EQ(at<engine::Clip>("roundbox")->currentFrame(), 3);
    EXPECT_EQ(lvl->find("roundbox.discs"), nullptr);  // the open box no longer holds the puzzle
    rt.advance(1000);
    EXPECT_EQ(adCount() - ads0, 1);  // every later check was dropped with the puzzle
}

TEST_F(DiscTest, ATurnIsTweenedOverHalfASecondAndCheckedAtItsEnd) {
    host();
    tap(disc(1));
    rt.advance(250);
    EXPECT_GT(rotation(1), 0);
    EXPECT_LT(rotation(1), 90);
    EXPECT_EQ(lamp(1), 1);  // not checked yet
    rt.advance(270);
    EXPECT_DOUBLE_EQ(rotation(1), 90);
    EXPECT_EQ(lamp(1), 2);
    EXPECT_TRUE(discs()->right(1));
}

TEST_F(DiscTest, TapsOnATurningDiscAreIgnoredSoItRestsOnQuarters) {
    host();
    tap(disc(2));
    rt.advance(100);
    tap(disc(2));
    rt.advance(100);
    tap(disc(2));
    rt.advance(520);
    EXPECT_DOUBLE_EQ(rotation(2), -90);  // 180 + 90, once
}

TEST_F(DiscTest, ADiscStartingRightCountsOnlyAfterAFullRound) {
    host();
    EXPECT_FALSE(discs()->right(3));
    EXPECT_EQ(lamp(3), 1);
    turn(3, 3);
    EXPECT_FALSE(discs()->right(3));
    EXPECT_EQ(lamp(3), 1);
    turn(3);
    EXPECT_DOUBLE_EQ(rotation(3), 90);
    EXPECT_TRUE(discs()->right(3));
    EXPECT_EQ(lamp(3), 2);
}

TEST_F(DiscTest, TurningARightDiscAwayPutsItsLampOutAndSpoilsTheSolve) {
    host();
    turn(1);
    ASSERT_EQ(lamp(1), 2);
    turn(1);
    EXPECT_FALSE(discs()->right(1));
    EXPECT_EQ(lamp(1), 1);
    for (int i = 2; i <= 4; ++i) turn(i, tapsToRight(i));
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openround"));
    turn(1, 3);  // round again to right
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openround"));
}

TEST_F(DiscTest, WithoutTheClueNoDiscCountsAndADiscRightBeforeItMustTurnAgain) {
    host(false);
    for (int i = 1; i <= 4; ++i) turn(i, tapsToRight(i));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(discs()->right(i)) << i;
        EXPECT_EQ(lamp(i), 1) << i;
    }
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openround"));
    lvl->setFlag("ph7");
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openround"));
    for (int i = 1; i <= 3; ++i) turn(i, 4);
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openround"));  // disc 4 still counts as wrong
    turn(4, 4);
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openround"));
}

TEST_F(DiscTest, TapsInTheFirst100MsDoNothing) {
    host(true, false);
    rt.advance(80);
    EXPECT_FALSE(discs()->armed());
    EXPECT_FALSE(at(disc(1))->buttonMode);
    tap(disc(1));
    rt.advance(520);
    EXPECT_DOUBLE_EQ(rotation(1), 0);
    EXPECT_TRUE(discs()->armed());
    EXPECT_TRUE(at(disc(1))->buttonMode);
    turn(1);
    EXPECT_DOUBLE_EQ(rotation(1), 90);
}

TEST_F(DiscTest, ClosingTheBoxBeforeTheSolvedCheckDropsItAndTheNextOpeningStartsAfresh) {
    host();
    for (int i = 1; i <= 4; ++i) turn(i, tapsToRight(i));
    const int ads0 = adCount();
    act([&] { lvl->toFrame("roundbox", 1); });  // the panel's close sends the box back
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openround"));
    EXPECT_TRUE(lvl->strip().itemClip(kClueItem)->visible());
    EXPECT_EQ(adCount(), ads0);
    act([&] { lvl->toFrame("roundbox", 2); });
    ASSERT_NE(discs(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(discs()->right(i));
        EXPECT_DOUBLE_EQ(rotation(i), kStart[i - 1]);
        EXPECT_EQ(lamp(i), 1);
    }
    EXPECT_FALSE(discs()->armed());
}

TEST_F(DiscTest, SolvedDiscsTakeNoMoreTaps) {
    host();
    for (int i = 1; i <= 4; ++i) turn(i, tapsToRight(i));
    auto* d = discs();
    ASSERT_NE(d, nullptr);
    auto hold = d->self();  // the success sends the box on and lets the puzzle go
    EXPECT_EQ(d->fieldValue("myvar4"), "true");
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openround"));
    EXPECT_FALSE(d->armed());
    EXPECT_FALSE(d->disc(1)->buttonMode);
    EXPECT_FALSE(d->disc(1)->hasEventListener(engine::EventType::Press));
}

}  // namespace

// The colouring puzzle: the target colouring reached by taps, the check 300 ms after each tap,
// the three stepping rules with clips in and out of step, wrap-around, the swatches and their
// indicator, the gate, and the check dropped when the scene is left.
#include "tests/RegisterClass.h"
#include "puzzles/colouring/Colouring.h"
#include "tests/puzzles/diallock/PuzzleFixture.h"
#include "levels/Rows.h"

using framework::Params;
using puzzles::Ad;
using puzzles::ColouringParams;
using puzzles::ColourStep;
using pztest::child;
using pztest::json;
using pztest::onFrames;

namespace {

ColouringParams puzzledh5() {
    ColouringParams p{
        .regions = {{"r1", {"rr1"}, ColourStep::Own},
                    {"k1", puzzles::numbered("kk", 1, 7), ColourStep::FollowTrigger},
                    {"m1", {"mm1"}, ColourStep::Own},
                    {"w1", {"ww1"}, ColourStep::Own},
                    {"l1", puzzles::numbered("ll", 1, 9), ColourStep::Own},
                    {"d1", {"dd1"}, ColourStep::Own},
                    {"sq1", {"sqq1", "sqq2"}, ColourStep::FollowTrigger}},
        .swatchFrames = {4, 2, 3, 5, 6, 7},
        .target = {{"ss1", 4}, {"sqq1", 2}, {"sqq2", 2}, {"rr1", 4}, {"mm1", 4}, {"ww1", 3}, {"dd1", 2}},
        .gates = {"ph6"},
        .success = {.delayMs = 0, .openFlag = "openhouse", .freefun = 5, .scene = "s8", .interAd = Ad::BeforeTarget}};
    for (auto t : puzzles::targetFrames("kk", 1, 7, 4)) p.target.push_back(t);
    for (auto t : puzzles::targetFrames("ll", 1, 9, 2)) p.target.push_back(t);
    return p;
}

class pztest_colouring : public puzzles::Colouring {
public:
    pztest_colouring() : Colouring(puzzledh5()) {}
};

}  // namespace

TEST_REGISTER_CLASS(pztest_colouring);

namespace {

constexpr int kClueItem = 5;

// Triggers in a row at the top, the group clips below them, swatches and indicator at the
// bottom; nothing overlaps.
json colouringSymbols() {
    json syms = json::array({pztest::framedSymbol("pz_colour", 4, 30, 30), pztest::framedSymbol("pz_swatch", 6, 30, 30),
                             pztest::framedSymbol("pz_indicator", 7, 30, 30)});
    json ch = json::array();
    const auto p = puzzledh5();
    for (size_t r = 0; r < p.regions.size(); ++r) {
        const double x = 40.0 * double(r);
        ch.push_back(child(p.regions[r].trigger, "pz_colour", x, 0));
        for (size_t g = 0; g < p.regions[r].group.size(); ++g)
            ch.push_back(child(p.regions[r].group[g], "pz_colour", x, 60 + 40.0 * double(g)));
    }
    for (int k = 1; k <= 6; ++k) ch.push_back(child("s" + std::to_string(k), "pz_swatch", 40.0 * (k - 1), 480));
    ch.push_back(child("ss1", "pz_indicator", 300, 480));
    syms.push_back({{"name", "pz_picture"}, {"class", "pztest_colouring"}, {"children", ch}});
    return syms;
}

class ColouringTest : public pztest::PuzzleTest {
protected:
    // Level 8 with the picture filling "s9"; the clue item 5 picked up.
    void host(bool gate = true) {
        Params row = levels::row(8);
        row.scenes.overview = "bg1";
        enter(row, {"bg1", "z1", "s8", "s9"}, colouringSymbols(),
              json::array({onFrames(child("house", "pz_picture", 100, 100), 4, 4)}));
        pick(kClueItem);
        lvl->setFlag("ph6", gate);
        go("s9");
    }
    puzzles::Colouring* picture() { return dynamic_cast<puzzles::Colouring*>(lvl->find("house")); }
    int frame(const std::string& part) { return at<engine::Clip>("house." + part)->currentFrame(); }
    void set(const std::string& part, int f) {
        act([&] { at<engine::Clip>("house." + part)->gotoAndStop(f); });
    }
    void taps(const std::string& part, int n) {
        for (int i = 0; i < n; ++i) tap("house." + part);
    }
    // From colour 1 everywhere: the target, and s1 as the last swatch.
    void colourIn() {
        taps("r1", 3);
        taps("k1", 3);
        taps("m1", 3);
        taps("w1", 2);
        taps("d1", 1);
        taps("l1", 1);
        taps("sq1", 1);
        taps("s1", 1);
    }
};

TEST_F(ColouringTest, TheTargetColouringSolvesIt300MsAfterTheLastTapInOrder) {
    int adsOnArrival = -1;
    bool flagOnArrival = false, clueGoneOnArrival = false;
    scripts["s8"] = [&](framework::Level& l) {
        adsOnArrival = adCount();
        flagOnArrival = l.flag("openhouse");
        clueGoneOnArrival = !l.strip().itemClip(kClueItem)->visible();
    };
    host();
    const int ads0 = adCount();
    colourIn();
    EXPECT_TRUE(picture()->matches());
    rt.advance(280);
    EXPECT_FALSE(lvl->flag("openhouse"));
    EXPECT_EQ(lvl->currentLabel(), "s9");
    rt.advance(40);
    EXPECT_TRUE(lvl->flag("openhouse"));
    EXPECT_EQ(lvl->currentLabel(), "s8");
    EXPECT_TRUE(flagOnArrival);
    EXPECT_TRUE(clueGoneOnArrival);      // freefun5 before the level moves on
    EXPECT_EQ(adsOnArrival - ads0, 1);   // the advert too
    rt.advance(1000);
    EXPECT_EQ(adCount() - ads0, 1);      // the other taps' checks were dropped with the scene
}

TEST_F(ColouringTest, ATapWithinTheDelayChangesWhatTheCheckReads) {
    host();
    colourIn();
    rt.advance(100);
    tap("house.d1");  // dd1 to 3
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openhouse"));
    taps("d1", 3);    // 4, 1, 2
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openhouse"));
}

TEST_F(ColouringTest, SwatchesChangeOnlyTheIndicatorAndTheLastOneDecides) {
    host();
    auto* pic = picture();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(frame("s" + std::to_string(k)), k);  // each its own colour
    const int expected[6] = {4, 2, 3, 5, 6, 7};
    for (int k = 6; k >= 1; --k) {
        tap("house.s" + std::to_string(k));
        EXPECT_EQ(frame("ss1"), expected[k - 1]) << k;
        EXPECT_EQ(frame("s" + std::to_string(k)), k);
    }
    for (const auto& r : pic->colourParams().regions) {
        EXPECT_EQ(frame(r.trigger), 1) << r.trigger;
        for (const auto& g : r.group) EXPECT_EQ(frame(g), 1) << g;
    }
    // The rest of the target with s2 last: not solved until s1 is tapped again.
    taps("r1", 3); taps("k1", 3); taps("m1", 3); taps("w1", 2); taps("d1", 1); taps("l1", 1); taps("sq1", 1);
    taps("s2", 1);
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openhouse"));
    taps("s1", 1);
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openhouse"));
}

// One tap on a trigger from a start state: the frames of trigger and group afterwards.
struct StepCase {
    std::string name;
    std::string trigger;
    std::vector<std::pair<std::string, int>> start;  // frames set before the tap
    std::vector<std::pair<std::string, int>> after;  // frames expected after it
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.name; }

std::vector<StepCase> stepCases() {
    return {
        {"OwnStepInStep", "r1", {{"r1", 2}, {"rr1", 2}}, {{"r1", 3}, {"rr1", 3}}},
        {"OwnStepWrapsAtFour", "w1", {{"w1", 4}, {"ww1", 4}}, {{"w1", 1}, {"ww1", 1}}},
        {"OwnStepTestsTheGroupNotTheTrigger", "m1", {{"m1", 2}, {"mm1", 4}}, {{"m1", 1}, {"mm1", 1}}},
        {"OwnStepTriggerAheadOfGroup", "d1", {{"d1", 3}, {"dd1", 1}}, {{"d1", 4}, {"dd1", 2}}},
        {"FollowMovesTheGroupToTheTriggersNext", "k1", {{"k1", 2}, {"kk1", 1}, {"kk5", 3}},
         {{"k1", 3}, {"kk1", 3}, {"kk5", 3}, {"kk7", 3}}},
        {"FollowResetsWhenTheTestClipIsOnFour", "sq1", {{"sq1", 2}, {"sqq1", 4}, {"sqq2", 3}},
         {{"sq1", 1}, {"sqq1", 1}, {"sqq2", 1}}},
        {"FollowIgnoresOtherClipsOnFour", "k1", {{"kk3", 4}}, {{"k1", 2}, {"kk1", 2}, {"kk3", 2}}},
        {"EachOwnStepsEveryClipByOne", "l1", {{"ll2", 3}, {"ll9", 2}}, {{"l1", 2}, {"ll1", 2}, {"ll2", 4}, {"ll9", 3}, {"ll5", 2}}},
        {"EachOwnResetsAllWhenTheFirstIsOnFour", "l1", {{"ll1", 4}, {"ll2", 2}, {"l1", 4}},
         {{"l1", 1}, {"ll1", 1}, {"ll2", 1}, {"ll8", 1}}},
    };
}

class ColouringSteps : public ColouringTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ColouringSteps, OneTapStepsTheRegionByItsRule) {
    const StepCase& c = GetParam();
    host();
    for (const auto& [part, f] : c.start) set(part, f);
    tap("house." + c.trigger);
    for (const auto& [part, f] : c.after) EXPECT_EQ(frame(part), f) << part;
}

INSTANTIATE_TEST_SUITE_P(Rules, ColouringSteps, ::testing::ValuesIn(stepCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColouringTest, InStepRegionsAllCycleOneToFourAndBack) {
    host();
    for (const auto& r : picture()->colourParams().regions)
        for (int t = 1; t <= 4; ++t) {
            tap("house." + r.trigger);
            const int want = t % 4 + 1;
            EXPECT_EQ(frame(r.trigger), want) << r.trigger << " tap " << t;
            for (const auto& g : r.group) EXPECT_EQ(frame(g), want) << g << " tap " << t;
        }
}

TEST_F(ColouringTest, WithoutTheClueNothingSolvesUntilTheTapAfterReadingIt) {
    host(false);
    colourIn();
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openhouse"));
    EXPECT_TRUE(picture()->armed());
    lvl->setFlag("ph6");  // read in item 5's panel without leaving "s9"
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openhouse"));
    tap("house.s1");
    rt.advance(320);
    EXPECT_TRUE(lvl->flag("openhouse"));
}

TEST_F(ColouringTest, LeavingTheSceneBeforeTheCheckDropsIt) {
    host();
    const int ads0 = adCount();
    colourIn();
    go("s8");
    rt.advance(1000);
    EXPECT_FALSE(lvl->flag("openhouse"));
    EXPECT_TRUE(lvl->strip().itemClip(kClueItem)->visible());
    EXPECT_EQ(adCount(), ads0);
    // A new entry makes a new picture with the drawn start frames, live at once.
    go("s9");
    EXPECT_EQ(frame("rr1"), 1);
    EXPECT_EQ(frame("ss1"), 1);
    EXPECT_TRUE(picture()->armed());
    EXPECT_TRUE(at("house.r1")->buttonMode);
}

TEST_F(ColouringTest, TheSolvedPictureTakesNoMoreTaps) {
    host();
    colourIn();
    auto* pic = picture();
    auto hold = pic->self();  // the success takes the level away from "s9"
    rt.advance(320);
    ASSERT_TRUE(pic->solved());
    EXPECT_FALSE(pic->armed());
    for (const char* part : {"r1", "k1", "sq1", "s1", "s6"}) {
        auto* o = pic->find(part);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->buttonMode) << part;
        EXPECT_FALSE(o->hasEventListener(engine::EventType::Press)) << part;
    }
}

}  // namespace

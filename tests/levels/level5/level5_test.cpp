// Level 5's rules as tables: the use table against item, hotspot and gate; every scene's
// restore from the room flags; the links; and the strip's removals on pick-up and on solve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level5/level5.h"

namespace {

using room5::level5;

// Level 5 on a stage of its own (no shell), built from its drawing, on its overview.
class Level5Test : public leveltest::LevelTest<level5> {
protected:
    Level5Test() : LevelTest(5, 150) {}

    // Takes item n as its pick-up would (picked flag, removals, first free slot).
    void take(int n) {
        auto dummy = std::make_shared<engine::Clip>();
        dummy->name = "thing" + std::to_string(n);
        rt.handle([&] { level->strip().pickUp(dummy.get()); });
    }
    void hold(int n) {
        take(n);
        rt.handle([&] { level->panels().select(n); });
    }
    void tap(engine::DisplayObject* target) {
        ASSERT_NE(target, nullptr);
        engine::Event e;
        e.type = engine::EventType::Click;
        e.target = e.currentTarget = target;
        level5* l = level;
        rt.handle([l, &e] { l->uses().tap(e); });
    }
    int frameOf(const std::string& path) {
        engine::Clip* c = level->clipPart(path);
        return c ? c->currentFrame() : -1;
    }
    double alphaOf(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        return o ? o->alpha() : -1;
    }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    int item;
    const char* hotspot;   // path on the scene
    const char* scene;
    std::vector<std::string> preset;  // flags set before the scene is entered
    // The room flag the matching use sets. It also becomes the generated test's name, so it has to
    // be unique among the rows and hold only letters, digits and underscores, as GoogleTest
    // demands.
    const char* flag;
    const char* moved;     // the clip the use moves on, or whose alpha it raises
    int frame;             // its frame after the use; 0: alpha 1 is tested instead
};

// GoogleTest finds this overload through the argument's type and prints the flag in a failure
// message instead of a dump of the row's bytes.
void PrintTo(const UseRow& r, std::ostream* os) { *os << r.flag; }

class Level5Uses : public Level5Test, public ::testing::WithParamInterface<UseRow> {
protected:
    // The flags must be set before the scene is entered, because its props are restored from them
    // on entry. The detour makes sure the target is really entered: the level starts on "bg1", so
    // a "bg1" row goes to "zoom16" first, and the other rows pass through "bg1".
    void enter(const UseRow& r) {
        for (auto& f : r.preset) level->setFlag(f);
        go(r.scene == std::string("bg1") ? "zoom16" : "bg1");
        go(r.scene);
        ASSERT_EQ(level->currentLabel(), r.scene);
    }
    void expectMoved(const UseRow& r) {
        // A frame above 0 selects the frame check. Rows with frame 0 are props that are faded in
        // rather than moved, so their alpha must have become exactly 1.
        if (r.frame > 0)
            EXPECT_EQ(frameOf(r.moved), r.frame) << r.moved;
        else
            EXPECT_EQ(alphaOf(r.moved), 1.0) << r.moved;
    }
};

TEST_P(Level5Uses, MatchConsumesSetsTheFlagAndMovesTheProp) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    const int below = r.item == 4 ? 3 : 4;  // an item below it, so the compaction shows
    take(below);
    hold(r.item);
    tap(level->part(r.hotspot));
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), below);
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->panels().selected(), 0) << "the selection ends";
    expectMoved(r);
    // only the minute hand's hotspot goes away with its use (the crate's leaves with the
    // crate's first frame)
    if (engine::DisplayObject* h = level->part(r.hotspot)) EXPECT_EQ(h->visible(), r.item != 9);
    else EXPECT_EQ(r.item, 12);
}

TEST_P(Level5Uses, WrongItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    const int other = r.item == 6 ? 7 : 6;
    hold(other);
    const int before = r.frame > 0 ? frameOf(r.moved) : 0;
    tap(level->part(r.hotspot));
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_TRUE(level->strip().itemClip(other)->visible());
    EXPECT_EQ(level->strip().slotItem(1), other);
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_FALSE(level->strip().itemClip(other)->glow.has_value());
    if (r.frame > 0) EXPECT_EQ(frameOf(r.moved), before);
    else EXPECT_EQ(alphaOf(r.moved), 0.0);
    // nothing selected: the tap does nothing at all
    tap(level->part(r.hotspot));
    EXPECT_FALSE(level->flag(r.flag));
}

// Two rows need a preset: "use2" lies on a clock part reached after "open1", and "use8" is refused
// until "use7" is set. Traced for "use2": set "open1", go by "bg1" to "zoom3", tap
// "clock.hitstobj2" with item 7, and "clock.d1" must stand on frame 2.
INSTANTIATE_TEST_SUITE_P(
    Level5, Level5Uses,
    ::testing::Values(
        UseRow{12, "bgbox.hitstobj1", "bg1", {}, "use1", "bgbox", 2},
        UseRow{7, "clock.hitstobj2", "zoom3", {"open1"}, "use2", "clock.d1", 2},
        UseRow{11, "hitstobj3", "zoom7", {}, "use3", "lock", 2},
        UseRow{13, "hitstobj4", "zoom8", {}, "use4", "ch1", 2},
        UseRow{8, "hitstobj5", "zoom14", {}, "use5", "log", 2},
        UseRow{9, "hitstobj6", "zoom19", {}, "use6", "cl.bigStroke", 0},
        UseRow{6, "hitstobj7", "zoom11", {}, "use7", "al", 0},
        UseRow{10, "hitstobj8", "zoom11", {"use7"}, "use8", "key", 0},
        UseRow{14, "hitstobj9", "zoom17", {}, "use9", "fdoor", 2}),
    [](const auto& info) { return std::string(info.param.flag); });

TEST_F(Level5Test, ClockKeyBeforeThePendulumIsAMissAfterItAMatch) {
    ASSERT_TRUE(loaded);
    go("zoom11");
    hold(10);
    tap(level->part("hitstobj8"));
    EXPECT_FALSE(level->flag("use8"));
    EXPECT_EQ(alphaOf("key"), 0.0);
    EXPECT_EQ(level->strip().slotItem(1), 10);
    hold(6);
    tap(level->part("hitstobj7"));
    EXPECT_TRUE(level->flag("use7"));
    rt.handle([&] { level->panels().select(10); });
    tap(level->part("hitstobj8"));
    EXPECT_TRUE(level->flag("use8"));
    EXPECT_EQ(alphaOf("key"), 1.0);
    EXPECT_EQ(level->strip().slotFree(1), 0);
}

// ------------------------------------------------------------------ the prop chains

TEST_F(Level5Test, PadlockAndLogMoveTheLevelOnlyWhileTheirSceneIsShown) {
    ASSERT_TRUE(loaded);
    go("zoom7");
    hold(11);
    tap(level->part("hitstobj3"));
    // Nothing but the clock moves here: within 650 ms of the use the level must have gone from
    // "zoom7" to "zoom5" by itself, with the prop on its last step and the link to the lock
    // hidden.
    rt.advance(650);
    EXPECT_EQ(level->currentLabel(), "zoom5");
    EXPECT_EQ(frameOf("shcup.s2"), 4);
    EXPECT_FALSE(level->part("zss2")->visible());
    // the log, left during its step: the level stays where the player went
    go("zoom14");
    hold(8);
    tap(level->part("hitstobj5"));
    go("zoom13");
    go("bg1");
    // The log's scene was left before this time passes, so a step still pending from it gets its
    // chance to fire and must not pull the level away from "bg1". Frame 4 is what the overview
    // shows for "use5" whenever it is entered.
    rt.advance(400);
    EXPECT_EQ(level->currentLabel(), "bg1");
    EXPECT_EQ(frameOf("cup.cu2"), 4);
}

TEST_F(Level5Test, BackDuringTheDoorClipReachesTheExitSceneAndEndsTheLevel) {
    ASSERT_TRUE(loaded);
    // Going through "zoom18" first shows the exit scene with its own door still on frame 1, before
    // the use. The later frame 2 is read on "zoom17", so the two checks look at the door in two
    // scenes.
    go("zoom18");
    EXPECT_EQ(frameOf("fdoor"), 1);
    go("zoom17");
    hold(14);
    tap(level->part("hitstobj9"));
    EXPECT_EQ(frameOf("fdoor"), 2);
    rt.advance(100);
    // Only 100 ms have passed since the use, so the door clip is still under way. Going back now
    // must do the whole ending, with the level ended and the link, the back button and the strip
    // hidden, rather than leave it to the pending step.
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "zoom18");
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(level->part("zss6")->visible());
    EXPECT_FALSE(level->part("back_btn")->visible());
    EXPECT_FALSE(level->part("storagedevice")->visible());
    rt.advance(1000);
    EXPECT_EQ(level->currentLabel(), "zoom18") << "the door clip's pending step did nothing";
}

// ------------------------------------------------------------------ links

// The knob door by the fireplace opens on a tap anywhere on it, its panel as well as its knob,
// and not on the sealed door beside it or the sideboard under it.
TEST_F(Level5Test, TheKnobDoorTakesATapAnywhereOnItAndNowhereElse) {
    ASSERT_TRUE(loaded);
    expectTaps({{"zoom13", "cup.cu1.flow7", 770, 360, true}, {"zoom13", "cup.cu1.flow7", 660, 260, true},
                {"zoom13", "cup.cu1.flow7", 700, 470, true}, {"zoom13", "cup.cu1.flow7", 600, 360, false},
                {"zoom13", "cup.cu1.flow7", 720, 520, false}, {"zoom13", "cup.cu1.flow7", 830, 360, false}});
}

// The fireplace below the mantel leads where the cupboard does, to the close view that shows
// both; the mantel clock above it keeps its own tap.
TEST_F(Level5Test, TheFireplaceLeadsToTheCupboardsViewTheClockAboveItToItsOwn) {
    ASSERT_TRUE(loaded);
    expectTaps({{"bg1", "hit7", 1050, 480, true}, {"bg1", "hit7", 960, 360, true}, {"bg1", "hit7", 780, 450, true},
                {"bg1", "hit7", 1050, 250, false}, {"bg1", "hit1", 1050, 250, true}});
}

// The minute hand goes on where its dashed outline lies on the dial (along the hand from the
// pin, 55 degrees below the right), not at twelve or beside the dial.
TEST_F(Level5Test, TheMinuteHandsSpotLiesOverItsDashedPlace) {
    ASSERT_TRUE(loaded);
    expectTaps({{"zoom19", "hitstobj6", 609, 390, true}, {"zoom19", "hitstobj6", 575, 340, true},
                {"zoom19", "hitstobj6", 560, 200, false}, {"zoom19", "hitstobj6", 900, 320, false}});
    EXPECT_TRUE(shown("handplace"));
}

// The wilted flower comes out on a tap on the plant or on its pot, not on the bare wall or desk.
TEST_F(Level5Test, TheFlowerComesOutOnATapOnThePlantOrItsPot) {
    ASSERT_TRUE(loaded);
    expectTaps({{"zoom4", "flow.flow", 700, 240, true}, {"zoom4", "flow.flow", 560, 450, true},
                {"zoom4", "flow.flow", 760, 360, true}, {"zoom4", "flow.flow", 300, 300, false},
                {"zoom4", "flow.flow", 640, 560, false}});
}

// The colour box lies dark until the monitor is on, and its buttons still take their taps
// under the dark veil (the lock refuses the colours, it does not stop turning them).
TEST_F(Level5Test, TheDarkColourBoxsButtonsStillTakeTheirTaps) {
    go("zoom6");
    ASSERT_TRUE(shown("sol1.unlit"));
    for (const char* cell : {"sol1.color.c1", "sol1.color.c2", "sol1.color.c3"}) EXPECT_TRUE(reaches(cell, centreOf(cell))) << cell;
}

TEST_F(Level5Test, OverviewLinksFollowTheLinkTableAndZoomTwoOnlyOpensWithTheCrate) {
    ASSERT_TRUE(loaded);
    const std::vector<std::string> table = {"zoom3", "zoom4", "zoom5", "zoom8", "zoom9",
                                            "zoom11", "zoom13", "zoom16", "zoom18"};
    // Hotspots count from 1 and the table from 0, so "hit4" must open table[3], which is "zoom8".
    // Each round returns to "bg1" by the back button's handler, which also checks that the button
    // is shown in a zoom scene and hidden on the overview.
    for (size_t n = 1; n <= table.size(); ++n) {
        go("bg1");
        engine::Event e;
        e.type = engine::EventType::Press;
        e.target = e.currentTarget = level->part("hit" + std::to_string(n));
        ASSERT_NE(e.currentTarget, nullptr);
        rt.handle([&] { level->linkTap(e); });
        EXPECT_EQ(level->currentLabel(), table[n - 1]) << "hit" << n;
        EXPECT_TRUE(level->part("back_btn")->visible());
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), "bg1");
        EXPECT_FALSE(level->part("back_btn")->visible());
    }
    EXPECT_EQ(level->part("bgbox.zs"), nullptr) << "no way into zoom2 before the crowbar";
    // Setting the flag by hand changes nothing on the scene already shown. Leaving for "zoom16"
    // and coming back makes the overview restore the box to its second frame, where the link part
    // exists.
    level->setFlag("use1");
    go("zoom16");
    go("bg1");
    ASSERT_NE(level->part("bgbox.zs"), nullptr);
    EXPECT_EQ(level->totalFrames(), 21);
}

// ------------------------------------------------------------------ removals and icons

TEST_F(Level5Test, ClockKeyPushesThePuzzleBoxOutAndTheNoteDown) {
    ASSERT_TRUE(loaded);
    take(1);
    take(4);
    take(10);
    EXPECT_FALSE(level->strip().itemClip(1)->visible());
    EXPECT_EQ(level->strip().slotItem(1), 4);
    EXPECT_EQ(level->strip().slotItem(2), 10);
    EXPECT_EQ(level->strip().slotFree(3), 0);
    EXPECT_TRUE(level->flag("fr1"));
    // the puzzle box's panel closed afterwards leaves its icon hidden
    rt.handle([&] {
        level->panels().openPanel(0);
        level->panels().closePanel(0);
    });
    EXPECT_FALSE(level->strip().itemClip(1)->visible());
}

TEST_F(Level5Test, PuzzleBoxShowsItsOpenIconOnceSolvedUntilTheKeyIsTaken) {
    ASSERT_TRUE(loaded);
    take(1);
    rt.handle([&] { level->panels().select(1); });
    EXPECT_TRUE(level->flag("panelvar1"));
    level->setFlag("open10");
    engine::Clip* icon = dynamic_cast<engine::Clip*>(level->strip().itemClip(1));
    rt.handle([&] { level->panels().closePanel(0); });
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(icon->currentFrame(), 2);
}

TEST_F(Level5Test, TheCodeNoteOpenInItsPanelLeavesForGoodWhenTheCupboardLockOpens) {
    ASSERT_TRUE(loaded);
    take(8);
    hold(4);  // its panel (4) opens; the note gives the cupboard's code
    ASSERT_TRUE(level->flag("panelvar1"));
    rt.handle([&] { level->goScene("zoom15"); });
    for (auto [cell, taps] : {std::pair{"sol2.numcup.n1", 5}, {"sol2.numcup.n2", 9}, {"sol2.numcup.n3", 4}})
        for (int t = 0; t < taps; ++t) pressPart(cell);
    rt.advance(350);
    ASSERT_TRUE(level->flag("open8"));
    EXPECT_EQ(level->currentLabel(), "zoom13");
    EXPECT_FALSE(level->strip().itemClip(4)->visible());
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(4)); });
    rt.advance(600);
    EXPECT_FALSE(level->strip().itemClip(4)->visible()) << "the close showed the note again";
    EXPECT_EQ(level->strip().slotItem(1), 8);
    EXPECT_EQ(level->strip().slotItem(2), 0);
}

struct ClueRow {
    // The argument passed to freefun, which picks the clue item to remove.
    int k;
    const char* openFlag;
    // Set together with the removal. It has to stay unset while the puzzle is unsolved; otherwise
    // the real removal would be taken for a repeat and skipped.
    const char* onceFlag;
    int item;
};

class Level5ClueItems : public Level5Test, public ::testing::WithParamInterface<ClueRow> {};

TEST_P(Level5ClueItems, LeaveOnlyOnceTheirPuzzleIsSolvedAndOnlyOnce) {
    const ClueRow& r = GetParam();
    ASSERT_TRUE(loaded);
    take(r.item);
    take(8);
    auto call = [&] {
        rt.handle([&] { level->freefun(r.k); });
    };
    call();
    EXPECT_TRUE(level->strip().itemClip(r.item)->visible());
    EXPECT_FALSE(level->flag(r.onceFlag));
    level->setFlag(r.openFlag);
    call();
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_TRUE(level->flag(r.onceFlag));
    EXPECT_EQ(level->strip().slotItem(1), 8);
    take(13);
    call();
    EXPECT_EQ(level->strip().slotItem(2), 13) << "a second call removes nothing";
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5ClueItems,
                         ::testing::Values(ClueRow{1, "open8", "fr3", 4}, ClueRow{2, "open10", "fr4", 3},
                                           ClueRow{3, "open12", "fr5", 5}),
                         [](const auto& info) { return "freefun" + std::to_string(info.param.k); });

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level5Restores : public Level5Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level5Restores, SceneShowsWhatItsFlagsSay) { expectRestore(GetParam(), "bg1", "zoom16"); }

// The three uses whose props are faded in instead of moved to a frame. Set together they bring all
// three to alpha 1; with "use7" alone, "key" must still be at 0, which one of the "zoom11" rows
// checks.
const std::vector<std::string> kHands = {"use6", "use7", "use8"};

INSTANTIATE_TEST_SUITE_P(
    Level5, Level5Restores,
    ::testing::Values(
        // the overview: its own pick-ups and the props it shows again
        RestoreRow{"bg1", {}, "thing4", 0, true}, RestoreRow{"bg1", {"th4"}, "thing4", 0, false},
        RestoreRow{"bg1", {}, "thing12", 0, true}, RestoreRow{"bg1", {"th12"}, "thing12", 0, false},
        RestoreRow{"bg1", {"open1"}, "clock", 2, true},
        RestoreRow{"bg1", {"open1", "use2"}, "clock", 3, true},
        RestoreRow{"bg1", {"open1", "use2"}, "clock.ar.thing9", 0, true},
        RestoreRow{"bg1", {"open1", "use2", "th9"}, "clock.ar.thing9", 0, false},
        RestoreRow{"bg1", {"open2"}, "flow", 2, true},
        RestoreRow{"bg1", {"open3"}, "screen.sc", 2, true},
        RestoreRow{"bg1", {"open4"}, "cup.cu1", 2, true},
        RestoreRow{"bg1", {"open8"}, "cup.cu3", 2, true},
        RestoreRow{"bg1", {"use5"}, "cup.cu2", 4, true},
        RestoreRow{"bg1", {}, "log", 1, true}, RestoreRow{"bg1", {"use5"}, "log", 3, true},
        RestoreRow{"bg1", {"open6"}, "shcup.s1", 2, true},
        RestoreRow{"bg1", {"use3"}, "shcup.s2", 4, true},
        // the colour box lies dark in every view until the monitor, its lock's gate, is on
        RestoreRow{"bg1", {}, "shcup.s1.unlit", 0, true}, RestoreRow{"bg1", {"open3"}, "shcup.s1.unlit", 0, false},
        RestoreRow{"zoom5", {}, "shcup.s1.unlit", 0, true}, RestoreRow{"zoom5", {"open3"}, "shcup.s1.unlit", 0, false},
        RestoreRow{"zoom6", {}, "sol1.unlit", 0, true}, RestoreRow{"zoom6", {"open3"}, "sol1.unlit", 0, false},
        RestoreRow{"bg1", {"use3"}, "shcup.s2.thing5", 0, true},
        RestoreRow{"bg1", {"use3", "th5"}, "shcup.s2.thing5", 0, false},
        RestoreRow{"bg1", {"use3", "th5"}, "shcup.s2.thing6", 0, true},
        RestoreRow{"bg1", {"use1"}, "bgbox", 2, true},
        RestoreRow{"bg1", {"use1", "th2"}, "bgbox.thing2", 0, false},
        RestoreRow{"bg1", {"use4"}, "ch1", 5, true}, RestoreRow{"bg1", {"use4"}, "ch4", 5, true},
        RestoreRow{"bg1", {}, "cl.vn.jk.lm.bi", -1, true, 0},
        RestoreRow{"bg1", kHands, "cl.vn.jk.lm.bi", -1, true, 1},
        RestoreRow{"bg1", kHands, "cl.al", -1, true, 1},
        RestoreRow{"bg1", kHands, "cl.key", -1, true, 1},
        RestoreRow{"bg1", {"open12"}, "cl", 7, true},
        RestoreRow{"bg1", {"open12"}, "cl.thing14", 0, true},
        RestoreRow{"bg1", {"open12", "th14"}, "cl.thing14", 0, false},
        // the zoom scenes
        RestoreRow{"zoom2", {"use1"}, "bgbox", 2, true},
        RestoreRow{"zoom3", {}, "clock", 1, true},
        RestoreRow{"zoom3", {"open1"}, "clock", 2, true},
        RestoreRow{"zoom3", {"open1"}, "clock.d1", 1, true},
        RestoreRow{"zoom3", {"open1", "use2"}, "clock", 3, true},
        RestoreRow{"zoom4", {"open2"}, "flow", 2, true},
        RestoreRow{"zoom4", {"open2", "th8"}, "flow.thing8", 0, false},
        RestoreRow{"zoom5", {}, "zss1", 0, true}, RestoreRow{"zoom5", {}, "zss2", 0, true},
        RestoreRow{"zoom5", {"open6"}, "shcup.s1", 2, true},
        RestoreRow{"zoom5", {"open6"}, "zss1", 0, false},
        RestoreRow{"zoom5", {"use3"}, "shcup.s2", 4, true},
        RestoreRow{"zoom5", {"use3"}, "zss2", 0, false},
        RestoreRow{"zoom5", {"use3", "th6"}, "shcup.s2.thing6", 0, false},
        RestoreRow{"zoom8", {"use4"}, "ch2", 5, true}, RestoreRow{"zoom8", {"use4"}, "ch3", 5, true},
        RestoreRow{"zoom8", {"use4"}, "back_btn", 0, true},
        RestoreRow{"zoom8", {"open3"}, "screen.sc", 2, true},
        RestoreRow{"zoom9", {"open3"}, "screen.sc", 2, true},
        RestoreRow{"zoom10", {"open3"}, "screen.sc", 2, true},
        RestoreRow{"zoom11", kHands, "vn.jk.lm.bi", -1, true, 1},
        RestoreRow{"zoom11", kHands, "al", -1, true, 1},
        RestoreRow{"zoom11", {"use7"}, "key", -1, true, 0},
        RestoreRow{"zoom11", {}, "zss8", 0, true},
        // the wall clock's face dark in every view until its key has wound it
        RestoreRow{"zoom11", {"use7"}, "vn.unlit", 0, true}, RestoreRow{"zoom11", {"use7", "use8"}, "vn.unlit", 0, false},
        RestoreRow{"bg1", {}, "cl.unlit", 0, true}, RestoreRow{"bg1", {"use7", "use8"}, "cl.unlit", 0, false},
        RestoreRow{"zoom19", {"use6"}, "cl.unlit", 0, true}, RestoreRow{"zoom19", {"use7", "use8"}, "cl.unlit", 0, false},
        RestoreRow{"zoom11", {"open12"}, "vn", 2, true},
        RestoreRow{"zoom11", {"open12"}, "zss8", 0, false},
        RestoreRow{"zoom11", {"open12", "th14"}, "vn.thing14", 0, false},
        RestoreRow{"zoom13", {"open4"}, "cup.cu1", 2, true},
        RestoreRow{"zoom13", {"open8"}, "cup.cu3", 2, true},
        RestoreRow{"zoom13", {"open8"}, "zss5", 0, false},
        RestoreRow{"zoom13", {"use5"}, "cup.cu2", 4, true},
        RestoreRow{"zoom13", {"use5"}, "zss4", 0, false},
        RestoreRow{"zoom13", {}, "zss4", 0, true},
        RestoreRow{"zoom14", {}, "cp", 1, true}, RestoreRow{"zoom14", {"open4"}, "cp", 2, true},
        RestoreRow{"zoom16", {"th12"}, "thing12", 0, false},
        RestoreRow{"zoom18", {}, "zss6", 0, true}, RestoreRow{"zoom18", {}, "back_btn", 0, true},
        RestoreRow{"zoom18", {"open3"}, "screen.sc", 2, true},
        RestoreRow{"zoom18", {"open4", "open8", "use5"}, "cup.cu2", 4, true},
        RestoreRow{"zoom18", {"open6", "use3"}, "shcup.s2", 4, true},
        RestoreRow{"zoom18", {"use4"}, "ch3", 5, true},
        RestoreRow{"zoom18", {"open12"}, "cl", 7, true},
        RestoreRow{"zoom19", {}, "cl.bigStroke", -1, true, 0},
        RestoreRow{"zoom19", {"use6"}, "cl.bigStroke", -1, true, 1},
        RestoreRow{"zoom19", {"use6"}, "hitstobj6", 0, false},
        RestoreRow{"zoom19", {}, "handplace", 0, true}, RestoreRow{"zoom19", {"use6"}, "handplace", 0, false},
        // each lock's lamp lights for what it waits for, and only for that
        RestoreRow{"zoom6", {"th4", "open5", "use8"}, "cluelamp", 1, true},
        RestoreRow{"zoom6", {"open3"}, "cluelamp", 2, true},
        RestoreRow{"zoom15", {"open3", "open5"}, "cluelamp", 1, true},
        RestoreRow{"zoom15", {"th4"}, "cluelamp", 2, true},
        RestoreRow{"zoom19", {"use6", "use7", "use8"}, "cluelamp", 1, true},
        RestoreRow{"zoom19", {"open5"}, "cluelamp", 2, true},
        RestoreRow{"zoom19", {"use6", "use7", "open5"}, "cluelamp2", 1, true},
        RestoreRow{"zoom19", {"use7", "use8"}, "cluelamp2", 2, true},
        RestoreRow{"zoom13", {"use4", "use5"}, "panel1_mc.cluelamp", 1, true},
        RestoreRow{"zoom13", {"th3"}, "panel1_mc.cluelamp", 2, true},
        RestoreRow{"zoom8", {"th3"}, "panel2_mc.cluelamp", 1, true},
        RestoreRow{"bg1", {"use4"}, "panel2_mc.cluelamp", 2, true}));

// A lock's gate met where the lock can be seen at once lights its lamp at once, without a
// scene change: the diary read in its panel at the wall clock's hands, the tile chart taken
// (the puzzle box opens from the strip right there), the tile panel turned (the letter case too).
TEST_F(Level5Test, AGateMetInPlaceLightsItsLampAtOnce) {
    ASSERT_TRUE(loaded);
    for (const char* f : {"use6", "use7", "use8"}) level->setFlag(f);
    go("zoom19");
    ASSERT_EQ(frameOf("cluelamp"), 1);
    firePart("panel5_mc.bookm1", engine::EventType::Click);
    EXPECT_TRUE(level->flag("open5"));
    EXPECT_EQ(frameOf("cluelamp"), 2);
    EXPECT_EQ(frameOf("cluelamp2"), 2);

    level->setFlag("use5");
    go("zoom13");
    ASSERT_EQ(frameOf("panel1_mc.cluelamp"), 1);
    take(3);
    EXPECT_EQ(frameOf("panel1_mc.cluelamp"), 2);

    go("zoom8");
    ASSERT_EQ(frameOf("panel2_mc.cluelamp"), 1);
    hold(13);
    tap(level->part("hitstobj4"));
    EXPECT_TRUE(level->flag("use4"));
    EXPECT_EQ(frameOf("panel2_mc.cluelamp"), 2);
}

// The overview's and the exit scene's copies take no taps: what lies on them is no pick-up.
TEST_F(Level5Test, ViewCopiesTakeNoTaps) {
    ASSERT_TRUE(loaded);
    // Both scenes are entered from "zoom16", so "bg1", where the level starts, is really entered
    // again before its parts are checked.
    for (const char* scene : {"bg1", "zoom18"}) {
        go("zoom16");
        go(scene);
        for (const char* path : {"cl", "screen", "cup", "shcup", "ch3", "ch4"}) {
            engine::DisplayObject* o = level->part(path);
            ASSERT_NE(o, nullptr) << scene << " " << path;
            // Both switches have to be off, one for the copy itself and one for what lies inside
            // it, such as "cl.thing14" or "shcup.s2.thing6", which are visible here after their
            // puzzles.
            EXPECT_FALSE(o->mouseEnabled) << scene << " " << path;
            EXPECT_FALSE(o->mouseChildren) << scene << " " << path;
        }
    }
    go("bg1");
    // This item lies directly on the overview, outside the copies checked above, so it needs its
    // own switch. It is shown here until "th12" is set.
    EXPECT_FALSE(level->part("thing12")->mouseEnabled);
}

}  // namespace

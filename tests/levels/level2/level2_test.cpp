// Level 2's rules as tables: the use table (the level's uses().tap) against item, scene and hotspot;
// every scene's restore from the room flags; the selection marks; the time display; and the
// clue items that the puzzles take out of the strip without closing the gap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/services/Fakes.h"
#include "tests/Ticks.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level2/level2.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"

namespace {

using engine::Clip;
using engine::DisplayObject;
using room2::level2;

// Level 2 on a stage of its own (no shell), built from its drawing, on its overview.
class Level2Test : public leveltest::LevelTest<level2> {
protected:
    Level2Test() : LevelTest(2) {}

    // Enters `label` afresh (by way of another scene) with `flags` set.
    void enter(const std::string& label, const std::vector<std::string>& flags = {}) {
        for (const auto& f : flags) level->setFlag(f);
        go(label == "bg1" ? "page1" : "bg1");
        go(label);
    }
    // Puts item n on the first free slot, as a pick-up would.
    void take(int n) {
        level->setFlag("n", n);
        level->strip().place(n, level->strip().freeSlot());
    }
    void select(int n) {
        rt.handle([&] { level->panels().select(n); });
    }
    // A press on `path` through the level's use handler.
    void use(const std::string& path) {
        DisplayObject* t = level->part(path);
        ASSERT_NE(t, nullptr) << path;
        engine::Event e;
        e.type = engine::EventType::Press;
        e.target = e.currentTarget = t;
        rt.handle([&] { level->uses().tap(e); });
    }
    // Pointer down and up at the centre of `path` on the screen.
    void tap(const std::string& path) {
        DisplayObject* o = level->part(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Rect b = o->getBounds(&rt.stage());
        rt.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        rt.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    int frameOf(const std::string& path) {
        Clip* c = level->clipPart(path);
        return c ? c->currentFrame() : -1;
    }
    std::string timeText() { return textOf("time_txt"); }
};

// ------------------------------------------------------------------ the use table

// Frame -1: the prop is made fully opaque.
using leveltest::UseRow;

const std::vector<UseRow>& useRows() {
    // A function-local static is built on the first call. That matters because the suite
    // instantiation below asks for the rows during static initialisation, when a namespace-scope
    // vector in another unit might not exist yet.
    static const std::vector<UseRow> rows = {
        {"spanner_on_nut", 2, "scruw_bg", "nut_mc.nutt_mc", {}, "h1", "nut_mc.nuts", 2},
        {"hand_on_clock_face", 3, "clk_zoom", "cuckoo_clock.clk_hit", {}, "h2",
         "cuckoo_clock.bigStroke", -1},
        {"weight_on_lower_part", 5, "page6", "cuckoo_clock1.lower_hit", {}, "h3",
         "cuckoo_clock1.lower_hit", 2},
        // the handler does not look at the hotspot: either part of the clock takes either item
        {"weight_on_pendulum", 5, "page6", "cuckoo_clock1.pendulam", {}, "h3",
         "cuckoo_clock1.lower_hit", 2},
        {"pendulum_on_pendulum", 6, "page6", "cuckoo_clock1.pendulam", {}, "h4",
         "cuckoo_clock1.pendulam", 2},
        {"pendulum_on_lower_part", 6, "page6", "cuckoo_clock1.lower_hit", {}, "h4",
         "cuckoo_clock1.pendulam", 2},
        {"key_on_lock", 7, "key_zoom", "key_hit", {}, "h5", "door42", 2},
    };
    return rows;
}

class Level2UseTable : public Level2Test, public ::testing::WithParamInterface<UseRow> {};

TEST_P(Level2UseTable, MatchSetsTheFlagConsumesCompactsAndDeselects) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    const int other = r.item == 2 ? 3 : 2;
    take(r.item);  // slot 1
    take(other);   // slot 2: moves down once the used item has gone
    enter(r.scene, r.preset);
    select(r.item);
    use(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), other);
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->panels().selected(), 0);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(level->flag("hi", k)) << k;
    if (r.frame > 0) {
        EXPECT_EQ(frameOf(r.prop), r.frame);
    } else {
        EXPECT_EQ(level->part(r.prop)->alpha(), 1);
    }
}

TEST_P(Level2UseTable, WrongSceneOrWrongItemChangesNothingAndKeepsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    take(r.item);
    take(1);
    enter(r.scene, r.preset);
    // item 1 has no use anywhere
    select(1);
    rt.handle([&] { level->panels().closePanel(0); });
    use(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(level->panels().selected(), 1);
    // the right item in the scene of another row: still nothing
    for (const UseRow& o : useRows()) {
        if (std::string(o.scene) == r.scene) continue;
        enter(o.scene, o.preset);
        select(r.item);
        use(o.hotspot);
        EXPECT_FALSE(level->flag(r.flag)) << o.scene;
        EXPECT_EQ(level->panels().selected(), r.item);
        EXPECT_TRUE(level->strip().itemClip(r.item)->visible());
        EXPECT_EQ(level->strip().slotItem(1), r.item);
        break;
    }
}

TEST_P(Level2UseTable, IgnoredWhileACloseUpPanelIsOpen) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    take(r.item);
    take(4);
    enter(r.scene, r.preset);
    select(4);  // opens panel2
    ASSERT_TRUE(level->flag("pc"));
    select(r.item);
    use(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    rt.handle([&] { level->panels().closePanel(1); });
    use(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2UseTable, ::testing::ValuesIn(useRows()),
                         leveltest::rowName<UseRow>);

TEST_F(Level2Test, TheHandOnTheClockFaceTakesItsHotspotAway) {
    ASSERT_TRUE(loaded);
    take(3);
    take(2);
    enter("clk_zoom");
    select(3);
    use("cuckoo_clock.clk_hit");
    // Hiding and unwiring are checked apart: a part can be invisible and still have its listener,
    // or the reverse.
    EXPECT_FALSE(shown("cuckoo_clock.clk_hit"));
    EXPECT_FALSE(level->part("cuckoo_clock.clk_hit")->hasEventListener(engine::EventType::Press));
    // a fresh face on the next entry: no hotspot wired, the hand opaque
    enter("clk_zoom");
    EXPECT_FALSE(shown("cuckoo_clock.clk_hit"));
    EXPECT_FALSE(level->part("cuckoo_clock.clk_hit")->hasEventListener(engine::EventType::Press));
    EXPECT_EQ(level->part("cuckoo_clock.bigStroke")->alpha(), 1);
}

TEST_F(Level2Test, TheNutComesOffAfterFourteenStepsWithoutTheBackButton) {
    ASSERT_TRUE(loaded);
    take(2);
    enter("scruw_bg");
    select(2);
    use("nut_mc.nutt_mc");
    EXPECT_FALSE(shown("nut_mc.nutt_mc"));
    EXPECT_FALSE(shown("back_btn"));
    // Fourteen steps of 200 ms make 2800 ms, so the two checks sit 10 ms either side of the end.
    // At 2790 the inner clip has reached 15 but the outer one is still on 1; by 2810 the outer
    // clip is on 2, which shows object5 and brings the back button back.
    rt.advance(2790);
    EXPECT_EQ(frameOf("nut_mc"), 1);
    EXPECT_EQ(frameOf("nut_mc.nuts"), 15);
    EXPECT_FALSE(shown("back_btn"));
    rt.advance(20);
    EXPECT_EQ(frameOf("nut_mc"), 2);
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_TRUE(shown("nut_mc.object5"));
}

// ------------------------------------------------------------------ restores

// Frame -2: the clip plays on past its still frames (the pendulum).
using leveltest::RestoreRow;

const std::vector<RestoreRow>& restoreRows() {
    static const std::vector<RestoreRow> rows = {
        {"bg1", {"n1"}, "slf.object1", 0, false},
        {"bg1", {"a4"}, "slf1.dw1", 2, false},
        {"bg1", {"a4", "n3"}, "slf1.dw1.object3", 0, false},
        {"bg1", {"a12"}, "slf1.dw2", 2, false},
        {"bg1", {"h1"}, "nutt", 2, false},
        {"bg1", {"h1", "n5"}, "nutt.object5", 0, false},
        {"bg1", {"a7"}, "line_mcc", 1, false},
        {"bg1", {"a7", "a8"}, "line_mcc", 3, false},
        {"bg1", {"a8", "n2"}, "line_mcc.object2", 0, false},
        {"bg1", {"a14"}, "RB_mc1", 2, false},
        {"bg1", {"a14", "a15"}, "RB_mc1", 3, false},
        {"bg1", {"a15", "n6"}, "RB_mc1.object6", 0, false},
        {"bg1", {"h3"}, "cuckoo_clock11.lower_hit", 2, false},
        {"bg1", {"h4"}, "cuckoo_clock11.pendulam", 2, false},
        {"bg1", {"h2"}, "cuckoo_clock11.big", -1, false},
        {"bg1", {"h2", "h3", "h4", "a16"}, "cuckoo_clock11", 2, false},
        {"bg1", {"h4", "a16"}, "cuckoo_clock11.pendulam", -2, false},
        {"bg1", {"a16"}, "cuckoo_clock11.cooku", 2, false},
        {"page2", {"n1"}, "slftop.object1", 0, false},
        {"page2", {"a4"}, "screen_hit", 0, false},
        {"page2", {"a4"}, "self.dw1", 2, false},
        {"page2", {"a4", "n3"}, "self.dw1.object3", 0, false},
        {"page2", {"a12"}, "screen_hit1", 0, false},
        {"page2", {"a12"}, "self.dw2", 2, false},
        {"page2", {"a12", "n4"}, "self.dw2.object4", 0, false},
        {"page2", {"h1"}, "nutts_mc", 2, false},
        {"scruw_bg", {"h1"}, "nut_mc", 2, false},
        {"scruw_bg", {"h1", "n5"}, "nut_mc.object5", 0, false},
        {"page7", {"a14"}, "RB_mc", 2, false},
        {"page7", {"a14", "a15"}, "RB_mc", 3, false},
        {"page7", {"a15", "n6"}, "RB_mc.object6", 0, false},
        {"page4", {"a7"}, "line_puz", 2, false},
        {"page4", {"a7", "a8"}, "line_puz", 3, false},
        {"page4", {"a8", "n2"}, "line_puz.object2", 0, false},
        {"page6", {"h3"}, "cuckoo_clock1.lower_hit", 2, false},
        {"page6", {"h4"}, "cuckoo_clock1.pendulam", 2, false},
        {"page6", {"h2"}, "cuckoo_clock1.big", -1, false},
        {"page6", {"a16"}, "cuckoo_clock1", 2, false},
        {"page6", {"a16"}, "cuckoo_clock1.pendulam", -2, false},
        {"page6", {"a16"}, "cuckoo_clock1.cooku", 2, false},
        {"clk_zoom", {"h2"}, "cuckoo_clock.clk_hit", 0, false},
        {"clk_zoom", {"h2"}, "cuckoo_clock.bigStroke", -1, false},
        {"clk_zoom", {"a16"}, "cuckoo_door", 2, false},
        {"cooku_zoom", {}, "cuckoo_mc", 2, false},
        {"cooku_zoom", {"n7"}, "cuckoo_mc.object7", 0, false},
        {"page8", {"h5"}, "key_zoom_mc", 0, false},
        {"page8", {"h5"}, "door421", 3, false},
    };
    return rows;
}

class Level2RestoreTable : public Level2Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level2RestoreTable, TheSceneShowsWhatItsFlagsCallFor) {
    const RestoreRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r.scenes.labels.front(), r.flags);
    for (const leveltest::Shows& w : r.shows) {
        if (w.frame >= -1) {
            expectShows(w);
        } else {
            // the pendulum swings on from frame 3 and never comes back to its still frames
            EXPECT_GE(frameOf(w.path), 3);
            for (int i = 0; i < 100; ++i) {
                rt.advance(17);
                ASSERT_GE(frameOf(w.path), 3);
            }
        }
    }
}

// No name generator is given, so these cases are numbered by their place in the table; inserting a
// row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Level2, Level2RestoreTable, ::testing::ValuesIn(restoreRows()));

TEST_F(Level2Test, WithoutFlagsEveryPropIsAtItsFirstState) {
    ASSERT_TRUE(loaded);
    enter("bg1");
    for (const char* p : {"slf1.dw1", "slf1.dw2", "nutt", "line_mcc", "RB_mc1", "cuckoo_clock11"})
        EXPECT_EQ(frameOf(p), 1) << p;
    // The counterpart of the h2 rows above: before the use the hand is fully transparent, not
    // hidden or absent.
    EXPECT_EQ(level->part("cuckoo_clock11.big")->alpha(), 0);
    enter("page6");
    EXPECT_FALSE(level->part("cooku_mc")->hasEventListener(engine::EventType::Press))
        << "the cuckoo leads nowhere before the clock is solved";
    // A second entry is needed for a16 to take effect, since the listener is wired while the scene
    // is being set up.
    enter("page6", {"a16"});
    EXPECT_TRUE(level->part("cooku_mc")->hasEventListener(engine::EventType::Press));
    enter("clk_zoom");
    EXPECT_TRUE(shown("cuckoo_clock.clk_hit"));
    EXPECT_EQ(level->part("cuckoo_clock.bigStroke")->alpha(), 0);
}

struct SceneRow {
    const char* label;
    const char* parent;  // "" : the overview
    const char* clue;    // "" : none
};

TEST_F(Level2Test, EveryZoomSceneReturnsToItsParentAndSetsItsClue) {
    ASSERT_TRUE(loaded);
    const std::vector<SceneRow> rows = {
        {"page1", "bg1", "a1"},        {"page2", "bg1", ""},         {"puzzle_zoom", "page2", ""},
        {"puzzle2", "page2", ""},      {"scruw_bg", "page2", ""},    {"page5", "bg1", "a10"},
        {"page7", "bg1", ""},          {"page4", "bg1", ""},         {"page3", "bg1", ""},
        {"paper_zoom", "page3", ""},   {"die_bg", "page3", "a6"},    {"book_bg", "page3", "a2"},
        {"board_mc_bg", "page3", "a3"}, {"page6", "bg1", ""},        {"clk_zoom", "page6", ""},
        {"cooku_zoom", "page6", ""},   {"page8", "bg1", ""},         {"key_zoom", "page8", ""},
    };
    for (const SceneRow& r : rows) {
        go("bg1");
        // The clue flags outlive the scene that set them, so the previous row's clue must be
        // cleared before the next scene is entered.
        for (const char* clue : {"a1", "a2", "a3", "a6", "a10"}) level->setFlag(clue, false);
        go(r.label);
        EXPECT_EQ(level->currentLabel(), r.label);
        EXPECT_TRUE(shown("back_btn")) << r.label;
        // All five flags are compared, so a scene that sets a wrong or an extra clue fails too. An
        // empty clue equals none of the names and therefore demands that all five stay clear.
        for (const char* clue : {"a1", "a2", "a3", "a6", "a10"})
            EXPECT_EQ(level->flag(clue), std::string(r.clue) == clue) << r.label << " " << clue;
        // Each scene was entered straight from bg1, yet puzzle_zoom must go back to page2. The
        // parent is thus a property of the scene, not simply the one shown before.
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), r.parent) << r.label;
    }
    go("bg1");
    EXPECT_FALSE(shown("back_btn"));
}

// ------------------------------------------------------------------ selection

TEST_F(Level2Test, SelectionMarksFollowTheSelectedItem) {
    ASSERT_TRUE(loaded);
    for (int n = 1; n <= 7; ++n) take(n);
    const int marks[] = {0, 0, 1, 2, 0, 3, 4, 5};  // item -> hi<k>
    for (int n : {2, 3, 5, 6, 7}) {
        select(n);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(level->flag("hi", k), k == marks[n]) << n << " " << k;
    }
    select(1);  // a panel item sets none
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(level->flag("hi", k));
    EXPECT_TRUE(level->flag("a11"));
    EXPECT_FALSE(level->flag("a13"));
    select(5);
    rt.handle([&] { level->panels().deselect(); });
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(level->flag("hi", k));
}

TEST_F(Level2Test, ThePurseSelectedWhileThePhotoIsOpenSetsItsGateButOpensNoSecondPanel) {
    ASSERT_TRUE(loaded);
    take(1);
    take(4);
    select(4);
    EXPECT_TRUE(level->flag("a13"));
    // Whether a panel is in or out is read from its y. Both values are taken after panel2 has
    // opened, so any later movement shows as a difference.
    const double panel1y = level->part("panel1")->y();
    const double panel2y = level->part("panel2")->y();
    EXPECT_NE(panel1y, panel2y) << "panel2 is in";
    select(1);
    // The gate flag depends on the selection, not on the panel opening. The shape lock test below
    // relies on a11, so losing it here would cost the player progress.
    EXPECT_TRUE(level->flag("a11"));
    EXPECT_EQ(level->part("panel1")->y(), panel1y) << "panel1 stays out";
    EXPECT_EQ(level->part("panel2")->y(), panel2y);
}

// ------------------------------------------------------------------ the time display

TEST_F(Level2Test, TheTimeDisplayShowsMinutesAndSecondsUncapped) {
    ASSERT_TRUE(loaded);
    struct Row { int before; const char* shown; };
    const Row rows[] = {{0, "00:01"},   {4, "00:05"},   {58, "00:59"},   {59, "01:00"},
                        {753, "12:34"}, {3599, "60:00"}, {5999, "100:00"}, {59999, "1000:00"}};
    for (const Row& r : rows) {
        // timerfun() counts up first and then writes the text, so each row shows one second more
        // than it starts with. From 753 it goes to 754, which is 12 times 60 plus 34. Minutes are
        // padded to two digits but may grow: 6000 seconds give 100:00.
        level->tcount = r.before;
        level->timerfun();
        EXPECT_EQ(timeText(), r.shown) << r.before;
        EXPECT_EQ(level->tcount, r.before + 1);
    }
}

TEST_F(Level2Test, TheTimeDisplayStartsOnceAndEndsWithTheLevelObject) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(timeText(), "00:00");
    rt.advance(1000);
    EXPECT_EQ(level->tcount, 1);
    go("page1");
    go("bg1");  // a second overview entry starts no second interval
    go("page3");
    go("bg1");
    // One interval adds one count per second, so the total is 2. A second interval started by
    // either return to bg1 would push it higher.
    rt.advance(1000);
    EXPECT_EQ(level->tcount, 2);
    EXPECT_EQ(timeText(), "00:02");
    // The level is taken off the stage but the fixture's pointer still holds it, so tcount can be
    // read afterwards. Five more seconds would add five counts if the interval were still running.
    rt.handle([&] { rt.stage().removeChild(held.get()); });
    rt.advance(5000);
    EXPECT_EQ(level->tcount, 2) << "a discarded level's display stops";
}

// ------------------------------------------------------------------ clue items taken out

TEST_F(Level2Test, TheShapeLockTakesThePurseOutAndLeavesTheGapUntilTheNextPickUp) {
    ASSERT_TRUE(loaded);
    take(1);
    take(2);
    enter("puzzle_zoom", {"a1", "a2", "a3", "a11"});
    rt.advance(150);
    tap("lev2_puzzle1.n2");
    tap("lev2_puzzle1.n3");
    tap("lev2_puzzle1.n3");
    EXPECT_FALSE(level->strip().itemClip(1)->visible());
    EXPECT_EQ(level->strip().slotFree(1), 0);
    EXPECT_EQ(level->strip().slotItem(1), 0);
    EXPECT_EQ(level->strip().slotItem(2), 2) << "no compaction";
    rt.advance(300);
    EXPECT_TRUE(level->flag("a4"));
    EXPECT_EQ(level->currentLabel(), "page2");
    tap("self.dw1.object3");
    EXPECT_EQ(level->strip().slotItem(1), 2);
    EXPECT_EQ(level->strip().slotItem(2), 3);
}

TEST_F(Level2Test, TheClockTakesThePhotoOutOnlyOnceItsGatesHold) {
    ASSERT_TRUE(loaded);
    take(4);
    take(2);
    // the hands at 4 o'clock without the pendulum: armed again, the photo stays
    enter("clk_zoom", {"a13", "h3"});
    rt.advance(150);
    auto setHands = [&] {
        auto* clock = dynamic_cast<puzzles::ClockHands*>(level->part("cuckoo_clock"));
        ASSERT_NE(clock, nullptr);
        for (auto [path, tip, x, y] : {std::tuple{"cuckoo_clock.bigStroke", ".hit", 640.0, 200.0},
                                       std::tuple{"cuckoo_clock.smallStroke", ".kit", 727.0, 370.0}}) {
            // on the blade, three quarters of the way out to its tip (the arbor's hotspot
            // covers the hub until the big hand is in)
            const engine::Point axis = level->part(path)->localToGlobal({0, 0});
            engine::Rect b = level->part(std::string(path) + tip)->getBounds(&rt.stage());
            rt.pointerDown(axis.x + 0.75 * (b.x + b.w / 2 - axis.x), axis.y + 0.75 * (b.y + b.h / 2 - axis.y));
            rt.pointerMove(x, y);
            rt.pointerUp(x, y);
        }
    };
    setHands();
    EXPECT_TRUE(level->strip().itemClip(4)->visible());
    rt.advance(400);
    EXPECT_FALSE(level->flag("a16"));
    level->setFlag("h4");
    setHands();  // taking a hand clears its mark; both let go on target again
    EXPECT_FALSE(level->strip().itemClip(4)->visible());
    EXPECT_EQ(level->strip().slotItem(1), 0);
    EXPECT_EQ(level->strip().slotItem(2), 2) << "no compaction";
    rt.advance(300);
    EXPECT_TRUE(level->flag("a16"));
    EXPECT_EQ(level->currentLabel(), "page6");
    EXPECT_EQ(frameOf("cuckoo_clock1"), 2);
}

// The close-up of the clock shows the hands where the room's clock has them: off the answer
// while shut, at 4 o'clock (each tested part over its target) once open.
TEST_F(Level2Test, TheClockUpCloseShowsFourOClockOnlyOnceOpen) {
    ASSERT_TRUE(loaded);
    auto onTarget = [&](const char* tip, const char* target) {
        return level->part(std::string("cuckoo_clock.") + tip)
            ->hitTestObject(*level->part(std::string("cuckoo_clock.") + target));
    };
    enter("clk_zoom", {"h2"});
    EXPECT_FALSE(onTarget("bigStroke.hit", "hit1"));
    EXPECT_FALSE(onTarget("smallStroke.kit", "hit2"));
    EXPECT_EQ(frameOf("cuckoo_door"), 1);
    enter("clk_zoom", {"h2", "a16"});
    EXPECT_TRUE(onTarget("bigStroke.hit", "hit1"));
    EXPECT_TRUE(onTarget("smallStroke.kit", "hit2"));
}

// A hand is taken by a press up to 30 px either side of its blade, or on its grip behind the
// axis; a press on one hand's blade near the hub takes that hand, not the other one above it.
TEST_F(Level2Test, EachClockHandTakesAPressAcrossItsBladeAndOnItsGrip) {
    ASSERT_TRUE(loaded);
    struct Press {
        const char* hand;
        double along, across;  // from the axis, in the hand's own frame (x along the blade)
    };
    const Press presses[] = {
        {"bigStroke", 75, 30},   {"bigStroke", 75, -30},  {"bigStroke", 145, 28},
        {"bigStroke", -40, 0},   {"smallStroke", 70, 30}, {"smallStroke", 70, -30},
        {"smallStroke", 90, 28}, {"smallStroke", 25, 0},  {"smallStroke", -40, 0},
    };
    for (const Press& p : presses) {
        enter("clk_zoom", {"h2"});
        rt.advance(150);
        DisplayObject* hand = level->part(std::string("cuckoo_clock.") + p.hand);
        const bool big = std::string(p.hand) == "bigStroke";
        DisplayObject* other = level->part(std::string("cuckoo_clock.") + (big ? "smallStroke" : "bigStroke"));
        const double rest = hand->rotation(), otherRest = other->rotation();
        // the blade's direction as drawn (rotation = pointer angle + the hand's offset)
        const double deg = (big ? 105.0 : -145.0) + rest;
        const double a = deg * M_PI / 180, c = std::cos(a), s = std::sin(a);
        const engine::Point axis = hand->localToGlobal({0, 0});
        rt.pointerDown(axis.x + p.along * c - p.across * s, axis.y + p.along * s + p.across * c);
        rt.pointerMove(axis.x - 100, axis.y);  // the pointer straight left of the axis
        EXPECT_NE(hand->rotation(), rest) << p.hand << " " << p.along << "," << p.across;
        EXPECT_EQ(other->rotation(), otherRest) << p.hand << " " << p.along << "," << p.across;
        rt.pointerUp(axis.x - 100, axis.y);
    }
}

// The tile lock's first faces: every tile off the pipe's way is empty and already right, every
// tile on it shows a wrong piece (or none), so the blueprint alone tells what to set.
TEST_F(Level2Test, TheTileLockStartsEmptyOffThePipeAndWrongOnIt) {
    ASSERT_TRUE(loaded);
    enter("page4", {"a7"});
    auto* lock = dynamic_cast<puzzles::DialLock*>(level->part("line_puz.lev2_puzzle2"));
    ASSERT_NE(lock, nullptr);
    int onTheWay = 0;
    for (int k = 1; k <= lock->cells(); ++k) {
        const puzzles::Answer& a = lock->lockParams().answers[size_t(k - 1)];
        const bool empty = a.frames == std::vector<int>{9};
        onTheWay += !empty;
        EXPECT_EQ(a.accepts(lock->cell(k)->currentFrame()), empty) << "tile " << k;
    }
    EXPECT_EQ(onTheWay, 13);
}

// ------------------------------------------------------------------ delays against the ticks

class Level2Timing : public Level2Test, public ::testing::WithParamInterface<double> {
protected:
    // Moves the clock `offset` ms past the next tick, so that what follows starts at a tick's
    // time (offset 0) or between two ticks.
    void startAt(double offset) {
        // Asking from 1 ms ahead guarantees a later tick even when the clock already stands on
        // one.
        rt.advance(firstTickAtOrAfter(rt.now() + 1) - rt.now());
        rt.advance(offset);
    }
    // Takes an absolute time, which must not lie before the current one. Working from fixed times
    // keeps the steps of a test from adding up errors.
    void advanceTo(double t) { rt.advance(t - rt.now()); }
};

TEST_P(Level2Timing, TheDoorUnlocksInTheFirstTickAtOrAfter200MsFromTheKey) {
    ASSERT_TRUE(loaded);
    enter("key_zoom");
    take(7);
    select(7);
    // The clock is aligned last, after the scene entry and the selection, so that the use starts
    // exactly at the chosen offset.
    startAt(GetParam());
    const double t0 = rt.now();
    use("key_hit");
    ASSERT_EQ(frameOf("door42"), 2);
    // Half a millisecond before the due tick and then the tick itself: together they pin the
    // change to that one tick.
    advanceTo(firstTickAtOrAfter(t0 + 200) - 0.5);
    EXPECT_EQ(frameOf("door42"), 2) << "unlocked early";
    advanceTo(firstTickAtOrAfter(t0 + 200));
    EXPECT_EQ(frameOf("door42"), 3) << "unlocked late";
    // With offset 0 the delay ends exactly on a tick, and the door must change in that tick, not
    // the one after. With the other offsets the due time lies between ticks and the change waits
    // for the next.
    if (GetParam() == 0) {
        EXPECT_EQ(firstTickAtOrAfter(t0 + 200), t0 + 200);  // a tick falls on the very time
    }
}

TEST_P(Level2Timing, TheNumberWheelsTakeTapsFromTheFirstTickAtOrAfter100Ms) {
    ASSERT_TRUE(loaded);
    // a10 is the clue that page5 sets on entry; setting it here saves the visit.
    level->setFlag("a10");
    go("bg1");
    startAt(GetParam());
    const double t0 = rt.now();
    go("puzzle2");  // the wheels are made and wire themselves 100 ms later
    auto* wheels = dynamic_cast<puzzles::DialLock*>(level->part("lev2_puzzle3"));
    ASSERT_NE(wheels, nullptr);
    const double wired = firstTickAtOrAfter(t0 + 100);
    advanceTo(wired - 0.5);
    tap("lev2_puzzle3.n1");
    // The wheel's count starts at 1, so an unchanged 1 means the early tap was dropped and not
    // stored for later.
    EXPECT_EQ(wheels->ownCount(1), 1) << "a tap before the wiring is lost";
    advanceTo(wired);
    tap("lev2_puzzle3.n1");
    EXPECT_EQ(wheels->ownCount(1), 2) << "a tap right at the wiring's tick counts";
}

// Started at a tick's time, and 0.5, 5 and 16 ms after one.
INSTANTIATE_TEST_SUITE_P(Level2, Level2Timing, ::testing::Values(0.0, 0.5, 5.0, 16.0));

// ------------------------------------------------------------------ the unplaced key holder

TEST_F(Level2Test, TheFlapHolderOffersTheKey200MsAfterItsFlapIsPressed) {
    ASSERT_TRUE(loaded);
    enter("cooku_zoom");
    std::shared_ptr<engine::Clip> holder;
    rt.handle([&] {
        holder = rt.library().createClass("_0copy_1544");
        ASSERT_TRUE(holder);
        holder->name = "flapholder";
        holder->setPos(640, 320);
        level->addChild(holder);
    });
    tap("flapholder.pap");
    EXPECT_EQ(holder->currentFrame(), 2);
    rt.advance(190);
    EXPECT_EQ(holder->currentFrame(), 2);
    rt.advance(20);
    EXPECT_EQ(holder->currentFrame(), 3);
    tap("flapholder.object7");
    EXPECT_TRUE(level->flag("n7"));
    EXPECT_EQ(level->strip().slotItem(1), 7);
}

}  // namespace

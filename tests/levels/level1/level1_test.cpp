// Level 1's rules as tables: every use handler against its item, scene, target frame and gate;
// every scene's restore from the room flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level1/level1.h"

namespace {

using room1::level1;

// Level 1 on a stage of its own (no shell), built from its drawing, on its overview.
class Level1Test : public leveltest::LevelTest<level1> {
protected:
    // No start delay is passed, so no time has run when a test body begins: the lamp test below
    // relies on catching the flicker from its start.
    Level1Test() : LevelTest(1) {}

    // Puts item n on the first free slot, as a pick-up would, and selects it.
    void hold(int n) {
        level->setFlag("temp", n);
        level->strip().place(n, level->strip().freeSlot());
        level->panels().select(n);
    }
    // The tap of the use table's row `name` on `target`, as that row's own handler takes it.
    void call(const std::string& name, engine::DisplayObject* target) {
        const framework::UsePair* pair = level->uses().row(name);
        ASSERT_NE(pair, nullptr) << name;
        level1* l = level;
        rt.handle([l, pair, target] { l->uses().use(*pair, target); });
    }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    const char* handler;
    const char* scene;      // where the target is shown
    // Picks the second half of SceneFrameAndGateAreTested: true expects a tap from another scene
    // to be refused, false expects it to be taken.
    bool sceneTied;         // the handler itself names that scene
    // The number that must be selected for the use to succeed. The use takes it off the panel.
    int item;
    const char* flag;
    const char* target;
    // Set in every test of the row, so a flag listed here is not tested as a gate.
    std::vector<std::string> preset;  // flags set before the scene is entered
    // Left unset by GateUnsetDoesNothing. A row with none here is not part of GatedUse.
    std::vector<std::string> gates;   // further flags the handler needs
    // Often the target itself, but not for line_fun: the tap lands on clocks_mc.line_mc while
    // clocks_mc is what changes frame.
    const char* moved;                // the clip the use moves on
    // The frame read straight after the tap, before any time passes. A restore may show a later
    // one: t1_mc goes to 2 here, yet entering s6 with a4 set shows 3.
    int movedFrame;
};

// Lets a failing case print its handler name instead of the raw bytes of the row.
void PrintTo(const UseRow& r, std::ostream* os) { *os << r.handler; }

const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {"smog1_fun", "s5", true, 7, "a3", "smog1_mc", {}, {}, "smog1_mc", 3},
        {"t_fun", "s6", true, 3, "a4", "t1_mc", {}, {}, "t1_mc", 2},
        {"pan_fun", "s1", false, 5, "a5", "pan_mc.niddle", {}, {}, "pan_mc.niddle", 2},
        {"pot_fun", "s8", false, 15, "a6", "pot_mc", {}, {}, "pot_mc", 2},
        {"draw2_fun", "s7", true, 8, "a7", "draw_mc.draw2_mc", {}, {},
         "draw_mc.draw2_mc", 2},
        {"cars_fun", "s1", false, 4, "a8", "pan1_mc.cars_mc", {}, {},
         "pan1_mc.cars_mc", 2},
        {"remote_fun", "s1", false, 16, "a9", "pan2_mc.remote_mc", {}, {},
         "pan2_mc.remote_mc", 2},
        {"seat_fun", "s9", true, 13, "a11", "shofa_mc.seat_mc", {}, {},
         "shofa_mc.seat_mc", 2},
        {"ned_fun", "s10", true, 12, "a12", "clocks_mc.ned_mc", {}, {"a10"},
         "clocks_mc.ned_mc", 2},
        {"ball_fun", "s10", true, 1, "a13", "clocks_mc.pen_mc", {}, {"a10"},
         "clocks_mc.pen_mc", 2},
        {"hock_fun", "s10", true, 10, "a14", "clocks_mc.hock_mc", {}, {"a10"},
         "clocks_mc.hock_mc", 2},
        {"line_fun", "s10", true, 14, "a18", "clocks_mc.line_mc",
         {"a10", "a12", "a13", "a14", "a15", "a16"}, {}, "clocks_mc", 7},
        {"fdoor_fun", "s11", true, 11, "a19", "fdoor_mc", {}, {}, "fdoor_mc", 2},
    };
    return rows;
}

class UseTable : public Level1Test, public ::testing::WithParamInterface<UseRow> {
protected:
    // Enters the row's scene with its preset flags and returns its target (held alive).
    std::shared_ptr<engine::DisplayObject> enter(const UseRow& r, bool gates = true) {
        for (auto& f : r.preset) level->setFlag(f);
        if (gates)
            for (auto& f : r.gates) level->setFlag(f);
        go(r.scene == std::string("s1") ? "s2" : "s1");
        go(r.scene);
        engine::DisplayObject* t = level->part(r.target);
        EXPECT_NE(t, nullptr) << r.target;
        return t ? t->self() : nullptr;
    }
    void expectNoUse(const UseRow& r, int heldItem) {
        EXPECT_FALSE(level->flag(r.flag));
        EXPECT_TRUE(level->strip().itemClip(heldItem)->visible());
        EXPECT_EQ(level->panels().selected(), heldItem);
        EXPECT_EQ(level->strip().slotItem(1), heldItem);
    }
};

TEST_P(UseTable, MatchSetsTheFlagConsumesTheItemAndMovesTheProp) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    auto target = enter(r);
    ASSERT_TRUE(target);
    const int below = r.item == 7 ? 3 : 7;  // another item below it, so the compaction shows
    hold(below);
    hold(r.item);
    call(r.handler, target.get());
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->strip().slotItem(2), 0);
    EXPECT_EQ(frameOf(r.moved), r.movedFrame);
    EXPECT_EQ(level->panels().selected(), r.item) << "the used item's number stays selected";
    EXPECT_FALSE(level->strip().itemClip(r.item)->glow.has_value());
    // a second tap changes nothing more
    call(r.handler, target.get());
    EXPECT_EQ(level->strip().slotItem(1), below);
}

TEST_P(UseTable, WrongItemOrNoneDoesNothingAndKeepsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    auto target = enter(r);
    ASSERT_TRUE(target);
    call(r.handler, target.get());
    EXPECT_FALSE(level->flag(r.flag)) << "no item selected";
    const int other = r.item == 7 ? 3 : 7;  // not a panel item: those are never selected
    hold(other);
    call(r.handler, target.get());
    expectNoUse(r, other);
    EXPECT_TRUE(level->strip().itemClip(other)->glow.has_value());
}

TEST_P(UseTable, SceneFrameAndGateAreTested) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    {
        // its target not at frame 1 (a prop already moved on)
        auto target = enter(r);
        ASSERT_TRUE(target);
        auto* c = dynamic_cast<engine::Clip*>(target.get());
        if (c && c->totalFrames() > 1) {
            hold(r.item);
            rt.handle([&] { c->gotoAndStop(2); });
            call(r.handler, target.get());
            expectNoUse(r, r.item);
            rt.handle([&] { c->gotoAndStop(1); });
        } else {
            hold(r.item);
        }
    }
    if (r.sceneTied) {
        // the same target tapped while the level shows another scene
        auto target = level->part(r.target)->self();
        go(r.scene == std::string("s4") ? "s3" : "s4");
        call(r.handler, target.get());
        expectNoUse(r, r.item);
    } else {
        // Close-up targets and the pot test no scene: the target tapped while the level shows
        // another scene still takes its item (the pot's clip lives on its own scene only, so it
        // is held from there).
        engine::DisplayObject* t = level->part(r.target);
        ASSERT_NE(t, nullptr) << r.target;
        auto target = t->self();
        go("s6");
        ASSERT_NE(level->currentLabel(), r.scene);
        call(r.handler, target.get());
        EXPECT_TRUE(level->flag(r.flag));
        EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    }
}

// The rows with a further gate: the clock's parts need the TV on.
class GatedUse : public UseTable {};

// Picks the rows for ned_fun, ball_fun and hock_fun, which list a10 as a gate. The cord row also
// sets a10, but as a preset, so it is left out.
std::vector<UseRow> gatedRows() {
    std::vector<UseRow> out;
    for (const UseRow& r : useRows())
        if (!r.gates.empty()) out.push_back(r);
    return out;
}

TEST_P(GatedUse, GateUnsetDoesNothing) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    auto target = enter(r, false);
    ASSERT_TRUE(target);
    hold(r.item);
    call(r.handler, target.get());
    expectNoUse(r, r.item);
}

INSTANTIATE_TEST_SUITE_P(Level1, UseTable, ::testing::ValuesIn(useRows()),
                         [](const auto& info) { return std::string(info.param.handler); });
INSTANTIATE_TEST_SUITE_P(Level1, GatedUse, ::testing::ValuesIn(gatedRows()),
                         [](const auto& info) { return std::string(info.param.handler); });

// ------------------------------------------------------------------ taps without an item

TEST_F(Level1Test, TheBoxAndDrawerOneOpenOnAnyTapAndStayOpen) {
    ASSERT_TRUE(loaded);
    go("s2");
    hold(7);
    call("db_fun", level->part("db_mc"));
    EXPECT_TRUE(level->flag("a1"));
    EXPECT_EQ(frameOf("db_mc"), 2);
    EXPECT_EQ(level->strip().slotItem(1), 7) << "nothing consumed";
    call("db_fun", level->part("db_mc"));
    EXPECT_EQ(frameOf("db_mc"), 2);
    go("s7");
    call("draw1_fun", level->part("draw_mc.draw1_mc"));
    EXPECT_TRUE(level->flag("a2"));
    EXPECT_EQ(frameOf("draw_mc.draw1_mc"), 2);
    call("draw1_fun", level->part("draw_mc.draw1_mc"));
    EXPECT_EQ(frameOf("draw_mc.draw1_mc"), 2);
}

TEST_F(Level1Test, TheRemoteButtonActsOnlyOnTheTvSceneAndOnce) {
    ASSERT_TRUE(loaded);
    hold(16);
    call("remote_fun", level->part("pan2_mc.remote_mc"));
    rt.advance(650);
    engine::DisplayObject* button = level->part("pan2_mc.remote_mc.rem_btn");
    ASSERT_NE(button, nullptr) << "the remote shows its button on frame 4";
    for (const char* s : {"s1", "s3", "s5", "s10"}) {
        go(s);
        call("rem_fun", button);
        EXPECT_FALSE(level->flag("a10")) << s;
    }
    go("s4");
    call("rem_fun", button);
    EXPECT_TRUE(level->flag("a10"));
    EXPECT_EQ(frameOf("tvs_mc"), 2);
    EXPECT_EQ(level->strip().slotItem(1), 0) << "item 16 went into the remote";
}

TEST_F(Level1Test, ThePinOpensTheAssembledClock) {
    ASSERT_TRUE(loaded);
    for (const char* f : {"a10", "a12", "a13", "a14", "a15"}) level->setFlag(f);
    go("s10");
    ASSERT_EQ(frameOf("clocks_mc"), 2);
    call("hocpen_fun", level->part("clocks_mc.hocpen_mc"));
    EXPECT_TRUE(level->flag("a16"));
    EXPECT_EQ(frameOf("clocks_mc"), 3);
}

// ------------------------------------------------------------------ the clock's delays

TEST_F(Level1Test, ClockCompletesOneHundredMillisecondsAfterItsThirdPart) {
    ASSERT_TRUE(loaded);
    level->setFlag("a10");
    go("s10");
    const std::vector<std::pair<int, const char*>> parts = {
        {1, "ball_fun"}, {12, "ned_fun"}, {10, "hock_fun"}};
    const std::vector<const char*> targets = {"clocks_mc.pen_mc", "clocks_mc.ned_mc",
                                              "clocks_mc.hock_mc"};
    for (size_t i = 0; i < parts.size(); ++i) {
        hold(parts[i].first);
        call(parts[i].second, level->part(targets[i]));
        rt.advance(150);
        EXPECT_EQ(level->flag("a15"), i == 2);
    }
    EXPECT_EQ(frameOf("clocks_mc"), 2);
}

TEST_F(Level1Test, CordSendsTheLevelToTheKeySceneFromAnywhere) {
    ASSERT_TRUE(loaded);
    for (const char* f : {"a10", "a12", "a13", "a14", "a15", "a16"}) level->setFlag(f);
    go("s10");
    hold(14);
    call("line_fun", level->part("clocks_mc.line_mc"));
    EXPECT_EQ(frameOf("clocks_mc"), 7);
    go("s8");
    rt.advance(290);
    EXPECT_EQ(level->currentLabel(), "s8");
    rt.advance(20);
    EXPECT_EQ(level->currentLabel(), "s12");
    EXPECT_FALSE(level->part("bck_btn")->visible());
}

TEST_F(Level1Test, StepsOfALeftSceneDoNothingAndTheRestoreShowsTheEnd) {
    ASSERT_TRUE(loaded);
    go("s6");
    hold(3);
    call("t_fun", level->part("t1_mc"));
    EXPECT_EQ(frameOf("t1_mc"), 2);
    go("s1");
    rt.advance(400);
    go("s6");
    EXPECT_EQ(frameOf("t1_mc"), 3);
    EXPECT_TRUE(level->part("t1_mc.thinks4")->visible());
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Restores : public Level1Test, public ::testing::WithParamInterface<RestoreRow> {};

// Rows for s1 are entered from s2, all others from s1, so each scene is entered anew after its
// flags are set.
TEST_P(Restores, SceneShowsWhatItsFlagsSay) { expectRestore(GetParam(), "s1", "s2"); }

// The flags of a clock that has taken the cord. The TV's a10 is left out because these restores do
// not need it: the clock shows frame 7 without it. The row that adds temp11 spells the list out.
const std::vector<std::string> kClockDone = {"a12", "a13", "a14", "a15", "a16", "a18"};

// A row with a frame above 0 checks only the frame and ignores its `visible`; a row with frame 0
// checks only visibility. Rows often come in pairs that differ by one flag: on s1, a6 alone puts
// hit2 on frame 4, and a6 with temp8 puts it on 5. Restores show where a prop comes to rest, not
// its first step: pot_fun moves pot_mc to 2, while s8 with a6 shows 4.
INSTANTIATE_TEST_SUITE_P(
    Level1, Restores,
    ::testing::Values(
        // the overview's view copies
        RestoreRow{"s1", {}, "hit4", 1, true}, RestoreRow{"s1", {"a1"}, "hit4", 2, true},
        RestoreRow{"s1", {"a3"}, "hit8", 2, true}, RestoreRow{"s1", {"a3"}, "hit8.m", 0, true},
        RestoreRow{"s1", {"a3", "temp3"}, "hit8.m", 0, false},
        RestoreRow{"s1", {"a4"}, "hit9", 3, true}, RestoreRow{"s1", {"a6"}, "hit2", 4, true},
        RestoreRow{"s1", {"a6"}, "hit2.pot8_mc.think8", 0, true},
        RestoreRow{"s1", {"a6", "temp8"}, "hit2", 5, true},
        RestoreRow{"s1", {"a10"}, "hit7", 2, true},
        RestoreRow{"s1", {"temp9"}, "sobj9_mc", 0, false},
        RestoreRow{"s1", {"temp12"}, "sobj12_mc", 0, false},
        RestoreRow{"s1", {"temp12"}, "sobj9_mc", 0, true},
        RestoreRow{"s1", {"a13"}, "hit3.pen_mc", 2, true},
        RestoreRow{"s1", {"a14"}, "hit3.hock_mc", 2, true},
        RestoreRow{"s1", {"a12"}, "hit3.ned_mc", 2, true},
        RestoreRow{"s1", {"a12", "a13", "a14", "a15"}, "hit3", 2, true},
        RestoreRow{"s1", {"a12", "a13", "a14", "a15", "a16"}, "hit3", 3, true},
        RestoreRow{"s1", kClockDone, "hit3", 7, true},
        RestoreRow{"s1", kClockDone, "hit3.key", 0, true},
        RestoreRow{"s1", {"a12", "a13", "a14", "a15", "a16", "a18", "temp11"}, "hit3.key", 0, false},
        RestoreRow{"s1", {"a2"}, "draws_mc.draw1_mc", 2, true},
        RestoreRow{"s1", {"a2", "temp7"}, "draws_mc.draw1_mc.thinks7", 0, false},
        RestoreRow{"s1", {"a7"}, "draws_mc.draw2_mc", 2, true},
        RestoreRow{"s1", {"a7", "temp6"}, "draws_mc.draw2_mc.thinks6", 0, false},
        RestoreRow{"s1", {"a11"}, "shoba_mc.seat_mc", 3, true},
        RestoreRow{"s1", {"a11", "temp10"}, "shoba_mc.seat_mc.sobj10_mc", 0, false},
        RestoreRow{"s1", {"a11", "temp10"}, "shoba_mc.seat_mc.sobj14_mc", 0, true},
        // the zoom scenes
        RestoreRow{"s2", {}, "db_mc", 1, true}, RestoreRow{"s2", {"a1"}, "db_mc", 2, true},
        RestoreRow{"s2", {"a1", "temp1"}, "db_mc.box_in.thinks1", 0, false},
        RestoreRow{"s2", {"a1", "temp1"}, "db_mc.box_in.thinks2", 0, true},
        RestoreRow{"s3", {"a3"}, "smog_mc", 3, true},
        RestoreRow{"s3", {"a3", "temp3"}, "smog_mc.thinks3", 0, false},
        RestoreRow{"s3", {"a10"}, "tv_mc", 2, true}, RestoreRow{"s4", {}, "tvs_mc", 1, true},
        RestoreRow{"s4", {"a10"}, "tvs_mc", 2, true},
        RestoreRow{"s5", {"a3"}, "smog1_mc", 3, true},
        RestoreRow{"s5", {"a3", "temp3"}, "smog1_mc.thinks3", 0, false},
        RestoreRow{"s6", {"a4"}, "t1_mc", 3, true},
        RestoreRow{"s6", {"a4", "temp13"}, "t1_mc.thinks13", 0, false},
        RestoreRow{"s6", {"a4", "temp13"}, "t1_mc.thinks5", 0, true},
        RestoreRow{"s7", {"a2"}, "draw_mc.draw1_mc", 2, true},
        RestoreRow{"s7", {"a2", "temp7"}, "draw_mc.draw1_mc.thinks7", 0, false},
        RestoreRow{"s7", {"a7"}, "draw_mc.draw2_mc", 2, true},
        RestoreRow{"s7", {"a7"}, "draw_mc.draw1_mc", 1, true},
        RestoreRow{"s8", {"a6"}, "pot_mc", 4, true},
        RestoreRow{"s8", {"a6"}, "pot_mc.flower_mc.thinks8", 0, true},
        RestoreRow{"s8", {"a6", "temp8"}, "pot_mc", 5, true},
        RestoreRow{"s9", {"a11"}, "shofa_mc.seat_mc", 3, true},
        RestoreRow{"s9", {"a11", "temp14"}, "shofa_mc.seat_mc.thinks14", 0, false},
        RestoreRow{"s9", {"temp12"}, "thinks12", 0, false},
        RestoreRow{"s9", {"temp12"}, "thinks9", 0, true},
        RestoreRow{"s10", {"a12"}, "clocks_mc.ned_mc", 2, true},
        RestoreRow{"s10", {"a12"}, "clocks_mc.pen_mc", 1, true},
        RestoreRow{"s10", {"a12", "a13", "a14", "a15"}, "clocks_mc", 2, true},
        RestoreRow{"s10", {"a12", "a13", "a14", "a15", "a16"}, "clocks_mc", 3, true},
        RestoreRow{"s10", kClockDone, "clocks_mc", 7, true},
        RestoreRow{"s11", {"a1"}, "hit4", 2, true},
        RestoreRow{"s11", {"a12", "a13", "a14", "a15", "a16"}, "clock_mc", 3, true},
        RestoreRow{"s11", kClockDone, "clock_mc", 7, true},
        RestoreRow{"s12", {}, "thinks11", 0, true},
        RestoreRow{"s12", {"temp11"}, "thinks11", 0, false}));

// ------------------------------------------------------------------ the back button

TEST_F(Level1Test, BackButtonShownOnZoomScenesOnly) {
    ASSERT_TRUE(loaded);
    engine::DisplayObject* back = level->part("bck_btn");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->visible());
    for (int s = 2; s <= 12; ++s) {
        go("s" + std::to_string(s));
        // Scene s12 is the exception: its button is hidden, yet back() called directly still
        // returns to s1, as the next lines check for every scene.
        EXPECT_EQ(back->visible(), s != 12) << "s" << s;
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), "s1");
        EXPECT_FALSE(back->visible());
    }
}

TEST_F(Level1Test, TheLampFlickersThenStaysOn) {
    ASSERT_TRUE(loaded);
    engine::Clip* lamp = clip("lamp_mc");
    ASSERT_NE(lamp, nullptr);
    // At 50 ms the flicker must be under way, past frame 1 and short of 13. By 150 ms it rests on
    // 13, and the further 500 ms show that it does not loop.
    rt.advance(50);
    EXPECT_GT(lamp->currentFrame(), 1);
    EXPECT_LT(lamp->currentFrame(), 13);
    rt.advance(100);
    EXPECT_EQ(lamp->currentFrame(), 13);
    rt.advance(500);
    EXPECT_EQ(lamp->currentFrame(), 13);
}

// ------------------------------------------------------------------ tap areas

// The overview's link to the stove and TV scene takes taps on the stove and on the TV with its
// cabinet out to the screen's edge, not on the bare wall above or between them nor on the sofa,
// whose link takes none of the TV; the links of "s3" likewise.
TEST_F(Level1Test, StoveAndTvLinksCoverTheirThingsOnly) {
    ASSERT_TRUE(loaded);
    expectTaps({
        {"s1", "hq4", 1095, 420, true},    // the stove
        {"s1", "hq4", 1216, 330, true},    // the TV
        {"s1", "hq4", 1216, 420, true},    // its cabinet
        {"s1", "hq4", 1158, 290, true},    // the TV's top left corner
        {"s1", "hq4", 1279, 290, true},    // its top right corner, at the screen's edge
        {"s1", "hq4", 1276, 448, true},    // the cabinet's foot at the edge
        {"s1", "hq2", 1216, 330, false},   // the sofa's link stays off the TV
        {"s1", "hq2", 1279, 330, false},
        {"s1", "hq2", 880, 400, true},     // and on the sofa's right arm
        {"s1", "hq4", 880, 400, false},
        {"s1", "hq4", 1125, 290, false},   // the wall above the stove
        {"s1", "hq4", 1060, 270, false},   // the wall left of the pipe
        {"s1", "hq7", 1160, 580, false},   // the floor above the pot
        {"s1", "hq7", 1160, 720, true},    // the pot
        {"s1", "hq6", 125, 560, false},    // the floor above the box
        {"s3", "zhit1", 330, 330, true},   // the stove
        {"s3", "zhit2", 850, 330, true},   // the TV
        {"s3", "zhit2", 850, 180, false},  // the wall above it
        {"s3", "zhit2", 620, 300, false},  // the picture beside it
    });
}

}  // namespace

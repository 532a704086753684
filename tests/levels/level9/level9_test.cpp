// Level 9's rules as tables: the use table against item and hotspot, the scene restores from
// the room flags, the panel close rules, the clue-item removals and the lock gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level9/level9.h"
#include "puzzles/diallock/DialLock.h"

namespace {

using room9::level9;

// Level 9 on a stage of its own (no shell), built from its drawing, on its overview.
class Level9Test : public leveltest::LevelTest<level9> {
protected:
    Level9Test() : LevelTest(9, 50) {}

    void set(const std::vector<std::string>& flags) {
        for (const auto& f : flags) level->setFlag(f);
    }
    // Puts item n on the first free slot, as a pick-up would.
    void give(int n) {
        level->setFlag("n", n);
        rt.handle([&] {
            level->strip().itemClip(n)->setVisible(true);
            level->strip().place(n, level->strip().freeSlot());
        });
    }
    void select(int n) { pressPart("inventory.obj" + std::to_string(n)); }
    void close(int k) {
        engine::DisplayObject* o = level->part("panel" + std::to_string(k) + "_mc.close" + std::to_string(k));
        ASSERT_NE(o, nullptr);
        engine::Event e;
        e.type = engine::EventType::Click;
        e.target = e.currentTarget = o;
        rt.handle([&] { o->dispatch(e); });
    }
    int frameOf(const std::string& path) {
        engine::Clip* c = level->clipPart(path);
        return c ? c->currentFrame() : -1;
    }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    int item;
    const char* scene;     // "" : the hotspot is in a panel (opened first by `panelItem`)
    // 0 sends the tests to `scene`; any other number is an item that is given and selected first,
    // so that its panel is open when the hotspot is pressed.
    int panelItem;
    const char* hotspot;   // path from the level
    const char* flag;
    const char* prop;
    int frame;             // the prop's frame right after the use
    bool stop;             // stop_mc shown
    bool hidden;           // the hotspot hidden
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UseRow. A failing row is then reported by its flag, for example use4.
void PrintTo(const UseRow& r, std::ostream* os) { *os << r.flag; }

class Level9Uses : public Level9Test, public ::testing::WithParamInterface<UseRow> {};

TEST_P(Level9Uses, TheRightItemActsAndLeavesTheStrip) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    if (r.panelItem) {
        give(r.panelItem);
        select(r.panelItem);
    } else {
        go(r.scene);
    }
    give(r.item);
    select(r.item);
    ASSERT_EQ(level->panels().selected(), r.item);
    pressPart(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), r.frame);
    EXPECT_EQ(shown("stop_mc"), r.stop);
    EXPECT_EQ(shown(r.hotspot), !r.hidden);
    EXPECT_FALSE(shown("inventory.obj" + std::to_string(r.item)));
    EXPECT_EQ(level->strip().itemSlot(r.item) == 0 || level->strip().slotItem(level->strip().itemSlot(r.item)) != r.item, true);
    EXPECT_EQ(level->panels().selected(), 0);
}

TEST_P(Level9Uses, AnyOtherItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    if (r.panelItem) {
        give(r.panelItem);
        select(r.panelItem);
    } else {
        go(r.scene);
    }
    const int wrong = r.item == 14 ? 5 : 14;
    give(wrong);
    select(wrong);
    const int before = frameOf(r.prop);
    pressPart(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), before);
    EXPECT_TRUE(shown(r.hotspot));
    EXPECT_TRUE(shown("inventory.obj" + std::to_string(wrong)));
    EXPECT_EQ(level->panels().selected(), 0);
    // with nothing selected the hotspot does nothing either
    pressPart(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
}

INSTANTIATE_TEST_SUITE_P(Rows, Level9Uses, ::testing::Values(
    UseRow{2, "s9", 0, "hitobj1", "use1", "draw3", 2, true, true},
    UseRow{3, "", 1, "panel2_mc.hitobj2", "use2", "panel2_mc.chainbox", 2, true, true},
    UseRow{5, "s14", 0, "hitobj3", "use3", "sec_bg", 2, true, true},
    UseRow{7, "s21", 0, "hitobj4", "use4", "glass", 2, true, true},
    UseRow{9, "s28", 0, "hitobj5", "use5", "swappuz", 2, false, true},
    UseRow{11, "s33", 0, "hitobj6", "use6", "drawopen", 2, true, true},
    UseRow{14, "s35", 0, "hitobj7", "use7", "cutboxx", 2, true, true},
    UseRow{15, "", 16, "panel9_mc.hitobj8", "use8", "panel9_mc.ropeset", 2, false, true},
    UseRow{17, "s39", 0, "hitobj9", "use9", "escapeway", 2, true, true}));

// The last use differs from the rows above: escapeway.hitobj10 stays visible after the press, and
// the level ends by itself some time later. use9 has to be set before s38 is entered, as that is
// what brings escapeway up on frame 7.
TEST_F(Level9Test, TheEndClipKeepsItsRingAndEndsTheLevel) {
    ASSERT_TRUE(loaded);
    set({"use9"});
    go("s38");
    EXPECT_EQ(frameOf("escapeway"), 7);
    EXPECT_FALSE(shown("hitb1"));
    give(18);
    select(18);
    pressPart("escapeway.hitobj10");
    EXPECT_TRUE(level->flag("use10"));
    EXPECT_EQ(frameOf("escapeway"), 10);
    EXPECT_TRUE(shown("escapeway.hitobj10"));
    EXPECT_TRUE(shown("stop_mc"));
    // The two steps bracket the ending: still running 600 ms after the press, ended by 900 ms. A
    // change to the length of the end animation has to stay inside that window or move these
    // numbers.
    rt.advance(600);
    EXPECT_FALSE(level->ended());
    rt.advance(300);
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(shown("backbtn"));
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_TRUE(shown("inventory"));
}

// The bolt cutter and the scissors act wherever the player puts them on the box they free: the
// box, its chain or its strap and cord, the padlock or the knot, and not the bare panel around.
TEST_F(Level9Test, TheChainBoxAndTheRopeBoxTakeTheirToolOnBoxChainRopeAndKnot) {
    ASSERT_TRUE(loaded);
    struct Probe { engine::Point at; bool takes; const char* what; };
    struct Box { int item; int panel; const char* box; const char* hotspot; std::vector<Probe> probes; };
    for (const Box& b : {Box{1, 2, "panel2_mc.chainbox", "panel2_mc.hitobj2",
                             {{{0, 5}, true, "the box"}, {{180, 16}, true, "the chain"},
                              {{284, 44}, true, "the padlock"}, {{-200, -170}, false, "the bare panel"}}},
                         Box{16, 9, "panel9_mc.ropeset", "panel9_mc.hitobj8",
                             {{{0, 10}, true, "the box"}, {{60, -10}, true, "the strap"},
                              {{160, -60}, true, "the cord"}, {{260, -20}, true, "the knot"},
                              {{-200, -170}, false, "the bare panel"}}}}) {
        give(b.item);
        select(b.item);
        rt.advance(500);
        engine::DisplayObject* box = level->part(b.box);
        engine::DisplayObject* spot = level->part(b.hotspot);
        ASSERT_NE(box, nullptr) << b.box;
        ASSERT_NE(spot, nullptr) << b.hotspot;
        for (const Probe& p : b.probes)
            EXPECT_EQ(spot->hitTestPoint(box->localToGlobal(p.at)), p.takes) << b.hotspot << " on " << p.what;
        close(b.panel);
        rt.advance(500);
    }
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level9Restores : public Level9Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level9Restores, TheSceneShowsWhatTheFlagsSay) {
    const RestoreRow& r = GetParam();
    // entered from away (a goto to the shown frame does nothing), from scenes that read no clue
    expectRestore(r, "s8", "s15");
}

INSTANTIATE_TEST_SUITE_P(Rows, Level9Restores, ::testing::Values(
    RestoreRow{"s3", {"openshape"}, "draw1", 2, true},
    RestoreRow{"s3", {"openshape"}, "hita", 0, false},
    RestoreRow{"s3", {"opennumber"}, "hita1", 0, false},
    RestoreRow{"s3", {"use1"}, "draw3", 3, true},
    RestoreRow{"s3", {"use1", "n3"}, "draw3.object3", 0, false},
    RestoreRow{"s10", {"openarrow"}, "arrowpuz", 6, true},
    RestoreRow{"s10", {"openarrow"}, "hita3", 0, false},
    RestoreRow{"s13", {"use3"}, "sec_bg", 14, true},
    RestoreRow{"s13", {"use3"}, "hita4", 0, false},
    RestoreRow{"s13", {"use1", "n3"}, "draw3.object3", 0, false},
    RestoreRow{"s14", {"use3"}, "hitobj3", 0, false},
    RestoreRow{"s17", {"openglass"}, "wall.cupboard1", 2, true},
    RestoreRow{"s17", {"openlipstic"}, "wall.cupboard2", 2, true},
    RestoreRow{"s17", {"opensymbol"}, "wall.cupboard3", 2, true},
    RestoreRow{"s17", {"opensymbol"}, "hita9", 0, false},
    RestoreRow{"s1", {"opennum"}, "alamary.alamary1", 2, true},
    RestoreRow{"s1", {"use7", "opennums"}, "cutboxx", 25, true},
    RestoreRow{"s1", {"n10"}, "object10", 0, false},
    RestoreRow{"s1", {"ph8"}, "lamps", 2, true},
    RestoreRow{"s21", {"use4"}, "glass", 5, true},
    RestoreRow{"s21", {"use4"}, "hitobj4", 0, false},
    RestoreRow{"s27", {"use5"}, "swappuz", 2, true},
    RestoreRow{"s27", {"use5", "openswap"}, "swappuz", 3, true},
    RestoreRow{"s27", {"openswap"}, "hita7", 0, false},
    RestoreRow{"s30", {"opennum", "n11"}, "alamary.alamary1.object11", 0, false},
    RestoreRow{"s33", {"use6"}, "drawopen", 6, true},
    RestoreRow{"s35", {"use7"}, "cutboxx", 24, true},
    RestoreRow{"s35", {"use7", "opennums", "n16"}, "cutboxx.object16", 0, false},
    RestoreRow{"s35", {"use7", "opennums", "n16"}, "cutboxx.object17", 0, true},
    RestoreRow{"s37", {"n14"}, "object14", 0, false},
    RestoreRow{"bg1", {"use9"}, "escapeway", 7, true},
    RestoreRow{"bg1", {"use5", "openswap", "n15"}, "swappuz.object15", 0, false},
    RestoreRow{"s38", {"use9"}, "hitb1", 0, false},
    // each lock's lamp: dark until its own clue, and only that, was read
    RestoreRow{"s4", {"ph2", "ph4", "ph12"}, "cluelamp", 1, true},
    RestoreRow{"s4", {"ph1"}, "cluelamp", 2, true},
    RestoreRow{"s5", {"ph1", "ph11"}, "cluelamp", 1, true},
    RestoreRow{"s5", {"ph2"}, "cluelamp", 2, true},
    RestoreRow{"s11", {"ph1", "ph2"}, "cluelamp", 1, true},
    RestoreRow{"s11", {"ph12"}, "cluelamp", 2, true},
    RestoreRow{"s18", {"ph2", "use4"}, "cluelamp", 1, true},
    RestoreRow{"s18", {"ph4"}, "cluelamp", 2, true},
    RestoreRow{"s19", {"ph4", "ph9"}, "cluelamp", 1, true},
    RestoreRow{"s19", {"use4"}, "cluelamp", 2, true},
    RestoreRow{"s31", {"ph10", "ph11"}, "cluelamp", 1, true},
    RestoreRow{"s31", {"ph9"}, "cluelamp", 2, true},
    RestoreRow{"s34", {"ph9", "ph11"}, "cluelamp", 1, true},
    RestoreRow{"s34", {"ph10"}, "cluelamp", 2, true},
    RestoreRow{"s36", {"ph9", "ph10"}, "cluelamp", 1, true},
    RestoreRow{"s36", {"ph11"}, "cluelamp", 2, true}));

TEST_F(Level9Test, EachSceneGoesBackToItsOwnParent) {
    ASSERT_TRUE(loaded);
    struct Row { const char* scene; const char* parent; };
    // The scenes are jumped to one after another without walking through their parents, so back()
    // cannot pass by returning to the scene shown before. The second row enters s4 while s13 is on
    // screen, yet must come back to s3.
    for (Row r : {Row{"s1", "s13"}, Row{"s4", "s3"}, Row{"s11", "s10"}, Row{"s17", "s1"}, Row{"s22", "s21"},
                  Row{"s26", "s25"}, Row{"s28", "s27"}, Row{"s31", "s30"}, Row{"s34", "s17"}, Row{"s36", "s35"},
                  Row{"s39", "s38"}, Row{"s2", "bg1"}}) {
        go(r.scene);
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), r.parent) << r.scene;
    }
}

// ------------------------------------------------------------------ panels and clue items

TEST_F(Level9Test, ThePanelItemLeavesAtTheFirstCloseAfterItsContentWasTaken) {
    ASSERT_TRUE(loaded);
    give(6);
    select(6);
    EXPECT_TRUE(level->flag("panelvar1"));
    EXPECT_EQ(level->panels().selected(), 0);
    pressPart("panel4_mc.card.makeup");
    EXPECT_TRUE(level->flag("ph5"));
    pressPart("panel4_mc.card.object7");
    EXPECT_TRUE(level->flag("n7"));
    EXPECT_EQ(level->strip().slotItem(1), 6);  // still on the strip while the panel is open
    close(6 - 2);
    EXPECT_TRUE(level->flag("a7"));
    EXPECT_FALSE(shown("inventory.obj6"));
    EXPECT_EQ(level->strip().slotItem(1), 7);
}

TEST_F(Level9Test, ClosingTheLampBoxBeforeItsLockIsSolvedShutsIt) {
    ASSERT_TRUE(loaded);
    give(8);
    select(8);
    pressPart("panel5_mc.boxx.box1");
    EXPECT_EQ(frameOf("panel5_mc.boxx"), 2);
    EXPECT_EQ(frameOf("panel5_mc.boxx.cluelamp"), 1);  // the lamps not yet switched on
    close(5);
    EXPECT_EQ(frameOf("panel5_mc.boxx"), 1);
    EXPECT_EQ(frameOf("inventory.obj8"), 1);
    EXPECT_TRUE(shown("inventory.obj8"));
    // with the lamps on, its lock's lamp is lit when the box opens again
    level->setFlag("ph8");
    select(8);
    pressPart("panel5_mc.boxx.box1");
    EXPECT_EQ(frameOf("panel5_mc.boxx.cluelamp"), 2);
    close(5);
    // solved: every close shows the open box and the second icon
    level->setFlag("openlamp");
    select(8);
    close(5);
    EXPECT_EQ(frameOf("panel5_mc.boxx"), 3);
    EXPECT_EQ(frameOf("inventory.obj8"), 2);
}

TEST_F(Level9Test, ClueItemsComeBackUntilTheirPuzzleIsSolvedAndLeaveOnce) {
    ASSERT_TRUE(loaded);
    struct Row { int k; int item; const char* open; const char* once; int panel; };
    for (Row r : {Row{1, 10, "opennum", "fr1", 6}, Row{2, 12, "opensymbol", "fr2", 7},
                  Row{3, 13, "opennums", "fr3", 8}, Row{4, 4, "openarrow", "fr4", 1}}) {
        give(r.item);
        select(r.item);
        close(r.panel);
        EXPECT_TRUE(shown("inventory.obj" + std::to_string(r.item))) << r.item;
        rt.handle([&] { level->freefun(r.k); });  // the open flag is not set yet
        EXPECT_FALSE(level->flag(r.once));
        level->setFlag(r.open);
        rt.handle([&] { level->freefun(r.k); });
        EXPECT_TRUE(level->flag(r.once));
        EXPECT_FALSE(shown("inventory.obj" + std::to_string(r.item)));
        EXPECT_EQ(level->strip().itemSlot(r.item) == 0 || level->strip().slotItem(level->strip().itemSlot(r.item)) != r.item, true);
        give(15);  // something else on the strip; a second call takes nothing
        rt.handle([&] { level->freefun(r.k); });
        EXPECT_TRUE(shown("inventory.obj15"));
        rt.handle([&] { level->strip().consume(15); });
    }
}

// ------------------------------------------------------------------ the locks' gates

struct LockRow {
    const char* scene;  // "" : the lamp box in item 8's panel
    const char* lock;
    // answers[k - 1] is the frame on which dial z<k> must stand, so the length of the list is also
    // the number of dials that get turned.
    std::vector<int> answers;
    const char* gate;
    const char* open;
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.lock; }

class Level9Locks : public Level9Test, public ::testing::WithParamInterface<LockRow> {
protected:
    // An empty scene name means the lock sits inside the lamp box, so puzzlei5 becomes
    // panel5_mc.boxx.puzzlei5, while puzzlei1 on s4 is found directly under the level.
    std::string path(const LockRow& r) {
        return std::string(*r.scene ? "" : "panel5_mc.boxx.") + r.lock;
    }
    void open(const LockRow& r) {
        if (*r.scene) {
            go(r.scene);
        } else {
            give(8);
            select(8);
            pressPart("panel5_mc.boxx.box1");
        }
        rt.advance(300);
    }
    // Sets every dial to its answer, tapping dial 1 last.
    void dialIn(const LockRow& r) {
        const std::string p = path(r);
        // Counts down to 1 and stops at 0, which keeps the unsigned k from wrapping. With {4, 3,
        // 2, 1} dial z4 goes to 1, then z3 to 2, z2 to 3 and z1 to 4.
        for (size_t k = r.answers.size(); k >= 1; --k) {
            const std::string z = p + ".z" + std::to_string(k);
            // Thirty taps at most for a dial, so an answer that is not among its frames cannot
            // hang the test. The lock then stays shut and the opened() check after the gate fails.
            int guard = 0;
            while (frameOf(z) != r.answers[k - 1] && guard++ < 30) pressPart(z);
        }
    }
};

TEST_P(Level9Locks, TheRightAnswerOpensOnlyOnceTheGateIsSet) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    open(r);
    dialIn(r);
    // The cast gives null both for a missing part and for a part of a different class; the ASSERT
    // below catches either before the lock is used.
    auto* lock = dynamic_cast<puzzles::DialLock*>(level->part(path(r)));
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->opened());
    level->setFlag(r.gate);
    // one dial round through all its frames, back to its answer
    const std::string z1 = path(r) + ".z1";
    // As many taps as the dial has frames bring z1 back to its answer with the gate now set. The
    // other dials are not touched, so the combination is complete again at the last tap, and
    // opened() must be true right after it. The open flag is read after a further 300 ms.
    const int frames = lock->lockParams().frames;
    for (int i = 0; i < frames; ++i) pressPart(z1);
    EXPECT_TRUE(lock->opened());
    rt.advance(300);
    EXPECT_TRUE(level->flag(r.open));
}

INSTANTIATE_TEST_SUITE_P(Rows, Level9Locks, ::testing::Values(
    LockRow{"s4", "puzzlei1", {4, 3, 2, 1}, "ph1", "openshape"},
    LockRow{"s5", "puzzlei2", {10, 4, 7, 9}, "ph2", "opennumber"},
    LockRow{"s18", "puzzlei3", {8, 6, 4}, "ph4", "openglass"},
    LockRow{"s19", "puzzlei4", {3, 9, 7, 4}, "use4", "openlipstic"},
    LockRow{"", "puzzlei5", {3, 1, 4, 2}, "ph8", "openlamp"},
    LockRow{"s31", "puzzlei6", {4, 7, 3, 8}, "ph9", "opennum"},
    LockRow{"s34", "puzzlei7", {3, 4, 2, 1}, "ph10", "opensymbol"},
    LockRow{"s36", "puzzlei8", {6, 10, 4, 8}, "ph11", "opennums"}));

// ------------------------------------------------------------------ tap areas

// The links of the overviews and zoom scenes take taps on their things, as each view draws
// them where the room has them: the lamps' link with their switch, the screwed panel right of
// the desk, the wardrobe right of the taped box, the light box with the lamp holder on its top
// (and not the wall beside it, nor the tile picture).
TEST_F(Level9Test, LinksCoverTheirThingsWhereTheViewsDrawThem) {
    ASSERT_TRUE(loaded);
    expectTaps({
        {"s1", "hitj3", 720, 110, true},    // the lamps
        {"s1", "hitj3", 720, 178, true},    // their switch
        {"s13", "hita4", 960, 360, true},   // the screwed panel, right of the desk
        {"s13", "hita4", 260, 400, false},  // the desk's drawers
        {"s30", "hita8", 860, 330, true},   // the wardrobe
        {"s30", "hita8", 330, 450, false},  // the taped box left of it
        {"s27", "hita7", 460, 140, true},   // the light box's empty lamp holder
        {"s27", "hita7", 460, 330, true},   // its screen
        {"s27", "hita7", 210, 300, false},  // the tile picture beside it
        {"s28", "hitobj5", 440, 170, true},   // the lamp holder, where the lamp goes
        {"s28", "hitobj5", 440, 380, true},   // the screen
        {"s28", "hitobj5", 240, 330, false},  // the tile picture left of the box
        {"s28", "hitobj5", 640, 330, false},  // and right of it
        {"s10", "hita10", 1000, 420, true},   // the screwed panel beside the clock
        {"s10", "hita10", 480, 300, false},   // not the clock
        {"s21", "hita11", 1000, 400, true},   // the wardrobe beside the glass
        {"s21", "hita11", 420, 300, false},   // not the glass
    });
}

// The two close-ups of the light box, and the door's two, are one place seen twice: each draws
// the box on its table with the torn tile picture on the panelling at its left, level with it.
TEST_F(Level9Test, EachViewOfTheLightBoxShowsTheTilePictureBesideIt) {
    ASSERT_TRUE(loaded);
    for (const char* scene : {"s27", "s28", "s38", "s39"}) {
        SCOPED_TRACE(scene);
        go(scene);
        ASSERT_TRUE(showing("swappuz"));
        ASSERT_TRUE(showing("picture"));
        const engine::Rect box = level->part("swappuz")->getBounds(&rt.stage());
        const engine::Point pic = centreOf("picture");
        EXPECT_LT(pic.x, box.x + box.w / 2);
        EXPECT_GT(pic.y, box.y);
        EXPECT_LT(pic.y, box.y + box.h);
    }
}

}  // namespace

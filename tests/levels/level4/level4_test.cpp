// Level 4's rules as tables: the use table against item, hotspot and gate; every scene's
// restore from the room flags; the clue items, the pick-up side effects, the puzzles' gates and
// the exit chain.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level4/level4.h"
#include "puzzles/clockhands/ClockHands.h"
#include "puzzles/diallock/DialLock.h"

namespace {

using room4::level4;

// Level 4 on a stage of its own (no shell), built from its drawing, on its overview.
class Level4Test : public leveltest::LevelTest<level4> {
protected:
    Level4Test() : LevelTest(4, 150) {}

    // Puts item n on the first free slot, as a pick-up would.
    void give(int n) {
        level->setFlag("th", n);
        level->strip().place(n, level->strip().freeSlot());
    }
    void hold(int n) {
        give(n);
        rt.handle([&] { level->panels().select(n); });
    }
    // A real tap (press and release) at the centre of the object's stage bounds; fails when
    // that point does not reach it.
    void tap(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Rect b = o->getBounds(&rt.stage());
        const double x = b.x + b.w / 2, y = b.y + b.h / 2;
        for (engine::DisplayObject* t = rt.hitTarget({x, y}); t != o; t = t->parent())
            ASSERT_NE(t, nullptr) << path << " is not reached at its centre";
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
    }
    bool visible(const std::string& path) {
        engine::DisplayObject* o = level->part(path);
        return o && o->visible();
    }
    std::vector<int> strip() {
        std::vector<int> out;
        for (int k = 1; k <= 30 && level->strip().slotFree(k); ++k) out.push_back(level->strip().slotItem(k));
        return out;
    }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    int item;
    const char* hotspot;  // path of the use hotspot from the level
    const char* scene;    // where it is shown
    const char* flag;
    std::vector<std::string> gates;  // further flags the case needs (set before entry)
    const char* moved;               // the clip the use moves on
    int frame;                       // its frame right after the use; 0: `moved` shows at alpha 1
};

void PrintTo(const UseRow& r, std::ostream* os) { *os << "item " << r.item << " on " << r.hotspot; }

const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {10, "panel4_mc.hitstobj1", "zoom5", "use1", {}, "panel4_mc.sh", 2},
        {5, "hitstobj2", "zoom8", "use2", {}, "bocup.boxr", 2},
        {7, "hitstobj3", "zoom11", "use3", {}, "cuckoo_clock.s1", 2},
        {6, "hitstobj4", "zoom11", "use4", {}, "cuckoo_clock.s2", 2},
        {8, "hitstobj4", "zoom11", "use7", {"use3", "use4", "use5"}, "cuckoo_clock.s2", 3},
        {11, "hitstobj5", "zoom10", "use5", {}, "cuckoo_clock.sti", 0},
        {9, "hitstobj6", "zoom17", "use6", {}, "fdoor", 2},
    };
    return rows;
}

class Level4Uses : public Level4Test, public ::testing::WithParamInterface<UseRow> {
protected:
    void enter(const UseRow& r) {
        for (auto& f : r.gates) level->setFlag(f);
        go(r.scene);
        if (std::string(r.hotspot).rfind("panel4_mc", 0) == 0) {
            give(4);
            rt.handle([&] { level->panels().select(4); });  // opens panel 4
            rt.advance(600);
        }
    }
};

TEST_P(Level4Uses, MatchHidesConsumesSetsTheFlagAndMovesTheProp) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    const int below = r.item == 3 ? 2 : 3, above = r.item == 1 ? 2 : 1;
    give(below);
    hold(r.item);
    give(above);
    ASSERT_EQ(level->panels().selected(), r.item);
    tap(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    std::vector<int> expected;
    if (r.hotspot == std::string("panel4_mc.hitstobj1")) expected.push_back(4);
    expected.push_back(below);
    expected.push_back(above);
    EXPECT_EQ(strip(), expected) << "the gap closes, the others keep their order";
    if (r.frame > 0)
        EXPECT_EQ(frameOf(r.moved), r.frame);
    else
        EXPECT_DOUBLE_EQ(level->part(r.moved)->alpha(), 1.0);
    EXPECT_EQ(level->panels().selected(), 0) << "a use deselects";
}

TEST_P(Level4Uses, OtherItemOrNoSelectionOnlyClearsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    tap(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag)) << "no item selected";
    const int other = r.item == 5 ? 6 : 5;  // not a panel item: those open their panel
    hold(other);
    tap(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_TRUE(level->strip().itemClip(other)->visible());
    EXPECT_EQ(level->strip().itemSlot(other), strip().size() == 2 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4Uses, ::testing::ValuesIn(useRows()),
                         [](const auto& info) { return "item" + std::to_string(info.param.item) + "_" +
                                                       std::string(info.param.flag); });

// Item 8 finishes the clock only after items 7, 6 and 11; any one missing leaves it held.
TEST_F(Level4Test, TheSpringNeedsPendulumGearAndBirdFirst) {
    ASSERT_TRUE(loaded);
    const std::vector<std::vector<std::string>> missingOne = {
        {"use4", "use5"}, {"use3", "use5"}, {"use3", "use4"}};
    for (const auto& flags : missingOne) {
        for (const char* f : {"use3", "use4", "use5"}) level->setFlag(f, false);
        for (auto& f : flags) level->setFlag(f);
        go("zoom10");
        go("zoom11");
        if (!level->strip().itemClip(8)->visible() || level->strip().itemSlot(8) == 0) give(8);
        rt.handle([&] { level->panels().select(8); });
        tap("hitstobj4");
        EXPECT_FALSE(level->flag("use7"));
        EXPECT_EQ(level->panels().selected(), 0);
        EXPECT_TRUE(level->strip().itemClip(8)->visible());
        EXPECT_EQ(strip(), std::vector<int>{8});
    }
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level4Restores : public Level4Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level4Restores, SceneShowsWhatItsFlagsSay) { expectRestore(GetParam(), "zoom12", "zoom5"); }

// The four uses that assemble the clock and the flag its face sets when solved.
// ThreeOClockSolvesItOnceTheGatesHold arrives at the same five flags by moving the hands, and sees
// the same frame 2 of cuckoo_clock.
const std::vector<std::string> kClockSolved = {"use3", "use4", "use5", "use7", "open12"};

std::vector<RestoreRow> restoreRows() {
    std::vector<RestoreRow> rows = {
        // the cabinet, wherever it stands
        {"zoom2", {}, "colorcup.co", 1, true},
        {"zoom2", {"open9"}, "colorcup.co", 2, true},
        {"zoom2", {"open9"}, "colorcup.co.thing6", 0, true},
        {"zoom2", {"open9", "th6"}, "colorcup.co", 3, true},
        {"zoom2", {"open10"}, "colorcup.num", 2, true},
        {"zoom2", {"open10", "th11"}, "colorcup.num", 3, true},
        {"zoom2", {"open9"}, "zss1", 0, false},
        {"zoom2", {"open9"}, "zss2", 0, true},
        {"zoom2", {"open10"}, "zss2", 0, false},
        {"zoom1", {"open9", "th6"}, "colorcup.co", 3, true},
        {"bg1", {"open10"}, "colorcup.num", 2, true},
        // the cupboard
        {"zoom14", {"open6"}, "cup.box1", 2, true},
        {"zoom14", {"open6", "th8"}, "cup.box1.thing8", 0, false},
        {"zoom14", {"open11"}, "cup.clo", 2, true},
        {"zoom14", {"open11", "th3"}, "cup.clo", 3, true},
        {"zoom14", {"open11"}, "zss5", 0, false},
        {"bg1", {"open11", "th3"}, "cup.clo", 3, true},
        // the wooden box
        {"zoom7", {"open5"}, "boxx.box", 2, true},
        {"zoom7", {"use2"}, "boxx.boxr", 4, true},
        {"zoom7", {"use2"}, "boxx.boxr.thing1", 0, true},
        {"zoom7", {"use2", "th1"}, "boxx.boxr.thing1", 0, false},
        {"zoom7", {"use2"}, "zss3", 0, false},
        {"zoom7", {}, "zss3", 0, true},
        {"zoom8", {"open5"}, "bocup.box", 2, true},
        {"zoom8", {"open5", "th10"}, "bocup.box.thing10", 0, false},
        {"bg1", {"open5", "use2"}, "boxx.boxr", 4, true},
        // the fan
        {"zoom6", {"open13"}, "fan.fr", 15, true},
        {"zoom6", {"open13"}, "fan.sw", 2, true},
        {"bg1", {"open13"}, "fan.fr", 15, true},
        {"bg1", {}, "fan.sw", 1, true},
        // the clock, part by part, and solved
        {"zoom10", {"use3"}, "cuckoo_clock.s1", 2, true},
        {"zoom10", {"use4"}, "cuckoo_clock.s2", 2, true},
        {"zoom10", {"use4", "use7"}, "cuckoo_clock.s2", 5, true},
        {"zoom11", {"use4", "use7"}, "cuckoo_clock.s2", 5, true},
        {"zoom11", {"use3"}, "cuckoo_clock.s1", 2, true},
        {"zoom10", {"use7"}, "zss8", 0, false},
        {"zoom10", {"use7"}, "zss7", 0, true},
        {"zoom10", kClockSolved, "cuckoo_clock", 2, true},
        {"zoom10", kClockSolved, "cuckoo_clock.mouth", 2, true},
        {"zoom10", kClockSolved, "zss7", 0, false},
        {"zoom10", kClockSolved, "zss8", 0, false},
        {"bg1", kClockSolved, "cuckoo_clock.mouth.thing9", 0, true},
        {"zoom18", kClockSolved, "cuckoo_clock.mouth", 2, true},
        {"zoom18", {"open12", "th9"}, "cuckoo_clock.mouth.thing9", 0, false},
        // the spring's outline only once the spring is all that is missing
        {"zoom11", {"use3", "use4"}, "cuckoo_clock.sprg", 1, true},
        {"zoom10", {"use4", "use5"}, "cuckoo_clock.sprg", 1, true},
        {"zoom11", {"use3", "use4", "use5"}, "cuckoo_clock.sprg", 2, true},
        {"zoom10", {"use3", "use4", "use5"}, "cuckoo_clock.sprg", 2, true},
        {"zoom11", {"use3", "use4", "use5", "use7"}, "cuckoo_clock.sprg", 1, true},
        {"zoom13", {}, "s2", 1, true},
        {"zoom13", {"use4"}, "s2", 2, true},
        // the face lies dark, stopped, in every view until the clock is whole and wound
        {"bg1", {}, "cuckoo_clock.unlit", 0, true},
        {"zoom10", {"use3", "use4", "use5"}, "cuckoo_clock.unlit", 0, true},
        {"zoom10", {"use4", "use7"}, "cuckoo_clock.unlit", 0, false},
        {"zoom11", {}, "cuckoo_clock.unlit", 0, true},
        {"zoom18", {"use4", "use7"}, "cuckoo_clock.unlit", 0, false},
        {"zoom13", {"use3", "use4", "use5"}, "solve4.unlit", 0, true},
        {"zoom13", {"use4", "use7"}, "solve4.unlit", 0, false},
        // each lock's lamp lights for what it waits for, and only for that
        {"zoom3", {"cl1", "cl2", "cl3", "cl4", "cl7"}, "cluelamp", 1, true},
        {"zoom3", {"open13"}, "cluelamp", 2, true},
        {"zoom4", {"cl2", "open13"}, "cluelamp", 1, true},
        {"zoom4", {"cl1"}, "cluelamp", 2, true},
        {"zoom4", {"cl1", "open13"}, "cluelamp2", 1, true},
        {"zoom4", {"cl2"}, "cluelamp2", 2, true},
        {"zoom15", {"cl7", "cl4"}, "cluelamp", 1, true},
        {"zoom15", {"cl3"}, "cluelamp", 2, true},
        {"zoom15", {"cl3", "cl1"}, "cluelamp2", 1, true},
        {"zoom15", {"cl7"}, "cluelamp2", 2, true},
        {"zoom13", {"cl3", "use7"}, "cluelamp", 1, true},
        {"zoom13", {"cl4"}, "cluelamp", 2, true},
        // pick-ups on their scenes; items 2 and 4 shown on the overview until taken
        {"zoom5", {"th4"}, "thing4", 0, false},
        {"zoom16", {"th2"}, "thing2", 0, false},
        {"zoom16", {}, "thing2", 0, true},
        {"bg1", {}, "thing2", 0, true},
        {"bg1", {}, "thing4", 0, true},
        {"bg1", {"th2"}, "thing2", 0, false},
        {"bg1", {"th4"}, "thing4", 0, false},
        // the exit scene shows the room's end as the room does
        {"zoom18", {"open9"}, "colorcup.co", 2, true},
        {"zoom18", {"open10", "th11"}, "colorcup.num", 3, true},
        {"zoom18", {"open13"}, "fan.fr", 15, true},
        {"zoom18", {"open5", "use2"}, "boxx.boxr", 4, true},
        {"zoom18", {"open6"}, "cup.box1", 2, true},
        {"zoom18", {}, "thing2", 0, true},
        {"zoom18", {"th2"}, "thing2", 0, false},
        // the exit scene before the door is open
        {"zoom18", {}, "fdoor", 1, true},
        {"zoom18", {}, "zss6", 0, true},
    };
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4Restores, ::testing::ValuesIn(restoreRows()));

// The clock's own frames: on a fresh entry the pendulum swings on after 200 ms; the spring
// winds to frame 5 in two steps of 200 ms.
TEST_F(Level4Test, ClockPartsStepOnByThemselves) {
    ASSERT_TRUE(loaded);
    level->setFlag("use3");
    go("zoom10");
    EXPECT_EQ(frameOf("cuckoo_clock.s1"), 2);
    rt.advance(220);
    EXPECT_EQ(frameOf("cuckoo_clock.s1"), 3);
    // Frame 3 is where the use of item 8 puts this clip. Setting it by hand starts the same
    // winding without the item and its three gates.
    rt.handle([&] { level->toFrame("cuckoo_clock.s2", 3); });
    rt.advance(220);
    EXPECT_EQ(frameOf("cuckoo_clock.s2"), 4);
    rt.advance(220);
    EXPECT_EQ(frameOf("cuckoo_clock.s2"), 5);
    rt.advance(500);
    EXPECT_EQ(frameOf("cuckoo_clock.s2"), 5);
}

// The spring's outline shows as soon as the part that was still missing goes in, on the
// scene where it goes in, whichever it was.
TEST_F(Level4Test, TheSpringsOutlineShowsWhenTheLastOtherPartGoesIn) {
    ASSERT_TRUE(loaded);
    const std::vector<std::tuple<int, const char*, const char*, std::vector<std::string>>> lasts = {
        {7, "zoom11", "hitstobj3", {"use4", "use5"}},
        {6, "zoom11", "hitstobj4", {"use3", "use5"}},
        {11, "zoom10", "hitstobj5", {"use3", "use4"}}};
    for (const auto& [item, scene, spot, before] : lasts) {
        for (const char* f : {"use3", "use4", "use5"}) level->setFlag(f, false);
        for (const auto& f : before) level->setFlag(f);
        go("bg1");
        go(scene);
        EXPECT_EQ(frameOf("cuckoo_clock.sprg"), 1) << item;
        hold(item);
        tap(spot);
        EXPECT_EQ(frameOf("cuckoo_clock.sprg"), 2) << item;
    }
}

// The exit scene's copies of the room's furniture are pictures: what they show offered is taken
// where the furniture is (its close-up), not here; the clock alone is live.
TEST_F(Level4Test, TheExitScenesCopiesOfferNothing) {
    ASSERT_TRUE(loaded);
    for (const char* f : {"open5", "open6", "open9", "open10"}) level->setFlag(f);
    go("zoom18");
    for (const char* thing : {"colorcup.co.thing6", "colorcup.num.thing11", "boxx.box.thing10", "cup.box1.thing8"}) {
        ASSERT_TRUE(visible(thing)) << thing;
        const engine::Point p = centreOf(thing);
        rt.pointerDown(p.x, p.y);
        rt.pointerUp(p.x, p.y);
        EXPECT_EQ(level->currentLabel(), "zoom18") << thing;
    }
    EXPECT_TRUE(strip().empty());
}

// ------------------------------------------------------------------ scenes and links

TEST_F(Level4Test, LinksLeadToTheirScenesAndTheBackButtonFollows) {
    ASSERT_TRUE(loaded);
    const char* table[] = {"", "zoom1", "zoom2", "zoom5", "zoom6", "zoom7", "zoom10", "zoom14",
                           "zoom16", "zoom18"};
    EXPECT_FALSE(visible("back_btn"));
    for (int n = 1; n <= 9; ++n) {
        std::string link = "hit" + std::to_string(n);
        engine::DisplayObject* o = level->part(link);
        ASSERT_NE(o, nullptr) << link;
        // The centre is worked out before the press, because the press already changes the scene.
        // The release then falls on the same point of the new scene, whose back button must still
        // lead to bg1.
        engine::Rect b = o->getBounds(&rt.stage());
        rt.pointerDown(b.x + b.w / 2, b.y + b.h / 2);  // links act on press
        EXPECT_EQ(level->currentLabel(), table[n]) << link;
        rt.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
        EXPECT_TRUE(visible("back_btn"));
        tap("back_btn");
        EXPECT_EQ(level->currentLabel(), "bg1");
        EXPECT_FALSE(visible("back_btn"));
    }
    // in-scene links and their parents
    const std::vector<std::vector<std::string>> chains = {
        {"zoom2", "zss1", "zoom3"}, {"zoom2", "zss2", "zoom4"}, {"zoom7", "zss3", "zoom8"},
        {"zoom7", "zss4", "zoom9"}, {"zoom10", "zss7", "zoom13"}, {"zoom10", "zss8", "zoom11"},
        {"zoom14", "zss5", "zoom15"}, {"zoom18", "zss6", "zoom17"}};
    for (const auto& c : chains) {
        go(c[0]);
        tap(c[1]);
        EXPECT_EQ(level->currentLabel(), c[2]) << c[1];
        tap("back_btn");
        EXPECT_EQ(level->currentLabel(), c[0]) << "the parent of " << c[2];
    }
}

// A press anywhere on a piece of furniture in the room opens its close-up, its painted doors,
// locks, face, windows and parts included: no part of a prop drawn over a link keeps the tap.
TEST_F(Level4Test, EveryPartOfTheRoomsFurnitureOpensItsCloseUp) {
    ASSERT_TRUE(loaded);
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"colorcup.co", "zoom2"},       {"colorcup.num", "zoom2"},   {"colorcup", "zoom2"},
        {"cuckoo_clock.unlit", "zoom10"}, {"cuckoo_clock.s1", "zoom10"}, {"cuckoo_clock.s2", "zoom10"},
        {"cuckoo_clock.sti", "zoom10"}, {"cuckoo_clock.mouth", "zoom10"}, {"boxx.boxr", "zoom7"},
        {"cup.clo", "zoom14"},          {"fan.fr", "zoom6"},          {"fan.sw", "zoom6"},
        {"fanswitch", "zoom6"}};
    for (const auto& [path, scene] : parts) {
        go("bg1");
        const engine::Point p = centreOf(path);
        rt.pointerDown(p.x, p.y);
        rt.pointerUp(p.x, p.y);
        EXPECT_EQ(level->currentLabel(), scene) << path;
    }
    // the cupboard's glass top and its painted foot alike
    for (double y : {200.0, 520.0}) {
        go("bg1");
        rt.pointerDown(1128, y);
        rt.pointerUp(1128, y);
        EXPECT_EQ(level->currentLabel(), "zoom14") << y;
    }
}

// ------------------------------------------------------------------ strip side effects

TEST_F(Level4Test, PickingTheKeepersTakesTheirHoldersOutFirst) {
    ASSERT_TRUE(loaded);
    for (int n : {6, 3, 11}) give(n);
    go("zoom5");
    give(4);
    // item 7 from the green book: item 3 leaves, item 7 takes the first free slot
    rt.handle([&] { level->panels().select(3); });
    rt.advance(600);
    tap("panel3_mc.bookm2");
    EXPECT_TRUE(level->flag("open3"));
    tap("panel3_mc.bookm2.thing7");
    EXPECT_TRUE(level->flag("fr3"));
    EXPECT_FALSE(level->strip().itemClip(3)->visible());
    EXPECT_EQ(strip(), (std::vector<int>{6, 11, 4, 7}));
    tap("panel3_mc.close3_mc");
    EXPECT_FALSE(level->strip().itemClip(3)->visible()) << "closing the panel leaves item 3 out";
    EXPECT_EQ(frameOf("storagedevice.stobj3.obj3"), 2);
    rt.advance(600);
    // the same for item 5 and item 4 (picked on another pass of the panel)
    rt.handle([&] { level->panels().select(4); });
    rt.advance(600);
    rt.handle([&] { level->toFrame("panel4_mc.sh", 7); });
    tap("panel4_mc.sh.thing5");
    EXPECT_TRUE(level->flag("fr4"));
    EXPECT_EQ(strip(), (std::vector<int>{6, 11, 7, 5}));
    tap("panel4_mc.close4_mc");
    EXPECT_FALSE(level->strip().itemClip(4)->visible());
}

TEST_F(Level4Test, ClueItemsLeaveOnceWhereverTheySit) {
    ASSERT_TRUE(loaded);
    for (int n : {6, 2, 11, 1, 8}) give(n);
    rt.handle([&] { level->freefun(1); });
    EXPECT_EQ(strip(), (std::vector<int>{6, 2, 11, 1, 8})) << "freefun1 needs open11";
    level->setFlag("open11");
    rt.handle([&] { level->freefun(1); });
    EXPECT_EQ(strip(), (std::vector<int>{6, 11, 1, 8}));
    EXPECT_FALSE(level->strip().itemClip(2)->visible());
    level->setFlag("open12");
    rt.handle([&] { level->freefun(2); });
    EXPECT_EQ(strip(), (std::vector<int>{6, 11, 8}));
    give(7);
    rt.handle([&] {
        level->freefun(1);
        level->freefun(2);
    });
    EXPECT_EQ(strip(), (std::vector<int>{6, 11, 8, 7})) << "each removal runs once";
}

// Closing panel 4 while its chest is still opening shows item 4 again at icon frame 7, and the
// chest keeps opening: item 5 is there when the panel is opened again on another scene.
TEST_F(Level4Test, TheChestKeepsOpeningWhileItsPanelIsShut) {
    ASSERT_TRUE(loaded);
    go("zoom5");
    give(4);
    rt.handle([&] { level->panels().select(4); });
    rt.advance(600);
    hold(10);
    tap("panel4_mc.hitstobj1");
    ASSERT_TRUE(level->flag("use1"));
    tap("panel4_mc.close4_mc");
    EXPECT_TRUE(level->strip().itemClip(4)->visible());
    EXPECT_EQ(frameOf("storagedevice.stobj4.obj4"), 7);
    rt.advance(1600);
    go("zoom14");
    rt.handle([&] { level->panels().select(4); });
    rt.advance(600);
    EXPECT_EQ(frameOf("panel4_mc.sh"), 7);
    EXPECT_TRUE(visible("panel4_mc.sh.thing5"));
    tap("panel4_mc.sh.thing5");
    EXPECT_EQ(strip(), std::vector<int>{5});
}

// Closing panel 1 or 2 sets its clue flag whether or not the book was opened.
TEST_F(Level4Test, ClosingTheBookPanelsSetsTheirClues) {
    ASSERT_TRUE(loaded);
    give(1);
    give(2);
    for (auto [item, close, clue, open] :
         {std::tuple{1, "panel1_mc.close1_mc", "cl4", "open1"},
          std::tuple{2, "panel2_mc.close2_mc", "cl3", "open2"}}) {
        rt.handle([&, item = item] { level->panels().select(item); });  // clang 14 captures no structured binding
        rt.advance(600);
        tap(close);
        EXPECT_TRUE(level->flag(clue));
        EXPECT_FALSE(level->flag(open));
        EXPECT_EQ(frameOf("storagedevice.stobj" + std::to_string(item) + ".obj" + std::to_string(item)), 1);
        rt.advance(600);
    }
}

// ------------------------------------------------------------------ the box and the door

// A use hotspot covers the whole slot or plate it stands for, drawn as large as on its scene,
// and the dark veil over the stopped clock face lets the hands take their presses.
struct CoverRow {
    const char* scene;
    const char* hotspot;
    const char* drawn;
};

void PrintTo(const CoverRow& r, std::ostream* os) { *os << r.scene << " " << r.hotspot; }

class Level4Covers : public Level4Test, public ::testing::WithParamInterface<CoverRow> {};

TEST_P(Level4Covers, TheHotspotCoversWhatItStandsFor) {
    const CoverRow& r = GetParam();
    go(r.scene);
    engine::DisplayObject* spot = level->part(r.hotspot);
    engine::DisplayObject* thing = level->part(r.drawn);
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(thing, nullptr);
    const engine::Rect s = spot->getBounds(&rt.stage()), t = thing->getBounds(&rt.stage());
    EXPECT_LE(s.x, t.x + 1);
    EXPECT_LE(s.y, t.y + 1);
    EXPECT_GE(s.x + s.w, t.x + t.w - 1);
    EXPECT_GE(s.y + s.h, t.y + t.h - 1);
    EXPECT_LE(s.y + s.h, 578) << "under the strip";
    EXPECT_TRUE(reaches(r.hotspot, centreOf(r.drawn))) << "a tap on the middle of what it stands for";
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4Covers,
                         ::testing::Values(CoverRow{"zoom11", "hitstobj3", "cuckoo_clock.s1"},
                                           CoverRow{"zoom11", "hitstobj4", "cuckoo_clock.s2"},
                                           CoverRow{"zoom8", "hitstobj2", "bocup.boxr"}));

TEST_F(Level4Test, TheStoppedFacesHandsStillTakeTheirPresses) {
    go("zoom13");
    ASSERT_TRUE(visible("solve4.unlit"));
    // the middle of each hand's bounds: a point along it, halfway out from the axis
    for (const char* hand : {"solve4.bigStroke", "solve4.smallStroke"}) EXPECT_TRUE(reaches(hand, centreOf(hand))) << hand;
}

TEST_F(Level4Test, TheScrewdriverSendsTheLevelRoundOnlyWhileZoom8IsShown) {
    ASSERT_TRUE(loaded);
    go("zoom7");
    go("zoom8");
    hold(5);
    tap("hitstobj2");
    ASSERT_TRUE(level->flag("use2"));
    // The level is still on zoom8 at 350 ms and back on zoom7 by 650, which brackets the timed
    // return. zoom7 shows the box as boxx.boxr, and its restore puts it on frame 4 because use2 is
    // set.
    rt.advance(350);
    EXPECT_EQ(level->currentLabel(), "zoom8");
    rt.advance(300);
    EXPECT_EQ(level->currentLabel(), "zoom7");
    EXPECT_FALSE(visible("zss3"));
    EXPECT_EQ(frameOf("boxx.boxr"), 4);
    // a second time, leaving within the 600 ms: the pending step does nothing
    go("zoom8");
    // Item 5 is used up, so the clip is put on frame 2 by hand to start the steps again. The two
    // taps on the back button lead through zoom7 to bg1 with 100 ms gone; a step that still acted
    // would move the level off bg1 during the next 1000 ms.
    rt.handle([&] { level->toFrame("bocup.boxr", 2); });
    rt.advance(100);
    tap("back_btn");
    tap("back_btn");
    EXPECT_EQ(level->currentLabel(), "bg1");
    rt.advance(1000);
    EXPECT_EQ(level->currentLabel(), "bg1");
}

TEST_F(Level4Test, BackDuringTheDoorsStepsEndsTheLevelOnTheExitScene) {
    ASSERT_TRUE(loaded);
    go("zoom18");
    tap("zss6");
    hold(9);
    tap("hitstobj6");
    ASSERT_TRUE(level->flag("use6"));
    EXPECT_EQ(frameOf("fdoor"), 2);
    rt.advance(100);
    // The use itself set use6, so leaving early loses nothing: the entry to zoom18 finds the flag,
    // draws the door on frame 4, ends the level and hides the strip and the buttons. Whatever the
    // door clip on zoom17 still had pending must then have no effect.
    tap("back_btn");
    EXPECT_EQ(level->currentLabel(), "zoom18");
    EXPECT_TRUE(level->ended());
    EXPECT_EQ(frameOf("fdoor"), 4);
    EXPECT_FALSE(visible("zss6"));
    for (const char* p : {"back_btn", "storagedevice", "next_inv", "prev_inv"}) EXPECT_FALSE(visible(p)) << p;
    rt.advance(1000);
    EXPECT_EQ(level->currentLabel(), "zoom18") << "the door clip's pending step does nothing";
}

TEST_F(Level4Test, OtherItemsOnTheDoorChangeNothing) {
    ASSERT_TRUE(loaded);
    go("zoom17");
    for (int n : {5, 7, 8}) {
        hold(n);
        tap("hitstobj6");
        EXPECT_FALSE(level->flag("use6"));
        EXPECT_EQ(level->panels().selected(), 0);
        EXPECT_EQ(frameOf("fdoor"), 1);
    }
    EXPECT_EQ(strip(), (std::vector<int>{5, 7, 8}));
}

// ------------------------------------------------------------------ the puzzles' gates

struct LockRow {
    const char* scene;
    const char* lock;
    // Name of the clip between the lock and its cells; a full cell path reads solve2.color.c1.
    const char* holder;
    const char* cell;
    std::vector<int> answer;
    // How many frames a cell has, and so how many taps bring it round to the frame it stood on.
    int frames;
    std::vector<std::string> gates;
    const char* openFlag;
    const char* arrives;
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.lock; }

class Level4Locks : public Level4Test, public ::testing::WithParamInterface<LockRow> {
protected:
    std::string cellPath(const LockRow& r, int k) {
        return std::string(r.lock) + "." + r.holder + "." + r.cell + std::to_string(k);
    }
    // Taps each cell from frame 1 to its answer.
    void dial(const LockRow& r) {
        // A cell moves on one frame per tap, so answer 5 takes four taps and answer 1 none; the
        // answer 2, 1, 3 of solve2 takes three taps in all. The frame is not read back, so this
        // needs a fresh lock with its cells on frame 1.
        for (size_t k = 1; k <= r.answer.size(); ++k)
            for (int f = 1; f < r.answer[k - 1]; ++f) tap(cellPath(r, int(k)));
    }
};

TEST_P(Level4Locks, OpensOnlyWithEveryGateAndGoesBack) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    // each gate alone missing: the answer does not open it
    for (size_t missing = 0; missing < r.gates.size(); ++missing) {
        go("zoom12");
        for (size_t g = 0; g < r.gates.size(); ++g) level->setFlag(r.gates[g], g != missing);
        go(r.scene);
        dial(r);
        rt.advance(400);
        EXPECT_FALSE(level->flag(r.openFlag)) << "without " << r.gates[missing];
        // the gate set afterwards: one cell turned through all its frames opens it
        level->setFlag(r.gates[missing]);
        // The full turn makes the answer come right once more at a tap, now with the gates all up:
        // the first cell of solve2 goes 2, 3, 1, 2. The opening is a timed step, so the lock's own
        // scene is still on show until the wait below has passed.
        for (int i = 0; i < r.frames; ++i) tap(cellPath(r, 1));
        EXPECT_EQ(level->currentLabel(), r.scene);
        rt.advance(350);
        EXPECT_TRUE(level->flag(r.openFlag));
        EXPECT_EQ(level->currentLabel(), r.arrives);
        for (auto& g : r.gates) level->setFlag(g, false);
        level->setFlag(r.openFlag, false);
    }
}

TEST_P(Level4Locks, LeavingBeforeTheStepLeavesItShut) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    for (auto& g : r.gates) level->setFlag(g);
    go(r.scene);
    dial(r);
    tap("back_btn");
    rt.advance(400);
    EXPECT_FALSE(level->flag(r.openFlag));
    go(r.scene);
    // The first cell's answer is 2, 5 or 3, so frame 1 shows that the cells were reset and not
    // kept from the dialling.
    EXPECT_EQ(frameOf(cellPath(r, 1)), 1) << "a fresh lock";
}

INSTANTIATE_TEST_SUITE_P(
    Level4, Level4Locks,
    ::testing::Values(LockRow{"zoom3", "solve2", "color", "c", {2, 1, 3}, 3, {"open13"}, "open9", "zoom2"},
                      LockRow{"zoom4", "solve1", "numcup", "n", {5, 8, 3, 10}, 10, {"cl1", "cl2"}, "open10", "zoom2"},
                      LockRow{"zoom15", "solve3", "clo", "p", {3, 4, 1, 2}, 4, {"cl3", "cl7"}, "open11", "zoom14"}),
    [](const auto& info) { return std::string(info.param.lock); });

class Level4ClockFace : public Level4Test {
protected:
    // Drags a hand of the clock face on "zoom13" to point at the angle (degrees clockwise from
    // 3 o'clock).
    void drag(const char* hand, double deg) {
        engine::DisplayObject* h = level->part(std::string("solve4.") + hand);
        ASSERT_NE(h, nullptr);
        engine::Rect b = h->getBounds(&rt.stage());
        // The hand's own origin, taken to the stage, is the point the angle is measured from. As y
        // grows downwards, -90 gives a point 150 above it, towards twelve, and 0 gives a point 150
        // to its right, towards three.
        engine::Point o = h->localToGlobal({0, 0});
        const double a = deg * 3.14159265358979 / 180.0;
        rt.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        rt.pointerMove(o.x + 150 * std::cos(a), o.y + 150 * std::sin(a));
        rt.pointerUp(o.x + 150 * std::cos(a), o.y + 150 * std::sin(a));
    }
    puzzles::ClockHands* face() { return dynamic_cast<puzzles::ClockHands*>(level->part("solve4")); }
};

TEST_F(Level4ClockFace, ThreeOClockSolvesItOnceTheGatesHold) {
    ASSERT_TRUE(loaded);
    for (const char* f : {"cl4", "use3", "use4", "use5", "use7"}) level->setFlag(f);
    give(6);
    give(1);
    go("zoom10");
    go("zoom13");
    // The big hand goes to twelve and is marked right on its own after its drag; the face is
    // finished once the small hand stands on three as well.
    drag("bigStroke", -90);
    ASSERT_NE(face(), nullptr);
    EXPECT_TRUE(face()->mark(puzzles::ClockHands::Big));
    drag("smallStroke", 0);
    EXPECT_TRUE(face()->finished());
    rt.advance(350);
    EXPECT_TRUE(level->flag("open12"));
    EXPECT_TRUE(level->flag("fr2"));
    EXPECT_EQ(strip(), std::vector<int>{6}) << "item 1 left";
    EXPECT_EQ(level->currentLabel(), "zoom10");
    EXPECT_EQ(frameOf("cuckoo_clock"), 2);
}

TEST_F(Level4ClockFace, WrongTimeOrMissingGatesDoNotSolveIt) {
    ASSERT_TRUE(loaded);
    level->setFlag("cl4");
    go("zoom13");
    drag("bigStroke", 0);  // a quarter past: big hand on 3
    drag("smallStroke", -90);
    ASSERT_NE(face(), nullptr);
    EXPECT_FALSE(face()->finished());
    drag("bigStroke", -90);
    drag("smallStroke", 0);
    // finished() speaks for the hands alone, and the level weighs its own gates apart from it.
    // Only cl4 is set in this test, so the right time leaves open12 down and the player on zoom13
    // even after the wait.
    EXPECT_TRUE(face()->finished()) << "both hands right";
    rt.advance(400);
    EXPECT_FALSE(level->flag("open12")) << "the clock is not assembled (use7)";
    EXPECT_EQ(level->currentLabel(), "zoom13");
    EXPECT_FALSE(face()->armed(puzzles::ClockHands::Big)) << "the hands stay still";
}

}  // namespace

// Level 10's rules as tables: the use table against item and hotspot; both views' restores
// from the room flags; the gates of the dial lock and the keypad box; the zoom-out after the
// antenna; the panels' close rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/level10/level10.h"
#include "puzzles/diallock/DialLock.h"
#include "tests/levels/LevelFixture.h"

namespace {

using room10::level10;

// Level 10 on a stage of its own (no shell), on view 1 with its start function run.
class Level10Test : public leveltest::LevelTest<level10> {
protected:
    // The 100 ms let the level's delayed start function run before any test body; the first test
    // checks what it leaves behind.
    Level10Test() : LevelTest(10, 100) {}

    // Takes item n as its pick-up would (picked flag, cabinet rule, first free slot).
    void take(int n) {
        auto dummy = std::make_shared<engine::Clip>();
        dummy->name = "object" + std::to_string(n);
        rt.handle([&] { level->strip().pickUp(dummy.get()); });
    }
    void hold(int n) {
        take(n);
        rt.handle([&] { level->panels().select(n); });
    }
    void toFrame(const std::string& path, int frame) {
        rt.handle([&] { level->toFrame(path, frame); });
    }
};

TEST_F(Level10Test, StartsOnViewOneAtRestWithTheTimerGuardSet) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(level->currentLabel(), "bg1");
    EXPECT_TRUE(level->flag("gameStart"));
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_FALSE(shown("pback_btn"));
    EXPECT_TRUE(shown("hit12"));
    EXPECT_EQ(level->zoom().restScale().x, 1);
}

// ------------------------------------------------------------------ the use table

struct UseRow {
    // Must be selected when the hotspot is pressed; a successful use takes it off the panel.
    int item;
    int wrong;                  // another item, tried on the same hotspot
    const char* view;
    std::vector<std::pair<const char*, int>> prep;  // props sent to a frame first
    // May sit on a frame of the prop itself, in which case it can be found only after `prep` has
    // put the prop on that frame.
    const char* hotspot;
    const char* flag;
    const char* moved;
    // Read right after the press, before any time passes: the wire shows 2 here but 3 when
    // restored.
    int frame;
    // True where the hotspot lies beside its prop and must be hidden by the use. False where it
    // lies on the prop's old frame and leaves with it.
    bool hidesHotspot;
};

void PrintTo(const UseRow& r, std::ostream* os) { *os << r.flag; }

// Rows on one prop form a chain, with `prep` standing in for the earlier links: the TV goes from 1
// to 2 with item 12, from 2 to 3 with item 5 and from 3 to 4 with item 9. Each row can therefore
// run alone, on a fresh level.
const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {10, 1, "bg1", {}, "panel2_mc.paint.hitobj1", "use1", "panel2_mc.paint", 2, false},
        {4, 8, "bg1", {{"panel4_mc.re", 2}}, "panel4_mc.re.hitobj2", "use2", "panel4_mc.re", 3, false},
        {8, 4, "bg1", {{"panel4_mc.re", 3}}, "panel4_mc.re.hitobj3", "use3", "panel4_mc.re", 4, false},
        {1, 10, "bg1", {{"panel3_mc.bott", 2}}, "panel3_mc.bott.hitobj4", "use4", "panel3_mc.bott", 3, false},
        {3, 12, "s1", {}, "baseImage.hitobj5", "use5", "baseImage.wire", 2, true},
        {12, 3, "bg1", {}, "baseImage.hitobj6", "use6", "baseImage.tv", 2, true},
        {5, 9, "bg1", {{"baseImage.tv", 2}}, "baseImage.tv.hitobj7", "use7", "baseImage.tv", 3, false},
        {9, 5, "bg1", {{"baseImage.tv", 3}}, "baseImage.tv.hitobj8", "use8", "baseImage.tv", 4, false},
        {13, 9, "s1", {}, "baseImage.hitobj9", "use9", "baseImage.dor", 2, true},
    };
    return rows;
}

class Level10Uses : public Level10Test, public ::testing::WithParamInterface<UseRow> {
protected:
    void enter(const UseRow& r) {
        go(r.view == std::string("bg1") ? "s1" : "bg1");
        go(r.view);
        // Must follow the view change: entering a view restores its props from the flags, so a
        // frame set earlier would be lost. With no flags, bg1 puts the TV back on frame 1.
        for (auto& [path, frame] : r.prep) toFrame(path, frame);
    }
};

TEST_P(Level10Uses, MatchSetsTheFlagMovesThePropAndTakesTheItemOff) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    take(r.wrong);  // an item below, so the compaction shows
    hold(r.item);
    ASSERT_NE(level->part(r.hotspot), nullptr);
    // kept: a hotspot on a prop's frame leaves the tree when the prop moves on
    std::shared_ptr<engine::DisplayObject> spot = level->part(r.hotspot)->self();
    pressPart(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.moved), r.frame);
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), r.wrong);
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_EQ(spot->visible(), !r.hidesHotspot);
}

TEST_P(Level10Uses, AnyOtherItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    const int before = frameOf(r.moved);
    hold(r.wrong);
    pressPart(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.moved), before);
    EXPECT_TRUE(level->strip().itemClip(r.wrong)->visible());
    EXPECT_EQ(level->strip().slotItem(1), r.wrong);
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_TRUE(shown(r.hotspot));
}

TEST_P(Level10Uses, NothingSelectedDoesNothing) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    // The starting frame differs by row, because `prep` may have moved the prop, so it is read
    // rather than assumed to be 1.
    const int before = frameOf(r.moved);
    pressPart(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.moved), before);
}

INSTANTIATE_TEST_SUITE_P(Level10, Level10Uses, ::testing::ValuesIn(useRows()));

// ------------------------------------------------------------------ restores

class Level10Restores : public Level10Test, public ::testing::WithParamInterface<leveltest::RestoreRow> {};

// Rows for bg1 are entered from s1 and rows for s1 from bg1, so the view is entered anew once the
// flags are set.
TEST_P(Level10Restores, ViewShowsWhatItsFlagsSay) { expectRestore(GetParam(), "bg1", "s1"); }

// Neighbouring rows add one flag at a time to show which one matters: with hh and n3 hita1 is
// shown, adding n4 hides it, and adding n5 still leaves hita2 shown.
INSTANTIATE_TEST_SUITE_P(
    Level10, Level10Restores,
    ::testing::Values(
        leveltest::RestoreRow{"bg1", {}, "baseImage.tv", 1, true},
        leveltest::RestoreRow{"bg1", {"use6"}, "baseImage.tv", 2, true},
        leveltest::RestoreRow{"bg1", {"use6"}, "baseImage.hitobj6", 0, false},
        leveltest::RestoreRow{"bg1", {"use6", "use7"}, "baseImage.tv", 3, true},
        // straight to the last picture, without the 300 ms frame 4
        leveltest::RestoreRow{"bg1", {"use6", "use7", "use8"}, "baseImage.tv", 5, true},
        leveltest::RestoreRow{"bg1", {"n1"}, "baseImage.object1", 0, false},
        leveltest::RestoreRow{"bg1", {"n2"}, "baseImage.object2", 0, false},
        leveltest::RestoreRow{"bg1", {"hh"}, "baseImage.tv.tv1", 1, true},
        leveltest::RestoreRow{"bg1", {"hh", "n3"}, "baseImage.hita1", 0, true},
        leveltest::RestoreRow{"bg1", {"hh", "n3", "n4"}, "baseImage.hita1", 0, false},
        leveltest::RestoreRow{"bg1", {"hh", "n3", "n4", "n5"}, "baseImage.hita2", 0, true},
        leveltest::RestoreRow{"s1", {}, "baseImage.wire", 1, true},
        leveltest::RestoreRow{"s1", {"use5"}, "baseImage.wire", 3, true},
        leveltest::RestoreRow{"s1", {"use5"}, "baseImage.hitobj5", 0, false},
        leveltest::RestoreRow{"s1", {"use5", "n12"}, "baseImage.wire.object12", 0, false},
        leveltest::RestoreRow{"s1", {"use9"}, "baseImage.hitobj9", 0, false},
        leveltest::RestoreRow{"s1", {"n6"}, "baseImage.lamp", 1, true},
        leveltest::RestoreRow{"s1", {"n6"}, "baseImage.hita3", 0, true},
        leveltest::RestoreRow{"s1", {"n11"}, "baseImage.object11", 0, false},
        leveltest::RestoreRow{"s1", {"su"}, "baseImage.cse", 2, true},
        leveltest::RestoreRow{"s1", {"su", "n7"}, "baseImage.cse.object7", 0, false},
        leveltest::RestoreRow{"s1", {"sb"}, "baseImage.bro", 2, true},
        leveltest::RestoreRow{"s1", {"sb", "n13"}, "baseImage.bro.object13", 0, false}));

// ------------------------------------------------------------------ gates and special rows

TEST_F(Level10Test, KeypadBoxTakesItsCodeOnlyOnceTheCardWasRead) {
    ASSERT_TRUE(loaded);
    go("s1");
    // The right code, 8 8 2, entered too early. It is refused, but the digits stay in the box.
    for (const char* k : {"n8", "n8", "n2"}) pressPart(std::string("baseImage.bro.") + k);
    EXPECT_FALSE(level->flag("sb"));
    // Setting the flag does not test the digits again. The next press adds to the old ones, so the
    // box must be cleared before the code can match.
    level->setFlag("use8");
    pressPart("baseImage.bro.n2");  // "8822": no match
    EXPECT_FALSE(level->flag("sb"));
    pressPart("baseImage.bro.clr");
    for (const char* k : {"n8", "n8", "n2"}) pressPart(std::string("baseImage.bro.") + k);
    EXPECT_TRUE(level->flag("sb"));
    EXPECT_EQ(frameOf("baseImage.bro"), 2);
}

TEST_F(Level10Test, DialLockOpensOnlyOnceThePaperIsPaintedThenTheCaseOpens) {
    ASSERT_TRUE(loaded);
    hold(6);
    rt.handle([&] { level->panels().deselect(); });
    go("s1");
    rt.advance(350);  // the lock arms
    const std::string lock = "baseImage.cse.numPzl1_lvl1";
    auto* dial = dynamic_cast<puzzles::DialLock*>(level->part(lock));
    ASSERT_NE(dial, nullptr);
    for (int i = 0; i < 3; ++i) pressPart(lock + ".s1");
    for (int i = 0; i < 3; ++i) pressPart(lock + ".s3");
    EXPECT_FALSE(dial->opened());  // 4 1 4 1 shown, but the paper is blank
    level->setFlag("use1");
    for (int i = 0; i < 9; ++i) pressPart(lock + ".s2");
    EXPECT_FALSE(dial->opened());
    pressPart(lock + ".s2");  // dial 2 back on 1: all four right
    EXPECT_TRUE(dial->opened());
    rt.advance(320);
    EXPECT_TRUE(level->flag("su"));
    EXPECT_TRUE(level->flag("fr1"));
    EXPECT_FALSE(level->strip().itemClip(6)->visible());
    EXPECT_EQ(level->strip().slotFree(1), 0);
    EXPECT_EQ(frameOf("baseImage.cse"), 2);
    // a second removal changes nothing
    rt.handle([&] { level->freefun(1); });
    EXPECT_EQ(level->strip().slotFree(1), 0);
}

// The cutters take the wire anywhere along its drawn run, from the outlet box's plug across the
// clips and down to the plug on the skirting, not only at the worn stretch where it parts.
TEST_F(Level10Test, WireTakesTheCuttersAlongItsWholeRun) {
    ASSERT_TRUE(loaded);
    go("s1");
    engine::DisplayObject* bg = level->part("baseImage");
    engine::DisplayObject* spot = level->part("baseImage.hitobj5");
    engine::DisplayObject* wire = level->part("baseImage.wire");
    ASSERT_TRUE(bg && spot && wire);
    ASSERT_TRUE(spot->visible());
    engine::Rect hot = spot->getBounds(bg), run = wire->getBounds(bg);
    ASSERT_GT(run.w, 0);
    EXPECT_LE(hot.x, run.x + run.w * 0.02);                     // the outlet box's side
    EXPECT_GE(hot.x + hot.w, run.x + run.w * 0.98);             // the drop to the skirting
    EXPECT_LE(hot.y, run.y + run.h * 0.2);                      // the cable leaving the outlet
    EXPECT_GE(hot.y + hot.h, run.y + run.h * 0.98);             // the plug at its end
}

TEST_F(Level10Test, AntennaZoomsViewOneOutWhetherZoomedOrAtRest) {
    ASSERT_TRUE(loaded);
    engine::DisplayObject* bg = level->part("baseImage");
    ASSERT_NE(bg, nullptr);
    // at rest: the background tweens to where it already is, the hotspots stay shown
    toFrame("baseImage.tv", 2);
    hold(5);
    pressPart("baseImage.tv.hitobj7");
    EXPECT_EQ(frameOf("baseImage.tv"), 3);
    rt.advance(600);
    EXPECT_EQ(bg->x(), 0);
    EXPECT_EQ(bg->scaleX(), 1);
    EXPECT_TRUE(shown("hit1"));
    // zoomed on the TV corner: the antenna's use brings it back to rest in 0.5 s
    go("s1");
    go("bg1");
    toFrame("baseImage.tv", 2);
    rt.handle([&] { level->zoom().in(0, 3); });
    rt.advance(1100);
    bg = level->part("baseImage");
    EXPECT_EQ(bg->scaleX(), 3);
    level->strip().itemClip(5)->setVisible(true);
    level->setFlag("use7", false);
    take(5);
    rt.handle([&] { level->panels().select(5); });
    pressPart("baseImage.tv.hitobj7");
    EXPECT_TRUE(level->flag("use7"));
    EXPECT_FALSE(shown("pback_btn"));
    EXPECT_FALSE(shown("hit3"));
    rt.advance(520);
    EXPECT_EQ(bg->x(), 0);
    EXPECT_EQ(bg->y(), 0);
    EXPECT_EQ(bg->scaleX(), 1);
    EXPECT_EQ(bg->scaleY(), 1);
    EXPECT_TRUE(shown("hit3"));
    EXPECT_TRUE(shown("hit12"));
}

TEST_F(Level10Test, RemoteStaysUntilItsCardIsTakenThenLeavesAtTheNextClose) {
    ASSERT_TRUE(loaded);
    take(4);
    take(8);
    hold(2);  // opens its panel
    EXPECT_TRUE(level->flag("panelvar1"));
    pressPart("panel4_mc.re.clk");
    EXPECT_EQ(frameOf("panel4_mc.re"), 2);
    rt.handle([&] { level->panels().select(4); });
    pressPart("panel4_mc.re.hitobj2");
    rt.handle([&] { level->panels().select(8); });
    pressPart("panel4_mc.re.hitobj3");
    rt.advance(320);
    EXPECT_EQ(frameOf("panel4_mc.re"), 5);
    EXPECT_EQ(frameOf("inventory.obj2"), 1);  // the remote's frame 5 resets its icon
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(2)); });
    EXPECT_TRUE(shown("inventory.obj2"));
    EXPECT_EQ(frameOf("inventory.obj2"), 3);
    EXPECT_FALSE(level->flag("a4"));
    rt.advance(600);
    rt.handle([&] { level->panels().select(2); });
    pressPart("panel4_mc.re.object9");
    EXPECT_TRUE(level->flag("n9"));
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(2)); });
    EXPECT_TRUE(level->flag("a4"));
    EXPECT_FALSE(shown("inventory.obj2"));
    EXPECT_EQ(level->strip().slotItem(1), 9);
}

TEST_F(Level10Test, PaperClosedWhilePaintingShowsItsPaintedIconAndFinishesOutOfView) {
    ASSERT_TRUE(loaded);
    take(10);
    hold(6);
    rt.handle([&] { level->panels().select(10); });
    pressPart("panel2_mc.paint.hitobj1");
    EXPECT_EQ(frameOf("panel2_mc.paint"), 2);
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(6)); });
    EXPECT_EQ(frameOf("inventory.obj6"), 2);
    EXPECT_TRUE(shown("inventory.obj6"));
    rt.advance(1100);
    EXPECT_EQ(frameOf("panel2_mc.paint"), 4);
}

TEST_F(Level10Test, CabinetClosesOnceItemsThreeAndFourAreTakenAndOnceItemFiveIs) {
    ASSERT_TRUE(loaded);
    toFrame("baseImage.tv.tv1", 2);
    take(3);
    EXPECT_EQ(frameOf("baseImage.tv.tv1"), 2);
    take(4);
    EXPECT_TRUE(level->flag("gg"));
    EXPECT_EQ(frameOf("baseImage.tv.tv1"), 1);
    toFrame("baseImage.tv.tv1", 3);
    take(5);
    EXPECT_TRUE(level->flag("gg1"));
    EXPECT_EQ(frameOf("baseImage.tv.tv1"), 1);
    // item 5 first, then 3 and 4: each closing happens once, when its items are all taken
    EXPECT_EQ(level->strip().slotItem(3), 5);
}

}  // namespace

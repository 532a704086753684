// Selection, close-up panels, uses, assemblies, clue items, the start function, prop steps and
// what a dropped level leaves behind.
#include "tests/framework/FrameworkFixture.h"

using framework::Params;
using framework::UsePair;
using fwtest::FrameworkTest;

namespace {

using fwtest::row;

class RoomTest : public FrameworkTest {
protected:
    bool glows(const std::string& path) { return obj(path)->glow.has_value(); }
    void tapItem(int n) { fire(item(n), lvl->params().strip.itemEvent); }
    void closeTap(int panelIndex) {
        const auto& ps = lvl->params().panels.list[size_t(panelIndex)];
        fire(ps.panel + "." + ps.close, lvl->params().panels.closeEvent);
    }
    engine::DisplayObject* panel(int index) { return obj(lvl->params().panels.list[size_t(index)].panel); }
};

// ------------------------------------------------------------------ selection

TEST_F(RoomTest, SelectingAnItemMovesTheGlowFromTheOldToTheNew) {
    for (int level : {1, 2, 3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        started(row(level));
        // Items that open no panel in these rows (level 6's item 7 is a panel item).
        const int A = 5, B = level == 6 ? 8 : 7;
        for (int n : {A, B}) pick(n);
        tapItem(A);
        EXPECT_EQ(lvl->panels().selected(), A);
        EXPECT_TRUE(glows(item(A)));
        EXPECT_TRUE(glows(slot(1)));
        EXPECT_EQ(obj(item(A))->glow->blur, 7);
        tapItem(B);
        EXPECT_EQ(lvl->panels().selected(), B);
        EXPECT_FALSE(glows(item(A)));
        EXPECT_FALSE(glows(slot(1)));
        EXPECT_TRUE(glows(item(B)));
        EXPECT_TRUE(glows(slot(2)));
        // Tapping the selected item again leaves it selected with its glow.
        tapItem(B);
        EXPECT_EQ(lvl->panels().selected(), B);
        EXPECT_TRUE(glows(item(B)));
        EXPECT_EQ(lvl->fieldValue("dummy"), std::to_string(B));
        act([&] { host->removeChild(lvl); });
    }
}

// ------------------------------------------------------------------ panels

TEST_F(RoomTest, LevelOneOpensOnePanelAtATime) {
    started(row(1));
    for (int n : {2, 9, 6}) pick(n);
    tapItem(2);
    EXPECT_TRUE(lvl->flag("p1"));
    EXPECT_EQ(lvl->panels().selected(), 0);  // a panel item is never selected for a use
    EXPECT_FALSE(obj(item(2))->visible());
    EXPECT_DOUBLE_EQ(panel(0)->x(), 569.1);
    EXPECT_TRUE(obj("stop_mc")->visible());
    // Item 9 while item 2's close-up is open: nothing opens, it glows without being selected.
    tapItem(9);
    EXPECT_FALSE(lvl->flag("p3"));
    EXPECT_EQ(lvl->panels().selected(), 0);
    EXPECT_TRUE(glows(item(9)));
    EXPECT_DOUBLE_EQ(panel(2)->y(), 1207.75);
    closeTap(0);
    EXPECT_FALSE(lvl->flag("p1"));
    EXPECT_TRUE(obj(item(2))->visible());
    EXPECT_FALSE(obj("stop_mc")->visible());
    EXPECT_DOUBLE_EQ(panel(0)->y(), 1207.75);
    tapItem(9);
    EXPECT_TRUE(lvl->flag("p3"));
}

TEST_F(RoomTest, LevelOnePanelItemLeavesOnTheFirstCloseAfterItsContentIsTaken) {
    started(row(1));
    for (int n : {2, 3}) pick(n);
    tapItem(2);
    act([&] { lvl->setFlag("a5"); });  // item 5 used inside the close-up
    closeTap(0);
    // Back on the strip at its icon frame 2; its content (item 15) not yet taken.
    EXPECT_TRUE(obj(item(2))->visible());
    EXPECT_EQ(dynamic_cast<engine::Clip*>(obj(item(2)))->currentFrame(), 2);
    tapItem(2);
    act([&] { lvl->setFlag("temp15"); });
    closeTap(0);
    EXPECT_FALSE(obj(item(2))->visible());
    EXPECT_EQ(lvl->strip().slotItem(1), 3);  // the gap closed
    // A second close button tap with the panel shut changes nothing.
    closeTap(0);
    EXPECT_EQ(lvl->strip().slotItem(1), 3);
    EXPECT_FALSE(lvl->flag("p1"));
}

TEST_F(RoomTest, LevelTwoPanelKeepsItsItemSelectedAndKeepsItOutOnceTaken) {
    started(row(2));
    for (int n : {1, 2}) pick(n);
    tapItem(1);
    EXPECT_TRUE(lvl->flag("pc"));
    EXPECT_EQ(lvl->panels().selected(), 1);  // stays the selection
    EXPECT_TRUE(obj("panel_stop_mc")->visible());
    EXPECT_DOUBLE_EQ(panel(0)->y(), 315.75);
    closeTap(0);
    EXPECT_FALSE(lvl->flag("pc"));
    EXPECT_TRUE(obj(item(1))->visible());
    EXPECT_EQ(lvl->panels().selected(), 1);
    EXPECT_TRUE(glows(item(1)));
    // Once its content is taken (n3) it stays hidden on its block.
    tapItem(1);
    act([&] { lvl->setFlag("n3"); });
    closeTap(0);
    EXPECT_FALSE(obj(item(1))->visible());
    EXPECT_EQ(lvl->strip().slotItem(1), 1);
}

TEST_F(RoomTest, SlidingPanelsTweenInAndOutAndClearTheSelection) {
    started(row(3));
    for (int n : {1, 2}) pick(n);
    tapItem(1);
    EXPECT_TRUE(lvl->flag("panelvar1"));
    EXPECT_EQ(lvl->panels().selected(), 0);
    rt.advance(250);
    EXPECT_GT(panel(0)->y(), 330);
    EXPECT_LT(panel(0)->y(), 1500);
    rt.advance(300);
    EXPECT_DOUBLE_EQ(panel(0)->y(), 330);
    EXPECT_DOUBLE_EQ(panel(0)->x(), 580);
    // Another panel item while one is open is selected like any other.
    tapItem(2);
    EXPECT_EQ(lvl->panels().selected(), 2);
    EXPECT_DOUBLE_EQ(panel(1)->y(), 1500);  // nothing opened
    act([&] { lvl->setFlag("open1"); });
    closeTap(0);
    EXPECT_EQ(lvl->panels().selected(), 0);
    EXPECT_FALSE(lvl->flag("panelvar1"));
    EXPECT_TRUE(obj(item(1))->visible());
    EXPECT_EQ(dynamic_cast<engine::Clip*>(obj(item(1) + ".obj1"))->currentFrame(), 2);  // icon child
    rt.advance(600);
    EXPECT_DOUBLE_EQ(panel(0)->y(), 1500);
}

TEST_F(RoomTest, LevelsThreeToFiveKeepAnItemOutAndSetTheClueFlagOnClosing) {
    started(row(3));
    for (int n : {2, 3}) pick(n);
    tapItem(3);
    closeTap(2);
    EXPECT_TRUE(lvl->flag("cl8"));
    tapItem(2);
    act([&] { lvl->setFlag("th4"); });
    closeTap(1);
    EXPECT_FALSE(obj(item(2))->visible());
}

TEST_F(RoomTest, LevelsSixToTenConsumeAPanelItemOnceAfterItsContentIsTaken) {
    Params p = row(6);
    framework::PanelSpec s;
    s.item = 1;
    s.panel = "panel2_mc";
    s.close = "close2";
    s.guard = "panelvar1";
    s.icons = {framework::IconRule{"ph13", 1, "", "", 0}};
    s.consumeFlag = "n3";
    s.onceFlag = "a3";
    p.panels.list = {s};
    framework::PanelSpec other = s;
    other.item = 4;
    other.panel = "panel1_mc";
    other.close = "close1";
    other.consumeFlag = other.onceFlag = "";
    p.panels.list.push_back(other);
    started(p);
    for (int n : {1, 2, 4}) pick(n);
    tapItem(1);
    closeTap(0);
    EXPECT_TRUE(obj(item(1))->visible());
    tapItem(1);
    act([&] { lvl->setFlag("n3"); });
    closeTap(0);
    EXPECT_FALSE(obj(item(1))->visible());
    EXPECT_TRUE(lvl->flag("a3"));
    EXPECT_EQ(lvl->strip().slotItem(1), 2);
    // Other panels later consume nothing more.
    tapItem(4);
    closeTap(1);
    EXPECT_EQ(lvl->strip().slotItem(1), 2);
    EXPECT_EQ(lvl->strip().slotItem(2), 4);
}

// ------------------------------------------------------------------ uses

TEST_F(RoomTest, LevelOneUseTestsItsItemSceneGateAndFlag) {
    started(row(1));
    for (int n : {12, 3}) pick(n);
    int effects = 0;
    UsePair pair;
    pair.item = 12;
    pair.scene = "z1";
    pair.flag = "a12";
    pair.when = [this] { return lvl->flag("a10"); };
    pair.effect = [&effects] { ++effects; };
    act([&] { lvl->uses().wireOwn(lvl->part("hitstobj1"), pair); });
    // No item selected, then before the gate: nothing, and the selection stays.
    fire("hitstobj1", engine::EventType::Click);
    tapItem(12);
    fire("hitstobj1", engine::EventType::Click);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(lvl->panels().selected(), 12);
    EXPECT_TRUE(glows(item(12)));
    act([&] { lvl->setFlag("a10"); });
    fire("hitstobj1", engine::EventType::Click);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(lvl->flag("a12"));
    EXPECT_FALSE(obj(item(12))->visible());
    EXPECT_EQ(lvl->strip().slotItem(1), 3);
    EXPECT_FALSE(glows(item(12)));
    // The number stays selected but the flag is set: a second tap does nothing.
    fire("hitstobj1", engine::EventType::Click);
    EXPECT_EQ(effects, 1);
}

TEST_F(RoomTest, UsesOfTheOtherVariants) {
    struct Case {
        int level;
        bool keepsSelectionOnMiss;
    };
    for (Case c : {Case{2, true}, Case{3, false}, Case{6, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        started(row(c.level));
        const Params& p = lvl->params();
        for (int n : {3, 5}) pick(n);
        int effects = 0;
        UsePair pair;
        pair.item = 3;
        pair.hotspot = c.level == 2 ? 0 : 2;
        pair.scene = "z1";
        pair.flag = c.level == 2 ? "h2" : "use2";
        pair.effect = [&effects] { ++effects; };
        lvl->uses().set({pair});
        const std::string h1 = fwtest::hotspotName(p, 1);
        const std::string h2 = fwtest::hotspotName(p, 2);
        act([&] {
            lvl->wireHotspot(h1);
            lvl->wireHotspot(h2);
        });
        // A wrong item: level 2 keeps the selection, the others deselect.
        tapItem(5);
        fire(h2, p.uses.event);
        EXPECT_EQ(effects, 0);
        EXPECT_EQ(lvl->panels().selected() == 5, c.keepsSelectionOnMiss);
        EXPECT_EQ(glows(item(5)), c.keepsSelectionOnMiss);
        tapItem(3);
        if (c.level != 2) {
            fire(h1, p.uses.event);  // the wrong hotspot
            EXPECT_EQ(effects, 0);
            EXPECT_EQ(lvl->panels().selected(), 0);
            tapItem(3);
        }
        fire(h2, p.uses.event);
        EXPECT_EQ(effects, 1);
        EXPECT_TRUE(lvl->flag(pair.flag));
        EXPECT_FALSE(obj(item(3))->visible());
        EXPECT_EQ(lvl->strip().slotItem(1), 5);
        EXPECT_EQ(lvl->panels().selected(), 0);
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(RoomTest, LevelTwoUsesNothingWhileAPanelIsOpen) {
    started(row(2));
    for (int n : {1, 3}) pick(n);
    UsePair pair;
    pair.item = 3;
    pair.flag = "h2";
    lvl->uses().set({pair});
    go("z1");
    act([&] { lvl->wireHotspot("hitstobj1"); });
    tapItem(1);  // opens panel1 and shows panel_stop_mc
    tapItem(3);
    fire("hitstobj1", engine::EventType::Press);
    EXPECT_FALSE(lvl->flag("h2"));
    closeTap(0);
    tapItem(3);
    fire("hitstobj1", engine::EventType::Press);
    EXPECT_TRUE(lvl->flag("h2"));
}

TEST_F(RoomTest, AnAssemblyCompletesOnceAfterItsLastPart) {
    started(row(1));
    int done = 0;
    auto part = [&](const char* f) {
        act([&] {
            lvl->setFlag(f);
            lvl->checkAfter(100, {"a12", "a13", "a14"}, [&] {
                if (!lvl->flag("a15")) {
                    lvl->setFlag("a15");
                    ++done;
                }
            });
        });
    };
    part("a12");
    rt.advance(150);
    EXPECT_EQ(done, 0);  // a check that finds a part missing does nothing
    part("a13");
    part("a14");
    rt.advance(150);
    EXPECT_EQ(done, 1);
}

TEST_F(RoomTest, AClueItemLeavesOnceAfterItsPuzzleIsSolved) {
    started(row(3));
    for (int n = 1; n <= 5; ++n) pick(n);
    act([&] { lvl->freefun(1); });  // open7 not set
    EXPECT_TRUE(obj(item(4))->visible());
    act([&] {
        lvl->setFlag("open7");
        lvl->freefun(1);
        lvl->freefun(1);
    });
    EXPECT_FALSE(obj(item(4))->visible());
    EXPECT_TRUE(lvl->flag("fr2"));
    std::vector<int> held;
    for (int k = 1; k <= 5; ++k) held.push_back(lvl->strip().slotItem(k));
    EXPECT_EQ(held, (std::vector<int>{1, 2, 3, 5, 0}));
}

// How an item leaves the strip in each strip variant: a clue removal of its puzzle (levels 3
// to 10), a consumption (level 1), or a puzzle freeing its block (level 2).
struct Removal {
    int level;
    int item;   // a panel item
    int other;  // an item picked up after it
    std::function<void(framework::Level&)> remove;
};

std::vector<Removal> removals() {
    auto clue = [](const char* open, int k) {
        return [open, k](framework::Level& l) {
            l.setFlag(open);
            l.freefun(k);
        };
    };
    return {
        {1, 2, 5, [](framework::Level& l) { l.strip().consume(2); }},
        {2, 1, 5, [](framework::Level& l) {  // as level 2's shape lock takes the purse out, once picked
             if (!l.flag("n1")) return;
             l.strip().itemClip(1)->setVisible(false);
             l.strip().freeSlotOf(1);
         }},
        {5, 4, 1, clue("open8", 1)},   // level 5's sol2 and the code note
        {6, 7, 1, clue("opendrag", 3)},  // level 6's drag board and its card
        {7, 8, 9, clue("opendesign", 1)},  // level 7's sofa lock and the folded note
    };
}

TEST_F(RoomTest, AnItemTakenOffTheStripWhileItsPanelIsOpenStaysHiddenAtTheClose) {
    for (const Removal& r : removals()) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        started(row(r.level));
        pick(r.item);
        pick(r.other);
        if (r.level == 1) lvl->setFlag("a5");  // the close then shows the item with its icon
        tapItem(r.item);
        const int index = lvl->panels().panelOfItem(r.item);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(lvl->flag(lvl->params().panels.list[size_t(index)].guard));
        act([&] { r.remove(*lvl); });
        EXPECT_FALSE(lvl->strip().holdsSlot(r.item));
        closeTap(index);
        rt.advance(600);
        EXPECT_FALSE(lvl->flag(lvl->params().panels.list[size_t(index)].guard));
        EXPECT_FALSE(obj(item(r.item))->visible()) << "the close showed a removed item again";
        EXPECT_TRUE(obj(item(r.other))->visible());
        // Levels 1 and 3 to 10 close the gap; level 2's puzzles leave the block free.
        EXPECT_EQ(lvl->strip().slotItem(1), r.level == 2 ? 0 : r.other);
        // Another panel's close, later, shows nothing of it either.
        for (size_t i = 0; i < lvl->params().panels.list.size(); ++i) {
            const int n = lvl->params().panels.list[i].item;
            if (n == r.item || lvl->strip().holdsSlot(n) || n == r.other) continue;
            pick(n);
            tapItem(n);
            closeTap(int(i));
            rt.advance(600);
            break;
        }
        EXPECT_FALSE(obj(item(r.item))->visible());
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(RoomTest, RemovingAnItemNotPickedYetChangesNothingAndItWorksOncePicked) {
    for (const Removal& r : removals()) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        started(row(r.level));
        pick(r.other);
        act([&] { r.remove(*lvl); });
        EXPECT_EQ(lvl->strip().slotItem(1), r.other);
        EXPECT_EQ(lvl->strip().slotItem(2), 0);
        EXPECT_TRUE(obj(item(r.other))->visible());
        ASSERT_TRUE(pick(r.item));
        EXPECT_TRUE(lvl->strip().holdsSlot(r.item));
        EXPECT_EQ(lvl->strip().slotItem(2), r.item);
        EXPECT_TRUE(obj(item(r.item))->visible()) << "picked, but shown nowhere";
        tapItem(r.item);
        const int index = lvl->panels().panelOfItem(r.item);
        EXPECT_TRUE(lvl->flag(lvl->params().panels.list[size_t(index)].guard)) << "its panel does not open";
        closeTap(index);
        rt.advance(600);
        EXPECT_TRUE(obj(item(r.item))->visible());
        act([&] { host->removeChild(lvl); });
    }
}

// ------------------------------------------------------------------ start, props, dropping

TEST_F(RoomTest, TheStartFunctionDoesItsOnceStepsOnceAndHidesEveryTime) {
    build(row(3));
    act([&] { lvl->callStart(); });
    EXPECT_FALSE(lvl->started());
    rt.advance(120);
    EXPECT_TRUE(lvl->started());
    EXPECT_EQ(lvl->firstStarts, 1);
    EXPECT_FALSE(obj("panel_stop_mc")->visible());
    for (int i = 0; i < 3; ++i) {
        act([&] {
            obj("panel_stop_mc")->setVisible(true);
            lvl->callStart();
        });
        rt.advance(120);
        EXPECT_FALSE(obj("panel_stop_mc")->visible());
    }
    EXPECT_EQ(lvl->firstStarts, 1);
}

TEST_F(RoomTest, APropStepsOnItsDelaysOnlyWhileItsSceneIsShown) {
    build(row(3));
    go("z1");
    rt.advance(650);
    EXPECT_EQ(fwtest::StepProp::steps(), 2);
    // Leaving the scene while it steps: its later steps do nothing.
    fwtest::StepProp::steps() = 0;
    go("bg1");
    go("z1");
    rt.advance(100);
    go("bg1");
    rt.advance(1000);
    EXPECT_EQ(fwtest::StepProp::steps(), 0);
}

TEST_F(RoomTest, AFreshPropPassesThroughItsStatesToTheLatestTheFlagsAllow) {
    struct Case {
        std::vector<const char*> flags;
        int frame;
    };
    for (const Case& c : {Case{{}, 1}, Case{{"a1"}, 2}, Case{{"a1", "a2"}, 3}, Case{{"a2"}, 1}}) {
        build(row(3));
        act([&] {
            for (const char* f : c.flags) lvl->setFlag(f);
            lvl->goScene("z2");
        });
        auto* prop = dynamic_cast<fwtest::CascadeProp*>(obj("cascade"));
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->currentFrame(), c.frame);
        // The step that frame 2 scheduled on the way never moves the clip back.
        rt.advance(400);
        EXPECT_EQ(prop->currentFrame(), c.frame == 2 ? 3 : c.frame);
        EXPECT_EQ(prop->arrivals, c.frame == 1 ? 0 : 1);
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(RoomTest, NothingOfADroppedLevelRunsAfterTheHostLetsItGo) {
    build(row(3));
    int checks = 0;
    act([&] {
        lvl->callStart();  // 100 ms
        lvl->goScene("z1");  // the stepping prop
        lvl->panels().openPanel(0);   // a 500 ms tween
        lvl->checkAfter(200, {}, [&] { ++checks; });
        lvl->every(100, [&] { ++checks; });
    });
    const double panelY = panel(0)->y();
    auto* p = panel(0);
    act([&] { host->removeChild(lvl); });
    rt.advance(3000);
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(lvl->started());
    EXPECT_EQ(fwtest::StepProp::steps(), 0);
    EXPECT_DOUBLE_EQ(p->y(), panelY);
    EXPECT_EQ(rt.scheduler().pending(), 0u);
    EXPECT_EQ(rt.tweens().running(), 0u);
}

}  // namespace

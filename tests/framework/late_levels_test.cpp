// The rows of levels 6 to 10: link tables, the back stack with the scenes' own back button,
// the start function, counter items, close-up panels, uses, clue items.
#include "tests/framework/FrameworkFixture.h"

#include "engine/display/Shape.h"
#include "levels/Rows.h"

using framework::Level;
using framework::Params;
using framework::UsePair;
using fwtest::FrameworkTest;
using fwtest::row;

namespace {

class LateLevelsTest : public FrameworkTest {
protected:
    void tapItem(int n) { fire(item(n), lvl->params().strip.itemEvent); }
    void closeTap(size_t index) {
        const auto& ps = lvl->params().panels.list[index];
        fire(ps.panel + "." + ps.close, lvl->params().panels.closeEvent);
    }
    int frameOf(const std::string& path) {
        auto* c = dynamic_cast<engine::Clip*>(obj(path));
        return c ? c->currentFrame() : -1;
    }
    std::vector<int> held(int upTo = 6) {
        std::vector<int> v;
        for (int k = 1; k <= upTo; ++k) v.push_back(lvl->strip().slotItem(k));
        return v;
    }
    void drop() {
        act([&] { host->removeChild(lvl); });
        fwtest::nextScenes().clear();
    }
    static int fillerItem(const Params& p, std::vector<int> besides = {}) {
        for (int n = 1; n <= p.strip.items; ++n) {
            bool taken = n == p.counter.item || std::find(besides.begin(), besides.end(), n) != besides.end();
            for (const auto& s : p.panels.list)  // neither a panel item nor one that a panel yields
                taken = taken || s.item == n || s.consumeFlag == p.strip.pickedFamily + std::to_string(n);
            if (!taken) return n;
        }
        return 0;
    }
};

// ------------------------------------------------------------------ links and back stack

TEST_F(LateLevelsTest, OverviewLinksOfEachLevelFollowItsLinkTables) {
    struct Case {
        int level;
        std::string link, goes;
    };
    for (const Case& c : {Case{6, "hit7", "s14"}, Case{6, "hit9", "s14"}, Case{6, "hit1", "s2"}, Case{6, "hitj7", "s25"},
                          Case{6, "hitj1", "s15"}, Case{7, "hit16", "s29"}, Case{7, "hit7", "s10"},
                          Case{8, "hit11", "s23"}, Case{8, "hit12", "s23"}, Case{8, "hit13", "s17"},
                          Case{9, "hit5", "s13"}, Case{9, "hit9", "s27"}, Case{9, "hitj4", "s29"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.link);
        Params p = levels::row(c.level);
        std::vector<std::string> labels{p.scenes.overview};
        for (const auto& ls : p.scenes.links)
            for (const auto& l : ls.table)
                if (!l.empty() && std::find(labels.begin(), labels.end(), l) == labels.end()) labels.push_back(l);
        build(p, labels);
        act([&] {
            lvl->enterOverview();
            lvl->wireLinks(1);
        });
        EXPECT_TRUE(obj(c.link)->buttonMode);
        fire(c.link, engine::EventType::Click);  // links act on pointer down only
        EXPECT_EQ(lvl->currentLabel(), p.scenes.overview);
        fire(c.link, engine::EventType::Press);
        EXPECT_EQ(lvl->currentLabel(), c.goes);
        drop();
    }
    // Levels 7 and 8 have no second overview; 6 and 9 start theirs on "s1".
    EXPECT_EQ(levels::row(7).scenes.links.size(), 1u);
    EXPECT_EQ(levels::row(8).scenes.links.size(), 1u);
    EXPECT_EQ(levels::row(6).scenes.secondOverview, "s1");
    EXPECT_EQ(levels::row(9).scenes.links[1].offset, 4);
}

TEST_F(LateLevelsTest, EachZoomSceneGoesBackToItsFixedParentThroughItsOwnBackButton) {
    // Level 6's second area: "s14" -> "s1" (second overview) -> "s17" -> "s26"; the letter lock
    // on "s26" sends the level straight to "s17", whose back still leads to "s1".
    Params p = row(6);
    for (auto [label, parent] : {std::pair{"s1", "s14"}, {"s14", "bg1"}, {"s17", "s1"}, {"s26", "s17"}}) {
        Level::Scene s;
        s.label = label;
        s.parent = parent;
        fwtest::nextScenes().push_back({s, nullptr});
    }
    started(p, {"bg1", "s1", "s14", "s17", "s26"});
    auto back = [&] { fire("backbtn", engine::EventType::Press); };
    // No back button on the overview; an empty stack does nothing.
    EXPECT_EQ(lvl->find("backbtn"), nullptr);
    act([&] { lvl->back(); });
    EXPECT_EQ(lvl->currentLabel(), "bg1");
    for (const char* l : {"s14", "s1", "s17", "s26"}) go(l);
    go("s17");  // the lock's success step
    EXPECT_EQ(lvl->fieldValue("backArray"), "bg1,s14,s1,s17,s1");
    EXPECT_TRUE(obj("backbtn")->buttonMode);
    back();
    EXPECT_EQ(lvl->currentLabel(), "s1");
    // One tap pops one label, however often the scene's entry wired its button.
    EXPECT_EQ(lvl->fieldValue("backArray"), "bg1,s14,s1,s17,s14");
    back();
    EXPECT_EQ(lvl->currentLabel(), "s14");
    back();
    EXPECT_EQ(lvl->currentLabel(), "bg1");
    // The stack keeps growing: it is never cleared.
    EXPECT_EQ(lvl->backStack().size(), 4u);
}

// ------------------------------------------------------------------ start

TEST_F(LateLevelsTest, TheStartRunsAfterTheOverviewsScriptAndItsOnceStepsOnce) {
    struct Case {
        int level;
        bool hidesStopEveryCall, hidesPanelStopEveryCall;
    };
    for (Case c : {Case{6, true, false}, Case{7, true, true}, Case{9, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        build(row(c.level));
        bool startedInScript = true;
        act([&] {
            lvl->enterOverview();
            startedInScript = lvl->started();
        });
        EXPECT_FALSE(startedInScript);  // a 0 ms delay: after the script
        rt.advance(1);
        EXPECT_TRUE(lvl->started());
        EXPECT_FALSE(obj("stop_mc")->visible());
        EXPECT_FALSE(obj("panel_stop")->visible());
        pick(2);
        act([&] {
            obj("stop_mc")->setVisible(true);
            obj("panel_stop")->setVisible(true);
        });
        go("bg1");
        act([&] { lvl->enterOverview(); });
        rt.advance(1);
        EXPECT_EQ(!obj("stop_mc")->visible(), c.hidesStopEveryCall);
        EXPECT_EQ(!obj("panel_stop")->visible(), c.hidesPanelStopEveryCall);
        EXPECT_EQ(lvl->firstStarts, 1);
        EXPECT_EQ(lvl->strip().slotItem(1), 2);  // the strip keeps its items
        drop();
    }
}

// ------------------------------------------------------------------ counter items

TEST_F(LateLevelsTest, ACounterItemTakesOneSlotCountsItsPiecesAndLeavesWithTheLastUse) {
    for (int level : {6, 8}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Params p = row(level);
        const auto& c = p.counter;
        ASSERT_EQ(c.item, 10);
        // The counter item's rows: one socket per piece.
        std::vector<UsePair> uses;
        for (int k = 1; k <= 3; ++k)
            uses.push_back({.item = 10, .hotspot = k, .flag = "use" + std::to_string(5 + k), .consume = false,
                            .hideHotspot = true, .counter = true});
        build(p);
        lvl->uses().set(uses);
        act([&] { lvl->startFunction(); });
        const int other = fillerItem(p);
        pick(other);
        auto piece = [&](int i) { return c.piecePrefix + std::to_string(c.item + i); };
        auto count = [&] { return dynamic_cast<engine::Text*>(obj(item(10) + "." + c.text))->text(); };
        go("z1");
        act([&] {
            for (int i = 0; i < c.pieces; ++i) lvl->strip().wireCounterPiece(piece(i));
            for (int k = 1; k <= 3; ++k) lvl->wireHotspot("hitobj" + std::to_string(k));
        });
        fire(piece(0), p.strip.pickupEvent);
        EXPECT_FALSE(obj(piece(0))->visible());
        EXPECT_TRUE(lvl->flag(c.pieceFlag, c.item));
        EXPECT_EQ(count(), "1");
        EXPECT_EQ(held(3), (std::vector<int>{other, 10, 0}));
        fire(piece(0), p.strip.pickupEvent);  // a piece counts once
        EXPECT_EQ(lvl->strip().counterCount(), 1);
        for (int i = 1; i < c.pieces - 1; ++i) fire(piece(i), p.strip.pickupEvent);
        EXPECT_EQ(count(), std::to_string(c.pieces - 1));
        EXPECT_EQ(held(3), (std::vector<int>{other, 10, 0}));  // no second slot
        // Before the last piece the sockets refuse it; the tap only ends the selection.
        tapItem(10);
        fire("hitobj1", p.uses.event);
        EXPECT_FALSE(lvl->flag("use6"));
        EXPECT_EQ(lvl->panels().selected(), 0);
        EXPECT_TRUE(obj("hitobj1")->visible());
        EXPECT_FALSE(lvl->flag(c.gateFlag));
        fire(piece(c.pieces - 1), p.strip.pickupEvent);
        EXPECT_TRUE(lvl->flag(c.gateFlag));
        EXPECT_EQ(lvl->fieldValue("ggcout"), std::to_string(c.pieces));
        // Each socket takes one piece, and the piece must be selected again for each.
        for (int k = 1; k <= 3; ++k) {
            tapItem(10);
            fire("hitobj" + std::to_string(k), p.uses.event);
            EXPECT_TRUE(lvl->flag("use" + std::to_string(5 + k)));
            EXPECT_FALSE(obj("hitobj" + std::to_string(k))->visible());
            EXPECT_EQ(lvl->panels().selected(), 0);
        }
        EXPECT_EQ(count(), std::to_string(c.pieces - 3));
        EXPECT_TRUE(obj(item(10))->visible());
        // Down to the last piece: the next use empties the count and item 10 leaves the strip.
        act([&] {
            while (lvl->strip().counterCount() > 1) {
                lvl->panels().select(10);
                engine::Event e;
                e.currentTarget = e.target = obj("hitobj1");
                lvl->uses().tap(e);
            }
        });
        EXPECT_EQ(lvl->strip().slotItem(2), 10);
        act([&] { obj("hitobj2")->setVisible(true); });
        tapItem(10);
        fire("hitobj2", p.uses.event);
        EXPECT_EQ(count(), "0");
        EXPECT_FALSE(obj(item(10))->visible());
        EXPECT_EQ(held(3), (std::vector<int>{other, 0, 0}));
        // Nothing more to use: the count never goes below 0.
        tapItem(10);
        fire("hitobj3", p.uses.event);
        EXPECT_EQ(lvl->strip().counterCount(), 0);
        drop();
    }
}

// ------------------------------------------------------------------ panels

TEST_F(LateLevelsTest, EveryPanelSlidesInAndOutAndItsCloseRulesApplyTheLastSetFlag) {
    for (int level = 6; level <= 9; ++level) {
        const Params base = row(level);
        for (size_t i = 0; i < base.panels.list.size(); ++i) {
            const framework::PanelSpec spec = base.panels.list[i];
            SCOPED_TRACE("level " + std::to_string(level) + " " + spec.panel);
            started(base);
            const int n = spec.item, filler = fillerItem(base, {n});
            pick(n);
            pick(filler);
            tapItem(n);
            EXPECT_TRUE(lvl->flag("panelvar1"));
            EXPECT_EQ(lvl->panels().selected(), 0);
            EXPECT_FALSE(obj(item(n))->visible());
            EXPECT_TRUE(obj("panel_stop")->visible());
            EXPECT_TRUE(obj(spec.panel)->visible());
            rt.advance(550);
            EXPECT_DOUBLE_EQ(obj(spec.panel)->x(), 556.75);
            EXPECT_DOUBLE_EQ(obj(spec.panel)->y(), 365.55);
            // Every flag of the close rules set: the last rule wins, for the icon and the content.
            int iconFrame = 1, propFrame = 0;
            std::string prop;
            for (const auto& r : spec.icons) {
                act([&] { lvl->setFlag(r.flag); });
                iconFrame = r.frame;
                if (!r.prop.empty()) {
                    prop = r.prop;
                    propFrame = r.propFrame;
                }
            }
            closeTap(i);
            EXPECT_FALSE(lvl->flag("panelvar1"));
            EXPECT_FALSE(obj("panel_stop")->visible());
            EXPECT_EQ(frameOf(item(n)), iconFrame);
            if (!prop.empty()) {
                EXPECT_EQ(frameOf(spec.panel + "." + prop), propFrame);
            }
            // Its yield not taken (or none): the item is back on its slot without a glow.
            EXPECT_TRUE(obj(item(n))->visible());
            EXPECT_FALSE(obj(item(n))->glow.has_value());
            rt.advance(550);
            EXPECT_DOUBLE_EQ(obj(spec.panel)->x(), -675.25);
            if (!spec.consumeFlag.empty()) {
                tapItem(n);
                act([&] { lvl->setFlag(spec.consumeFlag); });
                closeTap(i);
                EXPECT_FALSE(obj(item(n))->visible());
                EXPECT_TRUE(lvl->flag(spec.onceFlag));
                EXPECT_EQ(held(2), (std::vector<int>{filler, 0}));
            }
            drop();
        }
    }
}

TEST_F(LateLevelsTest, LevelTenPanelsSlideToTheirOwnPlaces) {
    Params p = row(10);
    struct Case {
        int item;
        std::string panel;
        engine::Point in;
    };
    for (const Case& c : {Case{6, "panel2_mc", {568.45, 315.05}}, Case{2, "panel4_mc", {604.55, 284.15}},
                          Case{11, "panel3_mc", {618.85, 224.25}}, Case{7, "panel5_mc", {515.7, 306.9}}}) {
        SCOPED_TRACE(c.panel);
        started(p);
        pick(c.item);
        tapItem(c.item);
        rt.advance(550);
        EXPECT_DOUBLE_EQ(obj(c.panel)->x(), c.in.x);
        EXPECT_DOUBLE_EQ(obj(c.panel)->y(), c.in.y);
        closeTap(size_t(lvl->panels().panelOfItem(c.item)));
        rt.advance(550);
        EXPECT_DOUBLE_EQ(obj(c.panel)->x(), -724.35);
        EXPECT_DOUBLE_EQ(obj(c.panel)->y(), 346.15);
        drop();
    }
}

TEST_F(LateLevelsTest, LevelSevenUncoversTheSceneAtEverySelection) {
    for (int level : {6, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Params p = row(level);
        started(p);
        const int panelItem = p.panels.list[0].item, other = fillerItem(p);
        pick(panelItem);
        pick(other);
        tapItem(panelItem);
        EXPECT_TRUE(obj("panel_stop")->visible());
        // Another item while the panel is open: selected like any other, no second panel.
        tapItem(other);
        EXPECT_EQ(lvl->panels().selected(), other);
        EXPECT_EQ(obj("panel_stop")->visible(), level != 7);
        EXPECT_TRUE(lvl->flag("panelvar1"));
        drop();
    }
}

// ------------------------------------------------------------------ uses and clue items

TEST_F(LateLevelsTest, EveryMatchingRowAppliesInOrderAndTheZoomOutStepSeesTheSlotFreed) {
    Params p = row(9);
    started(p);
    for (int n : {3, 5, 7}) pick(n);
    std::vector<std::string> log;
    std::vector<int> atAfterFree;
    lvl->uses().set({
        {.item = 5, .hotspot = 2, .flag = "use1", .effect = [&] { log.push_back("a"); }, .hideHotspot = true,
         .showStop = true,
         .afterFree = [&] { atAfterFree = held(3); }},
        {.item = 5, .hotspot = 1, .flag = "use2", .effect = [&] { log.push_back("wrong hotspot"); }},
        {.item = 5, .hotspot = 2, .flag = "use3", .when = [&] { return lvl->flag("use1"); },
         .effect = [&] { log.push_back("b"); }, .consume = false},
    });
    go("z1");
    act([&] {
        obj("stop_mc")->setVisible(false);
        lvl->wireHotspot("hitobj2");
    });
    // Nothing selected: nothing happens.
    fire("hitobj2", p.uses.event);
    EXPECT_TRUE(log.empty());
    tapItem(5);
    fire("hitobj2", p.uses.event);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(lvl->flag("use1"));
    EXPECT_TRUE(lvl->flag("use3"));
    EXPECT_FALSE(lvl->flag("use2"));
    EXPECT_TRUE(obj("stop_mc")->visible());
    EXPECT_FALSE(obj("hitobj2")->visible());
    // Slot 2 freed and not yet closed up when the step ran; closed up afterwards.
    EXPECT_EQ(atAfterFree, (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(held(3), (std::vector<int>{3, 7, 0}));
    EXPECT_EQ(lvl->panels().selected(), 0);
}

// A hotspot is hidden at its wiring once a use of the table that hides it has been made; a
// use that leaves its hotspot, or one not made yet, leaves it shown. Levels 3 to 5 read the
// hotspot's number at another place of its name.
TEST_F(LateLevelsTest, AWiredHotspotStaysHiddenOnceTheUseThatHidesItIsMade) {
    for (int level : {4, 9}) {
        SCOPED_TRACE(level);
        Params p = row(level);
        started(p);
        lvl->uses().set({
            {.item = 1, .hotspot = 1, .flag = "use1", .hideHotspot = true},
            {.item = 2, .hotspot = 2, .flag = "use2"},
            {.item = 3, .hotspot = 3, .flag = "use3", .hideHotspot = true},
            {.item = 4, .hotspot = 3, .flag = "use4"},
        });
        for (const char* f : {"use1", "use2", "use4"}) lvl->setFlag(f);
        go("z1");
        act([&] {
            for (int k = 1; k <= 3; ++k) lvl->wireHotspot(fwtest::hotspotName(p, k));
        });
        EXPECT_FALSE(obj(fwtest::hotspotName(p, 1))->visible());
        EXPECT_TRUE(obj(fwtest::hotspotName(p, 2))->visible());
        EXPECT_TRUE(obj(fwtest::hotspotName(p, 3))->visible());
        drop();
    }
}

TEST_F(LateLevelsTest, ClueItemsLeaveOnceAndOnlyOnceTheirPuzzleIsSolved) {
    // Level 8's freefun1 takes items 3 and 4; level 10's tests only its once flag.
    struct Case {
        int level, k;
        std::vector<int> picks, after;
    };
    for (const Case& c : {Case{8, 1, {1, 3, 2, 4, 5}, {1, 2, 5, 0, 0}}, Case{10, 1, {6, 1, 2}, {1, 2, 0, 0, 0}},
                          Case{9, 4, {4, 1, 2}, {1, 2, 0, 0, 0}}, Case{7, 3, {18, 1}, {1, 0, 0, 0, 0}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Params p = row(c.level);
        started(p);
        for (int n : c.picks) pick(n);
        const auto spec = p.uses.clues[size_t(c.k - 1)];
        act([&] { lvl->freefun(c.k); });
        if (!spec.openFlag.empty()) {
            EXPECT_EQ(lvl->strip().slotItem(1), c.picks[0]);  // the puzzle not solved: nothing
            EXPECT_EQ(held(5)[size_t(c.picks.size() - 1)], c.picks.back());
            act([&] {
                lvl->setFlag(spec.openFlag);
                lvl->freefun(c.k);
            });
        }
        EXPECT_EQ(held(5), c.after);
        EXPECT_TRUE(lvl->flag(spec.onceFlag));
        act([&] { lvl->freefun(c.k); });
        EXPECT_EQ(held(5), c.after);
        drop();
    }
}

}  // namespace

// Level 6's rules as tables: the use table against item, hotspot and gate; the scenes' back
// parents; every scene's restore from the room flags; the clue items, the panel with a yield,
// the counter item, the board pictures and mirror, the locks that wait, the star board's lines
// and the locker's handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/LevelFixture.h"
#include "levels/level6/level6.h"
#include "puzzles/starboard/StarBoard.h"

namespace {

using room6::level6;

class Level6Test : public leveltest::LevelTest<level6> {
protected:
    Level6Test() : LevelTest(6, 50) {}

    void set(const std::vector<std::string>& flags) {
        for (const auto& f : flags) level->setFlag(f);
    }
    // Puts item n on the first free slot, as a pick-up would, and selects it.
    void hold(int n, bool select = true) {
        level->setFlag("n", n);
        rt.handle([&] {
            level->strip().itemClip(n)->setVisible(true);
            level->strip().place(n, level->strip().freeSlot());
            if (select) level->panels().select(n);
        });
    }
};

// ------------------------------------------------------------------ the use table

struct UseRow {
    int item;
    const char* scene;
    const char* hotspot;
    // Set after the scene has been entered, so these flags can open a gate for the tap but do not
    // change the props already on show.
    std::vector<std::string> preset;
    const char* flag;
    const char* prop;
    int frame;  // the prop's frame right after the use
    // True in each row but "use1". It is read directly after the tap, while the prop's clip has
    // only begun.
    bool stop;  // stop_mc shown
};

void PrintTo(const UseRow& r, std::ostream* os) { *os << r.flag; }

class Level6Uses : public Level6Test, public ::testing::WithParamInterface<UseRow> {};

TEST_P(Level6Uses, MatchSetsTheFlagMovesThePropAndEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    go(r.scene);
    set(r.preset);
    hold(2, false);  // an item before it, so the compaction shows
    hold(r.item);
    pressPart(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), r.frame);
    EXPECT_FALSE(shown(r.hotspot));
    EXPECT_EQ(shown("stop_mc"), r.stop);
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_EQ(level->strip().slotItem(1), 2);
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotFree(2), 0);
}

TEST_P(Level6Uses, WrongItemChangesNothingButTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    go(r.scene);
    set(r.preset);
    const int before = frameOf(r.prop);
    const int other = r.item == 4 ? 5 : 4;
    hold(other);
    pressPart(r.hotspot);
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), before);
    EXPECT_TRUE(shown(r.hotspot));
    EXPECT_TRUE(level->strip().itemClip(other)->visible());
    EXPECT_EQ(level->strip().slotItem(1), other);
    EXPECT_EQ(level->panels().selected(), 0);
    pressPart(r.hotspot);  // nothing selected: nothing happens
    EXPECT_FALSE(level->flag(r.flag));
}

// "use6" to "use9" have no rows here because their item, 10, stays on the strip until the fourth
// use, so the check that the item is gone would fail. They have the test that follows.
INSTANTIATE_TEST_SUITE_P(
    Level6, Level6Uses,
    ::testing::Values(UseRow{3, "s6", "hitobj1", {}, "use1", "puxx", 2, false},
                      UseRow{4, "s7", "hitobj2", {}, "use2", "draw1", 2, true},
                      UseRow{8, "s30", "hitobj3", {}, "use3", "sec_bg", 2, true},
                      UseRow{9, "s17", "hitobj4", {}, "use4", "cupboard1", 2, true},
                      UseRow{5, "s20", "hitobj5", {}, "use5", "bulbconn", 2, true},
                      UseRow{14, "s29", "hitobj10", {}, "use10", "locker", 2, true}),
    [](const auto& info) { return std::string(info.param.flag); });

TEST_F(Level6Test, ButtonsFitNoSocketBeforeAllFourAreHeldAndTheLastLeavesTheStrip) {
    ASSERT_TRUE(loaded);
    set({"ph6", "use4"});
    go("s18");
    pressPart("button11");
    EXPECT_EQ(level->strip().counterCount(), 1);
    EXPECT_EQ(level->strip().slotItem(1), 10);
    go("s19");
    pressPart("books.button12");
    go("s17");
    pressPart("cupboard1.button10");
    EXPECT_EQ(level->strip().counterCount(), 3);
    EXPECT_EQ(level->strip().slotItem(2), 0) << "the counter item takes one slot";
    EXPECT_FALSE(level->flag("ggvar"));
    go("s22");
    rt.handle([&] { level->panels().select(10); });
    pressPart("hitobj6");
    EXPECT_FALSE(level->flag("use6")) << "three buttons fit no socket";
    EXPECT_EQ(level->panels().selected(), 0);
    set({"openlight"});
    go("s8");
    pressPart("draw2.button13");
    EXPECT_TRUE(level->flag("ggvar"));
    // each socket takes one button, the selection ends each time, 800 ms later the level is
    // back on "s21"; the fourth takes the counter item off the strip
    for (int k = 1; k <= 4; ++k) {
        go("s22");
        rt.handle([&] { level->panels().select(10); });
        pressPart("hitobj" + std::to_string(5 + k));
        EXPECT_TRUE(level->flag("use", 5 + k));
        EXPECT_EQ(level->panels().selected(), 0);
        EXPECT_EQ(level->strip().counterCount(), 4 - k);
        rt.advance(900);
        EXPECT_EQ(level->currentLabel(), "s21");
    }
    EXPECT_FALSE(level->strip().itemClip(10)->visible());
    EXPECT_EQ(level->strip().slotFree(1), 0);
    EXPECT_EQ(frameOf("tubeclue"), 2);
    EXPECT_FALSE(shown("hita6"));
}

// ------------------------------------------------------------------ back parents

TEST_F(Level6Test, EveryZoomSceneGoesBackToItsOwnParent) {
    ASSERT_TRUE(loaded);
    // A scene's parent belongs to the scene and not to the way the player came. Each one is
    // entered straight from "bg1", yet "s15" must go back to "s1" and "s22" to "s21".
    const std::vector<std::pair<const char*, const char*>> parents = {
        {"s1", "s14"}, {"s2", "bg1"}, {"s3", "bg1"}, {"s5", "bg1"}, {"s6", "s5"}, {"s7", "bg1"},
        {"s8", "bg1"}, {"s9", "s8"}, {"s11", "bg1"}, {"s13", "bg1"}, {"s14", "bg1"},
        {"s15", "s1"}, {"s17", "s1"}, {"s18", "bg1"}, {"s19", "s1"}, {"s20", "s1"},
        {"s21", "s1"}, {"s22", "s21"}, {"s23", "s1"}, {"s24", "s23"}, {"s25", "s1"},
        {"s26", "s17"}, {"s29", "s14"}, {"s30", "s14"}, {"s31", "s20"}};
    for (const auto& [scene, parent] : parents) {
        go("bg1");
        go(scene);
        // This has to stop the test, because reading the last element of an empty vector in the
        // next line would be undefined behaviour.
        ASSERT_FALSE(level->backStack().empty()) << scene;
        EXPECT_EQ(level->backStack().back(), parent) << scene;
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), parent) << scene;
    }
    // the poster sets the letter lock's gate
    EXPECT_TRUE(level->flag("ph9"));
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level6Restores : public Level6Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level6Restores, SceneShowsWhatItsFlagsSay) { expectRestore(GetParam(), "s3", "s2"); }

// Done links and used hotspots stay hidden.
const std::vector<std::string> kDone = {"openlight", "opendrag", "use3", "openmaple", "openstar", "use1", "use5"};

INSTANTIATE_TEST_SUITE_P(
    Level6, Level6Restores,
    ::testing::Values(RestoreRow{"s6", {}, "puxx", 1, true},
                      RestoreRow{"s6", {"use1"}, "puxx", 2, true},
                      RestoreRow{"s6", {"use1", "openswap"}, "puxx", 3, true},
                      RestoreRow{"s6", {"use1", "openswap", "opendraw"}, "puxx", 4, true},
                      RestoreRow{"s5", {"opendraw"}, "puxx", 4, true},
                      RestoreRow{"s7", {"use2"}, "draw1", 3, true},
                      RestoreRow{"s7", {"use2", "ph2"}, "draw1", 4, true},
                      RestoreRow{"s7", {"use2", "ph2", "n6"}, "draw1", 5, true},
                      RestoreRow{"s2", {"use2", "ph2"}, "draw1", 4, true},
                      RestoreRow{"s8", {"openlight"}, "draw2", 2, true},
                      RestoreRow{"s11", {"opendrag"}, "pipepuz", 2, true},
                      RestoreRow{"s14", {"use3"}, "sec_bg", 6, true},
                      RestoreRow{"s14", {"use10"}, "escapeway.locker", 4, true},
                      RestoreRow{"s14", {"openfinal"}, "escapeway.exxit", 2, true},
                      RestoreRow{"bg1", {"use3"}, "sec_bg", 6, true},
                      RestoreRow{"s15", {"ph5"}, "bagg", 3, true},
                      RestoreRow{"s17", {"use4"}, "cupboard1", 6, true},
                      RestoreRow{"s17", {"openmaple"}, "cupboard2", 2, true},
                      RestoreRow{"s19", {"ph6"}, "books", 2, true},
                      RestoreRow{"s20", {"use5"}, "bulbconn", 4, true},
                      RestoreRow{"s21", {"use7"}, "tubeclue.button2", 3, true},
                      RestoreRow{"s21", {"use6", "use7", "use8"}, "tubeclue", 1, true},
                      RestoreRow{"s21", {"use6", "use7", "use8", "use9"}, "tubeclue", 2, true},
                      RestoreRow{"s22", {"use8"}, "button3", 4, true},
                      RestoreRow{"s23", {"openstar"}, "starr", 2, true},
                      RestoreRow{"s1", {"openstar", "use4", "ph5"}, "starr", 2, true},
                      RestoreRow{"s29", {"use10"}, "locker", 4, true},
                      RestoreRow{"s29", {"openfinal"}, "exxit", 2, true},
                      // the framed boards on the wall show their puzzle solved, as up close
                      RestoreRow{"s5", {}, "board", 1, true},
                      RestoreRow{"s5", {"openswap"}, "board", 2, true},
                      RestoreRow{"s11", {"opendrag"}, "board", 2, true},
                      RestoreRow{"bg1", {}, "swapboard", 1, true},
                      RestoreRow{"bg1", {"openswap"}, "swapboard", 2, true},
                      RestoreRow{"bg1", {}, "pipeboard", 1, true},
                      RestoreRow{"bg1", {"opendrag"}, "pipeboard", 2, true},
                      // each waiting lock's or board's lamp: dark until what it waits for, and
                      // only that, has happened
                      RestoreRow{"s9", {"ph8", "ph9"}, "cluelamp", 1, true},
                      RestoreRow{"s9", {"use5"}, "cluelamp", 2, true},
                      RestoreRow{"s26", {"use5", "ph8"}, "cluelamp", 1, true},
                      RestoreRow{"s26", {"ph9"}, "cluelamp", 2, true},
                      RestoreRow{"s29", {"use5", "ph9"}, "cluelamp", 1, true},
                      RestoreRow{"s29", {"ph8"}, "cluelamp", 2, true},
                      RestoreRow{"s24", {"use5", "ph8", "ph9"}, "cluelamp", 1, true},
                      RestoreRow{"s24", {"ph7"}, "cluelamp", 2, true},
                      // button 3's gleam on the floor is part of it and goes with it
                      RestoreRow{"bg1", {"k11"}, "button11", 0, false},
                      RestoreRow{"s8", kDone, "hita1", 0, false},
                      RestoreRow{"s11", kDone, "hita2", 0, false},
                      RestoreRow{"s14", kDone, "hita3", 0, false},
                      RestoreRow{"s17", kDone, "hita7", 0, false},
                      RestoreRow{"s23", kDone, "hitb", 0, false},
                      RestoreRow{"s6", kDone, "hitobj1", 0, false},
                      RestoreRow{"s20", kDone, "hitobj5", 0, false},
                      RestoreRow{"s30", kDone, "hitobj3", 0, false},
                      RestoreRow{"s14", kDone, "hita8", 0, true}));

TEST_F(Level6Test, ViewCopiesOfferNothingAndHideWhatWasTaken) {
    ASSERT_TRUE(loaded);
    set({"use1", "openswap", "opendraw", "n4"});
    go("s5");
    EXPECT_FALSE(shown("puxx.object4"));
    EXPECT_TRUE(shown("puxx.object5"));
    pressPart("puxx.object5");
    EXPECT_FALSE(level->flag("n5"));
    EXPECT_EQ(level->strip().slotFree(1), 0);
}

// ------------------------------------------------------------------ clue items, panels

TEST_F(Level6Test, ClueItemRemovalsActOnceAfterTheirPuzzle) {
    ASSERT_TRUE(loaded);
    hold(2, false);
    hold(12, false);
    hold(7, false);
    hold(11, false);
    rt.handle([&] { level->freefun(1); });
    EXPECT_TRUE(level->strip().itemClip(2)->visible()) << "the lock is not open yet";
    const std::vector<std::pair<std::string, int>> clues = {
        {"opennumber", 2}, {"openfinal", 12}, {"opendrag", 7}, {"openstar", 11}};
    int left = 4;
    for (size_t k = 0; k < clues.size(); ++k) {
        level->setFlag(clues[k].first);
        rt.handle([&] { level->freefun(int(k) + 1); });
        rt.handle([&] { level->freefun(int(k) + 1); });
        --left;
        EXPECT_FALSE(level->strip().itemClip(clues[k].second)->visible());
        EXPECT_EQ(level->strip().slotFree(left + 1), 0) << "one slot freed per removal";
        EXPECT_EQ(level->strip().slotFree(left), left > 0 ? 1 : 0);
    }
}

TEST_F(Level6Test, TheCodeCardOpenInItsPanelLeavesForGoodWhenTheLockerLockOpens) {
    ASSERT_TRUE(loaded);
    hold(2, false);
    hold(12);  // its panel (6) opens; the card shows the locker's code
    set({"ph8"});
    go("s29");
    rt.advance(350);  // the lock takes taps 300 ms after it is shown
    ASSERT_TRUE(level->flag("panelvar1"));
    for (auto [cell, taps] : {std::pair{"code.z1", 2}, {"code.z2", 4}, {"code.z3", 8}})
        for (int t = 0; t < taps; ++t) pressPart(cell);
    rt.advance(350);
    ASSERT_TRUE(level->flag("openfinal"));
    EXPECT_TRUE(level->flag("fr2"));
    EXPECT_FALSE(level->strip().itemClip(12)->visible());
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(12)); });
    rt.advance(600);
    EXPECT_FALSE(level->strip().itemClip(12)->visible()) << "the close showed the card again";
    EXPECT_EQ(level->strip().slotItem(1), 2);
    EXPECT_EQ(level->strip().slotItem(2), 0);
}

TEST_F(Level6Test, TheWayCardPickedAfterThePipeBoardWasSolvedIsShownAndOpensItsPanel) {
    ASSERT_TRUE(loaded);
    // The pipe board's success step before the way card (7) was ever picked up.
    set({"opendrag"});
    rt.handle([&] { level->freefun(3); });
    EXPECT_TRUE(level->flag("fr3"));
    // The yellow box (6) yields the card in its panel.
    hold(6);
    pressPart("panel3_mc.ybox.yebox");
    pressPart("panel3_mc.ybox.object7");
    ASSERT_TRUE(level->flag("n7"));
    rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(6)); });
    rt.advance(600);
    EXPECT_EQ(level->strip().slotItem(1), 7);
    EXPECT_TRUE(level->strip().itemClip(7)->visible()) << "picked, but shown nowhere";
    rt.handle([&] { level->panels().select(7); });
    EXPECT_TRUE(level->flag("panelvar1")) << "its panel does not open";
    EXPECT_TRUE(level->strip().holdsSlot(7));
}

TEST_F(Level6Test, TheOrangeBoxLeavesTheStripAtTheCloseAfterItsGearWasTaken) {
    ASSERT_TRUE(loaded);
    hold(1);
    rt.advance(600);
    EXPECT_TRUE(level->flag("panelvar1"));
    EXPECT_EQ(level->panels().selected(), 0);
    // not yet taken: the close shows the box again with its icon
    set({"ph13"});
    pressPart("panel2_mc.boxx.orange1");
    EXPECT_EQ(frameOf("panel2_mc.boxx"), 2);
    rt.handle([&] { level->panels().closePanel(1); });
    EXPECT_TRUE(level->strip().itemClip(1)->visible());
    EXPECT_EQ(frameOf("panel2_mc.boxx"), 1) << "the lock is made anew at the next opening";
    // solved and taken: the close takes the box off the strip, once
    set({"opennumber"});
    rt.handle([&] { level->panels().select(1); });
    rt.handle([&] { level->toFrame("panel2_mc.boxx", 3); });
    pressPart("panel2_mc.boxx.object3");
    EXPECT_TRUE(level->flag("n3"));
    rt.handle([&] { level->panels().closePanel(1); });
    EXPECT_TRUE(level->flag("a3"));
    EXPECT_FALSE(level->strip().itemClip(1)->visible());
    EXPECT_EQ(level->strip().slotItem(1), 3);
}

// ------------------------------------------------------------------ board pictures, board mirror

TEST_F(Level6Test, TheBoardPicturesShowTheirDealsAndTheMirrorTheCardGamesLastBoard) {
    ASSERT_TRUE(loaded);
    // Reads the frames of the parts s1 to sn under a path, in order, so a whole board can be
    // compared with one list. A first value of 16 means that s1 stands on frame 16.
    auto pieces = [&](const std::string& path, int n) {
        std::vector<int> out;
        for (int k = 1; k <= n; ++k) out.push_back(frameOf(path + ".s" + std::to_string(k)));
        return out;
    };
    go("s5");
    // The list holds each number from 1 to 16 once, as does the one for "s11", so a piece drawn
    // twice or left out shows up as a difference.
    EXPECT_EQ(pieces("board", 16), (std::vector<int>{16, 7, 13, 4, 10, 2, 3, 14, 8, 11, 6, 1, 15, 5, 9, 12}));
    go("s11");
    EXPECT_EQ(pieces("board", 16), (std::vector<int>{11, 14, 6, 8, 4, 13, 7, 2, 12, 1, 16, 3, 9, 5, 15, 10}));
    // the mirror is drawn when matchh reaches its last frame: a card never turned shows frame 1
    const std::vector<int> last = {2, 0, 3, 4, 5, 6, 7, 0, 3, 4, 5, 6};
    // The fields must be filled before matchh moves to frame 3, since the mirror is drawn on
    // arrival there. Cards 2 and 8 hold 0 and must show frame 1; the others show the frame equal
    // to their value, so card 7 with 7 stands on 7.
    for (int k = 1; k <= 12; ++k)
        level->setFieldValue("myvar" + std::to_string(k), std::to_string(last[size_t(k - 1)]));
    EXPECT_EQ(level->myvar(3), 3);
    rt.handle([&] { level->toFrame("panel7_mc.matchh", 3); });
    EXPECT_EQ(pieces("panel7_mc.matchh.board", 12), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 1, 3, 4, 5, 6}));
}

// ------------------------------------------------------------------ tap areas

TEST_F(Level6Test, TheBulbGoesInOverTheLampsShadeAndItsSocket) {
    ASSERT_TRUE(loaded);
    go("s20");
    const engine::DisplayObject* lamp = level->part("bulbconn");
    const engine::DisplayObject* spot = level->part("hitobj5");
    ASSERT_TRUE(lamp && spot);
    const engine::Rect area = spot->getBounds(nullptr);
    // the shade's two lower corners and its middle, and the empty socket under it (the lamp's
    // own drawing: shade from y -130 to -70, socket at -64)
    for (engine::Point p : {engine::Point{-60, -75}, engine::Point{60, -75}, engine::Point{0, -110},
                            engine::Point{0, -64}})
        EXPECT_TRUE(area.contains(lamp->localToGlobal(p))) << p.x << "," << p.y;
}

// ------------------------------------------------------------------ the locker's lock

TEST_F(Level6Test, TheOpenLockerLockShowsItsCodeOnEveryLaterVisitAndTakesNoTaps) {
    ASSERT_TRUE(loaded);
    set({"ph8", "openfinal"});
    go("s29");
    rt.advance(350);  // past the moment the lock would take taps
    auto displays = [&] {
        return std::vector<int>{frameOf("code.s1"), frameOf("code.s2"), frameOf("code.s3")};
    };
    EXPECT_EQ(displays(), (std::vector<int>{3, 5, 9})) << "the green light over a lock showing 1 1 1";
    const engine::Point b = level->part("code.z1")->localToGlobal({0, 0});
    rt.handle([&] { rt.pointerDown(b.x, b.y); });
    rt.handle([&] { rt.pointerUp(b.x, b.y); });
    EXPECT_EQ(displays(), (std::vector<int>{3, 5, 9}));
    // before it opens, the lock starts from 1 1 1 and its buttons turn the displays
    level->setFlag("openfinal", false);
    go("s14");
    go("s29");
    rt.advance(350);
    EXPECT_EQ(displays(), (std::vector<int>{1, 1, 1}));
    const engine::Point b2 = level->part("code.z1")->localToGlobal({0, 0});
    rt.handle([&] { rt.pointerDown(b2.x, b2.y); });
    rt.handle([&] { rt.pointerUp(b2.x, b2.y); });
    EXPECT_EQ(frameOf("code.s1"), 2);
}

// ------------------------------------------------------------------ the gated scene locks

// Each scene lock that waits for something: dialled to its answer before then it stays shut
// (its lamp dark), and dialled again once the wait is over it opens. The letter lock's wait is
// the poster's close-up itself: the poster seen from across the room does not count.
struct GatedLockRow {
    const char* scene;
    const char* parent;
    const char* lock;
    const char* face;  // the part of each cell that shows its letter, shape or digit
    int frames;
    std::vector<int> answer;
    const char* clueScene;  // the view that ends the wait ("" : the flag is set as by a use)
    const char* gate;
    const char* openFlag;
};

void PrintTo(const GatedLockRow& r, std::ostream* os) { *os << r.scene; }

class Level6GatedLocks : public Level6Test, public ::testing::WithParamInterface<GatedLockRow> {
protected:
    void dial(const GatedLockRow& r) {
        rt.advance(350);  // past the moment the lock takes taps
        const std::string lock = r.lock;
        for (size_t k = 0; k < r.answer.size(); ++k) {
            const std::string n = std::to_string(k + 1);
            const int taps = (r.answer[k] - frameOf(lock + "." + r.face + n) + r.frames) % r.frames;
            for (int t = 0; t < taps; ++t) {
                const engine::Point c = centreOf(lock + ".z" + n);
                rt.handle([&] { rt.pointerDown(c.x, c.y); });
                rt.handle([&] { rt.pointerUp(c.x, c.y); });
            }
            EXPECT_EQ(frameOf(lock + "." + r.face + n), r.answer[k]) << r.scene << " cell " << n;
        }
    }
};

TEST_P(Level6GatedLocks, TheRightAnswerOpensOnlyOnceTheWaitIsOver) {
    const GatedLockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    go(r.parent);
    if (std::string(r.scene) == "s26") go("s1");  // the poster across the room, not up close
    go(r.scene);
    dial(r);
    EXPECT_FALSE(level->flag(r.openFlag)) << "opened before its wait was over";
    EXPECT_EQ(frameOf("cluelamp"), 1);
    go(r.parent);
    if (*r.clueScene) {
        go(r.clueScene);
        go(r.parent);
    } else {
        level->setFlag(r.gate);
    }
    ASSERT_TRUE(level->flag(r.gate));
    go(r.scene);
    EXPECT_EQ(frameOf("cluelamp"), 2);
    dial(r);
    rt.advance(1000);
    EXPECT_TRUE(level->flag(r.openFlag));
}

INSTANTIATE_TEST_SUITE_P(
    Level6, Level6GatedLocks,
    ::testing::Values(GatedLockRow{"s26", "s17", "lock", "z", 26, {13, 1, 16, 12, 5}, "s25", "ph9", "openmaple"},
                      GatedLockRow{"s9", "s8", "lock", "z", 4, {4, 1, 2, 3}, "", "use5", "openlight"},
                      GatedLockRow{"s29", "s14", "code", "s", 10, {3, 5, 9}, "", "ph8", "openfinal"}));

// ------------------------------------------------------------------ the star board

// Which discs a line joins must be readable: no line of the board runs under a disc that is
// not one of its two ends.
TEST_F(Level6Test, NoStarBoardLineRunsUnderADiscItDoesNotJoin) {
    ASSERT_TRUE(loaded);
    set({"openlight"});
    go("s24");
    const auto& links = puzzles::starboard::neighbours();
    std::vector<engine::Point> at(links.size() + 1);
    double radius = 0;
    for (size_t k = 1; k <= links.size(); ++k) {
        const std::string cell = "star.puz.s" + std::to_string(k);
        at[k] = centreOf(cell);
        radius = std::max(radius, level->part(cell)->getBounds(&rt.stage()).w / 2);
    }
    ASSERT_GT(radius, 10);
    auto gap = [](engine::Point p, engine::Point a, engine::Point b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
    };
    for (size_t a = 1; a < at.size(); ++a)
        for (int b : links[a - 1])
            for (size_t c = 1; c < at.size(); ++c)
                if (c != a && int(c) != b)
                    EXPECT_GT(gap(at[c], at[a], at[size_t(b)]), radius)
                        << "the line " << a << "-" << b << " runs under disc " << c;
}

// ------------------------------------------------------------------ the locker's handle

TEST_F(Level6Test, TheHandleEndsTheLevelOnlyOnceTheThreeDigitLockIsOpen) {
    ASSERT_TRUE(loaded);
    set({"use10"});
    go("s29");
    // The restore of "use10" puts the locker on frame 4, where the handle can be pressed although
    // the digit lock is still closed.
    EXPECT_EQ(frameOf("locker"), 4);
    pressPart("locker.esca");
    EXPECT_EQ(level->currentLabel(), "s29");
    EXPECT_FALSE(level->flag("ph15"));
    set({"openfinal"});
    // The scene is not entered again after the flag is set, so the handler itself has to read
    // "openfinal" at the tap. The same press that did nothing before now sets "ph15" and moves the
    // level to "s14".
    pressPart("locker.esca");
    EXPECT_TRUE(level->flag("ph15"));
    EXPECT_EQ(level->currentLabel(), "s14");
    EXPECT_EQ(frameOf("escapeway"), 2);
    EXPECT_TRUE(level->ended());
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("backbtn"));
    // On a normal visit to "s14" this link is shown, as the last restore row checks, so the ending
    // itself has to hide it along with the back button.
    EXPECT_FALSE(shown("hita8"));
}

}  // namespace

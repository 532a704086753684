// Level 3's rules as tables: the use table against item, hotspot and gate; every scene's
// restore from the room flags; the locks against their answers and gates; the exit chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level3/level3.h"
#include "puzzles/colourrow/ColourRow.h"
#include "puzzles/diallock/DialLock.h"

namespace {

using room3::level3;

// Level 3 on a stage of its own (no shell), built from its drawing, on its overview.
class Level3Test : public leveltest::LevelTest<level3> {
protected:
    Level3Test() : LevelTest(3, 150) {}

    // Only sets flags and never clears them, so they stay on for later scene entries in the same
    // test. The tests call it before go(), because a scene reads its flags as it is entered.
    void set(const std::vector<std::string>& flags) {
        for (const auto& f : flags) level->setFlag(f);
    }
    // Puts item n on the first free slot, as a pick-up would, and selects it.
    void hold(int n) {
        // The prefix and the number together name the flag: item 9 sets th9, the same flag that
        // the restore rows spell out as a string.
        level->setFlag("th", n);
        rt.handle([&] {
            level->strip().itemClip(n)->setVisible(true);
            level->strip().place(n, level->strip().freeSlot());
            // Selecting comes last, once the item is on the strip. For items 1 to 4 this also
            // opens their panel and hides the strip clip, so a test that holds one of them starts
            // with a panel open.
            level->panels().select(n);
        });
    }
    // Fires the event straight at the part, with no pointer position involved. Click is the
    // default; the lock cells and the overview links are driven with Press, which the caller has
    // to name.
    void tap(const std::string& path, engine::EventType type = engine::EventType::Click) { firePart(path, type); }
    // Calls the use handler directly with a made-up event, so it tests the handler's decision and
    // not whether the hotspot is wired. A missing hotspot fails the test but returns only from
    // this helper; the caller runs on.
    void useOn(const std::string& hotspot) {
        engine::DisplayObject* o = level->part(hotspot);
        ASSERT_NE(o, nullptr) << hotspot;
        engine::Event e;
        e.type = engine::EventType::Click;
        e.target = e.currentTarget = o;
        rt.handle([&] { level->uses().tap(e); });
    }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    int use;
    const char* scene;
    int item;
    const char* hotspot;
    // Row 3 needs open9 because its hotspot is inside window.wi and is there only on frame 2; row
    // 7 needs the flags of the three uses before it.
    std::vector<std::string> preset;  // flags the row needs besides its item
    const char* moved;                // the clip the use changes
    const char* prop;                 // "frame" or "alpha"
    // Read straight after the use, before any time passes. Row 2 therefore expects frame 3 of ba,
    // while a later entry with use2 set shows frame 4.
    double value;
};

// googletest finds this overload by argument type and prints "use3" in a failure message in place
// of the bytes of the struct.
void PrintTo(const UseRow& r, std::ostream* os) { *os << "use" << r.use; }

// The table is built on the first call, so the suite instantiation, which runs during static
// initialisation, can use it without depending on the order of globals. Test bodies read the same
// table.
const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {1, "zoom3", 7, "hitstobj1", {}, "keycup", "frame", 2},
        {2, "zoom4", 5, "hitstobj2", {}, "ba", "frame", 3},
        {3, "zoom17", 8, "window.wi.hitstobj3", {"open9"}, "window.wi", "frame", 3},
        {4, "zoom15", 11, "hitstobj4", {}, "clock.pv1", "alpha", 1},
        {5, "zoom15", 6, "hitstobj4", {}, "clock.pv2", "alpha", 1},
        {6, "zoom15", 12, "hitstobj4", {}, "clock.pv3", "alpha", 1},
        {7, "zoom15", 9, "hitstobj5", {"use4", "use5", "use6"}, "clock.pv4", "alpha", 1},
        {8, "zoom18", 10, "hitstobj6", {}, "fdoor", "frame", 2},
    };
    return rows;
}

// googletest makes a new fixture for every row and test, so flags and strip slots never carry over
// from one row to the next.
class Level3Uses : public Level3Test, public ::testing::WithParamInterface<UseRow> {
protected:
    // Gives frame and alpha rows one common number to compare. A missing part yields -1, which
    // matches no value in the table, so it fails the check instead of passing unnoticed.
    double valueOf(const UseRow& r) {
        if (std::string(r.prop) == "frame") return frameOf(r.moved);
        engine::DisplayObject* o = level->part(r.moved);
        return o ? o->alpha() : -1;
    }
};

TEST_P(Level3Uses, MatchConsumesTheItemSetsTheFlagAndChangesTheProp) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    set(r.preset);
    go(r.scene);
    // Taken after the entry with the preset flags and before the use. The later "not equal" check
    // then proves that the use moved the prop, and that it did not already stand at its final
    // value.
    const double before = valueOf(r);
    const int below = r.item == 5 ? 6 : 5;  // an item below it, so the compaction shows
    hold(below);
    // Held second so that it is the selected item when the hotspot is used. For row 1, item 5 is
    // in slot 1 and item 7 in slot 2; afterwards slot 1 holds 5 and slot 2 reads 0, which means
    // free.
    hold(r.item);
    useOn(r.hotspot);
    const std::string flag = "use" + std::to_string(r.use);
    EXPECT_TRUE(level->flag(flag));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), r.item == 5 ? 6 : 5);
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_NE(valueOf(r), before);
    EXPECT_DOUBLE_EQ(valueOf(r), r.value);
    // Only the brick's hotspot is hidden by its use; the crank socket lives on the window's
    // frame 2 and leaves with it.
    EXPECT_EQ(showing(r.hotspot), r.use != 2 && r.use != 3);
}

// A refused item is deselected but stays on the strip. Level 2 differs here: there a wrong item
// keeps its selection.
TEST_P(Level3Uses, AnyOtherItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    set(r.preset);
    go(r.scene);
    const double before = valueOf(r);
    // Every item that is not a panel item (those open their panel instead) and has no use on
    // this hotspot.
    for (int other = 5; other <= 12; ++other) {
        bool usesHere = false;
        // Compares hotspots and not just the row's own item, because hitstobj4 takes three items.
        // For rows 4 to 6 the loop skips 6, 11 and 12 and tries 5, 7, 8, 9 and 10.
        for (const UseRow& u : useRows()) usesHere |= u.item == other && std::string(u.hotspot) == r.hotspot;
        if (usesHere) continue;
        // Refused items are not removed, so the strip fills as the loop runs: seven items by the
        // end for a hotspot that takes one item, five for hitstobj4.
        hold(other);
        useOn(r.hotspot);
        EXPECT_EQ(level->panels().selected(), 0) << other;
        EXPECT_TRUE(level->strip().itemClip(other)->visible()) << other;
    }
    // Checked once after the loop, which is enough because nothing in the loop clears a use flag:
    // a wrong match by any of the items would still show here.
    EXPECT_FALSE(level->flag("use" + std::to_string(r.use)));
    EXPECT_DOUBLE_EQ(valueOf(r), before);
}

// The use number becomes the test's name suffix, so it has to be unique in the table; googletest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Room3, Level3Uses, ::testing::ValuesIn(useRows()),
                         [](const auto& info) { return "use" + std::to_string(info.param.use); });

TEST_F(Level3Test, TheHandNeedsAllThreeGemsAndOpensTheClockHalfASecondLater) {
    ASSERT_TRUE(loaded);
    go("zoom15");
    // None of these sets is complete: the first has no gem, the second lacks use6 and the third
    // lacks use4.
    for (const auto& gems : std::vector<std::vector<std::string>>{{}, {"use4", "use5"}, {"use5", "use6"}}) {
        set(gems);
        hold(9);
        useOn("hitstobj5");
        EXPECT_FALSE(level->flag("use7"));
        EXPECT_EQ(level->panels().selected(), 0);
        EXPECT_TRUE(level->strip().itemClip(9)->visible());
        // Takes the refused item off the strip by hand. Otherwise the next hold(9) would place the
        // same item on a second slot.
        level->strip().consume(9);
        // Without this reset the sets would add up: use4 left from the second pass, with use5 and
        // use6 from the third, would meet the gate and the hand would be accepted.
        for (const auto& g : gems) level->setFlag(g, false);
    }
    set({"use4", "use5", "use6"});
    hold(9);
    useOn("hitstobj5");
    EXPECT_TRUE(level->flag("use7"));
    // The flag is set at once but the clock follows later: still frame 1 after 490 ms, frame 2 by
    // 520 ms. The 30 ms window leaves room for the step to fall on a tick.
    EXPECT_EQ(frameOf("clock"), 1);
    rt.advance(490);
    EXPECT_EQ(frameOf("clock"), 1);
    rt.advance(30);
    EXPECT_EQ(frameOf("clock"), 2);
    // Item 10 can be reached only through the open clock, and it is the item that use 8 needs for
    // the door.
    EXPECT_TRUE(shown("clock.sd.thing10"));
}

TEST_F(Level3Test, TheKeyCupTakesThePlayerBackToTheCupboardWhereTheRightCupIsOpen) {
    ASSERT_TRUE(loaded);
    go("zoom1");
    go("zoom3");
    hold(7);
    useOn("hitstobj1");
    // The waits add up from the use: at 390 ms the cup is on frame 2, at 410 ms on frame 3, at 680
    // ms the player is still in zoom3, and by 720 ms back in zoom1.
    rt.advance(390);
    EXPECT_EQ(frameOf("keycup"), 2);
    rt.advance(20);
    EXPECT_EQ(frameOf("keycup"), 3);
    rt.advance(270);
    EXPECT_EQ(level->currentLabel(), "zoom3");
    rt.advance(40);
    EXPECT_EQ(level->currentLabel(), "zoom1");
    EXPECT_FALSE(shown("zss2"));
    // This is the state that the restore rows give for use1: the return to zoom1 is an ordinary
    // entry that reads the flag.
    EXPECT_EQ(frameOf("cup.cu2"), 4);
    EXPECT_TRUE(shown("cup.cu2.thing2"));
}

TEST_F(Level3Test, AKeyCupStepOfALeftSceneDoesNothing) {
    ASSERT_TRUE(loaded);
    go("zoom1");
    go("zoom3");
    hold(7);
    useOn("hitstobj1");
    // Leaves while the cup's delayed steps are still pending.
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "zoom1");
    go("zoom10");
    // Longer than the whole cup sequence of about 700 ms, so a step that survived the scene change
    // would have pulled the player back to zoom1 by now.
    rt.advance(1000);
    EXPECT_EQ(level->currentLabel(), "zoom10");
    go("zoom1");
    // Only the delayed steps were dropped. The flag was set at the moment of the use, so the
    // cupboard still shows the open cup.
    EXPECT_EQ(frameOf("cup.cu2"), 4);
}

// ------------------------------------------------------------------ pick-ups and panels

TEST_F(Level3Test, TakingItemFourTakesTheNotebookOffTheStripForGood) {
    ASSERT_TRUE(loaded);
    hold(5);
    hold(2);  // a panel item: selecting it opens panel 2
    EXPECT_TRUE(level->flag("panelvar1"));
    tap("panel2_mc.bookm2");
    EXPECT_TRUE(level->flag("open2"));
    // Has to hold before going on, since the next step picks up a clip that belongs to the opened
    // book.
    ASSERT_EQ(frameOf("panel2_mc.bookm2"), 2);
    rt.handle([&] { level->strip().pickUp(level->part("panel2_mc.bookm2.thing4")); });
    EXPECT_TRUE(level->flag("th4"));
    EXPECT_TRUE(level->flag("fr1"));
    EXPECT_EQ(level->strip().slotItem(1), 5);
    // Trace: item 5 is in slot 1 and item 2 in slot 2; the pick-up first removes item 2, then item
    // 4 takes the freed slot 2, so slot 3 stays empty.
    EXPECT_EQ(level->strip().slotItem(2), 4) << "item 2 left; item 4 took the first free slot";
    EXPECT_EQ(level->strip().slotItem(3), 0);
    // Panels are counted from 0 here, so index 1 is panel 2. Closing a panel normally shows its
    // item again; this one must stay hidden because the item has left the strip.
    rt.handle([&] { level->panels().closePanel(1); });
    EXPECT_FALSE(level->strip().itemClip(2)->visible());
    EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 2);
}

TEST_F(Level3Test, TakingItemSevenTakesItsMarkAwayOnThisAndLaterEntries) {
    ASSERT_TRUE(loaded);
    set({"use2"});
    go("zoom4");
    // Entering with use2 set goes straight to frame 4, where item 7 and its mark are shown.
    ASSERT_EQ(frameOf("ba"), 4);
    EXPECT_TRUE(shown("ba.thingks7"));
    rt.handle([&] { level->strip().pickUp(level->part("ba.thing7")); });
    EXPECT_FALSE(shown("ba.thing7"));
    EXPECT_FALSE(shown("ba.thingks7"));
    EXPECT_TRUE(level->flag("fr6"));
    // The overview shows the same ba clip, so the taken item and its mark must be gone there as
    // well as on a second entry to zoom4.
    go("bg1");
    EXPECT_FALSE(shown("ba.thing7"));
    EXPECT_FALSE(shown("ba.thingks7"));
    go("zoom4");
    EXPECT_FALSE(shown("ba.thing7"));
    EXPECT_FALSE(shown("ba.thingks7"));
}

struct PanelRow {
    int item;
    int index;
    const char* openFlag;   // set before the close ("" : none)
    const char* icon;       // icon child that moves ("" : none)
    const char* clue;       // clue flag set by the close ("" : none)
};

TEST_F(Level3Test, ClosingAPanelShowsTheItemAgainWithItsIconAndClue) {
    ASSERT_TRUE(loaded);
    const std::vector<PanelRow> rows = {
        {1, 0, "open1", "storagedevice.stobj1.obj1", ""},
        {2, 1, "open2", "storagedevice.stobj2.obj2", ""},
        {3, 2, "", "", "cl8"},
        {4, 3, "", "", "cl7"},
    };
    for (const PanelRow& r : rows) {
        hold(r.item);
        // The one flag panelvar1 stands for whichever panel is open; the four rows all check the
        // same name.
        EXPECT_TRUE(level->flag("panelvar1")) << r.item;
        EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
        // Tests the first character, so "" means the row has no icon. The string pointers in a row
        // must therefore not be null.
        if (*r.icon) {
            EXPECT_EQ(frameOf(r.icon), 1);
        }
        set({r.openFlag});
        if (*r.clue) {
            EXPECT_FALSE(level->flag(r.clue));
        }
        // For item 3 this gives "panel3_mc.close3_mc".
        const std::string close = "panel" + std::to_string(r.item) + "_mc.close" + std::to_string(r.item) + "_mc";
        tap(close);
        EXPECT_FALSE(level->flag("panelvar1")) << r.item;
        EXPECT_TRUE(level->strip().itemClip(r.item)->visible()) << r.item;
        if (*r.icon) {
            EXPECT_EQ(frameOf(r.icon), 2) << r.item;
        }
        if (*r.clue) {
            EXPECT_TRUE(level->flag(r.clue)) << r.item;
        }
        rt.advance(600);
    }
}

TEST_F(Level3Test, TheBooksOpenOnATapAndStayOpenBetweenOpenings) {
    ASSERT_TRUE(loaded);
    hold(1);
    tap("panel1_mc.bookm1");
    EXPECT_TRUE(level->flag("open1"));
    EXPECT_EQ(frameOf("panel1_mc.bookm1"), 2);
    tap("panel1_mc.close1_mc");
    rt.advance(600);
    go("zoom15");
    // Selects without hold(), because item 1 is already on the strip and hold() would place it on
    // another slot.
    rt.handle([&] { level->panels().select(1); });
    EXPECT_EQ(frameOf("panel1_mc.bookm1"), 2);
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level3Restores : public Level3Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level3Restores, SceneShowsWhatItsFlagsSay) {
    const RestoreRow& r = GetParam();
    ASSERT_TRUE(loaded);
    for (const std::string& s : r.scenes.labels) {
        // Drawn state first, then the flags, then a fresh entry.
        go(s == "zoom10" ? "zoom15" : "zoom10");
        go(s);
        for (const leveltest::Shows& w : r.shows)
            if (w.frame > 0) {
                // Shows that the prop does not already stand on the expected frame without the
                // flags, so the later match is due to them. Rows with frame 0 have no such check
                // before.
                EXPECT_NE(frameOf(w.path), w.frame) << s << " before";
            }
        // Setting flags does not redraw the scene that is showing; the restore is made on entry,
        // which is why a fresh entry follows.
        for (const std::string& f : r.flags) level->setFlag(f);
        SCOPED_TRACE(s);
        enterWith(s, {}, "zoom10", "zoom15");
        for (const leveltest::Shows& w : r.shows) expectShows(w);
        // The scenes of a row share one level. With the flags left on, the second scene would
        // already show its final frame and fail the check made before the flags are set.
        for (const std::string& f : r.flags) level->setFlag(f, false);
    }
}

const std::vector<RestoreRow>& restoreRows() {
    // Several props have a state per step, and later flags win: holecup.h1 is on frame 2 with
    // open4 and on frame 3 once th9 is set too; window.wi goes from 2 to 3 when use3 joins open9.
    static const std::vector<RestoreRow> rows = {
        {{"bg1", "zoom1"}, {"open3"}, "cup.cu1", 2, true},
        {{"zoom1"}, {"open3"}, "zss1", 0, false},
        {{"bg1", "zoom1"}, {"use1"}, "cup.cu2", 4, true},
        {{"zoom1"}, {"use1"}, "zss2", 0, false},
        {{"zoom1"}, {"use1", "th2"}, "cup.cu2.thing2", 0, false},
        {{"bg1", "zoom4"}, {"open4"}, "holecup.h1", 2, true},
        {{"bg1", "zoom4"}, {"open4", "th9"}, "holecup.h1", 3, true},
        {{"zoom4"}, {"open4"}, "zss3", 0, false},
        {{"zoom4"}, {"th9"}, "zss3", 0, false},
        {{"bg1", "zoom4"}, {"open5"}, "holecup.h4", 2, true},
        {{"zoom4"}, {"open5"}, "zss6", 0, false},
        {{"bg1", "zoom4"}, {"open6"}, "holecup.h2", 2, true},
        {{"bg1", "zoom4"}, {"open6", "th11"}, "holecup.h2", 3, true},
        {{"zoom4"}, {"open6"}, "zss4", 0, false},
        {{"bg1", "zoom4"}, {"open7"}, "holecup.h3", 2, true},
        {{"zoom4"}, {"open7"}, "zss5", 0, false},
        {{"zoom4"}, {"open7", "th8"}, "holecup.h3.thing8", 0, false},
        {{"bg1", "zoom4"}, {"use2"}, "ba", 4, true},
        {{"zoom4"}, {"use2"}, "hitstobj2", 0, false},
        {{"bg1", "zoom17"}, {"open9"}, "window.wi", 2, true},
        {{"bg1", "zoom17"}, {"open9", "use3"}, "window.wi", 3, true},
        {{"bg1", "zoom15"}, {"use4"}, "clock.pv1", 0, true},
        {{"bg1", "zoom15"}, {"use7"}, "clock", 2, true},
        {{"zoom15"}, {"use7", "th10"}, "clock.sd.thing10", 0, false},
        {{"bg1", "zoom16", "zoom17", "zoom19"}, {"open11"}, "colorbox", 2, true},
        {{"zoom16"}, {"open11", "th3"}, "colorbox.thing3", 0, false},
        {{"bg1", "zoom1"}, {"th1"}, "thing1", 0, false},
        {{"bg1"}, {"th5"}, "thing5", 0, false},
    };
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Room3, Level3Restores, ::testing::ValuesIn(restoreRows()));

TEST_F(Level3Test, LightsAreDimUntilTheirGemIsIn) {
    ASSERT_TRUE(loaded);
    set({"use5"});
    go("zoom15");
    // Only use5 is set, so only pv2 is fully opaque. The others are checked as less than 1, which
    // leaves the exact dimmed value open.
    EXPECT_LT(level->part("clock.pv1")->alpha(), 1);
    EXPECT_DOUBLE_EQ(level->part("clock.pv2")->alpha(), 1);
    EXPECT_LT(level->part("clock.pv3")->alpha(), 1);
    EXPECT_LT(level->part("clock.pv4")->alpha(), 1);
}

// ------------------------------------------------------------------ the locks

struct LockRow {
    const char* lock;
    const char* scene;
    // Prefix of the cell names, which are numbered from 1: "a" in puz2 gives puz2.a1 to puz2.a4.
    const char* cell;
    // The frame that each cell must show, cell k at index k - 1. The length also sets how many
    // cells are dialled, so puz4 has two.
    std::vector<int> answers;
    std::vector<std::string> gates;
    const char* openFlag;
    const char* back;     // where the success step sends the level
    int clueItem;         // the clue item the success removes (0 : none)
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.lock; }

const std::vector<LockRow>& lockRows() {
    // The gates tie the locks to earlier steps: open1 comes from opening the book in panel 1, cl7
    // from closing panel 4, and use3 from the window.
    static const std::vector<LockRow> rows = {
        {"puz1", "zoom2", "n", {6, 8, 3, 10}, {"cl1", "cl2", "cl3", "cl4"}, "open3", "zoom1", 0},
        {"puz2", "zoom6", "a", {6, 8, 4, 2}, {"use3"}, "open4", "zoom4", 0},
        {"puz3", "zoom7", "c", {3, 8, 5, 6}, {"th3"}, "open5", "zoom4", 3},
        {"puz4", "zoom8", "d", {9, 8}, {"open1"}, "open6", "zoom4", 1},
        {"puz5", "zoom9", "s", {4, 3, 1, 2}, {"cl7"}, "open7", "zoom4", 4},
    };
    return rows;
}

class Level3Locks : public Level3Test, public ::testing::WithParamInterface<LockRow> {
protected:
    void press(const LockRow& r, int k) { tap(std::string(r.lock) + "." + r.cell + std::to_string(k), engine::EventType::Press); }
    // Steps every cell to its answer, the last cell's last step being the final tap.
    void dialIn(const LockRow& r) {
        // Presses a cell until it shows its answer, without assuming how many presses that takes.
        // It relies on a press changing the frame and on the frames coming round; an answer the
        // cell never shows would loop for ever.
        for (size_t k = 1; k <= r.answers.size(); ++k)
            while (frameOf(std::string(r.lock) + "." + r.cell + std::to_string(k)) != r.answers[k - 1])
                press(r, int(k));
    }
};

TEST_P(Level3Locks, AnswerOpensOnlyWithEveryGate) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    if (r.clueItem) hold(r.clueItem);
    rt.handle([&] { level->panels().deselect(); });
    // Every gate but one: the answer does not open it.
    for (size_t missing = 0; missing < r.gates.size(); ++missing) {
        // Writes every gate on each pass, which also switches the previous pass's missing gate
        // back on. For puz1 with missing = 1, cl2 is off and cl1, cl3 and cl4 are on. A lock with
        // a single gate is tried with none.
        for (size_t g = 0; g < r.gates.size(); ++g) level->setFlag(r.gates[g], g != missing);
        go(r.scene);
        dialIn(r);
        press(r, 1);  // off the answer and round again
        dialIn(r);
        // Longer than the 300 ms success delay, so an opening that was wrongly started would have
        // happened by the check.
        rt.advance(400);
        EXPECT_FALSE(level->flag(r.openFlag)) << "without " << r.gates[missing];
        EXPECT_EQ(level->currentLabel(), r.scene);
        // Leaving the scene gives the next pass a fresh lock with its cells back on their first
        // frame.
        go("bg1");
    }
    set(r.gates);
    go(r.scene);
    dialIn(r);
    EXPECT_FALSE(level->flag(r.openFlag)) << "set by the success step, 300 ms later";
    rt.advance(290);
    EXPECT_FALSE(level->flag(r.openFlag));
    rt.advance(20);
    EXPECT_TRUE(level->flag(r.openFlag));
    EXPECT_EQ(level->currentLabel(), r.back);
    // The clue item was the only one on the strip, so slot 1 must read 0 once the lock has taken
    // it.
    if (r.clueItem) {
        EXPECT_FALSE(level->strip().itemClip(r.clueItem)->visible());
        EXPECT_EQ(level->strip().slotItem(1), 0);
    }
}

// A dial lock sets its flag in the delayed step, so leaving early loses the solution and the
// player must dial again. The key cup and the colour box set theirs at once and survive leaving.
TEST_P(Level3Locks, LeavingBeforeTheStepLeavesItShut) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    set(r.gates);
    go(r.scene);
    dialIn(r);
    rt.handle([&] { level->back(); });
    rt.advance(400);
    EXPECT_FALSE(level->flag(r.openFlag));
    go(r.scene);
    EXPECT_EQ(frameOf(std::string(r.lock) + "." + r.cell + "1"), 1) << "a fresh lock";
}

INSTANTIATE_TEST_SUITE_P(Room3, Level3Locks, ::testing::ValuesIn(lockRows()),
                         [](const auto& info) { return std::string(info.param.lock); });

// ------------------------------------------------------------------ the colour box

TEST_F(Level3Test, TheColourBoxOnTheOverviewIsTheSamePuzzle) {
    ASSERT_TRUE(loaded);
    // The cast gives null unless the overview's clip really is the puzzle class, so a clip that
    // only looks like the box fails here.
    auto* box = dynamic_cast<puzzles::ColourRow*>(level->part("colorbox"));
    ASSERT_NE(box, nullptr);
    rt.handle([&] {
        // The solution is the row number in taps: one per cell in row 1, two in row 2, three in
        // row 3, which makes 24 taps over the four columns.
        for (int row = 1; row <= 3; ++row)
            for (int cell = 1; cell <= 4; ++cell)
                for (int t = 0; t < row; ++t) box->tapCell(row, cell);
    });
    EXPECT_TRUE(level->flag("open11"));
    // Leaving during the 400 ms: the step is dropped, the restores show the open box anyway.
    go("zoom17");
    rt.advance(500);
    EXPECT_EQ(frameOf("colorbox"), 2);
    go("zoom16");
    EXPECT_EQ(frameOf("colorbox"), 2);
    EXPECT_TRUE(shown("colorbox.thing3"));
}

// ------------------------------------------------------------------ the exit chain

TEST_F(Level3Test, TheDoorClipTakesThePlayerToTheExitHallWhereTheLevelEnds) {
    ASSERT_TRUE(loaded);
    go("zoom19");
    EXPECT_EQ(frameOf("fdoor"), 1);
    go("zoom18");
    hold(10);
    useOn("hitstobj6");
    EXPECT_EQ(frameOf("fdoor"), 2);
    // At 310 ms the door is on frame 3 and the player still in zoom18; by 610 ms the step has
    // moved the player to the hall, where the door stands on frame 4.
    rt.advance(310);
    EXPECT_EQ(frameOf("fdoor"), 3);
    EXPECT_EQ(level->currentLabel(), "zoom18");
    rt.advance(300);
    EXPECT_EQ(level->currentLabel(), "zoom19");
    EXPECT_EQ(frameOf("fdoor"), 4);
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(shown("zss11"));
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(shown("storagedevice"));
    EXPECT_FALSE(shown("next_inv"));
    EXPECT_FALSE(shown("prev_inv"));
}

TEST_F(Level3Test, BackDuringTheDoorClipEndsTheLevelInTheExitHallAndTheStepIsDropped) {
    ASSERT_TRUE(loaded);
    go("zoom19");
    go("zoom18");
    hold(10);
    useOn("hitstobj6");
    rt.advance(310);
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "zoom19");
    // Entering the hall with the door flag set is what ends the level, so going back there early
    // has the same effect as the door clip's own step.
    EXPECT_TRUE(level->ended());
    // Entering a scene pushes its parent: zoom19 pushes bg1, zoom18 pushes zoom19, back() pops
    // zoom19, and entering the hall again pushes a second bg1. Another entry by the dropped step
    // would make it three.
    EXPECT_EQ(level->backStack(), (std::vector<std::string>{"bg1", "bg1"}));
    rt.advance(1000);
    EXPECT_EQ(level->currentLabel(), "zoom19");
    EXPECT_EQ(level->backStack().size(), 2u) << "the door clip's step did not enter the hall again";
}

TEST_F(Level3Test, TheExitHallWithoutTheDoorFlagIsAPlainScene) {
    ASSERT_TRUE(loaded);
    go("zoom19");
    EXPECT_EQ(frameOf("fdoor"), 1);
    EXPECT_TRUE(shown("zss11"));
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_FALSE(level->ended());
}

// ------------------------------------------------------------------ scenes

TEST_F(Level3Test, EveryZoomSceneShowsTheBackButtonAndPushesItsParent) {
    ASSERT_TRUE(loaded);
    const std::vector<std::pair<std::string, std::string>> parents = {
        {"zoom1", "bg1"},    {"zoom2", "zoom1"},  {"zoom3", "zoom1"},   {"zoom4", "bg1"},
        {"zoom6", "zoom4"},  {"zoom7", "zoom4"},  {"zoom8", "zoom4"},   {"zoom9", "zoom4"},
        {"zoom10", "bg1"},   {"zoom11", "zoom10"}, {"zoom12", "zoom10"}, {"zoom13", "zoom10"},
        {"zoom14", "zoom10"}, {"zoom15", "bg1"},  {"zoom16", "bg1"},    {"zoom17", "bg1"},
        {"zoom18", "zoom19"}, {"zoom19", "bg1"},
    };
    for (const auto& [scene, parent] : parents) {
        go("bg1");
        EXPECT_FALSE(shown("back_btn"));
        go(scene);
        EXPECT_TRUE(shown("back_btn")) << scene;
        // Stops the test before back() is called on the vector, which is undefined when it is
        // empty.
        ASSERT_FALSE(level->backStack().empty());
        EXPECT_EQ(level->backStack().back(), parent) << scene;
        rt.handle([&] { level->back(); });
        // Back follows the parent, not the scene the player came from: zoom2 is entered from bg1
        // here and still returns to zoom1.
        EXPECT_EQ(level->currentLabel(), parent) << scene;
    }
    // The tour above sets the clue flags cl1 to cl4, which are the gates of puz1, and they outlast
    // the scenes that set them.
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(level->flag("cl", k));
}

TEST_F(Level3Test, OverviewLinksLeadThroughTheLinkTable) {
    ASSERT_TRUE(loaded);
    // Entry 0 is a filler so that the index equals the link's number: hit3 leads to table[3],
    // zoom10.
    const std::vector<std::string> table = {"", "zoom1", "zoom4", "zoom10", "zoom15", "zoom16", "zoom17", "zoom19"};
    for (int n = 1; n <= 7; ++n) {
        go("bg1");
        tap("hit" + std::to_string(n), engine::EventType::Press);
        EXPECT_EQ(level->currentLabel(), table[size_t(n)]) << n;
    }
}

}  // namespace

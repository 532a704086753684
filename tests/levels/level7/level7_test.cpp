// Level 7's rules as tables: the use table against item and hotspot; every scene's restore
// from the room flags; the close rules of the seven panels; the clue-item removals; the locks
// against their answers and gates; the assemblies' checks and the door's last step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level7/level7.h"
#include "puzzles/diallock/DialLock.h"

namespace {

using room7::level7;

// Level 7 on a stage of its own (no shell), built from its drawing, on its overview.
class Level7Test : public leveltest::LevelTest<level7> {
protected:
    Level7Test() : LevelTest(7, 50) {}

    // Raises flags by their full names and nothing more: "n4" here marks item 4 as taken without
    // putting it on the strip, which is what the restore rows need. Scenes read the flags as they
    // are entered, so call this before go().
    void set(const std::vector<std::string>& flags) {
        for (const auto& f : flags) level->setFlag(f);
    }
    // Puts item n on the first free slot, as a pick-up would, and selects it.
    void hold(int n) {
        // The flag goes up first, then the strip work runs inside rt.handle as one handled event.
        // For an item that has a panel, select() opens that panel instead of leaving the item
        // selected, so hold(8) ends with panel 2 open.
        level->setFlag("n", n);
        rt.handle([&] {
            level->strip().itemClip(n)->setVisible(true);
            level->strip().place(n, level->strip().freeSlot());
            level->panels().select(n);
        });
    }
    // Like hold(), but without showing the clip or selecting the item, so no panel opens. Items
    // are placed in the order of the calls: put(3), put(6), put(5) on an empty strip fills slots
    // 1, 2 and 3.
    void put(int n) {
        level->setFlag("n", n);
        rt.handle([&] { level->strip().place(n, level->strip().freeSlot()); });
    }
    // Takes the panel's number as the tests and clip names count it, from 1, while closePanel
    // counts from 0: close(3) closes panel3_mc through closePanel(2). The 600 ms let the panel
    // come to rest before a test looks at it.
    void close(int k) {
        rt.handle([&] { level->panels().closePanel(k - 1); });
        rt.advance(600);
    }
    // Opens a panel through its item on the strip, not through the panel's number: open(10) opens
    // panel 3. The item must already hold a slot. The wait matches the one in close().
    void open(int item) {
        rt.handle([&] { level->panels().select(item); });
        rt.advance(600);
    }
    // Asks both ways: the slot recorded for the item must hold that same item, and its picture
    // must be visible. An item whose panel is open fails this, because its picture is hidden
    // meanwhile.
    bool onStrip(int n) { return level->strip().slotItem(level->strip().itemSlot(n)) == n && level->strip().itemClip(n)->visible(); }

};

// ------------------------------------------------------------------ the use table

struct UseRow {
    // The number in the flag's name, so 6 stands for "use6"; it also names the test case.
    int use;
    const char* scene;
    int item;
    const char* hotspot;
    std::vector<std::string> preset;  // flags the row needs besides its item (a prop's frame)
    const char* moved;                // the clip the use sends on
    // The frame straight after the tap, with no time passed. An animated prop is only at its first
    // step then: draw1 reads 2 here and reaches 6 later.
    int frame;
    bool hidesHotspot;  // gone from view after the use (hitobj10 leaves with its frame)
    // True for the two uses whose prop plays on by itself, the drawer and the pillow; the blocker
    // covers the scene until the last frame.
    bool showsStop;
};

// GoogleTest finds this by argument-dependent lookup and prints "use6" in a failure message
// instead of the raw bytes of the row, so it has to stay in the namespace of UseRow.
void PrintTo(const UseRow& r, std::ostream* os) { *os << "use" << r.use; }

// The table is built at the first call and handed out by reference. For the photos the gap and the
// item differ: gap 1 takes item 4, gap 4 takes item 1, and only gap 2 takes the item of its own
// number.
const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {1, "s43", 4, "hitobj1", {}, "photoframe.photo1", 2, true, false},
        {2, "s43", 2, "hitobj2", {}, "photoframe.photo2", 2, true, false},
        {3, "s43", 5, "hitobj3", {}, "photoframe.photo3", 2, true, false},
        {4, "s43", 1, "hitobj4", {}, "photoframe.photo4", 2, true, false},
        {5, "s43", 3, "hitobj5", {}, "photoframe.photo5", 2, true, false},
        {6, "s10", 7, "hitobj6", {}, "draw1", 2, true, true},
        {7, "s26", 14, "hitobj7", {}, "pillow", 2, true, true},
        {8, "s28", 15, "hitobj8", {}, "toy1", 2, true, false},
        {9, "s28", 16, "hitobj9", {}, "toy2", 2, true, false},
        {10, "bg1", 9, "panel3_mc.blackbox.hitobj10", {"ph3x"}, "panel3_mc.blackbox", 3, true, false},
        {11, "s30", 13, "hitobj11", {}, "escapeway", 2, true, false},
    };
    return rows;
}

class Level7Uses : public Level7Test, public ::testing::WithParamInterface<UseRow> {
protected:
    // Brings the level to the point just before the use. The flags are set first because the scene
    // is built from them on entry.
    void enter(const UseRow& r) {
        set(r.preset);
        go(r.scene);
        // A prefix test: rfind with start 0 can match only at the beginning of the name. It picks
        // out use 10, whose hotspot sits in panel 3's box and not in a scene; the box is sent to
        // frame 2, the one that carries hitobj10.
        if (std::string(r.hotspot).rfind("panel3_mc", 0) == 0) rt.handle([&] { level->toFrame("panel3_mc.blackbox", 2); });
    }
};

TEST_P(Level7Uses, MatchSetsTheFlagMovesThePropAndTakesTheItem) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    // Item 12 takes slot 1 and the used item slot 2. After the use, slot 1 must still hold 12 and
    // slot 2 must be free, which slotFree reports as 0.
    put(12);  // an item before it, to see the compaction
    hold(r.item);
    pressPart(r.hotspot);
    EXPECT_TRUE(level->flag("use" + std::to_string(r.use)));
    EXPECT_EQ(frameOf(r.moved), r.frame);
    EXPECT_EQ(showing(r.hotspot), !r.hidesHotspot);
    EXPECT_EQ(shown("stop_mc"), r.showsStop);
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), 12);
    EXPECT_EQ(level->strip().slotFree(2), 0);
    EXPECT_EQ(level->panels().selected(), 0);
}

// A refused item stays on the strip and stays visible; the tap costs the player only the
// selection. The prop, the flag and the hotspot must be as they were after all the wrong items
// have been tried.
TEST_P(Level7Uses, AnyOtherItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    enter(r);
    // Read after enter(), because the start is not 1 for each row: the box of use 10 already
    // stands at frame 2.
    const int before = frameOf(r.moved);
    // Every item that is no panel item (those open their panel instead) and has no use here.
    for (int other : {1, 2, 3, 4, 5, 7, 9, 13, 14, 15, 16}) {
        if (other == r.item) continue;
        hold(other);
        pressPart(r.hotspot);
        EXPECT_EQ(level->panels().selected(), 0) << other;
        EXPECT_TRUE(onStrip(other)) << other;
        // Clears the strip again, so that the wrong items do not pile up and fill its slots during
        // the loop.
        rt.handle([&] { level->strip().consume(other); });
    }
    EXPECT_FALSE(level->flag("use" + std::to_string(r.use)));
    EXPECT_EQ(frameOf(r.moved), before);
    EXPECT_TRUE(shown(r.hotspot));
}

// The suffix of a test name may hold only letters, digits and underscores and must be unique,
// which "use" with the row's number satisfies.
INSTANTIATE_TEST_SUITE_P(Room7, Level7Uses, ::testing::ValuesIn(useRows()),
                         [](const auto& info) { return "use" + std::to_string(info.param.use); });

// Item 4 is the right one for hitobj1, so the refusal can come only from its not being selected:
// owning the item is not enough.
TEST_F(Level7Test, AHotspotTapWithNothingSelectedChangesNothing) {
    ASSERT_TRUE(loaded);
    go("s43");
    put(4);
    pressPart("hitobj1");
    EXPECT_FALSE(level->flag("use1"));
    EXPECT_TRUE(shown("hitobj1"));
    EXPECT_EQ(level->strip().slotItem(1), 4);
}

// ------------------------------------------------------------------ the assemblies

TEST_F(Level7Test, PhotosInAnyOrderAndOnlyTheFifthChecksLeadToTheFrame) {
    ASSERT_TRUE(loaded);
    // The frame's view is entered before its close-up, the way a player gets there, so that the
    // return to "s6" and the back step to "bg1" at the end follow the real path.
    go("s6");
    go("s43");
    // a wrong photo is refused: it stays on the strip and the selection ends
    hold(1);
    // Photo 1 belongs in gap 4, so gap 1 refuses it. It remains on the strip and is the one used
    // last.
    pressPart("hitobj1");
    EXPECT_FALSE(level->flag("use1"));
    EXPECT_TRUE(onStrip(1));
    EXPECT_EQ(level->panels().selected(), 0);
    const std::vector<std::pair<int, int>> order = {{5, 3}, {1, 4}, {3, 5}, {2, 2}};  // gap, photo
    for (const auto& [gap, photo] : order) {
        hold(photo);
        pressPart("hitobj" + std::to_string(gap));
        EXPECT_TRUE(level->flag("use" + std::to_string(gap)));
        // Longer than the 300 ms after which the finished frame leads away, so a move started too
        // early, by fewer than five photos, would show here.
        rt.advance(350);
        EXPECT_EQ(level->currentLabel(), "s43") << gap;
    }
    // Selects without hold(), since photo 1 has kept its slot from the refused try; hold() would
    // place it a second time.
    rt.handle([&] { level->panels().select(1); });
    pressPart("hitobj4");
    EXPECT_TRUE(level->flag("use4"));
    // The two waits bracket the 300 ms step: at 290 ms the close-up is still there, at 310 ms the
    // level is back at the frame.
    rt.advance(290);
    EXPECT_EQ(level->currentLabel(), "s43");
    rt.advance(20);
    EXPECT_EQ(level->currentLabel(), "s6");
    EXPECT_EQ(frameOf("photoframe"), 2);
    EXPECT_FALSE(shown("hita"));
    EXPECT_TRUE(shown("photoframe.object6"));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(frameOf("photoframe.photo" + std::to_string(k)), 2) << k;
    // back goes to the frame's own parent, whose view of the frame is open too
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "bg1");
    EXPECT_EQ(frameOf("photoframe"), 2);
}

TEST_F(Level7Test, ToysInEitherOrderOpenTheShelf300msAfterTheSecond) {
    ASSERT_TRUE(loaded);
    for (bool robotFirst : {false, true}) {
        set({"use8", "use9"});
        // The second pass runs on the same level, where the first has raised both flags. They must
        // be down before "s27" and "s28" are entered, or the seats would be restored as filled.
        level->setFlag("use8", false);
        level->setFlag("use9", false);
        go("s27");
        go("s28");
        const std::vector<std::pair<int, std::string>> order =
            robotFirst ? std::vector<std::pair<int, std::string>>{{16, "hitobj9"}, {15, "hitobj8"}}
                       : std::vector<std::pair<int, std::string>>{{15, "hitobj8"}, {16, "hitobj9"}};
        hold(order[0].first);
        pressPart(order[0].second);
        // One toy alone must start nothing, so this waits past the 300 ms that the second toy
        // needs.
        rt.advance(400);
        EXPECT_EQ(level->currentLabel(), "s28");
        hold(order[1].first);
        pressPart(order[1].second);
        rt.advance(290);
        EXPECT_EQ(level->currentLabel(), "s28");
        rt.advance(20);
        EXPECT_EQ(level->currentLabel(), "s27");
        EXPECT_EQ(frameOf("toycups"), 2);
        EXPECT_EQ(frameOf("toycups.toy1"), 2);
        EXPECT_EQ(frameOf("toycups.toy2"), 2);
        EXPECT_FALSE(shown("hita5"));
        // Leaves the shelf, so that the next pass enters "s27" afresh with its flags cleared.
        go("bg1");
    }
}

TEST_F(Level7Test, TheFoldedNoteOpenInItsPanelLeavesForGoodWhenTheSofaLockOpens) {
    ASSERT_TRUE(loaded);
    // The note gets slot 1 and item 9 slot 2. The panel stays open on purpose while the lock is
    // dialled, as the assertion on panelvar1 confirms.
    hold(8);  // its panel (2) opens
    put(9);
    set({"ph2"});
    go("s13");
    // The lock takes no taps at first after its scene is shown; taps sent earlier would be lost
    // and the count below would be wrong.
    rt.advance(350);
    ASSERT_TRUE(level->flag("panelvar1"));
    // The same taps as the puzzleg1 row of lockRows(). Its fourth dial needs none, so it is left
    // out.
    for (auto [cell, taps] : {std::pair{"puzzleg1.z1", 2}, {"puzzleg1.z2", 3}, {"puzzleg1.z3", 1}})
        for (int t = 0; t < taps; ++t) pressPart(cell);
    rt.advance(350);
    ASSERT_TRUE(level->flag("opendesign"));
    EXPECT_EQ(level->currentLabel(), "s11");
    // The removal has moved item 9 from slot 2 to slot 1 although the panel is still open.
    EXPECT_EQ(level->strip().slotItem(1), 9);
    // Closing a panel normally shows its item again. Here the item has already left, and showing
    // it would leave a picture on the strip that holds no slot.
    close(2);
    EXPECT_FALSE(level->strip().itemClip(8)->visible()) << "the close showed the note again, beneath item 9";
    EXPECT_EQ(level->strip().slotItem(2), 0);
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

// Each row gives a scene, the flags raised before it is entered, what its parts must show, and a
// name for the test. Entries with frame 0 are about whether a part is shown, not about its frame.
const std::vector<RestoreRow>& restoreRows() {
    // The flags of a finished room, as far as the overview draws them. Those of panel 3's box,
    // "use10" and "openwheel", are not among them. With them up, draw1 must stand at 6 and pillow
    // at 4 at once, the end frames of their animations.
    const std::vector<std::string> all = {"use1", "use2", "use3", "use4", "use5", "use6", "use7", "use8", "use9",
                                          "use11", "opencolor", "opendesign", "opendiary", "opennumber", "openphone"};
    static const std::vector<RestoreRow> rows = {
        {"bg1", {},
         {{"photoframe", 1}, {"draw1", 1}, {"draws1", 1}, {"soffa", 1}, {"phonedraw", 1}, {"mancupboard", 1},
          {"pillow", 1}, {"toycups", 1}, {"escapeway", 1}, {"object1", 0, true}, {"object5", 0, true}},
         "OverviewAtStart"},
        {"bg1", all,
         {{"photoframe", 2}, {"draw1", 6}, {"draws1", 2}, {"soffa", 2}, {"phonedraw", 2}, {"mancupboard", 2},
          {"pillow", 4}, {"toycups", 2}, {"toycups.toy1", 2}, {"escapeway", 3}},
         "OverviewAllOpen"},
        {"bg1", {"n1", "n4", "n6", "n8", "use1", "use2", "use3", "use4", "use5", "use6"},
         {{"object1", 0, false}, {"object2", 0, true}, {"object4", 0, false}, {"photoframe.object6", 0, false},
          {"draw1.object8", 0, false}, {"draw1.object9", 0, true}},
         "OverviewHidesTakenPictures"},
        {"bg1", {"use3"},
         {{"photoframe", 1}, {"photoframe.photo3", 2}, {"photoframe.photo1", 1}},
         "OverviewOnePhoto"},
        {"s2", {"n2"}, {{"object2", 0, false}}, "PhotoTaken"},
        {"s6", {"use2"}, {{"photoframe", 1}, {"photoframe.photo2", 2}, {"hita", 0, true}}, "FrameBeforeThePhotos"},
        {"s6", {"use1", "use2", "use3", "use4", "use5", "n6"},
         {{"photoframe", 2}, {"hita", 0, false}, {"photoframe.object6", 0, false}},
         "FrameComplete"},
        {"s43", {"use1", "use5"},
         {{"photoframe.photo1", 2}, {"photoframe.photo5", 2}, {"photoframe.photo2", 1}, {"hitobj1", 0, false},
          {"hitobj5", 0, false}, {"hitobj2", 0, true}},
         "GapsFilled"},
        {"s10", {"use6", "n8"},
         {{"draw1", 6}, {"hitobj6", 0, false}, {"draw1.object8", 0, false}, {"draw1.object9", 0, true},
          {"stop_mc", 0, false}},
         "DrawerOpenAtOnce"},
        {"s10", {"opencolor", "opendiary", "opennumber"},
         {{"draws1", 2}, {"phonedraw", 2}, {"mancupboard", 2}},
         "DrawerRoomSideViews"},
        {"s11", {"opendesign"}, {{"soffa", 2}, {"hita1", 0, false}, {"soffa.object10", 0, true}}, "SofaOpen"},
        {"s11", {}, {{"soffa", 1}, {"hita1", 0, true}}, "SofaShut"},
        {"s17", {"opencolor", "use6", "opendiary", "opennumber"},
         {{"draws1", 3}, {"draw1", 6}, {"phonedraw", 2}, {"mancupboard", 2}, {"hita3", 0, false}},
         "CabinetOpen"},
        {"s21", {"opendiary", "opennumber"},
         {{"phonedraw", 3}, {"mancupboard", 2}, {"hita2", 0, false}},
         "PhoneTableOpen"},
        {"s24", {"opennumber", "opendiary", "use6", "opencolor", "n14"},
         {{"mancupboard", 2}, {"phonedraw", 2}, {"draw1", 6}, {"draws1", 2}, {"hita4", 0, false},
          {"mancupboard.object14", 0, false}, {"mancupboard.object15", 0, true}},
         "CupboardOpen"},
        {"s26", {"use7"}, {{"pillow", 4}, {"hitobj7", 0, false}, {"stop_mc", 0, false}}, "PillowOpenAtOnce"},
        {"s27", {"use9"}, {{"toycups", 1}, {"toycups.toy2", 2}, {"toycups.toy1", 1}, {"hita5", 0, true}}, "OneToyIn"},
        {"s27", {"use8", "use9"}, {{"toycups", 2}, {"hita5", 0, false}}, "BothToysIn"},
        {"s28", {"use8"}, {{"toy1", 2}, {"toy2", 1}, {"hitobj8", 0, false}, {"hitobj9", 0, true}}, "SeatsFilled"},
        {"s29", {"use11"}, {{"escapeway", 2}, {"hita7", 0, true}}, "DoorHandleOn"},
        {"s29", {"use11", "openphone"}, {{"escapeway", 3}, {"hita7", 0, true}}, "DoorPhoneOpen"},
        // once the phone lock is open the handset is marked as the thing to lift
        {"s30", {"use11"}, {{"escapeway", 2}, {"hitobj11", 0, false}}, "CloseUpHandleOn"},
        {"s30", {"use11", "openphone"}, {{"escapeway", 3}, {"escapeway.callcue", 0, true}}, "CloseUpPhoneOpen"},
        // a scene lock's lamp shows whether the clue it waits for has been read; another
        // lock's clue lights nothing
        {"s13", {"ph5", "ph7", "ph8", "phm"}, {{"cluelamp", 1}}, "SofaLampDark"},
        {"s13", {"ph2"}, {{"cluelamp", 2}}, "SofaLampLit"},
        {"s18", {"ph2", "ph5", "ph8", "phm"}, {{"cluelamp", 1}}, "CabinetLampDark"},
        {"s18", {"ph7"}, {{"cluelamp", 2}}, "CabinetLampLit"},
        {"s22", {"ph2", "ph7", "ph8", "phm"}, {{"cluelamp", 1}}, "PhoneTableLampDark"},
        {"s22", {"ph5"}, {{"cluelamp", 2}}, "PhoneTableLampLit"},
        {"s25", {"ph2", "ph5", "ph7", "phm"}, {{"cluelamp", 1}}, "CupboardLampDark"},
        {"s25", {"ph8"}, {{"cluelamp", 2}}, "CupboardLampLit"},
        {"s31", {"ph2", "ph5", "ph7", "ph8"}, {{"cluelamp", 1}}, "PhoneLockLampDark"},
        {"s31", {"phm"}, {{"cluelamp", 2}}, "PhoneLockLampLit"},
        // the keypad by the door is dead until the door has its handle
        {"s30", {}, {{"escapeway", 1}, {"escapeway.phoneoff", 0, true}}, "CloseUpKeypadDead"},
    };
    return rows;
}

class Level7Restores : public Level7Test, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(Level7Restores, SceneShowsWhatItsFlagsSay) {
    expectRestore(GetParam(), "s7", "s6");  // from away, so that the overview is entered afresh too
}

INSTANTIATE_TEST_SUITE_P(Room7, Level7Restores, ::testing::ValuesIn(restoreRows()), leveltest::rowName<RestoreRow>);

// The links and hotspots cover the whole thing they stand for where the views draw it: the bed
// (its frame as well as its pillow), the phone table (its telephone as well as its locked
// drawer), the pillow that takes the scissors (all of it, not only its seam), and nothing
// beside them.
TEST_F(Level7Test, LinksCoverTheirThingsWhereTheViewsDrawThem) {
    ASSERT_TRUE(loaded);
    // Each row is a view, a link, a point, and whether a tap at that point belongs to the link.
    // The false rows keep an area from being enlarged over its neighbours: hit14 reaches down to
    // 500 but must not reach up to 250.
    expectTaps({
        {"bg1", "hit14", 1150, 360, true},   // the pillow
        {"bg1", "hit14", 1150, 500, true},   // the bed's frame below it
        {"bg1", "hit14", 1180, 250, false},  // the toy shelf above
        {"s21", "hita2", 629, 216, true},    // the telephone on the table
        {"s21", "hita2", 760, 330, true},    // the drawer with its lock
        {"s21", "hita2", 700, 470, true},    // the legs
        {"s21", "hita2", 260, 405, false},   // the cupboard beside it
        {"s26", "hitobj7", 560, 230, true},  // the pillow's top, far from its seam
        {"s26", "hitobj7", 560, 400, true},  // its seam
        {"s26", "hitobj7", 900, 560, false}, // the blanket beside it
    });
}

// The loop jumps straight from scene to scene, so a parent cannot come from where the player was
// before: "s13" is entered from "s10" and must still put "s11" on the back stack.
TEST_F(Level7Test, ClueScenesSetTheirFlagsAndEveryZoomScenePushesItsParent) {
    ASSERT_TRUE(loaded);
    const std::vector<std::pair<std::string, std::string>> parents = {
        {"s1", "bg1"}, {"s6", "bg1"}, {"s43", "s6"}, {"s10", "bg1"}, {"s13", "s11"}, {"s18", "s17"},
        {"s22", "s21"}, {"s25", "s24"}, {"s28", "s27"}, {"s30", "s29"}, {"s31", "s30"}, {"s9", "bg1"}};
    for (const auto& [scene, parent] : parents) {
        go(scene);
        // An assertion and not an expectation, because back() on an empty container is undefined
        // behaviour.
        ASSERT_FALSE(level->backStack().empty()) << scene;
        EXPECT_EQ(level->backStack().back(), parent) << scene;
        EXPECT_TRUE(shown("backbtn")) << scene;
    }
    // None of the scenes visited so far may raise this flag, not even "s18", whose lock waits for
    // it. Only the clue's own scene "s16" does, and that scene leaves ph8 alone.
    EXPECT_FALSE(level->flag("ph7"));
    go("s16");
    EXPECT_TRUE(level->flag("ph7"));
    EXPECT_FALSE(level->flag("ph8"));
    go("s23");
    EXPECT_TRUE(level->flag("ph8"));
}

// ------------------------------------------------------------------ the animated props

TEST_F(Level7Test, TheDrawerOpensIn1200msUnderTheBlockerAndOffersItsTwoItems) {
    ASSERT_TRUE(loaded);
    go("s10");
    hold(7);
    pressPart("hitobj6");
    EXPECT_TRUE(shown("stop_mc"));
    // Each frame lasts 300 ms: 2 at the tap, 3 at 300, 4 at 600, 5 at 900, and 6 at 1200 ms, when
    // the blocker is gone and the contents can be taken.
    for (int f = 2; f <= 5; ++f) {
        EXPECT_EQ(frameOf("draw1"), f);
        rt.advance(300);
    }
    EXPECT_EQ(frameOf("draw1"), 6);
    EXPECT_FALSE(shown("stop_mc"));
    pressPart("draw1.object9");
    EXPECT_TRUE(level->flag("n9"));
    // The overview draws its own view of the drawer. Item 9, just taken, must be missing there
    // too, while item 8, still in the drawer, is shown.
    go("bg1");
    EXPECT_TRUE(shown("draw1.object8"));
    EXPECT_FALSE(shown("draw1.object9"));
}

TEST_F(Level7Test, ThePillowOpensIn600msAndLiftsTheBlocker) {
    ASSERT_TRUE(loaded);
    go("s26");
    hold(14);
    pressPart("hitobj7");
    EXPECT_TRUE(shown("stop_mc"));
    // Stops 10 ms short of the last step, where the pillow is at frame 3 and still blocked; the
    // next 20 ms carry it past 600 ms to frame 4.
    rt.advance(590);
    EXPECT_EQ(frameOf("pillow"), 3);
    EXPECT_TRUE(shown("stop_mc"));
    rt.advance(20);
    EXPECT_EQ(frameOf("pillow"), 4);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("pillow.object16"));
}

// ------------------------------------------------------------------ panels

struct CloseRow {
    // Counted from 1, as close() expects it.
    int panel;
    int item;
    // Raised while the panel is open, as if by the player's taps inside it, so it is the close
    // itself that has to read them.
    std::vector<std::string> flags;
    // The frame of the item's strip icon after the close. It follows how far the contents have
    // come: for panel 3, "ph3x" gives 2, "use10" as well gives 3, and "openwheel" on top gives 4.
    int icon;
    const char* content;  // "" : no content frame set
    // Where the contents stand after the close, having been put at frame 2 before it. The box of
    // panel 1 goes back to 1 while unsolved and on to 3 with "openpan"; the diary stays at 2.
    int contentFrame;
};

void PrintTo(const CloseRow& r, std::ostream* os) { *os << "panel" << r.panel << "_" << r.icon; }

const std::vector<CloseRow>& closeRows() {
    static const std::vector<CloseRow> rows = {
        {1, 6, {"ph1"}, 1, "panel1_mc.blbox", 1},
        {1, 6, {"ph1", "openpan"}, 2, "panel1_mc.blbox", 3},
        {2, 8, {"ph2"}, 2, "", 0},
        {3, 10, {"ph3x"}, 2, "", 0},
        {3, 10, {"ph3x", "use10"}, 3, "", 0},
        {3, 10, {"ph3x", "use10", "openwheel"}, 4, "", 0},
        {4, 11, {"ph4"}, 2, "", 0},
        {4, 11, {"ph4", "ph6"}, 3, "", 0},
        {5, 12, {"ph5"}, 2, "panel5_mc.diarry", 2},
        {6, 17, {"ph9"}, 2, "", 0},
        {7, 18, {"phm"}, 2, "", 0},
    };
    return rows;
}

class Level7Closes : public Level7Test, public ::testing::WithParamInterface<CloseRow> {};

// Opening hides the item, raises panelvar1 and the panel blocker and leaves nothing selected; the
// close must undo the first three and set the icon from the flags.
TEST_P(Level7Closes, CloseSetsTheIconAndShowsTheItemAgain) {
    const CloseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    put(r.item);
    open(r.item);
    EXPECT_TRUE(level->flag("panelvar1"));
    EXPECT_TRUE(shown("panel_stop"));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->panels().selected(), 0);
    const std::string content = r.content;
    // Sends the contents away from their first frame, so that a close that resets them can be told
    // from one that leaves them alone.
    if (!content.empty()) rt.handle([&] { level->toFrame(content, 2); });
    set(r.flags);
    close(r.panel);
    EXPECT_FALSE(level->flag("panelvar1"));
    EXPECT_FALSE(shown("panel_stop"));
    EXPECT_TRUE(onStrip(r.item));
    EXPECT_EQ(frameOf("inventory.obj" + std::to_string(r.item)), r.icon);
    if (!content.empty()) {
        EXPECT_EQ(frameOf(content), r.contentFrame);
    }
    // The panel must be back at its resting place, the same for each row, so its slide has to end
    // within the 600 ms that close() waits.
    EXPECT_DOUBLE_EQ(level->part("panel" + std::to_string(r.panel) + "_mc")->x(), -675.25);
}

INSTANTIATE_TEST_SUITE_P(Room7, Level7Closes, ::testing::ValuesIn(closeRows()));

struct ConsumeRow {
    // The item that opens the panel, and the item found inside it. Taking the second is what makes
    // the first leave at the next close.
    int panel, item, yields;
    // The flag that records that the removal is done.
    const char* once;
};

class Level7Consumes : public Level7Test, public ::testing::WithParamInterface<ConsumeRow> {};

// The item is placed between two others, so its removal must close a gap. For panel 1 the strip
// goes from 3, 6, 5, 7 to 3, 5, 7, with slot 4 free.
TEST_P(Level7Consumes, ThePanelItemLeavesOnceOnTheFirstCloseAfterItsContentWasTaken) {
    const ConsumeRow& r = GetParam();
    ASSERT_TRUE(loaded);
    put(3);
    put(r.item);
    put(5);
    // Opening and closing alone must not remove the item, however often it is done; only the taken
    // content counts.
    for (int k = 0; k < 2; ++k) {  // opened and closed before: still there
        open(r.item);
        close(r.panel);
        EXPECT_TRUE(onStrip(r.item));
    }
    open(r.item);
    // Stands for the pick-up inside the panel: it raises the content's flag and gives it the next
    // slot, here the fourth.
    put(r.yields);
    close(r.panel);
    EXPECT_TRUE(level->flag(r.once));
    EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
    EXPECT_EQ(level->strip().slotItem(1), 3);
    EXPECT_EQ(level->strip().slotItem(2), 5);
    EXPECT_EQ(level->strip().slotItem(3), r.yields);
    EXPECT_EQ(level->strip().slotFree(4), 0);
}

INSTANTIATE_TEST_SUITE_P(Room7, Level7Consumes,
                         ::testing::Values(ConsumeRow{1, 6, 7, "a7"}, ConsumeRow{3, 10, 11, "a11"},
                                           ConsumeRow{4, 11, 12, "a12"}),
                         [](const auto& info) { return "panel" + std::to_string(info.param.panel); });

TEST_F(Level7Test, PanelContentsKeepTheirFrameAcrossOpeningsAndTheirTapsSetClues) {
    ASSERT_TRUE(loaded);
    put(11);
    open(11);
    EXPECT_EQ(level->part("panel4_mc.toybox.toyy1"), nullptr);  // the inner lid comes with frame 2
    pressPart("panel4_mc.toybox.toyy");
    EXPECT_TRUE(level->flag("ph4"));
    close(4);
    // A change of scene between the two openings shows that the contents' frame belongs to the
    // panel and is not reset by entering a scene.
    go("s24");
    open(11);
    EXPECT_EQ(frameOf("panel4_mc.toybox"), 2);
    pressPart("panel4_mc.toybox.toyy1");
    EXPECT_TRUE(level->flag("ph6"));
    EXPECT_EQ(frameOf("panel4_mc.toybox"), 3);
    close(4);
    put(12);
    open(12);
    pressPart("panel5_mc.diarry.diary1");
    EXPECT_TRUE(level->flag("ph5"));
    // Lowered by hand, because the first page has just raised it; otherwise the check after the
    // second page could not tell which page had done so.
    level->setFlag("ph5", false);
    pressPart("panel5_mc.diarry.diary2");  // the second page sets nothing
    EXPECT_EQ(frameOf("panel5_mc.diarry"), 3);
    EXPECT_FALSE(level->flag("ph5"));
}

TEST_F(Level7Test, ThePanelsTilesStartAfreshWhenTheBoxIsClosedUnsolved) {
    ASSERT_TRUE(loaded);
    put(6);
    open(6);
    pressPart("panel1_mc.blbox.box1");
    EXPECT_TRUE(level->flag("ph1"));
    rt.advance(150);
    // The first tap picks the tile and the second works on the picked one, taking its frame from 5
    // to 1. After the unsolved close and a new opening it must read 5 again.
    pressPart("panel1_mc.blbox.puzzlegbutt.z1");
    pressPart("panel1_mc.blbox.puzzlegbutt.b1");
    EXPECT_EQ(frameOf("panel1_mc.blbox.puzzlegbutt.z1"), 1);
    close(1);
    EXPECT_EQ(frameOf("panel1_mc.blbox"), 1);
    EXPECT_EQ(frameOf("inventory.obj6"), 1);
    open(6);
    EXPECT_EQ(frameOf("panel1_mc.blbox"), 1);
    pressPart("panel1_mc.blbox.box1");
    EXPECT_EQ(frameOf("panel1_mc.blbox.puzzlegbutt.z1"), 5);
}

TEST_F(Level7Test, SelectingWhileAPanelIsOpenLiftsThePanelBlocker) {
    ASSERT_TRUE(loaded);
    put(10);
    put(9);
    open(10);
    EXPECT_TRUE(shown("panel_stop"));
    // Item 9 has its use on a hotspot inside panel 3 (use 10), so it must be selectable while that
    // panel is open. The blocker goes, but panelvar1 stays up because the panel has not been
    // closed.
    rt.handle([&] { level->panels().select(9); });
    EXPECT_FALSE(shown("panel_stop"));
    EXPECT_EQ(level->panels().selected(), 9);
    EXPECT_TRUE(level->flag("panelvar1"));
}

// ------------------------------------------------------------------ clue items

TEST_F(Level7Test, ClueItemsLeaveOnceAndOnlyWithTheirOpenFlag) {
    ASSERT_TRUE(loaded);
    // For each step of freefun: its number, the flag it waits for, the item it takes and the flag
    // that makes it act only once.
    const std::vector<std::tuple<int, std::string, int, std::string>> clues = {
        {1, "opendesign", 8, "fr1"}, {2, "opendiary", 12, "fr2"}, {3, "openphone", 18, "fr3"}, {4, "openwheel", 17, "fr4"}};
    for (const auto& clue : clues) {  // plain names: clang 14 captures no structured binding
        const int k = std::get<0>(clue), item = std::get<2>(clue);
        const std::string &openFlag = std::get<1>(clue), &once = std::get<3>(clue);
        put(item);
        put(1);
        // Called before the puzzle is solved: the item must stay, and the call must not use up the
        // single removal, which the next call still has to make.
        rt.handle([&] { level->freefun(k); });
        EXPECT_TRUE(onStrip(item)) << k;
        level->setFlag(openFlag);
        rt.handle([&] { level->freefun(k); });
        EXPECT_TRUE(level->flag(once)) << k;
        EXPECT_FALSE(level->strip().itemClip(item)->visible()) << k;
        // Item 1 was placed second and moves up to slot 1 when the clue item goes.
        EXPECT_EQ(level->strip().slotItem(1), 1) << k;
        // a second call changes nothing, even for an item back on the strip
        put(item);
        // The removal has hidden the clip and put() does not show it, so it is shown by hand;
        // onStrip() would fail without it.
        level->strip().itemClip(item)->setVisible(true);
        rt.handle([&] { level->freefun(k); });
        EXPECT_TRUE(onStrip(item)) << k;
        // Empties the strip, so that the next clue item starts in slot 1 again.
        rt.handle([&] {
            level->strip().consume(item);
            level->strip().consume(1);
        });
    }
}

// ------------------------------------------------------------------ the locks

struct LockRow {
    const char* lock;
    const char* scene;    // where it stands ("" : in a panel)
    // The clue flag without which the right answer does nothing; it is the same flag that lights
    // this scene's cluelamp in restoreRows().
    const char* gate;
    std::vector<int> taps;  // taps per dial from the drawn start to the answer
    const char* openFlag;
    // It is also the parent of the lock's scene, so a step back leads to the same place; only
    // openFlag tells the two apart.
    const char* after;      // the scene the success step goes to
    int clueItem;           // leaves the strip (0 : none)
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.lock; }

const std::vector<LockRow>& lockRows() {
    static const std::vector<LockRow> rows = {
        {"puzzleg1", "s13", "ph2", {2, 3, 1, 0}, "opendesign", "s11", 8},
        {"puzzleg2", "s22", "ph5", {1, 4, 4}, "opendiary", "s21", 12},
        {"puzzleg3", "s25", "ph8", {8, 5, 3, 1}, "opennumber", "s24", 0},
        {"puzzleg4", "s18", "ph7", {2, 3, 4}, "opencolor", "s17", 0},
        {"puzzleg5", "s31", "phm", {9, 7, 5, 3}, "openphone", "s30", 18},
    };
    return rows;
}

class Level7Locks : public Level7Test, public ::testing::WithParamInterface<LockRow> {
protected:
    // Valid only for a lock still at its drawn start, since the taps are counted from there: {2,
    // 3, 1, 0} turns the first three dials and leaves the fourth. The lock must also have begun to
    // take taps.
    void dial(const LockRow& r) {
        for (size_t i = 0; i < r.taps.size(); ++i)
            for (int t = 0; t < r.taps[i]; ++t) pressPart(std::string(r.lock) + ".z" + std::to_string(i + 1));
    }
};

TEST_P(Level7Locks, AnswerOpensOnlyWithTheGate) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    // Puts the clue item on the strip beforehand, so that its removal by the success step can be
    // seen.
    if (r.clueItem) put(r.clueItem);
    go(r.scene);
    pressPart(std::string(r.lock) + ".z1");  // not armed yet
    EXPECT_EQ(frameOf(std::string(r.lock) + ".z1"), 1);
    rt.advance(320);
    dial(r);
    // Waits past the 300 ms of the success step: the answer is in, but without the gate neither
    // the flag nor the scene may change.
    rt.advance(400);
    EXPECT_FALSE(level->flag(r.openFlag));
    EXPECT_EQ(level->currentLabel(), r.scene);
    level->setFlag(r.gate);
    // Leaving and entering again puts the dials back to their start. Dialling on from the answer
    // would turn them away from it.
    go(r.after);
    go(r.scene);
    rt.advance(320);
    dial(r);
    // The lock itself reports open as soon as the last dial is right, while the level's flag and
    // the change of scene follow 300 ms later. The cast gives access to the lock's own state.
    auto* lock = dynamic_cast<puzzles::DialLock*>(level->part(r.lock));
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->opened());
    rt.advance(290);
    EXPECT_FALSE(level->flag(r.openFlag));
    rt.advance(20);
    EXPECT_TRUE(level->flag(r.openFlag));
    EXPECT_EQ(level->currentLabel(), r.after);
    if (r.clueItem) {
        EXPECT_FALSE(level->strip().itemClip(r.clueItem)->visible());
    }
}

// The success step is tied to the stay in the scene. Going back within its 300 ms drops it, so the
// flag stays down although the answer was right and the gate was up.
TEST_P(Level7Locks, LeavingBeforeTheStepLeavesItShut) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    level->setFlag(r.gate);
    go(r.scene);
    rt.advance(320);
    dial(r);
    rt.handle([&] { level->back(); });
    rt.advance(400);
    EXPECT_FALSE(level->flag(r.openFlag));
    EXPECT_EQ(level->currentLabel(), r.after);
}

INSTANTIATE_TEST_SUITE_P(Room7, Level7Locks, ::testing::ValuesIn(lockRows()),
                         [](const auto& info) { return std::string(info.param.lock); });

TEST_F(Level7Test, TheDiscLockWaitsInItsClosedPanelForTheArrowCard) {
    ASSERT_TRUE(loaded);
    put(10);
    open(10);
    // Sends the box straight to the frame with the discs, without the use of item 9 that normally
    // leads there.
    rt.handle([&] { level->toFrame("panel3_mc.blackbox", 3); });
    const std::string lock = "panel3_mc.blackbox.puzzleg6";
    // the discs' own frames are set at once; their arrows are what counts
    const std::vector<int> own = {4, 3, 2, 1, 1, 3, 2, 4};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(frameOf(lock + ".z" + std::to_string(k)), own[size_t(k - 1)]);
    rt.advance(120);
    // Pairs of disc and number of turns. Tapping a disc picks it and b1 turns the picked one by a
    // step; discs 1 and 8 stay as drawn. Disc 2 gets two turns, so its arrow goes from frame 1 to
    // 3.
    const std::vector<std::pair<int, int>> turns = {{2, 2}, {3, 1}, {4, 3}, {5, 3}, {6, 2}, {7, 1}};
    for (const auto& [disc, n] : turns) {
        pressPart(lock + ".z" + std::to_string(disc));
        for (int t = 0; t < n; ++t) pressPart(lock + ".b1");
    }
    EXPECT_EQ(frameOf(lock + ".z2.s"), 3);
    rt.advance(400);
    EXPECT_FALSE(level->flag("openwheel"));  // no arrow card seen yet
    // Unlike the tiles in panel 1, the discs keep their turns over the close, and disc 7 stays
    // picked. The test relies on both when it presses only b1 after the reopening.
    close(3);
    level->setFlag("ph9");
    open(10);
    EXPECT_EQ(frameOf("panel3_mc.blackbox"), 3);
    for (int t = 0; t < 4; ++t) pressPart(lock + ".b1");  // disc 7 round once more
    EXPECT_FALSE(level->flag("openwheel"));
    // The last of the four turns brings the right arrows back, now with ph9 up. The step comes
    // about 300 ms later, so 290 ms is too early and 330 ms is enough; the box then shows its last
    // frame with item 11.
    rt.advance(290);
    EXPECT_FALSE(level->flag("openwheel"));
    rt.advance(40);
    EXPECT_TRUE(level->flag("openwheel"));
    EXPECT_EQ(frameOf("panel3_mc.blackbox"), 4);
    EXPECT_TRUE(shown("panel3_mc.blackbox.object11"));
}

// ------------------------------------------------------------------ the door

TEST_F(Level7Test, ThePhoneCallSendsTheLevelToTheDoor1500msLaterOrBackIsQuicker) {
    ASSERT_TRUE(loaded);
    set({"use11", "openphone"});
    go("s29");
    go("s30");
    EXPECT_EQ(frameOf("escapeway"), 3);
    // Lifting the handset raises ph12 at once, while the move to the door is only scheduled; the
    // waits of 1490 and 20 ms lie on either side of its 1500 ms.
    pressPart("escapeway.zoomw1");
    EXPECT_TRUE(level->flag("ph12"));
    EXPECT_EQ(frameOf("escapeway.phonee.clk"), 2);
    rt.advance(1490);
    EXPECT_EQ(level->currentLabel(), "s30");
    rt.advance(20);
    EXPECT_EQ(level->currentLabel(), "s29");
    // The level counts as ended once the door's scene is entered after the call. Its link and the
    // back button are gone and the blocker is up, so the player can go nowhere else.
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(shown("hita7"));
    EXPECT_EQ(frameOf("escapeway"), 4);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("backbtn"));
}

TEST_F(Level7Test, BackBeforeTheCallsMoveEndsTheLevelAtTheDoorAndTheMoveIsDropped) {
    ASSERT_TRUE(loaded);
    set({"use11", "openphone"});
    go("s29");
    go("s30");
    pressPart("escapeway.zoomw1");
    rt.advance(500);
    // The call is already made, so entering the door's scene by hand ends the level without
    // waiting for the scheduled move.
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "s29");
    EXPECT_TRUE(level->ended());
    go("s10");  // whatever the level shows later, the dropped move never comes
    // Together with the 500 ms before the back step this makes 2000 ms since the call, well past
    // the 1500 at which the dropped move would have come.
    rt.advance(1500);
    EXPECT_EQ(level->currentLabel(), "s10");
}

TEST_F(Level7Test, TheCloseUpsPhoneLinksAreWiredOnlyOnTheirFrames) {
    ASSERT_TRUE(loaded);
    go("s29");
    go("s30");
    // Without the handle the door stands at frame 1, where a tap on the telephone must lead
    // nowhere.
    pressPart("escapeway.phonee");
    EXPECT_EQ(level->currentLabel(), "s30");
    level->setFlag("use11");
    // The flag alone does not change the scene on show. It has to be entered again to stand at
    // frame 2, where zoomw leads to the lock in "s31".
    go("s29");
    go("s30");
    EXPECT_FALSE(showing("escapeway.callcue"));  // the handset is not marked before the lock opens
    pressPart("escapeway.zoomw");
    EXPECT_EQ(level->currentLabel(), "s31");
}

}  // namespace

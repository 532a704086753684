// Level 8's rules as tables: the use table against item, hotspot and gate; the scenes'
// restores from the room flags; the panels' close rules; the coins; the clue removals; the
// locks, the disc box, the colouring and the keypad against their answers and gates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "engine/input/HitTest.h"
#include "engine/services/Fakes.h"
#include "tests/levels/LevelFixture.h"
#include "levels/level8/level8.h"
#include "puzzles/colouring/Colouring.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/disc/Disc.h"

namespace {

using room8::level8;

// Level 8 on a stage of its own (no shell), built from its drawing, on its overview.
class Level8Test : public leveltest::LevelTest<level8> {
protected:
    Level8Test() : LevelTest(8, 50) {}

    // Sets flags directly, without playing the steps that normally set them. Most tests call it
    // before go(), because a scene sets up its props from the flags as it is entered.
    void set(const std::vector<std::string>& flags) {
        for (const auto& f : flags) level->setFlag(f);
    }
    // Puts item n on the first free slot, as a pick-up would.
    void give(int n) {
        // A pick-up leaves two traces, the item's "n" flag and its place on the strip, so both are
        // made here. Items land in the order of the calls: give(3) and then give(1) puts 3 on slot
        // 1 and 1 on slot 2.
        level->setFlag("n", n);
        rt.handle([&] { level->strip().place(n, level->strip().freeSlot()); });
    }
    // Goes straight to the panels, without a tap on the strip. An item that owns a panel opens it
    // and leaves selected() at 0; any other item stays selected until a hotspot is pressed.
    void select(int n) {
        rt.handle([&] { level->panels().select(n); });
    }
    // No time passes between the presses, so this suits parts that step at once on a tap, such as
    // dials and colour areas, and not the discs, which have their own turn().
    void pressTimes(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) pressPart(path);
    }
    // k is the number in the clip name "panelK_mc". The panel is found through the item that owns
    // it, since the panels are looked up by item and not by number.
    void closePanel(int k) {
        rt.handle([&] { level->panels().closePanel(level->panels().panelOfItem(panelItem(k))); });
    }
    // Maps a panel number, 1 to 9, to the item that opens it; entry 0 only fills the gap. The
    // order is not that of the items: panel 5 belongs to item 8 and panel 6 to item 7. The index
    // is not checked, so k must stay within 0 to 9.
    static int panelItem(int k) {
        static const int items[] = {0, 1, 3, 4, 5, 8, 7, 11, 14, 12};
        return items[k];
    }
    // Asks in both directions, item to slot and slot to item, so a compaction that moved one side
    // and forgot the other fails here. The slot is tested first because 0 means that the item has
    // none.
    bool onStrip(int n) { return level->strip().itemSlot(n) > 0 && level->strip().slotItem(level->strip().itemSlot(n)) == n; }
    std::string coinText() { return textOf("inventory.obj10.coin_txt"); }
};

// ------------------------------------------------------------------ the use table

using leveltest::UseRow;

// The columns after the preset flags are the flag set by the use, the prop, its frame right after
// the press, whether "stop_mc" is up then, and whether the hotspot is hidden. The frame is 2 even
// for props that play on to a later one. The pen is the one use that raises no blocker. Coins two
// to five are missing because their hotspots lie inside the coin box; the coin test covers them.
const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {"pen_on_paper", 2, "bg1", "panel2_mc.hitobj1", {}, "use1", "panel2_mc.paper", 2, false, true},
        {"key_on_drawer", 6, "s10", "hitobj2", {}, "use2", "keydraw", 2, true, true},
        {"screwdriver_on_frame", 9, "s15", "hitobj3", {}, "use3", "photoframe", 2, true, true},
        {"card_on_reader", 13, "s21", "hitobj9", {}, "use9", "swipemachine", 2, true, true},
        {"first_coin", 10, "s16", "hitobj4", {"ggvar"}, "use4", "coinbox", 2, true, true},
    };
    return rows;
}

class Level8Uses : public Level8Test, public ::testing::WithParamInterface<UseRow> {};

// Everything is checked before any time passes, so an animated prop is still on its first step and
// its blocker still up.
TEST_P(Level8Uses, MatchSetsTheFlagSendsThePropOnAndTakesTheItem) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    set(r.preset);
    go(r.scene);
    give(r.item == 6 ? 9 : 6);  // an item below it, so the compaction shows
    give(r.item);
    // The flag "ggvar" stands for all five coins held, but the number itself lives in this field.
    // It has to be 5 for one use to leave the 4 checked below.
    if (r.item == 10) rt.handle([&] { level->setFieldValue("ggcout", "5"); });
    select(r.item);
    pressPart(r.hotspot);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), r.frame);
    EXPECT_EQ(shown("stop_mc"), r.stop);
    EXPECT_EQ(level->panels().selected(), 0);
    // A coin is the one item here that outlives its use: the count drops by one and the item keeps
    // its slot while any are left.
    if (r.item == 10) {
        EXPECT_TRUE(onStrip(10));  // four coins left
        EXPECT_EQ(level->strip().counterCount(), 4);
        EXPECT_EQ(coinText(), "4");
    } else {
        EXPECT_FALSE(onStrip(r.item));
        EXPECT_FALSE(level->strip().itemClip(r.item)->visible());
        EXPECT_EQ(level->strip().slotItem(1), r.item == 6 ? 9 : 6);
        // Zero stands for an empty slot. The used item stood on slot 2, above the filler on slot
        // 1, and nothing may be left there.
        EXPECT_EQ(level->strip().slotFree(2), 0);
    }
    // A hotspot may be gone altogether once its prop has moved on to another frame, and part()
    // then gives null; visibility is checked only where the part still exists.
    if (level->part(r.hotspot)) {
        EXPECT_EQ(!shown(r.hotspot), r.hidden);
    }
}

// Refused items stay on the strip, so it fills up as the loop runs. The prop is compared with the
// frame it had on entry rather than with a fixed number.
TEST_P(Level8Uses, AnyOtherItemOnlyEndsTheSelection) {
    const UseRow& r = GetParam();
    ASSERT_TRUE(loaded);
    set(r.preset);
    go(r.scene);
    const int before = frameOf(r.prop);
    // Items that are not panel items (those open their panel) and have no row here.
    for (int other : {2, 6, 9, 10, 13}) {
        if (other == r.item) continue;
        give(other);
        select(other);
        // Without this check, the 0 expected after the press would also pass for an item that was
        // never selected at all.
        ASSERT_EQ(level->panels().selected(), other);
        pressPart(r.hotspot);
        EXPECT_EQ(level->panels().selected(), 0) << other;
        EXPECT_TRUE(onStrip(other)) << other;
    }
    EXPECT_FALSE(level->flag(r.flag));
    EXPECT_EQ(frameOf(r.prop), before);
    EXPECT_FALSE(shown("stop_mc"));
}

INSTANTIATE_TEST_SUITE_P(Room8, Level8Uses, ::testing::ValuesIn(useRows()),
                         leveltest::rowName<UseRow>);

// Holding the right item is not enough: the key is on the strip here, but the use table is matched
// against the selected item.
TEST_F(Level8Test, AHotspotTapWithNothingSelectedDoesNothing) {
    ASSERT_TRUE(loaded);
    go("s10");
    give(6);
    pressPart("hitobj2");
    EXPECT_FALSE(level->flag("use2"));
    EXPECT_TRUE(onStrip(6));
    EXPECT_EQ(frameOf("keydraw"), 1);
}

// ------------------------------------------------------------------ animated props

TEST_F(Level8Test, TheKeyDrawerStepsEvery300MsThenOffersTheRoundBoxAndLiftsTheBlocker) {
    ASSERT_TRUE(loaded);
    go("s10");
    give(6);
    select(6);
    pressPart("hitobj2");
    // The press itself shows frame 2. Each wait of 320 ms covers one step of 300 ms, so the loop
    // sees 2, 3, 4 and 5, and its fourth wait brings the resting frame 6. The blocker stays up
    // until then.
    for (int f = 2; f <= 5; ++f) {
        EXPECT_EQ(frameOf("keydraw"), f);
        EXPECT_TRUE(shown("stop_mc"));
        rt.advance(320);
    }
    EXPECT_EQ(frameOf("keydraw"), 6);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("keydraw.object7"));
    pressPart("keydraw.object7");
    EXPECT_TRUE(level->flag("n7"));
    // Back on "s10" later: the drawer rests open at once, without item 7 now.
    go("bg1");
    go("s10");
    EXPECT_EQ(frameOf("keydraw"), 6);
    EXPECT_FALSE(shown("keydraw.object7"));
    EXPECT_FALSE(shown("hitobj2"));
}

TEST_F(Level8Test, ThePhotoFrameOffersTheCoinsThatAreNotYetTaken) {
    ASSERT_TRUE(loaded);
    go("s15");
    give(9);
    select(9);
    pressPart("hitobj3");
    // Four steps lead from frame 2 to 6. One long wait of 1240 ms covers them, with 10 ms to spare
    // for each.
    rt.advance(4 * 310);
    EXPECT_EQ(frameOf("photoframe"), 6);
    EXPECT_FALSE(shown("stop_mc"));
    pressPart("photoframe.coins12");
    EXPECT_TRUE(level->flag("k12"));
    // "bg1" draws the photo frame as well, and "s15" is entered afresh afterwards. Both have to
    // leave out the taken coin by its own flag, "k12", and still show the others.
    go("bg1");
    EXPECT_EQ(frameOf("photoframe"), 6);
    EXPECT_FALSE(shown("photoframe.coins12"));
    EXPECT_TRUE(shown("photoframe.coins11"));
    go("s15");
    EXPECT_FALSE(shown("photoframe.coins12"));
    EXPECT_TRUE(shown("photoframe.coins10"));
}

TEST_F(Level8Test, TheCardReaderLinksToItsScreenOnceTheCardWasSwiped) {
    ASSERT_TRUE(loaded);
    go("s21");
    // The link exists only on the reader's last frame, so before the swipe part() finds nothing
    // under that path.
    EXPECT_EQ(level->part("swipemachine.zoom1"), nullptr);
    give(13);
    select(13);
    pressPart("hitobj9");
    rt.advance(2 * 310);
    EXPECT_EQ(frameOf("swipemachine"), 4);
    EXPECT_FALSE(shown("stop_mc"));
    // A press anywhere on the lit screen (the reader's screen spans -120..120 x -82..-12 of
    // its own drawing) reaches the link, with nothing above it.
    engine::DisplayObject* reader = level->part("swipemachine");
    engine::DisplayObject* link = level->part("swipemachine.zoom1");
    // Four points near the corners and the middle, each corner 4 units inside the screen: -120
    // becomes -116 and -82 becomes -78. The middle is (-82 - 12) / 2 = -47.
    for (engine::Point p : std::vector<engine::Point>{{-116, -78}, {116, -78}, {0, -47}, {-116, -16}, {116, -16}}) {
        const engine::Point at = reader->localToGlobal(p);
        // The hit test may return a child of the link, so the loop climbs through the parents
        // until it meets the link. Had something else covered the point, the climb would end at
        // null and the check would fail.
        engine::DisplayObject* o = engine::hitTargetAt(rt.stage(), at);
        while (o && o != link) o = o->parent();
        EXPECT_EQ(o, link) << p.x << ", " << p.y;
    }
    pressPart("swipemachine.zoom1");
    EXPECT_EQ(level->currentLabel(), "s22");
    rt.handle([&] { level->back(); });
    EXPECT_EQ(level->currentLabel(), "s21");
    // On this second visit the reader is set to its last frame by the restore, not by the
    // animation, so the link has to be wired on that path too.
    pressPart("swipemachine.zoom1");
    EXPECT_EQ(level->currentLabel(), "s22");
}

// ------------------------------------------------------------------ the coins

TEST_F(Level8Test, CoinsCountUpOnOneSlotAndGoIntoTheBoxOnlyOnceAllFiveAreHeld) {
    ASSERT_TRUE(loaded);
    set({"use3"});
    go("s15");
    // The coins are numbered 10 to 14, so the count after coin k is k - 9: coin 10 shows "1" and
    // coin 13 shows "4". They share item 10 and its single slot, which is why slot 2 is still
    // empty afterwards.
    for (int k = 10; k <= 13; ++k) {
        pressPart("photoframe.coins" + std::to_string(k));
        EXPECT_EQ(coinText(), std::to_string(k - 9));
        EXPECT_EQ(level->strip().itemSlot(10), 1);
    }
    EXPECT_EQ(level->strip().slotFree(2), 0);
    // This flag comes with the fifth coin, and the first slot of the box asks for it.
    EXPECT_FALSE(level->flag("ggvar"));
    // Four coins: the first slot refuses them, the selection ends.
    go("s16");
    select(10);
    pressPart("hitobj4");
    EXPECT_FALSE(level->flag("use4"));
    EXPECT_EQ(level->panels().selected(), 0);
    EXPECT_EQ(frameOf("coinbox"), 1);
    go("s15");
    pressPart("photoframe.coins14");
    EXPECT_TRUE(level->flag("ggvar"));
    EXPECT_EQ(coinText(), "5");
    // Five coins, one slot after the other.
    go("s16");
    // The first slot is a hotspot of the scene; the other four are parts of the box and appear as
    // it advances, so the order of this list matters.
    const char* slots[] = {"hitobj4", "coinbox.hitobj5", "coinbox.hitobj6", "coinbox.hitobj7", "coinbox.hitobj8"};
    // Each coin moves the box on by three frames, so coin i, counted from 0, comes to rest at 4 +
    // 3 * i. The press shows the first of the three, and two steps of 300 ms bring the others.
    const int rests[] = {4, 7, 10, 13, 16};
    for (int i = 0; i < 5; ++i) {
        // A use ends the selection, so the coins have to be selected anew for each slot.
        select(10);
        pressPart(slots[i]);
        EXPECT_TRUE(level->flag("use", 4 + i)) << i;
        EXPECT_TRUE(shown("stop_mc"));
        rt.advance(2 * 310);
        EXPECT_EQ(frameOf("coinbox"), rests[i]);
        EXPECT_FALSE(shown("stop_mc"));
        if (i < 4) {
            EXPECT_EQ(coinText(), std::to_string(4 - i));
        }
    }
    // The last coin takes the item off the strip, so the count and the icon are checked here
    // instead of the text.
    EXPECT_EQ(level->strip().counterCount(), 0);
    EXPECT_FALSE(onStrip(10));
    EXPECT_FALSE(level->strip().itemClip(10)->visible());
    EXPECT_TRUE(shown("coinbox.object11"));
}

TEST_F(Level8Test, AFilledSlotTakesNoSecondCoin) {
    ASSERT_TRUE(loaded);
    set({"use3", "ggvar", "use4", "use5"});
    go("s16");
    EXPECT_EQ(frameOf("coinbox"), 7);
    EXPECT_FALSE(shown("hitobj4"));
    EXPECT_EQ(level->part("coinbox.hitobj5"), nullptr);
    ASSERT_NE(level->part("coinbox.hitobj6"), nullptr);
    // The waiting slot is wired again by the restore.
    give(10);
    // Two of the five coins are already in the box by the preset flags, which leaves 3.
    rt.handle([&] { level->setFieldValue("ggcout", "3"); });
    select(10);
    pressPart("coinbox.hitobj6");
    EXPECT_TRUE(level->flag("use6"));
    // The box rested at 7 after two coins, and the press shows the first frame of the third coin's
    // move.
    EXPECT_EQ(frameOf("coinbox"), 8);
    EXPECT_EQ(level->strip().counterCount(), 2);
}

// ------------------------------------------------------------------ restores

using leveltest::RestoreRow;

class Level8Restores : public Level8Test, public ::testing::WithParamInterface<RestoreRow> {};

// In a row, frame 0 means that the last value, shown or hidden, is what counts; any other number
// is the frame the part should rest on.
TEST_P(Level8Restores, TheSceneShowsWhatTheFlagsSay) {
    expectRestore(GetParam(), "s1", "bg1");  // from away, so that "bg1" is entered anew too
}

// Some rows pin down differences between scenes. Three coins put the box at frame 10 in "bg1" and
// "s16", yet "s23" stays at 4 even with all five. In "s5", "opendesign" hides "hita" but leaves
// "hita1", which waits for "openpaper".
INSTANTIATE_TEST_SUITE_P(
    Room8, Level8Restores,
    ::testing::ValuesIn(std::vector<RestoreRow>{
        {"bg1", {"n1"}, {{"object1", 0, false}}, "bg1_wallet"},
        {"bg1", {"n8"}, {{"object8", 0, false}}, "bg1_discnote"},
        {"bg1", {"n14"}, {{"object14", 0, false}}, "bg1_blackbox"},
        {"bg1", {}, {{"object14", 0, true}}, "bg1_blackbox_there"},
        {"bg1", {"opendesign"}, {{"draw1", 2, false}}, "bg1_draw1"},
        {"bg1", {"openpaper"}, {{"draw2", 2, false}}, "bg1_draw2"},
        {"bg1", {"openhouse"}, {{"keyhouse", 2, false}}, "bg1_keyhouse"},
        {"bg1", {"use2"}, {{"keydraw", 6, false}}, "bg1_keydraw"},
        {"bg1", {"openfile"}, {{"cardcup", 2, false}}, "bg1_cardcup"},
        {"bg1", {"use3"}, {{"photoframe", 6, false}}, "bg1_photo"},
        {"bg1", {"use4", "use5", "use6"}, {{"coinbox", 10, false}}, "bg1_coins_last_wins"},
        {"bg1", {"use4", "use5", "use6", "use7", "use8"}, {{"coinbox", 16, false}}, "bg1_coins_all"},
        {"bg1", {"use9"}, {{"swipemachine", 4, false}}, "bg1_reader"},
        {"bg1", {"ph2"}, {{"pinkpillow", 2, false}}, "bg1_pillow"},
        {"bg1", {"ph2", "n3"}, {{"pinkpillow.object3", 0, false}}, "bg1_pillow_item_gone"},
        {"bg1", {"ph12"}, {{"machines", 2, false}}, "bg1_machines"},
        {"s1", {"n1"}, {{"object1", 0, false}}, "s1_wallet"},
        {"s2", {"ph2"}, {{"pinkpillow", 2, false}}, "s2_pillow"},
        {"s5", {"opendesign"}, {{"draw1", 2, false}}, "s5_draw1"},
        {"s5", {"opendesign"}, {{"hita", 0, false}}, "s5_hita"},
        {"s5", {"opendesign"}, {{"hita1", 0, true}}, "s5_hita1_stays"},
        {"s5", {"openpaper"}, {{"hita1", 0, false}}, "s5_hita1"},
        {"s5", {"n1"}, {{"object1", 0, false}}, "s5_wallet"},
        {"s8", {"openhouse"}, {{"keyhouse", 2, false}}, "s8_keyhouse"},
        {"s8", {"openhouse"}, {{"hita2", 0, false}}, "s8_hita2"},
        {"s8", {"openhouse", "n6"}, {{"keyhouse.object6", 0, false}}, "s8_key_taken"},
        {"s8", {"use2"}, {{"keydraw", 6, false}}, "s8_keydraw"},
        {"s8", {"openfile"}, {{"cardcup", 2, false}}, "s8_cardcup"},
        {"s8", {"use4", "use5"}, {{"coinbox", 7, false}}, "s8_coinbox"},
        {"s10", {"use2"}, {{"keydraw", 6, false}}, "s10_keydraw"},
        {"s10", {"use2"}, {{"hitobj2", 0, false}}, "s10_hotspot"},
        {"s10", {"openfile"}, {{"cardcup", 2, false}}, "s10_cardcup"},
        {"s10", {"openfile"}, {{"hita3", 0, false}}, "s10_hita3"},
        {"s11", {"n8"}, {{"object8", 0, false}}, "s11_note"},
        {"s15", {"use3"}, {{"photoframe", 6, false}}, "s15_frame"},
        {"s15", {"use3"}, {{"hitobj3", 0, false}}, "s15_hotspot"},
        {"s16", {"use4", "use5", "use6"}, {{"coinbox", 10, false}}, "s16_third_coin"},
        {"s16", {"use4"}, {{"hitobj4", 0, false}}, "s16_hotspot"},
        {"s17", {"n14"}, {{"object14", 0, false}}, "s17_box"},
        {"s21", {"use9"}, {{"swipemachine", 4, false}}, "s21_reader"},
        {"s21", {"use9"}, {{"hitobj9", 0, false}}, "s21_hotspot"},
        {"s23", {"use4", "use5", "use6", "use7", "use8"}, {{"coinbox", 4, false}}, "s23_coinbox_first_stage_only"},
        {"s23", {"ph2"}, {{"pinkpillow", 2, false}}, "s23_pillow"},
        {"s23", {"use2"}, {{"keydraw", 6, false}}, "s23_keydraw"},
        {"s23", {"openfile"}, {{"cardcup", 2, false}}, "s23_cardcup"},
        {"s23", {"openhouse"}, {{"keyhouse", 2, false}}, "s23_keyhouse"},
        {"s23", {"n14"}, {{"object14", 0, false}}, "s23_blackbox"},
        {"s23", {}, {{"hita4", 0, true}}, "s23_keypad_link"},
        {"s23", {"use9"}, {{"swipemachine", 4, false}}, "s23_reader"},
    }),
    leveltest::rowName<RestoreRow>);

// back() follows a fixed parent for these scenes, not the path taken: the loop comes to "s6" from
// "bg1" and still has to return to "s5". Entering "s4" is by itself enough to set "ph4", the gate
// of the first lock.
TEST_F(Level8Test, SceneFourSetsItsClueAndEveryZoomSceneGoesBackToItsOwnParent) {
    ASSERT_TRUE(loaded);
    go("s4");
    EXPECT_TRUE(level->flag("ph4"));
    const std::vector<std::pair<std::string, std::string>> parents = {
        {"s1", "bg1"}, {"s6", "s5"}, {"s7", "s5"}, {"s9", "s8"}, {"s20", "s10"}, {"s22", "s21"}, {"s25", "s23"}};
    for (const auto& [scene, parent] : parents) {
        go(scene);
        rt.handle([&] { level->back(); });
        EXPECT_EQ(level->currentLabel(), parent) << scene;
    }
}

// ------------------------------------------------------------------ panels

TEST_F(Level8Test, TheWalletPanelShowsItemOneAgainUntilItsContentIsTakenThenDropsItOnce) {
    ASSERT_TRUE(loaded);
    give(1);
    select(1);
    EXPECT_EQ(level->panels().selected(), 0);  // a panel item is never left selected
    pressPart("panel1_mc.purse.wallet");
    EXPECT_TRUE(level->flag("ph1"));
    closePanel(1);
    EXPECT_TRUE(shown("inventory.obj1"));
    EXPECT_EQ(frameOf("inventory.obj1"), 2);
    EXPECT_EQ(frameOf("panel1_mc.purse"), 2);  // the content keeps its frame
    select(1);
    pressPart("panel1_mc.purse.object2");
    EXPECT_TRUE(level->flag("n2"));
    closePanel(1);
    EXPECT_TRUE(level->flag("a2"));
    EXPECT_FALSE(onStrip(1));
    EXPECT_FALSE(shown("inventory.obj1"));
    // Item 2 was picked up while the wallet still held slot 1, so it went to slot 2. The wallet is
    // removed at the close, not at the pick-up, and item 2 then moves down.
    EXPECT_EQ(level->strip().slotItem(1), 2);
}

// One box that holds a puzzle. The opener is the part tapped on the shut box, openFlag is what
// solving the puzzle sets, and the reward is the part offered on the open box. The last field
// names the flag set when the close drops the emptied box.
struct BoxRow {
    const char* name;
    int panel;
    int item;
    const char* box;
    const char* opener;
    const char* openFlag;
    const char* reward;
    const char* rewardFlag;
    const char* once;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// row. Failures then show the name instead of raw bytes.
void PrintTo(const BoxRow& r, std::ostream* os) { *os << r.name; }

class Level8Boxes : public Level8Test, public ::testing::WithParamInterface<BoxRow> {};

// The box has three frames: 1 shut, 2 with its puzzle, 3 open with the reward. The close picks
// between 1 and 3 by the open flag, so leaving the puzzle unsolved means opening the box again
// next time.
TEST_P(Level8Boxes, ClosingTheOpenedBoxUnsolvedShutsItAgainAndSolvedKeepsItOpen) {
    const BoxRow& r = GetParam();
    ASSERT_TRUE(loaded);
    const std::string box = "panel" + std::to_string(r.panel) + "_mc." + r.box;
    give(r.item);
    select(r.item);
    pressPart(box + "." + r.opener);
    EXPECT_EQ(frameOf(box), 2);
    closePanel(r.panel);
    EXPECT_EQ(frameOf(box), 1);
    EXPECT_EQ(frameOf("inventory.obj" + std::to_string(r.item)), 1);
    EXPECT_TRUE(shown("inventory.obj" + std::to_string(r.item)));
    // Solved (as its puzzle's step would leave it): the box shows its reward after the close.
    select(r.item);
    pressPart(box + "." + r.opener);
    // The flag stands in for the whole puzzle; the box itself is still on frame 2 until the close
    // reads it.
    level->setFlag(r.openFlag);
    closePanel(r.panel);
    EXPECT_EQ(frameOf(box), 3);
    EXPECT_EQ(frameOf("inventory.obj" + std::to_string(r.item)), 2);
    select(r.item);
    pressPart(box + "." + r.reward);
    EXPECT_TRUE(level->flag(r.rewardFlag));
    closePanel(r.panel);
    EXPECT_TRUE(level->flag(r.once));
    EXPECT_FALSE(onStrip(r.item));
}

INSTANTIATE_TEST_SUITE_P(Room8, Level8Boxes,
                         ::testing::ValuesIn(std::vector<BoxRow>{
                             {"roundbox", 6, 7, "roundbox", "boxx", "openround", "object9", "n9", "a9"},
                             {"blackbox", 8, 14, "blackbox", "fibox", "openblack", "object12", "n12", "a12"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is shut on frame 1, open on 2 and unfolded on 3. Once "ph11" is set, closing from 3
// goes back to 2, never to 1, and the item stays on the strip because that flag is a clue and not
// a pick-up.
TEST_F(Level8Test, ThePinkFileUnfoldsAndClosingFoldsItBackToItsOpenFrame) {
    ASSERT_TRUE(loaded);
    give(12);
    select(12);
    pressPart("panel9_mc.pinkfile.files");
    EXPECT_TRUE(level->flag("ph11"));
    EXPECT_EQ(frameOf("panel9_mc.pinkfile"), 2);
    pressPart("panel9_mc.pinkfile.files1");
    EXPECT_EQ(frameOf("panel9_mc.pinkfile"), 3);
    closePanel(9);
    EXPECT_EQ(frameOf("panel9_mc.pinkfile"), 2);
    EXPECT_EQ(frameOf("inventory.obj12"), 2);
    EXPECT_TRUE(shown("inventory.obj12"));
}

struct ClueRow {
    int panel;
    int item;
    const char* part;  // the clue card's tap part
    const char* flag;
};

class Level8Clues : public Level8Test, public ::testing::WithParamInterface<ClueRow> {};

// The first close comes before the card is read and must leave the icon on frame 1. This shows
// that the icon follows the clue's flag, not the mere opening of the panel.
TEST_P(Level8Clues, ReadingTheCardSetsItsFlagAndTheCloseTurnsTheIcon) {
    const ClueRow& r = GetParam();
    ASSERT_TRUE(loaded);
    give(r.item);
    select(r.item);
    const std::string card = "panel" + std::to_string(r.panel) + "_mc." + (r.panel == 3 ? "diary" : "clue");
    closePanel(r.panel);
    EXPECT_EQ(frameOf("inventory.obj" + std::to_string(r.item)), 1);
    select(r.item);
    pressPart(card + "." + r.part);
    EXPECT_TRUE(level->flag(r.flag));
    EXPECT_EQ(frameOf(card), 2);
    closePanel(r.panel);
    EXPECT_EQ(frameOf("inventory.obj" + std::to_string(r.item)), 2);
    EXPECT_TRUE(onStrip(r.item));
}

// These flags are gates elsewhere: "ph5" for the second lock, "ph9" for the lock in the black box,
// "ph6" for the colouring and "ph7" for the discs.
INSTANTIATE_TEST_SUITE_P(Room8, Level8Clues,
                         ::testing::Values(ClueRow{3, 4, "diary1", "ph5"}, ClueRow{4, 5, "clue1", "ph6"},
                                           ClueRow{5, 8, "clues", "ph7"}, ClueRow{7, 11, "tulip1", "ph9"}),
                         [](const auto& info) { return std::string(info.param.flag); });

TEST_F(Level8Test, FreefunOneTakesBothCluesAndClosesBothGapsOnce) {
    ASSERT_TRUE(loaded);
    // The strip holds 3, 1, 4, 2 on slots 1 to 4, so the two clues leave gaps that are not next to
    // each other. After both are closed, 1 and 2 stand on slots 1 and 2.
    for (int n : {3, 1, 4, 2}) give(n);
    level->freefun(1);
    EXPECT_TRUE(onStrip(3));  // openpaper not set yet
    level->setFlag("openpaper");
    level->freefun(1);
    EXPECT_TRUE(level->flag("fr1"));
    EXPECT_FALSE(onStrip(3));
    EXPECT_FALSE(onStrip(4));
    EXPECT_EQ(level->strip().slotItem(1), 1);
    EXPECT_EQ(level->strip().slotItem(2), 2);
    EXPECT_EQ(level->strip().slotFree(3), 0);
    give(5);
    // With "fr1" already set, a repeated call must not close the gaps a second time; item 5 would
    // not stay on slot 3 if it did.
    level->freefun(1);
    EXPECT_EQ(level->strip().slotItem(3), 5);
}

// ------------------------------------------------------------------ the puzzles

struct LockRow {
    const char* name;
    const char* where;   // scene, or "" for the black box's lock in panel 8
    const char* path;
    // The number of faces on a dial; a tap on the last one goes round to frame 1.
    int frames;
    std::vector<int> start;  // the dials' frames as the lock appears
    // The frame wanted on each dial, "z1" first. It needs as many entries as start, because dial()
    // reads both by the same index.
    std::vector<int> answers;
    // Flags that must all be set before the right dials open anything.
    std::vector<std::string> gates;
    const char* openFlag;
    const char* after;   // the scene after success ("" : stays)
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.name; }

class Level8Locks : public Level8Test, public ::testing::WithParamInterface<LockRow> {
protected:
    // Brings up the lock and waits until it accepts taps, which it ignores for the first 300 ms.
    void enter(const LockRow& r) {
        if (std::string(r.where).empty()) {
            give(14);
            select(14);
            pressPart("panel8_mc.blackbox.fibox");
        } else {
            go(r.where);
        }
        rt.advance(320);  // armed
    }
    // Expects the dials on their start frames, so it has to follow enter(). Dials turn forwards
    // only, and adding the number of frames before the remainder keeps the tap count from going
    // negative. With 4 frames, from 4 to 1 is (1 - 4 + 4) % 4 = 1 tap, and from 1 to 4 is 3.
    void dial(const LockRow& r) {
        for (size_t k = 0; k < r.answers.size(); ++k)
            pressTimes(std::string(r.path) + ".z" + std::to_string(k + 1),
                       (r.answers[k] - r.start[k] + r.frames) % r.frames);
    }
};

TEST_P(Level8Locks, TheAnswerOpensOnlyWithEveryGate) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    // Each gate missing in turn: the right dials open nothing.
    for (size_t missing = 0; missing < r.gates.size(); ++missing) {
        // Sets every gate but one and clears that one, so a flag left from the pass before cannot
        // help. With "ph5" and "use1" the first pass has only "use1" and the second only "ph5".
        for (size_t g = 0; g < r.gates.size(); ++g) level->setFlag(r.gates[g], g != missing);
        enter(r);
        dial(r);
        rt.advance(400);
        EXPECT_FALSE(level->flag(r.openFlag)) << r.gates[missing];
        // Leaving the scene and closing the panel makes the next enter() meet the lock afresh,
        // with its dials back on their start frames.
        go("bg1");
        closePanel(8);
    }
    set(r.gates);
    enter(r);
    auto* lock = dynamic_cast<puzzles::DialLock*>(level->part(r.path));
    ASSERT_NE(lock, nullptr);
    dial(r);
    // The lock counts as opened on the last tap, but the level acts on it about 300 ms later, so
    // the flag is checked on both sides of the wait.
    EXPECT_TRUE(lock->opened());
    EXPECT_FALSE(level->flag(r.openFlag));
    rt.advance(320);
    EXPECT_TRUE(level->flag(r.openFlag));
    if (std::string(r.after).empty())
        EXPECT_EQ(frameOf("panel8_mc.blackbox"), 3);
    else
        EXPECT_EQ(level->currentLabel(), r.after);
}

TEST_P(Level8Locks, TapsInTheFirst300MsTurnNothing) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    // The steps of enter() are repeated without its wait, since that wait is what this test is
    // about.
    if (std::string(r.where).empty()) {
        give(14);
        select(14);
        pressPart("panel8_mc.blackbox.fibox");
    } else {
        go(r.where);
    }
    const std::string z1 = std::string(r.path) + ".z1";
    pressPart(z1);
    EXPECT_EQ(frameOf(z1), r.start[0]);
    rt.advance(320);
    pressPart(z1);
    // The next face, with the wrap: from 1 of 4 it is 2, and from 26 of 26 it is 1.
    EXPECT_EQ(frameOf(z1), r.start[0] % r.frames + 1);
}

// Every dial appears on a face that is not its answer, so that none looks right before it was
// turned there, and again so when the lock is met afresh.
TEST_P(Level8Locks, NoDialStartsOnItsAnswer) {
    const LockRow& r = GetParam();
    ASSERT_TRUE(loaded);
    for (int visit = 0; visit < 2; ++visit) {
        enter(r);
        for (size_t k = 0; k < r.answers.size(); ++k) {
            const std::string z = std::string(r.path) + ".z" + std::to_string(k + 1);
            EXPECT_EQ(frameOf(z), r.start[k]) << z;
            EXPECT_NE(frameOf(z), r.answers[k]) << z;
        }
        // Turns a dial away from its start, so the second visit shows that the lock begins again
        // instead of keeping its position.
        pressPart(std::string(r.path) + ".z1");
        go("bg1");
        closePanel(8);
    }
}

// Where the dials start on their last face, the taps equal the answer: 26 to 7 takes 7. Where they
// start on 1, it is one tap fewer: 1 to 20 takes 19.
INSTANTIATE_TEST_SUITE_P(
    Room8, Level8Locks,
    ::testing::ValuesIn(std::vector<LockRow>{
        {"puzzleh1", "s6", "puzzleh1", 4, {1, 1, 1, 4}, {4, 3, 2, 1}, {"ph4"}, "opendesign", "s5"},
        {"puzzleh2", "s7", "puzzleh2", 26, {26, 26, 26, 26, 26, 26}, {7, 18, 1, 22, 5, 12}, {"ph5", "use1"},
         "openpaper", "s5"},
        {"puzzleh3", "", "panel8_mc.blackbox.lock", 26, {1, 1, 1, 1, 1}, {20, 21, 12, 9, 16}, {"ph9"},
         "openblack", ""},
        {"puzzleh4", "s20", "puzzleh4", 10, {10, 10, 10, 10}, {3, 1, 2, 7}, {"ph11"}, "openfile", "s10"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level8Test, TheLetterLockSolvedTakesTheFlowerNoteAndOffersThePinkFile) {
    ASSERT_TRUE(loaded);
    give(11);
    give(14);
    set({"ph9"});
    select(14);
    pressPart("panel8_mc.blackbox.fibox");
    rt.advance(320);
    // These are the answer frames. The dials start on 1, so one is taken off each when tapping.
    const int taps[] = {20, 21, 12, 9, 16};
    for (int k = 0; k < 5; ++k) pressTimes("panel8_mc.blackbox.lock.z" + std::to_string(k + 1), taps[k] - 1);
    rt.advance(320);
    EXPECT_TRUE(level->flag("fr2"));
    EXPECT_FALSE(onStrip(11));
    EXPECT_EQ(frameOf("panel8_mc.blackbox"), 3);
    EXPECT_TRUE(shown("panel8_mc.blackbox.object12"));
}

class Level8Discs : public Level8Test {
protected:
    // The round box holds the discs on its second frame, so it is opened before the disc part is
    // looked up. Item 8 is given because solving the puzzle takes it away again.
    void open() {
        give(8);
        give(7);
        select(7);
        pressPart("panel6_mc.roundbox.boxx");
        rt.advance(110);
        disc = dynamic_cast<puzzles::Disc*>(level->part("panel6_mc.roundbox.disc"));
        ASSERT_NE(disc, nullptr);
    }
    // One tap is one quarter turn, and each gets 520 ms to itself before the next.
    void turn(int i, int times) {
        for (int t = 0; t < times; ++t) {
            pressPart("panel6_mc.roundbox.disc.z" + std::to_string(i));
            rt.advance(520);
        }
    }
    puzzles::Disc* disc = nullptr;
};

TEST_F(Level8Discs, EachDiscIsRightAfterItsOwnNumberOfQuarterTurnsAndAllFourOpenTheBox) {
    ASSERT_TRUE(loaded);
    set({"ph7"});
    open();
    // No disc starts on its target; the fourth starts pointing down, half a turn from it.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(disc->onTarget(i)) << i;
    // Disc i needs i quarter turns, and its lamp "s" goes to frame 2 once it is right. The fourth
    // breaks the pattern: it needs two, so it is still wrong after one.
    for (int i = 1; i <= 3; ++i) {
        turn(i, i);
        EXPECT_TRUE(disc->right(i)) << i;
        EXPECT_EQ(frameOf("panel6_mc.roundbox.disc.s" + std::to_string(i)), 2);
    }
    EXPECT_FALSE(disc->right(4));
    turn(4, 1);
    EXPECT_FALSE(disc->right(4));
    EXPECT_FALSE(level->flag("openround"));
    turn(4, 1);
    rt.advance(320);
    EXPECT_TRUE(level->flag("openround"));
    EXPECT_TRUE(level->flag("fr4"));
    EXPECT_FALSE(onStrip(8));
    EXPECT_EQ(frameOf("panel6_mc.roundbox"), 3);
}

TEST_F(Level8Discs, WithoutTheNoteReadNoLampLightsAndADiscTurnedAwayGoesDark) {
    ASSERT_TRUE(loaded);
    open();
    turn(1, 1);
    // onTarget() looks at the position alone, while right() also needs the note read, flag "ph7".
    // The lamp follows right().
    EXPECT_TRUE(disc->onTarget(1));
    EXPECT_FALSE(disc->right(1));
    EXPECT_EQ(frameOf("panel6_mc.roundbox.disc.s1"), 1);
    level->setFlag("ph7");
    // Four quarter turns bring the disc round to the same position, this time with the flag set,
    // so it now counts as right.
    turn(1, 4);
    EXPECT_TRUE(disc->right(1));
    turn(1, 1);
    EXPECT_FALSE(disc->right(1));
    EXPECT_EQ(frameOf("panel6_mc.roundbox.disc.s1"), 1);
}

TEST_F(Level8Test, TheDollhouseColouringSolvesOnlyWithTheNoteReadAndSendsTheLevelToTheDollhouse) {
    ASSERT_TRUE(loaded);
    give(5);
    go("s8");
    go("s9");
    // Each trigger steps its area through the colours, one step per tap, so the number of taps
    // decides the colour it ends on.
    for (const auto& [trigger, taps] : std::vector<std::pair<std::string, int>>{
             {"r1", 3}, {"k1", 3}, {"m1", 3}, {"w1", 2}, {"d1", 1}, {"l1", 1}, {"sq1", 1}})
        pressTimes("puzzledh5." + trigger, taps);
    pressPart("puzzledh5.s2");
    pressPart("puzzledh5.s1");
    rt.advance(320);
    EXPECT_FALSE(level->flag("openhouse"));
    EXPECT_EQ(level->currentLabel(), "s9");
    // The note read over the picture: the check after the next tap solves it.
    level->setFlag("ph6");
    // Setting the flag starts no check by itself; waiting longer changes nothing until the picture
    // is tapped again.
    rt.advance(320);
    EXPECT_FALSE(level->flag("openhouse"));
    // The same trigger was the last one tapped before, and tapping it again leaves the picture
    // right, so this press serves only to start the delayed check.
    pressPart("puzzledh5.s1");
    EXPECT_FALSE(level->flag("openhouse"));
    rt.advance(320);
    EXPECT_TRUE(level->flag("openhouse"));
    EXPECT_TRUE(level->flag("fr5"));
    EXPECT_FALSE(onStrip(5));
    EXPECT_EQ(level->currentLabel(), "s8");
    EXPECT_EQ(frameOf("keyhouse"), 2);
    EXPECT_FALSE(shown("hita2"));
}

TEST_F(Level8Test, TheKeypadCodeEndsTheLevelOnlyAfterTheCardWasSwiped) {
    ASSERT_TRUE(loaded);
    auto type = [this](const std::string& digits) {
        for (char d : digits) pressPart(std::string("g") + d);
    };
    auto display = [this] { return textOf("swp_txt2"); };
    go("s23");
    go("s25");
    type("5");
    EXPECT_EQ(display(), "5");
    // Together with the first digit this makes 55611, the right code, but without "use9" it does
    // nothing and the scene stays.
    type("5611");
    EXPECT_EQ(level->currentLabel(), "s25");
    EXPECT_FALSE(level->flag("ph12"));
    type("123");
    EXPECT_EQ(display(), "5561112");  // seven digits at most
    level->setFlag("use9");
    // The display is full, so this digit changes nothing. It also shows that a right beginning is
    // not enough: the seven digits start with 55611 and still do not count.
    type("4");
    EXPECT_FALSE(level->flag("ph12"));
    pressPart("clr");
    EXPECT_EQ(display(), "");
    // There is no confirming key: the fifth digit completes the code and the level ends on that
    // press.
    type("55611");
    EXPECT_TRUE(level->flag("ph12"));
    EXPECT_EQ(level->currentLabel(), "s23");
    // The ending runs in "s23", the keypad's parent: the link to the keypad goes, the blocker
    // stays up and the back button is hidden, so the player cannot leave the final scene.
    EXPECT_FALSE(shown("hita4"));
    EXPECT_EQ(frameOf("machines"), 2);
    EXPECT_EQ(frameOf("escapeway"), 2);
    EXPECT_TRUE(level->ended());
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("backbtn"));
}

}  // namespace

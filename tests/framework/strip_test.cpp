// The inventory strip of the four variants: free-slot search, placement, compaction, paging
// with the arrows' rules, the park position, and a full strip.
#include "tests/framework/FrameworkFixture.h"
#include "levels/Rows.h"

using framework::Params;
using fwtest::FrameworkTest;

namespace {

using fwtest::row;

struct Row {
    int level;
    int range;  // slots the free-slot search covers
};

class StripTest : public FrameworkTest {
protected:
    engine::Point pos(const std::string& path) {
        auto* o = obj(path);
        return o ? engine::Point{o->x(), o->y()} : engine::Point{};
    }
    void expectAt(const std::string& path, engine::Point p) {
        engine::Point q = pos(path);
        EXPECT_DOUBLE_EQ(q.x, p.x) << path;
        EXPECT_DOUBLE_EQ(q.y, p.y) << path;
    }
    // Items on slots 1..n, in slot order.
    std::vector<int> held() {
        std::vector<int> v;
        for (int k = 1; k <= lvl->params().strip.slots; ++k)
            if (lvl->strip().slotFree(k)) v.push_back(lvl->strip().slotItem(k));
        return v;
    }
    bool nextOn() { return lvl->strip().arrowEnabled(true); }
    bool prevOn() { return lvl->strip().arrowEnabled(false); }
    double nextAlpha() { return obj(lvl->params().strip.nextArrow)->alpha(); }
};

// ------------------------------------------------------------------ search and placement

TEST_F(StripTest, SearchTakesTheFirstEmptySlotAndAFullRangeGivesNoSlot) {
    for (Row r : {Row{1, 15}, Row{2, 6}, Row{3, 30}, Row{6, 30}}) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        started(row(r.level));
        act([&] {
            for (int k = 1; k <= r.range; ++k) EXPECT_EQ(lvl->strip().freeSlot(), k);
            // One past the range is no slot of the strip: the search answers "none".
            EXPECT_EQ(lvl->strip().freeSlot(), 0);
            EXPECT_FALSE(lvl->strip().hasFreeSlot());
        });
        if (r.range < lvl->params().strip.slots) {
            EXPECT_EQ(lvl->strip().slotFree(r.range + 1), 0);
        }
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(StripTest, APickUpOnAFullStripStaysWhereItIsUnpicked) {
    // Level 1 holds 16 items on 15 slots, level 2 searches 6 of its 15 blocks.
    for (Row r : {Row{1, 15}, Row{2, 6}}) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        started(row(r.level));
        const Params& p = lvl->params();
        for (int n = 1; n <= r.range; ++n) EXPECT_TRUE(pick(n));
        const int extra = r.range + 1;
        EXPECT_FALSE(pick(extra));
        EXPECT_TRUE(obj(p.strip.pickupPrefix + std::to_string(extra))->visible());
        EXPECT_FALSE(lvl->flag(p.strip.pickedFamily, extra));
        EXPECT_EQ(lvl->strip().itemSlot(extra), 0);
        expectAt(item(extra), fwtest::itemWaitOf(extra));
        // Every held item is where it was.
        for (int n = 1; n <= r.range; ++n) EXPECT_EQ(lvl->strip().slotItem(n), n);
        act([&] { host->removeChild(lvl); });
    }
    // Levels 3 to 10: the range marked by other means, then a pick-up.
    for (int level : {3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        started(row(level));
        act([&] {
            while (lvl->strip().freeSlot()) {
            }
        });
        EXPECT_FALSE(pick(1));
        EXPECT_TRUE(obj(lvl->params().strip.pickupPrefix + "1")->visible());
        EXPECT_FALSE(lvl->flag(lvl->params().strip.pickedFamily, 1));
        EXPECT_EQ(lvl->picked, 0);
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(StripTest, APickUpHidesItsClipSetsItsFlagAndPlacesTheItemOnItsSlot) {
    for (int level : {1, 2, 3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        started(row(level));
        const Params& p = lvl->params();
        EXPECT_TRUE(pick(2));
        EXPECT_TRUE(pick(1));
        EXPECT_FALSE(obj(p.strip.pickupPrefix + "2")->visible());
        EXPECT_TRUE(lvl->flag(p.strip.pickedFamily, 2));
        EXPECT_EQ(lvl->strip().slotItem(1), 2);
        EXPECT_EQ(lvl->strip().slotItem(2), 1);
        EXPECT_EQ(lvl->strip().itemSlot(2), 1);
        EXPECT_EQ(lvl->strip().itemId(2), 2);
        expectAt(item(2), fwtest::slotHomeOf(1));
        expectAt(item(1), fwtest::slotHomeOf(2));
        EXPECT_EQ(lvl->fieldValue(p.strip.pickedFamily + "2"), "true");
        EXPECT_EQ(obj(slot(1))->fieldValue("free"), "1");
        EXPECT_EQ(obj(slot(1))->fieldValue(p.strip.slotItemField), "2");
        EXPECT_EQ(obj(item(2))->fieldValue(p.strip.itemSlotField), "1");
        // Entering the scene again hides what was taken.
        go(p.scenes.overview);
        go("z1");
        act([&] { lvl->strip().wirePickup(p.strip.pickupPrefix + "2"); });
        EXPECT_FALSE(obj(p.strip.pickupPrefix + "2")->visible());
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(StripTest, AWiredPickUpTakesItsItemOnceOnItsLevelsEvent) {
    struct Case {
        int level;
        engine::EventType on, other;
    };
    for (Case c : {Case{1, engine::EventType::Click, engine::EventType::Press},
                   Case{2, engine::EventType::Press, engine::EventType::Click},
                   Case{3, engine::EventType::Click, engine::EventType::Press},
                   Case{6, engine::EventType::Press, engine::EventType::Click}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        started(row(c.level));
        const std::string name = lvl->params().strip.pickupPrefix + "3";
        go("z1");
        act([&] {
            lvl->strip().wirePickup(name);
            lvl->strip().wirePickup(name);  // wired twice: still one listener
        });
        fire(name, c.other);
        EXPECT_EQ(lvl->picked, 0);
        fire(name, c.on);
        EXPECT_EQ(lvl->picked, 1);
        EXPECT_EQ(lvl->strip().slotItem(1), 3);
        act([&] { host->removeChild(lvl); });
    }
}

// ------------------------------------------------------------------ compaction

TEST_F(StripTest, UsingAnItemClosesItsGapAndTheNextArrowFollowsSlotSix) {
    // Items on slots 1 to 7, the one on slot 3 used: 4..7 move to 3..6, slot 7 empties and
    // the next arrow is enabled because slot 6 is taken.
    for (int level : {1, 3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        started(row(level));
        for (int n = 1; n <= 7; ++n) pick(n);
        act([&] { lvl->strip().consume(3); });
        EXPECT_EQ(held(), (std::vector<int>{1, 2, 4, 5, 6, 7}));
        EXPECT_EQ(lvl->strip().slotFree(7), 0);
        EXPECT_FALSE(obj(item(3))->visible());
        for (int k = 3; k <= 6; ++k) expectAt(item(lvl->strip().slotItem(k)), fwtest::slotHomeOf(k));
        EXPECT_EQ(lvl->strip().itemSlot(4), 3);
        EXPECT_TRUE(nextOn());
        // Down to five items: slot 6 empty, the arrow is disabled.
        act([&] { lvl->strip().consume(1); });
        EXPECT_EQ(held(), (std::vector<int>{2, 4, 5, 6, 7}));
        EXPECT_FALSE(nextOn());
        EXPECT_TRUE(obj(lvl->params().strip.nextBlocker)->visible());
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(StripTest, CompactionPassesStopAtTwoGapsAndTheSearchFillsTheLowestFirst) {
    started(row(3));
    for (int n = 1; n <= 6; ++n) pick(n);
    act([&] {
        lvl->strip().freeSlotOf(2);
        lvl->strip().freeSlotOf(3);
        lvl->strip().compact();
    });
    // The slot after the first empty slot is empty too: nothing moves.
    EXPECT_EQ(lvl->strip().slotItem(4), 4);
    EXPECT_EQ(lvl->strip().slotItem(6), 6);
    pick(7);
    EXPECT_EQ(lvl->strip().slotItem(2), 7);
    // A single gap closes completely.
    act([&] { lvl->strip().compact(); });
    EXPECT_EQ(held(), (std::vector<int>{1, 7, 4, 5, 6}));
}

TEST_F(StripTest, LevelOneSweepCarriesOneGapToTheEnd) {
    started(row(1));
    for (int n = 1; n <= 5; ++n) pick(n);
    act([&] {
        lvl->strip().freeSlotOf(1);
        lvl->strip().freeSlotOf(3);
        lvl->strip().compact();
    });
    // One sweep carries a single gap up: the first gap is closed by item 2, whose move leaves a
    // gap at slot 2 that the sweep has passed; the gap at slot 3 is carried to the end.
    EXPECT_EQ(lvl->strip().slotItem(1), 2);
    EXPECT_EQ(lvl->strip().slotFree(2), 0);
    EXPECT_EQ(lvl->strip().slotItem(3), 4);
    EXPECT_EQ(lvl->strip().slotItem(4), 5);
    EXPECT_EQ(lvl->strip().slotFree(5), 0);
}

TEST_F(StripTest, LevelTwoClosesAPuzzlesGapBeforeTheNextItemIsStored) {
    started(row(2));
    for (int n = 1; n <= 3; ++n) pick(n);
    // A puzzle takes item 1 out without compaction.
    act([&] {
        obj(item(1))->setVisible(false);
        lvl->strip().freeSlotOf(1);
    });
    EXPECT_EQ(lvl->strip().slotFree(1), 0);
    pick(4);
    EXPECT_EQ(held(), (std::vector<int>{2, 3, 4}));
    expectAt(item(4), fwtest::slotHomeOf(3));
}

TEST_F(StripTest, ConsumingTwiceFreesNothingOfAnotherItem) {
    started(row(3));
    for (int n = 1; n <= 3; ++n) pick(n);
    act([&] { lvl->strip().consume(1); });
    act([&] { lvl->strip().consume(1); });  // item 1's slot is now item 2's
    EXPECT_EQ(held(), (std::vector<int>{2, 3}));
}

// ------------------------------------------------------------------ paging

TEST_F(StripTest, PagingLaysSlotsOutFromTheirHomesAndParksEarlierPages) {
    struct Case {
        int level;
        engine::Point park;
    };
    for (Case c : {Case{1, {84.75, -815.3}}, Case{3, {0.45, -428.6}}, Case{6, {0.45, -428.6}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        started(row(c.level));
        for (int n = 1; n <= 7; ++n) pick(n);
        act([&] { lvl->strip().nextPage(); });
        EXPECT_EQ(lvl->strip().page(), 1);
        for (int k = 1; k <= 5; ++k) expectAt(slot(k), c.park);
        for (int k = 6; k <= 10; ++k) expectAt(slot(k), fwtest::slotHomeOf(k - 5));
        expectAt(slot(11), fwtest::slotHomeOf(6));
        expectAt(item(1), c.park);
        expectAt(item(6), fwtest::slotHomeOf(1));
        expectAt(item(7), fwtest::slotHomeOf(2));
        // Back to page 0: every slot home again.
        act([&] { lvl->strip().prevPage(); });
        EXPECT_EQ(lvl->strip().page(), 0);
        for (int k = 1; k <= lvl->params().strip.slots; ++k) expectAt(slot(k), fwtest::slotHomeOf(k));
        expectAt(item(6), fwtest::slotHomeOf(6));
        act([&] { host->removeChild(lvl); });
    }
}

TEST_F(StripTest, AnItemPickedUpOnALaterPageGoesToTheParkWithItsSlot) {
    started(row(3));
    for (int n = 1; n <= 7; ++n) pick(n);
    act([&] {
        lvl->strip().nextPage();
        obj(item(2))->setVisible(false);
        lvl->strip().freeSlotOf(2);
    });
    pick(8);
    EXPECT_EQ(lvl->strip().itemSlot(8), 2);
    expectAt(item(8), {0.45, -428.6});
    act([&] { lvl->strip().prevPage(); });
    expectAt(item(8), fwtest::slotHomeOf(2));
}

TEST_F(StripTest, LevelOneArrows) {
    started(row(1));
    EXPECT_FALSE(nextOn());
    EXPECT_FALSE(prevOn());
    EXPECT_DOUBLE_EQ(nextAlpha(), 0.58);
    for (int n = 1; n <= 5; ++n) pick(n);
    EXPECT_FALSE(nextOn());
    pick(6);
    EXPECT_TRUE(nextOn());  // by the search
    for (int n = 7; n <= 11; ++n) pick(n);
    act([&] { lvl->strip().nextPage(); });
    // Page 1: the next arrow is disabled even with slot 11 taken.
    EXPECT_TRUE(prevOn());
    EXPECT_FALSE(nextOn());
    EXPECT_TRUE(lvl->flag("h1"));
    pick(12);  // the search does not enable it on page 1
    EXPECT_FALSE(nextOn());
    // A use (compaction) with slot 6 taken enables it, and the step reaches page 2.
    act([&] { lvl->strip().consume(1); });
    EXPECT_TRUE(nextOn());
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 2);
    EXPECT_FALSE(nextOn());
    EXPECT_TRUE(prevOn());
    expectAt(slot(11), fwtest::slotHomeOf(1));
    // Page 2 is the bound: the step lays page 2 out again.
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 2);
    act([&] { lvl->strip().prevPage(); });
    EXPECT_EQ(lvl->strip().page(), 1);
    EXPECT_TRUE(nextOn());
    EXPECT_TRUE(prevOn());
    act([&] { lvl->strip().prevPage(); });
    EXPECT_EQ(lvl->strip().page(), 0);
    EXPECT_FALSE(prevOn());
    EXPECT_TRUE(nextOn());  // slot 6 taken
    EXPECT_FALSE(lvl->flag("h1"));
}

TEST_F(StripTest, LevelsThreeToFiveArrows) {
    started(row(3));
    for (int n = 1; n <= 8; ++n) pick(n);
    act([&] { lvl->strip().nextPage(); });
    EXPECT_FALSE(nextOn());
    act([&] { lvl->strip().consume(1); });  // moves items with slot 6 taken
    EXPECT_TRUE(nextOn());
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 2);
    EXPECT_FALSE(nextOn());
    EXPECT_TRUE(prevOn());
    // On page 2, a use that moves an item while slot 6 is taken enables the next arrow; the
    // arrows then stay as they are on pages 3 to 5.
    act([&] { lvl->strip().consume(2); });
    EXPECT_TRUE(nextOn());
    for (int p = 3; p <= 5; ++p) {
        act([&] { lvl->strip().nextPage(); });
        EXPECT_EQ(lvl->strip().page(), p);
        EXPECT_TRUE(nextOn());
        EXPECT_TRUE(prevOn());
    }
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 5);  // the bound
    for (int k = 1; k <= 25; ++k) expectAt(slot(k), {0.45, -428.6});
    expectAt(slot(26), fwtest::slotHomeOf(1));
    // Picking a sixth with five held enables the next arrow on page 0 (by the search).
    act([&] { host->removeChild(lvl); });
    started(row(4));
    for (int n = 1; n <= 5; ++n) pick(n);
    EXPECT_FALSE(nextOn());
    pick(6);
    EXPECT_TRUE(nextOn());
}

TEST_F(StripTest, LevelsSixToTenArrowsFollowThePageStateFlags) {
    // Level 7 has 18 items: enough to reach slot 16.
    Params p = row(7);
    build(p);
    // Left as drawn at set-up; the fixture draws them enabled. Disable them as the levels'
    // drawings do.
    act([&] {
        lvl->startFunction();
        obj(p.strip.nextArrow)->setAlpha(0.5);
        obj(p.strip.nextBlocker)->setVisible(true);
        obj(p.strip.prevArrow)->setAlpha(0.5);
        obj(p.strip.prevBlocker)->setVisible(true);
    });
    for (int n = 1; n <= 5; ++n) pick(n);
    EXPECT_FALSE(nextOn());
    pick(6);  // by the compaction after the pick-up
    EXPECT_TRUE(nextOn());
    EXPECT_TRUE(lvl->flag("inVar1"));
    act([&] { lvl->strip().nextPage(); });
    EXPECT_TRUE(prevOn());
    EXPECT_FALSE(nextOn());  // slot 11 empty
    EXPECT_DOUBLE_EQ(nextAlpha(), 0.5);
    for (int n = 7; n <= 11; ++n) pick(n);
    EXPECT_TRUE(nextOn());  // slot 11 taken on page 1
    EXPECT_TRUE(lvl->flag("inVar2"));
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 2);
    EXPECT_FALSE(nextOn());
    EXPECT_DOUBLE_EQ(nextAlpha(), 0.58);  // a next step landing on page 2
    for (int n = 12; n <= 16; ++n) pick(n);
    EXPECT_TRUE(nextOn());
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 3);
    EXPECT_FALSE(nextOn());  // page 3 is the last reachable
    EXPECT_DOUBLE_EQ(nextAlpha(), 0.58);
    pick(17);
    EXPECT_FALSE(nextOn());  // compaction never enables it on page 3
    act([&] { lvl->strip().prevPage(); });
    EXPECT_EQ(lvl->strip().page(), 2);
    EXPECT_TRUE(nextOn());  // inVar3: slot 16 taken
    act([&] { lvl->strip().prevPage(); });
    act([&] { lvl->strip().prevPage(); });
    EXPECT_EQ(lvl->strip().page(), 0);
    EXPECT_FALSE(prevOn());
    EXPECT_DOUBLE_EQ(obj(p.strip.prevArrow)->alpha(), 0.5);
    EXPECT_TRUE(nextOn());
    // Using items down to five on page 0 disables it again.
    for (int n = 1; n <= 12; ++n) act([&] { lvl->strip().consume(n); });
    EXPECT_FALSE(nextOn());
    EXPECT_FALSE(lvl->flag("inVar1"));
}

TEST_F(StripTest, LevelTwoNeverPagesAndKeepsASixthItemOutOfView) {
    started(row(2));
    const Params& p = lvl->params();
    EXPECT_DOUBLE_EQ(nextAlpha(), 0.5);
    EXPECT_TRUE(obj(p.strip.nextBlocker)->visible());
    EXPECT_TRUE(obj(p.strip.prevBlocker)->visible());
    for (int n = 1; n <= 6; ++n) pick(n);
    EXPECT_FALSE(nextOn());
    act([&] { lvl->strip().nextPage(); });
    EXPECT_EQ(lvl->strip().page(), 0);
    expectAt(item(6), fwtest::slotHomeOf(6));
    EXPECT_EQ(lvl->fieldValue("s1"), "0");
}

TEST_F(StripTest, ArrowsAreWiredOnceOnTheLevelsEvent) {
    Params p = row(1);
    build(p);
    act([&] { lvl->startFunction(); });
    for (int n = 1; n <= 11; ++n) pick(n);
    act([&] {
        lvl->wireControls();
        lvl->wireControls();
    });
    fire(p.strip.nextArrow, engine::EventType::Press);
    EXPECT_EQ(lvl->strip().page(), 0);
    fire(p.strip.nextArrow, engine::EventType::Click);
    EXPECT_EQ(lvl->strip().page(), 1);  // one step, not two
}

TEST_F(StripTest, APickUpSideEffectFreesASlotThatTheNewItemTakes) {
    // Level 3: picking item 4 takes item 2 out first (once flag fr1).
    started(levels::row(3));
    for (int n : {1, 2, 3}) pick(n);
    pick(4);
    EXPECT_TRUE(lvl->flag("fr1"));
    EXPECT_FALSE(obj(item(2))->visible());
    EXPECT_EQ(held(), (std::vector<int>{1, 3, 4}));
}

}  // namespace

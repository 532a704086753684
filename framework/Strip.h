#pragma once
// The inventory strip of a level, an object the level owns, made from the row's StripSpec and
// CounterSpec and the variant's rules (framework/Rules.cpp): its slots and items, pick-ups, the
// counter item, compaction and the pages with their arrows.
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Geometry.h"
#include "framework/Params.h"

namespace engine {
class Clip;
class DisplayObject;
}  // namespace engine

namespace framework {

class Level;
struct ArrowRule;
struct VariantRules;

class Strip {
public:
    Strip(Level& level, const StripSpec& s, const CounterSpec& counter, const VariantRules& rules);

    engine::Clip* clip() const;  // the strip clip ("invantory", "inventory", "storagedevice")
    engine::DisplayObject* slotClip(int k) const;
    engine::DisplayObject* itemClip(int n) const;
    void setup();               // once, inside the start guard
    int freeSlot();             // marks and returns the first empty slot of the range; 0 : full
    bool hasFreeSlot() const;
    void place(int item, int slot);
    void compact();             // closes the gaps of the strip
    void consume(int item);     // hide, free its slot, compaction; nothing unless it holds a slot
    void freeSlotOf(int item);  // free the slot without compaction (level 2's puzzles)
    bool holdsSlot(int item) const;  // the item is on the strip (picked and not taken off)
    // Pick-up: the tapped clip's number from its name; false when nothing was taken (full strip).
    void pickUpTap(engine::Event& e);
    bool pickUp(engine::DisplayObject* pickup);
    // Wires a pick-up clip to the pick-up handler and hides it when its item was taken.
    void wirePickup(engine::DisplayObject* pickup);
    void wirePickup(const std::string& path);
    // Counter item (levels 6 and 8, its CounterSpec): a piece hides, sets its flag, raises the
    // count (the gate flag once all are held), rewrites the count text and puts the counter
    // item on the strip with the first piece only; compaction follows.
    void counterPickTap(engine::Event& e);
    bool pickCounterPiece(engine::DisplayObject* piece);
    void wireCounterPiece(engine::DisplayObject* piece);  // hidden once its flag is set
    void wireCounterPiece(const std::string& path);
    int counterCount() const { return count_; }  // ggcout
    int countDown();  // a counter row's use: the count lowered by one and its text rewritten
    // The page arrows wired to the page turns (once each).
    void wireArrows();
    void nextTap(engine::Event&);
    void prevTap(engine::Event&);
    void nextPage();
    void prevPage();
    void checkout();            // levels 6..10
    int page() const { return page_; }
    int slotFree(int k) const;
    int slotItem(int k) const;
    int itemSlot(int n) const;
    int itemId(int n) const;
    bool arrowEnabled(bool next) const;  // alpha 1 and blocker hidden
    static std::string pageFlag(int k) { return "inVar" + std::to_string(k); }

    // The page index and the count on the level; the slots' and items' numbers on their clips
    // (once the clips exist).
    void exposeFields();
    void exposeClipFields();

private:
    struct SlotState { int free = 0; int item = 0; engine::Point home; };
    struct ItemState { int id = 0; int slot = 0; };
    void ensure();
    void setArrow(bool next, bool enabled, double alpha = -1);
    void layoutPage(int p);
    void moveItemToSlot(int item, int k);
    bool moveDown(int from, int to);
    void afterSearchArrow();
    void passArrowRules();
    void applyArrows(const ArrowRule& r);
    bool slotTaken(int k) const;
    void setCounterText();

    Level& level_;
    const StripSpec& s_;
    const CounterSpec& counter_;
    const VariantRules& rules_;
    std::vector<SlotState> slots_{};
    std::vector<ItemState> items_{};
    int page_ = 0;
    int count_ = 0;  // ggcout
    bool ready_ = false;
    bool clipFieldsExposed_ = false;
};

}  // namespace framework

// The inventory strip of a level: slots, pick-ups, the counter item, compaction and pages.
#include "framework/Strip.h"

#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== strip

Strip::Strip(Level& level, const StripSpec& s, const CounterSpec& counter, const VariantRules& rules)
    : level_(level), s_(s), counter_(counter), rules_(rules) {
    // One entry more than the count, so that slot and item numbers, which start at 1, index
    // directly; entry 0 stands for "none" and is not used.
    slots_.assign(size_t(std::max(0, s_.slots)) + 1, SlotState{});
    items_.assign(size_t(std::max(0, s_.items)) + 1, ItemState{});
}

Clip* Strip::clip() const { return level_.clipPart(s_.clip); }

DisplayObject* Strip::slotClip(int k) const {
    Clip* s = clip();
    return s && k >= 1 && k <= s_.slots ? s->getChildByName(s_.slotPrefix, k) : nullptr;
}

DisplayObject* Strip::itemClip(int n) const {
    Clip* s = clip();
    return s && n >= 1 && n <= s_.items ? s->getChildByName(s_.itemPrefix, n) : nullptr;
}

void Strip::exposeFields() {
    level_.exposeField(s_.pageIndexField, &page_);
    if (counter_.item > 0) level_.exposeField(counter_.countField, &count_);
}

void Strip::exposeClipFields() {
    // The guard is set before the clips are looked up, so the first call has to come when the
    // clips exist: one that is absent then is passed over and not tried again.
    if (clipFieldsExposed_) return;
    clipFieldsExposed_ = true;
    for (int k = 1; k <= s_.slots; ++k) {
        DisplayObject* s = slotClip(k);
        if (!s) continue;
        s->exposeField("free", engine::Field{[this, k] { return std::to_string(slots_[k].free); }, {}});
        s->exposeField(s_.slotItemField, engine::Field{[this, k] { return std::to_string(slots_[k].item); }, {}});
    }
    for (int n = 1; n <= s_.items; ++n) {
        DisplayObject* o = itemClip(n);
        if (!o) continue;
        o->exposeField("id", engine::Field{[this, n] { return std::to_string(items_[n].id); }, {}});
        o->exposeField(s_.itemSlotField, engine::Field{[this, n] { return std::to_string(items_[n].slot); }, {}});
    }
}

// Step 1 of the set-up: homes recorded, every slot empty. Done once, before any other strip
// work, so that a pick-up made before the start function's delay has run is kept.
void Strip::ensure() {
    if (ready_) return;
    ready_ = true;
    for (int k = 1; k <= s_.slots; ++k) {
        SlotState& s = slots_[size_t(k)];
        // layoutPage moves the slot clips and works out every page from these homes, so they must
        // be read before the first page turn.
        if (DisplayObject* c = slotClip(k)) s.home = {c->x(), c->y()};
        s.free = 0;
        s.item = 0;
    }
}

void Strip::setup() {
    ensure();
    for (int n = 1; n <= s_.items; ++n)
        if (DisplayObject* o = itemClip(n)) {
            o->on(s_.itemEvent, &level_.panels(), &Panels::selectTap);
            if (rules_.itemsTappableAtSetup) o->buttonMode = true;
        }
    if (s_.arrowsDisabledAtSetup) {
        setArrow(true, false);
        setArrow(false, false);
    }
    // While this flag is clear, afterSearchArrow may enable the next arrow as soon as slot 6 is
    // taken.
    level_.setFlag(s_.firstPageFlag, false);
    level_.panels().fillnull();
    level_.panels().forgetSelection();
}

// `free` reads the other way round from its name: 0 is an empty slot, 1 a taken one. Numbers
// outside 1..slots count as not taken, so callers may ask about slots the strip does not have.
bool Strip::slotTaken(int k) const { return k >= 1 && k <= s_.slots && slots_[size_t(k)].free != 0; }
int Strip::slotFree(int k) const { return k >= 1 && k <= s_.slots ? slots_[size_t(k)].free : 0; }
int Strip::slotItem(int k) const { return k >= 1 && k <= s_.slots ? slots_[size_t(k)].item : 0; }
int Strip::itemSlot(int n) const { return n >= 1 && n <= s_.items ? items_[size_t(n)].slot : 0; }
int Strip::itemId(int n) const { return n >= 1 && n <= s_.items ? items_[size_t(n)].id : 0; }

// Looks over the same range as freeSlot but marks nothing, so a pick-up can be refused before any
// state has changed.
bool Strip::hasFreeSlot() const {
    for (int k = 1; k <= std::min(s_.searchRange, s_.slots); ++k)
        if (slots_[size_t(k)].free == 0) return true;
    return false;
}

// The first empty slot of the range, marked taken. A full range gives 0, "no slot": the search
// used to answer one past the range, which no slot of the strip can take.
int Strip::freeSlot() {
    ensure();
    for (int k = 1; k <= std::min(s_.searchRange, s_.slots); ++k) {
        if (slots_[size_t(k)].free != 0) continue;
        // Taken from here on, though its item stays 0 until place() fills it in; a caller that
        // gets a slot has to follow with place().
        slots_[size_t(k)].free = 1;
        afterSearchArrow();
        return k;
    }
    return 0;
}

void Strip::afterSearchArrow() {
    if (!rules_.nextArrowFollowsSearch) return;
    if (slotTaken(firstSlotOfPage(1)) && !level_.flag(s_.firstPageFlag)) setArrow(true, true);
}

void Strip::moveItemToSlot(int item, int k) {
    DisplayObject* o = itemClip(item);
    DisplayObject* s = slotClip(k);
    if (o && s) o->setPos(s->x(), s->y());
}

// Links item and slot in both directions but does not mark the slot taken. The slot should come
// from freeSlot(), otherwise holdsSlot denies the item and the next search hands the same slot out
// again.
void Strip::place(int item, int slot) {
    if (item < 1 || item > s_.items || slot < 1 || slot > s_.slots) return;
    ensure();
    items_[size_t(item)].id = item;
    items_[size_t(item)].slot = slot;
    slots_[size_t(slot)].item = item;
    moveItemToSlot(item, slot);
    if (rules_.itemTappableWhenPlaced)
        if (DisplayObject* o = itemClip(item)) o->buttonMode = true;
}

// The caller checks the range and passes two different slots: with from == to the closing lines
// would wipe the entry just written. The item's own slot number is updated too, so that both sides
// of the link agree.
bool Strip::moveDown(int from, int to) {
    SlotState& f = slots_[size_t(from)];
    SlotState& t = slots_[size_t(to)];
    t.free = 1;
    t.item = f.item;
    if (f.item >= 1 && f.item <= s_.items) {
        items_[size_t(f.item)].slot = to;
        moveItemToSlot(f.item, to);
    }
    f.free = 0;
    f.item = 0;
    return true;
}

void Strip::compact() {
    ensure();
    const int n = s_.slots;
    if (s_.compactionPasses <= 0) {
        // Level 1: one sweep, carrying a single gap to the end of the strip.
        for (int i = 1; i <= n; ++i) {
            // At i == n the slot is compared with itself and cannot match. With A, empty, B, C, i
            // = 2 fetches B and i = 3 fetches C, leaving slot 4 empty. With two empty slots side
            // by side, only one gap is closed in a sweep.
            int j = i < n ? i + 1 : n;
            if (slots_[size_t(i)].free == 0 && slots_[size_t(j)].free == 1) moveDown(j, i);
        }
        setArrow(true, slotTaken(firstSlotOfPage(1)));
        return;
    }
    // Each pass moves at most one item, the one right behind the first gap, so a gap travels one
    // slot per pass: A, empty, B, C needs two passes. A pass moves nothing when the slot behind
    // the gap is empty as well.
    for (int pass = 0; pass < s_.compactionPasses; ++pass) {
        int k = 0;
        for (int i = 1; i <= n; ++i)
            if (slots_[size_t(i)].free == 0) {
                k = i;
                break;
            }
        // Runs before this pass's move, so it judges the strip as the pass before left it.
        if (rules_.compactArrows == VariantRules::CompactArrows::PageFlags) passArrowRules();
        bool moved = false;
        if (k > 0 && k + 1 <= n && slots_[size_t(k + 1)].free == 1 && slots_[size_t(k + 1)].item != 0)
            moved = moveDown(k + 1, k);
        if (rules_.compactArrows == VariantRules::CompactArrows::SlotSix) {
            if (!slotTaken(firstSlotOfPage(1))) setArrow(true, false);
            else if (moved) setArrow(true, true);
        }
    }
}

// Within a compaction pass: the page shown gains its flag (and the next arrow) once the first
// slot of the next page holds an item, and loses both once it is empty again.
void Strip::passArrowRules() {
    // On page 0 this is undone at once below: slot 6 taken with inVar1 unset dims the arrow, then
    // sets the flag and enables it. On a later page the arrow stays dimmed unless that page's own
    // flag changes to set.
    if (slotTaken(firstSlotOfPage(1)) && !level_.flag(pageFlag(1))) setArrow(true, false);
    // Pages 0 to 2 look at slots 6, 11 and 16 and the flags inVar1 to inVar3; a later page has no
    // flag to keep.
    if (page_ < 0 || page_ >= kPageFlags) return;
    const std::string f = pageFlag(page_ + 1);
    const bool taken = slotTaken(firstSlotOfPage(page_ + 1));
    if (taken && !level_.flag(f)) {
        level_.setFlag(f, true);
        setArrow(true, true);
    } else if (!taken && level_.flag(f)) {
        level_.setFlag(f, false);
        setArrow(true, false);
    }
}

// Both directions are compared because freeSlotOf clears only the slot's side. An item taken off
// keeps its old slot number, and that slot may hold another item by now.
bool Strip::holdsSlot(int item) const {
    if (item < 1 || item > s_.items) return false;
    const int k = items_[size_t(item)].slot;
    return k >= 1 && k <= s_.slots && slots_[size_t(k)].free != 0 && slots_[size_t(k)].item == item;
}

void Strip::freeSlotOf(int item) {
    if (item < 1 || item > s_.items) return;
    int k = items_[size_t(item)].slot;
    if (k < 1 || k > s_.slots || slots_[size_t(k)].item != item) return;  // not on the strip
    slots_[size_t(k)].free = 0;
    slots_[size_t(k)].item = 0;
}

// Only an item on the strip can leave it: a removal of an item not picked yet (a clue item
// whose puzzle was solved first) or already gone changes nothing, so that a later pick-up
// shows it as any other.
void Strip::consume(int item) {
    if (!holdsSlot(item)) return;
    if (DisplayObject* o = itemClip(item)) o->setVisible(false);
    freeSlotOf(item);
    // Comes after the slot is freed, since compaction finds gaps by their cleared `free`.
    compact();
}

void Strip::pickUpTap(Event& e) { pickUp(e.currentTarget); }

bool Strip::pickUp(DisplayObject* pickup) {
    if (!pickup) return false;
    int n = numberAt(pickup->name, size_t(s_.pickupOffset));
    if (n < 1 || n > s_.items || !itemClip(n)) return false;
    ensure();
    // A full strip has no slot for it: the pick-up stays where it is, unpicked.
    if (!hasFreeSlot()) return false;
    pickup->setVisible(false);
    // Items numbered above pickedLimit leave no picked flag, and wirePickup does not hide their
    // clips on a later entry.
    if (n <= s_.pickedLimit) level_.setFlag(s_.pickedFamily, n);
    for (const PickSideEffect& se : s_.pickSideEffects)
        if (se.item == n && !level_.flag(se.onceFlag)) {
            // Set before the item is consumed, so the effect happens once even when several rows
            // share the flag.
            level_.setFlag(se.onceFlag);
            consume(se.consume);
        }
    level_.onPicked(n);
    // Decides where the new item lands: with A, empty, C it would go into slot 2, but after
    // compaction C has moved there and the new item takes slot 3.
    if (s_.compactBeforeSearch) compact();
    if (int k = freeSlot()) place(n, k);
    if (s_.compactAfterPick) compact();
    return true;
}

void Strip::wirePickup(DisplayObject* pickup) {
    if (!pickup) return;
    int n = numberAt(pickup->name, size_t(s_.pickupOffset));
    if (n >= 1 && n <= s_.pickedLimit && level_.flag(s_.pickedFamily, n)) pickup->setVisible(false);
    pickup->on(s_.pickupEvent, this, &Strip::pickUpTap);
    pickup->buttonMode = true;
}

void Strip::wirePickup(const std::string& path) { wirePickup(level_.part(path)); }

// ---------------------------------------------------------------------- counter item

void Strip::counterPickTap(Event& e) { pickCounterPiece(e.currentTarget); }

bool Strip::pickCounterPiece(DisplayObject* piece) {
    const CounterSpec& c = counter_;
    if (!piece || c.item < 1 || c.item > s_.items || !itemClip(c.item)) return false;
    const int n = numberAt(piece->name, size_t(std::max(0, c.pieceOffset)));
    // A piece whose name gives no number above 0 has no flag and is not checked for repeats.
    if (n > 0 && level_.flag(c.pieceFlag, n)) return false;  // a piece counts once
    ensure();
    // The first piece needs a slot for the counter item; a full strip leaves it where it is.
    if (count_ < 1 && !hasFreeSlot()) return false;
    piece->setVisible(false);
    ++count_;
    if (n > 0) level_.setFlag(c.pieceFlag, n);
    // Set at the moment the count reaches c.pieces; countDown lowers the count later without
    // clearing the flag.
    if (count_ == c.pieces) level_.setFlag(c.gateFlag);
    setCounterText();
    // Holds for the first piece, and again once uses have brought the count back to 0, so the next
    // piece then asks for a slot anew.
    if (count_ <= 1)
        if (int k = freeSlot()) place(c.item, k);
    compact();
    return true;
}

void Strip::wireCounterPiece(DisplayObject* piece) {
    if (!piece) return;
    const int n = numberAt(piece->name, size_t(std::max(0, counter_.pieceOffset)));
    if (n > 0 && level_.flag(counter_.pieceFlag, n)) piece->setVisible(false);
    piece->on(s_.pickupEvent, this, &Strip::counterPickTap);
    piece->buttonMode = true;
}

void Strip::wireCounterPiece(const std::string& path) { wireCounterPiece(level_.part(path)); }

// Returns the new count so that the caller can tell when the last piece is used up; the lower
// bound is the caller's to keep.
int Strip::countDown() {
    --count_;
    setCounterText();
    return count_;
}

void Strip::setCounterText() {
    // itemClip gives null for a level without a counter item, and the cast passes null on, so
    // nothing is written then.
    auto* item = dynamic_cast<Container*>(itemClip(counter_.item));
    if (!item || counter_.text.empty()) return;
    if (auto* t = dynamic_cast<engine::Text*>(item->find(counter_.text))) t->setText(std::to_string(count_));
}

// ---------------------------------------------------------------------- paging

void Strip::setArrow(bool next, bool enabled, double alpha) {
    DisplayObject* a = level_.part(next ? s_.nextArrow : s_.prevArrow);
    DisplayObject* b = level_.part(next ? s_.nextBlocker : s_.prevBlocker);
    // A negative alpha stands for the row's disabledAlpha. The tap handlers turn the page without
    // asking for this state, so alpha and blocker have to be changed together, as arrowEnabled
    // reads both.
    if (a) a->setAlpha(enabled ? 1.0 : (alpha < 0 ? s_.disabledAlpha : alpha));
    if (b) b->setVisible(!enabled);
}

bool Strip::arrowEnabled(bool next) const {
    DisplayObject* a = level_.part(next ? s_.nextArrow : s_.prevArrow);
    DisplayObject* b = level_.part(next ? s_.nextBlocker : s_.prevBlocker);
    return a && a->alpha() >= 1.0 && (!b || !b->visible());
}

// Slot numbers stay fixed and the clips move: on page 1, slots 1 to 5 are parked, slot 6 stands at
// the home of slot 1 and slot 11 at the home of slot 6. On page 0 every slot is at its own home.
void Strip::layoutPage(int p) {
    for (int k = 1; k <= s_.slots; ++k) {
        DisplayObject* s = slotClip(k);
        if (!s) continue;
        if (k <= kSlotsPerPage * p)
            s->setPos(s_.park.x, s_.park.y);
        else {
            Point h = slots_[size_t(k - kSlotsPerPage * p)].home;
            s->setPos(h.x, h.y);
        }
    }
    // A second loop, because items copy the position their slot clip has now.
    for (int k = 1; k <= s_.slots; ++k)
        if (slots_[size_t(k)].item != 0) moveItemToSlot(slots_[size_t(k)].item, k);
}

void Strip::wireArrows() {
    if (DisplayObject* n = level_.part(s_.nextArrow)) {
        n->on(s_.arrowEvent, this, &Strip::nextTap);
        n->buttonMode = true;
    }
    if (DisplayObject* pr = level_.part(s_.prevArrow)) {
        pr->on(s_.arrowEvent, this, &Strip::prevTap);
        pr->buttonMode = true;
    }
}

void Strip::nextTap(Event&) { nextPage(); }
void Strip::prevTap(Event&) { prevPage(); }

void Strip::nextPage() {
    if (s_.pageBound <= 0) return;  // a strip that never pages
    ensure();
    if (page_ < s_.pageBound) {
        ++page_;
        // The flags must be fresh before applyArrows below, where Gate::PageFlag reads them.
        if (rules_.pageFlags) checkout();
    }
    // On the last page the index stays, but the layout and that page's arrow rule are applied once
    // more.
    layoutPage(page_);
    if (page_ >= 0 && page_ < int(rules_.afterNext.size())) applyArrows(rules_.afterNext[size_t(page_)]);
}

void Strip::prevPage() {
    if (s_.pageBound <= 0) return;
    ensure();
    if (rules_.pageFlags) checkout();
    const int p = page_;
    if (p <= 0) return;  // the previous arrow is disabled on page 0
    layoutPage(p - 1);
    // The rule is picked by the page being left, unlike in nextPage: going from page 2 to 1 lays
    // out page 1 and applies afterPrev[2].
    if (p < int(rules_.afterPrev.size())) applyArrows(rules_.afterPrev[size_t(p)]);
    page_ = std::max(0, p - 1);
}

void Strip::applyArrows(const ArrowRule& r) {
    if (!r.any) return;
    setArrow(false, r.prevOn, r.prevAlpha);
    bool next = false;
    switch (r.next) {
        case Gate::Off: next = false; break;
        case Gate::On: next = true; break;
        case Gate::SlotSix: next = slotTaken(firstSlotOfPage(1)); break;
        case Gate::PageFlag: next = level_.flag(pageFlag(r.page)); break;
    }
    setArrow(true, next, r.nextAlpha);
    // A set flag keeps afterSearchArrow from enabling the next arrow; -1 leaves it as it was.
    if (r.firstPageFlag >= 0) level_.setFlag(s_.firstPageFlag, r.firstPageFlag == 1);
}

void Strip::checkout() {
    // Records slots 6, 11 and 16 in inVar1 to inVar3. A slot past the end of a shorter strip
    // counts as not taken, which clears its flag.
    for (int k = 1; k <= kPageFlags; ++k) level_.setFlag(pageFlag(k), slotTaken(firstSlotOfPage(k)));
}


}  // namespace framework

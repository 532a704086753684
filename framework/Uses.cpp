// Uses of the selected item on hotspots, item assemblies and clue items.
#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== uses

Uses::Uses(Level& level, const UsesSpec& s, const VariantRules& rules) : level_(level), s_(s), rules_(rules) {}

// Rows are tried in table order and the first of that name wins. The pointer aims into the table
// itself, so a later `set` makes it invalid; don't keep it.
const UsePair* Uses::row(const std::string& name) const {
    for (const UsePair& pr : rows_)
        if (pr.name == name) return &pr;
    return nullptr;
}

// The handler holds its own copy of the row, so replacing the table afterwards doesn't change what
// this target does. A null target is skipped.
void Uses::wireOwn(DisplayObject* target, UsePair pair) {
    if (!target) return;
    std::string tag = "use:" + pair.flag + ":" + std::to_string(pair.item);
    target->on(s_.event, tag, [this, pair](Event& e) { use(pair, e.currentTarget); });
    target->buttonMode = true;
}

// Level 1's own handler of one target.
bool Uses::use(const UsePair& pair, DisplayObject* target) {
    // A row with item 0 acts whatever is selected; any other needs exactly its own item number.
    if (pair.item > 0 && level_.panels().selected() != pair.item) return false;
    if (!pair.scene.empty() && level_.currentLabel() != pair.scene) return false;
    // A null target, or one that isn't a Clip, fails the cast and so passes this test.
    if (pair.targetAtFrame1)
        if (auto* c = dynamic_cast<Clip*>(target); c && c->currentFrame() != 1) return false;
    if (pair.flagUnset && level_.flag(pair.flag)) return false;
    if (pair.when && !pair.when()) return false;
    // The flag goes up before any prop moves, so the row's effect already reads it as set, and a
    // row with `flagUnset` refuses a second tap from here on.
    level_.setFlag(pair.flag);
    if (pair.item > 0 && pair.consume) {
        level_.strip().freeSlotOf(pair.item);
        if (DisplayObject* o = level_.strip().itemClip(pair.item)) o->setVisible(false);
        // Compaction comes last, once the slot is free, so that there is a gap to close.
        level_.strip().compact();
    }
    moveProps(pair, target);
    if (pair.item > 0) level_.panels().fillnull();  // the number stays selected; the used item is gone
    if (pair.interAd) level_.interAd();
    return true;
}

// A hotspot that a use of the table hides is hidden on every later wiring once that use is made.
void Uses::wire(DisplayObject* hotspot) {
    // Wiring can be repeated on the same hotspot, and the flags are read again each time, which is
    // how a spent hotspot stays hidden after its scene is built anew.
    if (!hotspot) return;
    hotspot->on(s_.event, this, &Uses::tap);
    hotspot->buttonMode = true;
    if (!rules_.readsHotspotNumber) return;
    // The offset is the length of the name's prefix: with 8, the number in "hitstobj12" starts
    // right after "hitstobj".
    const int k = numberAt(hotspot->name, size_t(s_.hotspotOffset));
    // A row with hotspot 0 never hides anything here, because the match needs a positive number;
    // such a row hides the tapped target only at the moment of use.
    for (const UsePair& pr : rows_)
        if (k > 0 && pr.hotspot == k && pr.hideHotspot && level_.flag(pr.flag)) hotspot->setVisible(false);
}

// Two ways to find the row. With own handlers, `use` tests and carries out a row by itself;
// otherwise the selected item picks the rows and `apply` runs them in the variant's steps.
void Uses::tap(Event& e) {
    DisplayObject* target = e.currentTarget;
    if (!target) return;
    const VariantRules& r = rules_;
    if (r.ownUseHandlers) {
        // Level 1: the row wired on this target (its instance name), on its own.
        const std::vector<UsePair> rows = rows_;
        // A row that `use` refuses lets the next one try, and the first that succeeds ends the
        // tap. The loop runs over a copy, since a row's effect may replace the table.
        for (const UsePair& pr : rows)
            if ((pr.target.empty() || pr.target == target->name) && use(pr, target)) return;
        return;
    }
    if (r.blockedByPanelBlocker)
        if (DisplayObject* blocker = level_.part(level_.params().panels.blocker); blocker && blocker->visible()) return;
    const int item = level_.panels().selected();
    // With nothing selected the tap ends here, so on this path a row with item 0 can't match.
    if (item == 0) return;
    // Where the variant doesn't read numbers, k stays 0 and just the rows with hotspot 0 can
    // match.
    const int k = r.readsHotspotNumber ? numberAt(target->name, size_t(s_.hotspotOffset)) : 0;
    // Each row's condition is read when its turn comes; a row's effect may change the table.
    std::weak_ptr<DisplayObject> alive = target->self();
    const std::vector<UsePair> rows = rows_;
    for (const UsePair& pr : rows) {
        if (pr.item != item || (pr.hotspot != 0 && pr.hotspot != k)) continue;
        if (!pr.scene.empty() && pr.scene != level_.currentLabel()) continue;
        if (pr.when && !pr.when()) continue;
        // A counter row needs both its gate flag and at least one left to count; otherwise the
        // search goes on to the next row.
        if (pr.counter && (!level_.flag(level_.params().counter.gateFlag) || level_.strip().counterCount() < 1)) continue;
        apply(pr, alive);
        // When the variant takes every match, later rows are still compared with the item read at
        // the start, even if an earlier row has deselected it or taken it off the strip.
        if (!r.everyMatch) break;
    }
    // This runs even when no row matched, so a wrong use also drops the selection in these
    // variants.
    if (r.deselectAfterUse) level_.panels().deselect();
}

// One matching row of the use table, in the variant's order of steps.
void Uses::apply(const UsePair& pr, const std::weak_ptr<DisplayObject>& target) {
    // `leaves` starts from the row and may be replaced by CountDown, so that step must stand
    // before TakeItem and CompactIfTaken in the variant's list. For a counter row, a countDown
    // result of 1 keeps the item on the strip and 0 removes it.
    bool leaves = pr.consume;
    // Steps run in the order the variant lists them, and one that isn't listed doesn't happen,
    // whatever the row asks for.
    for (UseStep step : rules_.use) switch (step) {
        case UseStep::Flag: level_.setFlag(pr.flag); break;
        case UseStep::ShowStop:
            if (pr.showStop) level_.showStop(true);
            break;
        case UseStep::CountDown:
            if (pr.counter) leaves = level_.strip().countDown() <= 0;
            break;
        case UseStep::Effect: {
            // The hotspot may be gone by now, since an earlier step or row can change the scene.
            // moveProps then gets null and skips the target's own frame, but still makes the other
            // moves.
            auto t = target.lock();
            moveProps(pr, t.get());
            break;
        }
        case UseStep::HideHotspot:
            if (pr.hideHotspot)
                if (auto t = target.lock()) t->setVisible(false);
            break;
        case UseStep::TakeItem:
            if (leaves) {
                if (DisplayObject* o = level_.strip().itemClip(pr.item)) o->setVisible(false);
                level_.strip().freeSlotOf(pr.item);
            }
            break;
        case UseStep::AfterFree:
            // This depends on the row alone, so it runs even when the item stays on the strip.
            if (pr.afterFree) pr.afterFree();
            break;
        case UseStep::Compact: level_.strip().compact(); break;
        case UseStep::CompactIfTaken:
            if (leaves) level_.strip().compact();
            break;
        case UseStep::InterAd:
            if (pr.interAd) level_.interAd();
            break;
        case UseStep::Deselect: level_.panels().deselect(); break;
    }
}

// The target moves first, then the listed props, and the effect last, so the effect finds the
// frames already in place. `targetTo` 0 leaves the target as it is.
void Uses::moveProps(const UsePair& pr, DisplayObject* target) {
    if (pr.targetTo > 0)
        if (auto* c = dynamic_cast<Clip*>(target)) c->gotoAndStop(pr.targetTo);
    for (const auto& [path, frame] : pr.moves) level_.toFrame(path, frame);
    if (pr.effect) pr.effect();
}

// The flags are read when the delay ends, not at the call, so those set in the meantime count. If
// one is still unset then, `done` is dropped and nothing tries again.
void Level::checkAfter(double ms, std::vector<std::string> flags, std::function<void()> done) {
    after(ms, [this, flags = std::move(flags), done = std::move(done)] {
        if (allFlags(flags) && done) done();
    });
}

// k counts from 1, so 1 reads clues[0]; 0 or a number past the list does nothing.
void Level::freefun(int k) {
    if (k < 1 || k > int(p_.uses.clues.size())) return;
    const ClueSpec c = p_.uses.clues[size_t(k - 1)];
    // An empty `openFlag` means no gate. A clue that is still closed returns before its once flag
    // is set, so a later call can still consume the items.
    if (!c.openFlag.empty() && !flag(c.openFlag)) return;
    if (flag(c.onceFlag)) return;
    setFlag(c.onceFlag);
    for (int item : c.items) strip_.consume(item);
}

void Level::interAd() {
    if (shell::Main* m = shell()) m->interAdFun();
}

}  // namespace framework

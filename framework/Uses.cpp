// Uses of the selected item on hotspots, item assemblies and clue items.
#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== uses

void Level::wireUse(DisplayObject* target, UsePair pair) {
    if (!target) return;
    std::string tag = "use:" + pair.flag + ":" + std::to_string(pair.item);
    target->on(p_.useEvent, tag, [this, pair](Event& e) { use(pair, e.currentTarget); });
    target->buttonMode = true;
}

void Level::wireUse(const std::string& path, UsePair pair) { wireUse(part(path), std::move(pair)); }

// Level 1's own handler of one target.
bool Level::use(const UsePair& pair, DisplayObject* target) {
    if (pair.item > 0 && selected_ != pair.item) return false;
    if (!pair.scene.empty() && currentLabel() != pair.scene) return false;
    if (pair.targetAtFrame1)
        if (auto* c = dynamic_cast<Clip*>(target); c && c->currentFrame() != 1) return false;
    if (pair.flagUnset && flag(pair.flag)) return false;
    if (pair.when && !pair.when()) return false;
    setFlag(pair.flag);
    if (pair.item > 0 && pair.consume) {
        freeSlotOf(pair.item);
        if (DisplayObject* o = itemClip(pair.item)) o->setVisible(false);
        compact();
    }
    moveProps(pair, target);
    if (pair.item > 0) fillnull();  // the number stays selected; the used item is gone
    if (pair.interAd) interAd();
    return true;
}

// A hotspot that a use of the table hides is hidden on every later wiring once that use is made.
void Level::wireHotspot(DisplayObject* hotspot) {
    if (!hotspot) return;
    hotspot->on(p_.useEvent, this, &Level::useTap);
    hotspot->buttonMode = true;
    if (!rules_->readsHotspotNumber) return;
    const int k = numberAt(hotspot->name, size_t(p_.hotspotOffset));
    for (const UsePair& pr : pairs_)
        if (k > 0 && pr.hotspot == k && pr.hideHotspot && flag(pr.flag)) hotspot->setVisible(false);
}

void Level::wireHotspot(const std::string& path) { wireHotspot(part(path)); }

void Level::useTap(Event& e) {
    DisplayObject* target = e.currentTarget;
    if (!target) return;
    const VariantRules& r = *rules_;
    if (r.ownUseHandlers) {
        // Level 1: the row wired on this target (its instance name), on its own.
        const std::vector<UsePair> rows = pairs_;
        for (const UsePair& pr : rows)
            if ((pr.target.empty() || pr.target == target->name) && use(pr, target)) return;
        return;
    }
    if (r.blockedByPanelBlocker)
        if (DisplayObject* blocker = part(p_.panelBlocker); blocker && blocker->visible()) return;
    const int item = selected_;
    if (item == 0) return;
    const int k = r.readsHotspotNumber ? numberAt(target->name, size_t(p_.hotspotOffset)) : 0;
    // Each row's condition is read when its turn comes; a row's effect may change the table.
    std::weak_ptr<DisplayObject> alive = target->self();
    const std::vector<UsePair> rows = pairs_;
    for (const UsePair& pr : rows) {
        if (pr.item != item || (pr.hotspot != 0 && pr.hotspot != k)) continue;
        if (!pr.scene.empty() && pr.scene != currentLabel()) continue;
        if (pr.when && !pr.when()) continue;
        if (pr.counter && (!flag(p_.counter.gateFlag) || count_ < 1)) continue;
        applyUse(pr, alive);
        if (!r.everyMatch) break;
    }
    if (r.deselectAfterUse) deselect();
}

// One matching row of the use table, in the variant's order of steps.
void Level::applyUse(const UsePair& pr, const std::weak_ptr<DisplayObject>& target) {
    bool leaves = pr.consume;
    for (UseStep step : rules_->use) switch (step) {
        case UseStep::Flag: setFlag(pr.flag); break;
        case UseStep::ShowStop:
            if (pr.showStop) showStop(true);
            break;
        case UseStep::CountDown:
            if (pr.counter) {
                --count_;
                setCounterText();
                leaves = count_ <= 0;
            }
            break;
        case UseStep::Effect: {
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
                if (DisplayObject* o = itemClip(pr.item)) o->setVisible(false);
                freeSlotOf(pr.item);
            }
            break;
        case UseStep::AfterFree:
            if (pr.afterFree) pr.afterFree();
            break;
        case UseStep::Compact: compact(); break;
        case UseStep::CompactIfTaken:
            if (leaves) compact();
            break;
        case UseStep::InterAd:
            if (pr.interAd) interAd();
            break;
        case UseStep::Deselect: deselect(); break;
    }
}

void Level::checkAfter(double ms, std::vector<std::string> flags, std::function<void()> done) {
    after(ms, [this, flags = std::move(flags), done = std::move(done)] {
        if (allFlags(flags) && done) done();
    });
}

void Level::freefun(int k) {
    if (k < 1 || k > int(p_.clues.size())) return;
    const ClueSpec c = p_.clues[size_t(k - 1)];
    if (!c.openFlag.empty() && !flag(c.openFlag)) return;
    if (flag(c.onceFlag)) return;
    setFlag(c.onceFlag);
    for (int item : c.items) consume(item);
}

void Level::interAd() {
    if (shell::Main* m = shell()) m->interAdFun();
}

}  // namespace framework

#include "framework/Level.h"

#include <algorithm>
#include <cctype>

#include "engine/Runtime.h"
#include "engine/display/Shape.h"
#include "shell/Main.h"

namespace framework {

using engine::Clip;
using engine::Container;
using engine::DisplayObject;
using engine::Event;
using engine::Point;

int numberAt(const std::string& name, size_t offset) {
    int v = 0;
    bool any = false;
    for (size_t i = offset; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        if (v > 100000) return 0;  // no instance name carries numbers this large
        v = v * 10 + (name[i] - '0');
        any = true;
    }
    return any ? v : 0;
}

// ====================================================================== construction, flags

Level::Level(Params p) : p_(std::move(p)) {
    slots_.assign(size_t(std::max(0, p_.slots)) + 1, SlotState{});
    items_.assign(size_t(std::max(0, p_.items)) + 1, ItemState{});
    panelOpen_.assign(p_.panels.size(), 0);
    declareFlags();
    exposeField(p_.pageIndexField, &page_);
    exposeField("selected", &selected_);
    exposeField("dummy", engine::Field{[this] { return selected_ ? std::to_string(selected_) : std::string("null"); }, {}});
    exposeField("backArray", engine::Field{[this] {
                    std::string out;
                    for (const std::string& l : backStack_) out += (out.empty() ? "" : ",") + l;
                    return out;
                }, {}});
    if (p_.counter.item > 0) exposeField(p_.counter.countField, &count_);
    zoomNumber_.assign(p_.zoom.views.size(), 0);
    zoomed_.assign(p_.zoom.views.size(), 0);
    if (!p_.zoom.views.empty()) {
        exposeField("sx", &sx_);
        exposeField("sy", &sy_);
        for (size_t v = 0; v < p_.zoom.views.size(); ++v)
            if (!p_.zoom.views[v].numberField.empty()) exposeField(p_.zoom.views[v].numberField, &zoomNumber_[v]);
    }
}

Level::~Level() = default;

void Level::declareFlags() {
    auto declare = [this](const std::string& n) {
        if (!n.empty()) flags_.emplace(n, false);
    };
    for (const FlagFamily& f : p_.families)
        for (int n = f.from; n <= f.to; ++n) declare(f.prefix + std::to_string(n));
    for (const std::string& n : p_.named) declare(n);
    declare(p_.startGuard);
    declare(p_.firstPageFlag);
    for (const PanelSpec& s : p_.panels) declare(s.guard);
    if (p_.variant == Variant::Levels6to10)
        for (const char* n : {"inVar1", "inVar2", "inVar3"}) declare(n);
}

bool Level::flag(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Level::setFlag(const std::string& name, bool v) {
    if (!name.empty()) flags_[name] = v;
}

bool Level::allFlags(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& n) { return flag(n); });
}

std::optional<std::string> Level::fieldValue(const std::string& key) const {
    auto it = flags_.find(key);
    if (it != flags_.end()) return std::string(it->second ? "true" : "false");
    return Clip::fieldValue(key);
}

bool Level::setFieldValue(const std::string& key, const std::string& value) {
    auto it = flags_.find(key);
    if (it != flags_.end()) {
        if (value == "true" || value == "1") it->second = true;
        else if (value == "false" || value == "0") it->second = false;
        else return false;
        return true;
    }
    return Clip::setFieldValue(key, value);
}

Level* Level::current() {
    shell::Main* m = shell();
    return m ? dynamic_cast<Level*>(m->bgClip) : nullptr;
}

shell::Main* Level::shell() { return shell::Main::instance(); }

void Level::onFrameEntered(int frame) {
    Clip::onFrameEntered(frame);
    if (!stripFieldsExposed_) {
        stripFieldsExposed_ = true;
        exposeStripFields();
    }
}

void Level::exposeStripFields() {
    for (int k = 1; k <= p_.slots; ++k) {
        DisplayObject* s = slotClip(k);
        if (!s) continue;
        s->exposeField("free", engine::Field{[this, k] { return std::to_string(slots_[k].free); }, {}});
        s->exposeField(p_.slotItemField, engine::Field{[this, k] { return std::to_string(slots_[k].item); }, {}});
    }
    for (int n = 1; n <= p_.items; ++n) {
        DisplayObject* o = itemClip(n);
        if (!o) continue;
        o->exposeField("id", engine::Field{[this, n] { return std::to_string(items_[n].id); }, {}});
        o->exposeField(p_.itemSlotField, engine::Field{[this, n] { return std::to_string(items_[n].slot); }, {}});
    }
}

// ====================================================================== parts and blockers

DisplayObject* Level::part(const std::string& path) const {
    if (path.empty()) return nullptr;
    return find(path);
}

Clip* Level::clipPart(const std::string& path) const { return dynamic_cast<Clip*>(part(path)); }

void Level::show(const std::string& path, bool visible) {
    if (path == "ophide") {
        setOphide(visible);
        return;
    }
    if (DisplayObject* o = part(path)) o->setVisible(visible);
}

void Level::toFrame(const std::string& path, int frame) {
    if (Clip* c = clipPart(path)) c->gotoAndStop(frame);
}

void Level::setOphide(bool visible) {
    if (shell::Main* m = shell())
        if (DisplayObject* o = m->ophide()) o->setVisible(visible);
}

void Level::showStop(bool visible) { show(p_.stopClip, visible); }

// ====================================================================== scenes and links

void Level::scene(const Scene& s, std::function<void()> script) {
    addFrameScript(s.label, [this, s, script = std::move(script)] {
        stop();
        if (p_.backHiddenOnOverview) currentbg(s.label);
        if (s.back >= 0) setBackVisible(s.back == 1);
        if (!s.parent.empty()) pushBack(s.parent);
        if (!s.clue.empty()) setFlag(s.clue);
        if (p_.backOnScenes)
            if (DisplayObject* b = part(p_.backButton)) {
                b->on(p_.backEvent, this, &Level::backTap);
                b->buttonMode = true;
            }
        if (script) script();
    });
}

void Level::goScene(const std::string& label) {
    if (label.empty() || frameOfLabel(label) == 0) return;
    gotoAndStop(label);
}

void Level::back() {
    if (!p_.backFixed.empty()) {
        goScene(p_.backFixed);
        return;
    }
    if (p_.backAlphaOne)
        if (DisplayObject* b = part(p_.backButton)) b->setAlpha(1);
    if (backStack_.empty()) return;
    std::string label = backStack_.back();
    backStack_.pop_back();
    goScene(label);
}

void Level::backTap(Event&) { back(); }

void Level::currentbg(const std::string& label) { setBackVisible(label != p_.overview); }

void Level::setBackVisible(bool v) { show(p_.backButton, v); }

void Level::wireControls() {
    if (!p_.backOnScenes)
        if (DisplayObject* b = part(p_.backButton)) {
            b->on(p_.backEvent, this, &Level::backTap);
            b->buttonMode = true;
        }
    if (DisplayObject* n = part(p_.nextArrow)) {
        n->on(p_.arrowEvent, this, &Level::nextTap);
        n->buttonMode = true;
    }
    if (DisplayObject* pr = part(p_.prevArrow)) {
        pr->on(p_.arrowEvent, this, &Level::prevTap);
        pr->buttonMode = true;
    }
}

void Level::wireLinks(int index) {
    if (index < 0 || index >= int(p_.links.size())) return;
    const LinkSet& ls = p_.links[size_t(index)];
    for (int i = 1; i <= ls.count; ++i)
        if (DisplayObject* o = getChildByName(ls.prefix, i)) {
            o->on(p_.linkEvent, this, &Level::linkTap);
            o->buttonMode = true;
        }
}

void Level::linkTap(Event& e) {
    if (!e.currentTarget) return;
    const std::string& name = e.currentTarget->name;
    for (const LinkSet& ls : p_.links) {
        if (name.size() <= ls.prefix.size() || name.compare(0, ls.prefix.size(), ls.prefix) != 0) continue;
        bool digits = std::all_of(name.begin() + long(ls.prefix.size()), name.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (!digits) continue;
        int n = numberAt(name, size_t(ls.offset));
        if (n > 0 && n < int(ls.table.size())) goScene(ls.table[size_t(n)]);
        return;
    }
}

void Level::wireSceneLink(DisplayObject* hotspot, const std::string& label) {
    if (!hotspot) return;
    hotspot->on(p_.sceneLinkEvent, "scenelink:" + label, [this, label](Event&) { goScene(label); });
    hotspot->buttonMode = true;
}

void Level::wireSceneLink(const std::string& path, const std::string& label) { wireSceneLink(part(path), label); }

void Level::enterOverview() {
    callStart();
    wireControls();
    wireLinks(0);
}

// ====================================================================== start

void Level::callStart() {
    if (p_.startDelayMs < 0)
        startFunction();
    else
        after(p_.startDelayMs, [this] { startFunction(); });
}

void Level::startFunction() {
    for (const std::string& n : p_.hideOnStart) show(n, false);
    if (!p_.zoom.views.empty())
        if (DisplayObject* bg = part(p_.zoom.background)) {
            sx_ = bg->scaleX();
            sy_ = bg->scaleY();
        }
    if (started()) return;
    setFlag(p_.startGuard);
    if (shell::Main* m = shell()) m->startLevelTimer(p_.level);
    for (const std::string& n : p_.hideOnceAtStart) show(n, false);
    stripSetup();
    onFirstStart();
}

// ====================================================================== strip

Clip* Level::stripClip() const { return clipPart(p_.strip); }

DisplayObject* Level::slotClip(int k) const {
    Clip* s = stripClip();
    return s && k >= 1 && k <= p_.slots ? s->getChildByName(p_.slotPrefix, k) : nullptr;
}

DisplayObject* Level::itemClip(int n) const {
    Clip* s = stripClip();
    return s && n >= 1 && n <= p_.items ? s->getChildByName(p_.itemPrefix, n) : nullptr;
}

// Step 1 of the set-up: homes recorded, every slot empty. Done once, before any other strip
// work, so that a pick-up made before the start function's delay has run is kept.
void Level::ensureStrip() {
    if (stripReady_) return;
    stripReady_ = true;
    for (int k = 1; k <= p_.slots; ++k) {
        SlotState& s = slots_[size_t(k)];
        if (DisplayObject* c = slotClip(k)) s.home = {c->x(), c->y()};
        s.free = 0;
        s.item = 0;
    }
}

void Level::stripSetup() {
    ensureStrip();
    for (int n = 1; n <= p_.items; ++n)
        if (DisplayObject* o = itemClip(n)) {
            o->on(p_.itemEvent, this, &Level::selectTap);
            if (p_.variant != Variant::Level1) o->buttonMode = true;
        }
    if (p_.arrowsDisabledAtSetup) {
        setArrow(true, false);
        setArrow(false, false);
    }
    setFlag(p_.firstPageFlag, false);
    fillnull();
    selected_ = 0;
    selectedClip_.reset();
}

bool Level::slotTaken(int k) const { return k >= 1 && k <= p_.slots && slots_[size_t(k)].free != 0; }
int Level::slotFree(int k) const { return k >= 1 && k <= p_.slots ? slots_[size_t(k)].free : 0; }
int Level::slotItem(int k) const { return k >= 1 && k <= p_.slots ? slots_[size_t(k)].item : 0; }
int Level::itemSlot(int n) const { return n >= 1 && n <= p_.items ? items_[size_t(n)].slot : 0; }
int Level::itemId(int n) const { return n >= 1 && n <= p_.items ? items_[size_t(n)].id : 0; }
Point Level::slotHome(int k) const { return k >= 1 && k <= p_.slots ? slots_[size_t(k)].home : Point{}; }

bool Level::hasFreeSlot() const {
    for (int k = 1; k <= std::min(p_.searchRange, p_.slots); ++k)
        if (slots_[size_t(k)].free == 0) return true;
    return false;
}

// The first empty slot of the range, marked taken. A full range gives 0, "no slot": the search
// used to answer one past the range, which no slot of the strip can take.
int Level::freeSlot() {
    ensureStrip();
    for (int k = 1; k <= std::min(p_.searchRange, p_.slots); ++k) {
        if (slots_[size_t(k)].free != 0) continue;
        slots_[size_t(k)].free = 1;
        afterSearchArrow();
        return k;
    }
    return 0;
}

void Level::afterSearchArrow() {
    if (p_.variant != Variant::Level1 && p_.variant != Variant::Levels3to5) return;
    if (slotTaken(6) && !flag(p_.firstPageFlag)) setArrow(true, true);
}

void Level::moveItemToSlot(int item, int k) {
    DisplayObject* o = itemClip(item);
    DisplayObject* s = slotClip(k);
    if (o && s) o->setPos(s->x(), s->y());
}

void Level::place(int item, int slot) {
    if (item < 1 || item > p_.items || slot < 1 || slot > p_.slots) return;
    ensureStrip();
    items_[size_t(item)].id = item;
    items_[size_t(item)].slot = slot;
    slots_[size_t(slot)].item = item;
    moveItemToSlot(item, slot);
    if (p_.variant == Variant::Level1)
        if (DisplayObject* o = itemClip(item)) o->buttonMode = true;
}

bool Level::moveDown(int from, int to) {
    SlotState& f = slots_[size_t(from)];
    SlotState& t = slots_[size_t(to)];
    t.free = 1;
    t.item = f.item;
    if (f.item >= 1 && f.item <= p_.items) {
        items_[size_t(f.item)].slot = to;
        moveItemToSlot(f.item, to);
    }
    f.free = 0;
    f.item = 0;
    return true;
}

void Level::compact() {
    ensureStrip();
    const int n = p_.slots;
    if (p_.compactionPasses <= 0) {
        // Level 1: one sweep, carrying a single gap to the end of the strip.
        for (int i = 1; i <= n; ++i) {
            int j = i < n ? i + 1 : n;
            if (slots_[size_t(i)].free == 0 && slots_[size_t(j)].free == 1) moveDown(j, i);
        }
        setArrow(true, slotTaken(6));
        return;
    }
    for (int pass = 0; pass < p_.compactionPasses; ++pass) {
        int k = 0;
        for (int i = 1; i <= n; ++i)
            if (slots_[size_t(i)].free == 0) {
                k = i;
                break;
            }
        if (p_.variant == Variant::Levels6to10) passArrowRules();
        bool moved = false;
        if (k > 0 && k + 1 <= n && slots_[size_t(k + 1)].free == 1 && slots_[size_t(k + 1)].item != 0)
            moved = moveDown(k + 1, k);
        if (p_.variant == Variant::Levels3to5) {
            if (!slotTaken(6)) setArrow(true, false);
            else if (moved) setArrow(true, true);
        }
    }
}

void Level::passArrowRules() {
    const int p = page_;
    const bool s6 = slotTaken(6), s11 = slotTaken(11), s16 = slotTaken(16);
    if (s6 && !flag("inVar1")) setArrow(true, false);
    if (p == 0 && s6 && !flag("inVar1")) { setFlag("inVar1", true); setArrow(true, true); }
    if (p == 1 && s11 && !flag("inVar2")) { setFlag("inVar2", true); setArrow(true, true); }
    if (p == 2 && s16 && !flag("inVar3")) { setFlag("inVar3", true); setArrow(true, true); }
    if (p == 0 && !s6 && flag("inVar1")) { setFlag("inVar1", false); setArrow(true, false); }
    if (p == 1 && !s11 && flag("inVar2")) { setFlag("inVar2", false); setArrow(true, false); }
    if (p == 2 && !s16 && flag("inVar3")) { setFlag("inVar3", false); setArrow(true, false); }
}

bool Level::holdsSlot(int item) const {
    if (item < 1 || item > p_.items) return false;
    const int k = items_[size_t(item)].slot;
    return k >= 1 && k <= p_.slots && slots_[size_t(k)].free != 0 && slots_[size_t(k)].item == item;
}

void Level::freeSlotOf(int item) {
    if (item < 1 || item > p_.items) return;
    int k = items_[size_t(item)].slot;
    if (k < 1 || k > p_.slots || slots_[size_t(k)].item != item) return;  // not on the strip
    slots_[size_t(k)].free = 0;
    slots_[size_t(k)].item = 0;
}

// Only an item on the strip can leave it: a removal of an item not picked yet (a clue item
// whose puzzle was solved first) or already gone changes nothing, so that a later pick-up
// shows it as any other.
void Level::consume(int item) {
    if (!holdsSlot(item)) return;
    if (DisplayObject* o = itemClip(item)) o->setVisible(false);
    freeSlotOf(item);
    compact();
}

void Level::pickUpTap(Event& e) { pickUp(e.currentTarget); }

bool Level::pickUp(DisplayObject* pickup) {
    if (!pickup) return false;
    int n = numberAt(pickup->name, size_t(p_.pickupOffset));
    if (n < 1 || n > p_.items || !itemClip(n)) return false;
    ensureStrip();
    // A full strip has no slot for it: the pick-up stays where it is, unpicked.
    if (!hasFreeSlot()) return false;
    pickup->setVisible(false);
    if (n <= p_.pickedLimit) setFlag(p_.pickedFamily, n);
    for (const PickSideEffect& se : p_.pickSideEffects)
        if (se.item == n && !flag(se.onceFlag)) {
            setFlag(se.onceFlag);
            consume(se.consume);
        }
    onPicked(n);
    if (p_.compactBeforeSearch) compact();
    if (int k = freeSlot()) place(n, k);
    if (p_.compactAfterPick) compact();
    return true;
}

void Level::wirePickup(DisplayObject* pickup) {
    if (!pickup) return;
    int n = numberAt(pickup->name, size_t(p_.pickupOffset));
    if (n >= 1 && n <= p_.pickedLimit && flag(p_.pickedFamily, n)) pickup->setVisible(false);
    pickup->on(p_.pickupEvent, this, &Level::pickUpTap);
    pickup->buttonMode = true;
}

void Level::wirePickup(const std::string& path) { wirePickup(part(path)); }

// ---------------------------------------------------------------------- counter item

void Level::counterPickTap(Event& e) { pickCounterPiece(e.currentTarget); }

bool Level::pickCounterPiece(DisplayObject* piece) {
    const CounterSpec& c = p_.counter;
    if (!piece || c.item < 1 || c.item > p_.items || !itemClip(c.item)) return false;
    const int n = numberAt(piece->name, size_t(std::max(0, c.pieceOffset)));
    if (n > 0 && flag(c.pieceFlag, n)) return false;  // a piece counts once
    ensureStrip();
    // The first piece needs a slot for the counter item; a full strip leaves it where it is.
    if (count_ < 1 && !hasFreeSlot()) return false;
    piece->setVisible(false);
    ++count_;
    if (n > 0) setFlag(c.pieceFlag, n);
    if (count_ == c.pieces) setFlag(c.gateFlag);
    setCounterText();
    if (count_ <= 1)
        if (int k = freeSlot()) place(c.item, k);
    compact();
    return true;
}

void Level::wireCounterPiece(DisplayObject* piece) {
    if (!piece) return;
    const int n = numberAt(piece->name, size_t(std::max(0, p_.counter.pieceOffset)));
    if (n > 0 && flag(p_.counter.pieceFlag, n)) piece->setVisible(false);
    piece->on(p_.pickupEvent, this, &Level::counterPickTap);
    piece->buttonMode = true;
}

void Level::wireCounterPiece(const std::string& path) { wireCounterPiece(part(path)); }

void Level::setCounterText() {
    auto* item = dynamic_cast<Container*>(itemClip(p_.counter.item));
    if (!item || p_.counter.text.empty()) return;
    if (auto* t = dynamic_cast<engine::Text*>(item->find(p_.counter.text))) t->setText(std::to_string(count_));
}

// ---------------------------------------------------------------------- paging

void Level::setArrow(bool next, bool enabled, double alpha) {
    DisplayObject* a = part(next ? p_.nextArrow : p_.prevArrow);
    DisplayObject* b = part(next ? p_.nextBlocker : p_.prevBlocker);
    if (a) a->setAlpha(enabled ? 1.0 : (alpha < 0 ? p_.disabledAlpha : alpha));
    if (b) b->setVisible(!enabled);
}

bool Level::arrowEnabled(bool next) const {
    DisplayObject* a = part(next ? p_.nextArrow : p_.prevArrow);
    DisplayObject* b = part(next ? p_.nextBlocker : p_.prevBlocker);
    return a && a->alpha() >= 1.0 && (!b || !b->visible());
}

void Level::layoutPage(int p) {
    for (int k = 1; k <= p_.slots; ++k) {
        DisplayObject* s = slotClip(k);
        if (!s) continue;
        if (k <= 5 * p)
            s->setPos(p_.park.x, p_.park.y);
        else {
            Point h = slots_[size_t(k - 5 * p)].home;
            s->setPos(h.x, h.y);
        }
    }
    for (int k = 1; k <= p_.slots; ++k)
        if (slots_[size_t(k)].item != 0) moveItemToSlot(slots_[size_t(k)].item, k);
}

void Level::nextTap(Event&) { nextPage(); }
void Level::prevTap(Event&) { prevPage(); }

void Level::nextPage() {
    if (p_.pageBound <= 0) return;  // a strip that never pages
    ensureStrip();
    const bool late = p_.variant == Variant::Levels6to10;
    if (late) {
        if (page_ < 4) {
            ++page_;
            checkout();
        }
    } else if (page_ < p_.pageBound) {
        ++page_;
    }
    layoutPage(page_);
    if (late) {
        if (page_ == 1) {
            setArrow(false, true);
            setArrow(true, flag("inVar2"), 0.5);
        } else if (page_ == 2) {
            setArrow(false, true);
            setArrow(true, flag("inVar3"), 0.58);
        } else if (page_ == 3) {
            setArrow(false, true);
            setArrow(true, false, 0.58);
        }
        return;
    }
    if (page_ == 1) {
        setArrow(false, true);
        setArrow(true, false);
        setFlag(p_.firstPageFlag, true);
    } else if (page_ == 2) {
        setArrow(false, true);
        setArrow(true, false);
    }
}

void Level::prevPage() {
    if (p_.pageBound <= 0) return;
    ensureStrip();
    const bool late = p_.variant == Variant::Levels6to10;
    if (late) checkout();
    const int p = page_;
    if (p <= 0) return;  // the previous arrow is disabled on page 0
    layoutPage(p - 1);
    if (late) {
        if (p == 1) {
            setArrow(false, false, 0.5);
            setArrow(true, flag("inVar1"), 0.5);
        } else if (p == 2) {
            setArrow(false, true);
            setArrow(true, flag("inVar2"), 0.5);
        } else if (p == 3) {
            setArrow(false, true);
            setArrow(true, flag("inVar3"), 0.5);
        }
    } else if (p == 1) {
        setArrow(false, false);
        setArrow(true, slotTaken(6));
        setFlag(p_.firstPageFlag, false);
    } else if (p == 2) {
        setArrow(false, true);
        setArrow(true, true);
    }
    page_ = std::max(0, p - 1);
}

void Level::checkout() {
    setFlag("inVar1", slotTaken(6));
    setFlag("inVar2", slotTaken(11));
    setFlag("inVar3", slotTaken(16));
}

// ====================================================================== selection

engine::Glow Level::selectionGlow() {
    engine::Glow g;
    g.color = engine::Color::rgb(0xFFFFFF);
    g.blur = 7;
    g.strength = 7;
    return g;
}

DisplayObject* Level::selectedClip() const { return selectedClip_.lock().get(); }

void Level::fillnull() {
    for (int n = 1; n <= p_.items; ++n)
        if (DisplayObject* o = itemClip(n)) o->setGlow(std::nullopt);
    for (int k = 1; k <= std::min(p_.items, p_.slots); ++k)
        if (DisplayObject* s = slotClip(k)) s->setGlow(std::nullopt);
}

void Level::deselect() {
    fillnull();
    selected_ = 0;
    selectedClip_.reset();
    onDeselected();
}

void Level::selectTap(Event& e) {
    if (!e.currentTarget) return;
    int n = numberAt(e.currentTarget->name, size_t(p_.itemOffset));
    if (n >= 1 && n <= p_.items) select(n);
}

bool Level::anyPanelOpen() const {
    for (const PanelSpec& s : p_.panels)
        if (flag(s.guard)) return true;
    return false;
}

int Level::panelOfItem(int item) const {
    for (size_t i = 0; i < p_.panels.size(); ++i)
        if (p_.panels[i].item == item) return int(i);
    return -1;
}

void Level::select(int n) {
    DisplayObject* clip = itemClip(n);
    if (!clip) return;
    auto glowOn = [this, clip, n] {
        clip->setGlow(selectionGlow());
        if (DisplayObject* s = slotClip(itemSlot(n))) s->setGlow(selectionGlow());
    };
    const int panel = panelOfItem(n);
    switch (p_.variant) {
        case Variant::Level1:
            if (DisplayObject* last = selectedClip()) {
                last->setGlow(std::nullopt);
                fillnull();
            }
            selectedClip_ = clip->self();
            glowOn();
            selected_ = n;
            onSelected(n);
            if (panel >= 0) {
                if (!anyPanelOpen()) openPanel(panel);
                selected_ = 0;  // a panel item is never selected for a use
            }
            break;
        case Variant::Level2:
            if (selected_) fillnull();
            glowOn();
            selected_ = n;
            selectedClip_ = clip->self();
            onSelected(n);
            if (panel >= 0 && !anyPanelOpen()) openPanel(panel);  // stays the selection
            break;
        case Variant::Levels6to10:
            for (const std::string& h : p_.hideOnSelect) show(h, false);
            [[fallthrough]];
        case Variant::Levels3to5:
            if (selected_) {
                fillnull();
                selected_ = 0;
                selectedClip_.reset();
            }
            fillnull();
            glowOn();
            selected_ = n;
            selectedClip_ = clip->self();
            onSelected(n);
            if (panel >= 0 && !anyPanelOpen()) openPanel(panel);
            break;
    }
}

// ====================================================================== panels

void Level::openPanel(int index) {
    if (index < 0 || index >= int(p_.panels.size()) || panelOpen_[size_t(index)]) return;
    const PanelSpec& spec = p_.panels[size_t(index)];
    DisplayObject* panel = part(spec.panel);
    DisplayObject* item = itemClip(spec.item);
    const Point in = spec.hasIn ? spec.in : p_.panelIn;
    panelOpen_[size_t(index)] = 1;
    setFlag(spec.guard, true);
    if (p_.variant == Variant::Levels3to5 || p_.variant == Variant::Levels6to10) {
        selected_ = 0;
        selectedClip_.reset();
    }
    setOphide(true);
    show(p_.panelBlocker, true);
    if (item) item->setVisible(false);
    if (panel) {
        panel->setVisible(true);
        if (p_.panelsSlide) {
            engine::TweenProps to;
            to.x = in.x;
            to.y = in.y;
            engine::Runtime::get().tweens().tween(panel, 500, to, engine::Ease::QuadOut);
        } else {
            panel->setPos(in.x, in.y);
        }
        if (auto* pc = dynamic_cast<Container*>(panel))
            if (DisplayObject* close = pc->find(spec.close)) {
                close->on(p_.closeEvent, this, &Level::closeTap);
                close->buttonMode = true;
            }
    }
}

void Level::closeTap(Event& e) {
    for (size_t i = 0; i < p_.panels.size(); ++i) {
        auto* panel = dynamic_cast<Container*>(part(p_.panels[i].panel));
        if (panel && e.currentTarget && panel->find(p_.panels[i].close) == e.currentTarget) {
            closePanel(int(i));
            return;
        }
    }
}

void Level::applyIcons(const PanelSpec& spec) {
    DisplayObject* item = itemClip(spec.item);
    auto* panel = dynamic_cast<Container*>(part(spec.panel));
    for (const IconRule& r : spec.icons) {
        if (!flag(r.flag)) continue;
        DisplayObject* target = item;
        if (!r.child.empty()) {
            auto* ic = dynamic_cast<Container*>(item);
            target = ic ? ic->find(r.child) : nullptr;
        }
        if (auto* c = dynamic_cast<Clip*>(target)) c->gotoAndStop(r.frame);
        if (!r.prop.empty() && panel)
            if (auto* pc = dynamic_cast<Clip*>(panel->find(r.prop))) pc->gotoAndStop(r.propFrame);
    }
}

void Level::closePanel(int index) {
    if (index < 0 || index >= int(p_.panels.size()) || !panelOpen_[size_t(index)]) return;
    panelOpen_[size_t(index)] = 0;
    const PanelSpec spec = p_.panels[size_t(index)];
    DisplayObject* panel = part(spec.panel);
    // The close shows the panel item again only while it still holds its slot: a puzzle's clue
    // removal or a use may have taken it off the strip while its panel was open.
    DisplayObject* item = holdsSlot(spec.item) ? itemClip(spec.item) : nullptr;
    const Point out = p_.panelOut;
    auto slideOut = [&] {
        if (!panel) return;
        engine::TweenProps to;
        to.x = out.x;
        to.y = out.y;
        engine::Runtime::get().tweens().tween(panel, 500, to, engine::Ease::QuadOut);
    };
    switch (p_.variant) {
        case Variant::Level1:
            fillnull();
            if (panel) panel->setPos(out.x, out.y);
            show(p_.panelBlocker, false);
            setOphide(false);
            setFlag(spec.guard, false);
            if (flag(spec.useFlag)) {
                applyIcons(spec);
                if (item) item->setVisible(true);
                if (flag(spec.consumeFlag)) consume(spec.item);
            } else if (item) {
                item->setVisible(true);
            }
            break;
        case Variant::Level2:
            setOphide(false);
            setFlag(spec.guard, false);
            if (!flag(spec.keepOutFlag) && item) {
                item->setVisible(true);
                item->setScale(1);
                item->setAlpha(1);
            }
            if (panel) panel->setPos(out.x, out.y);
            show(p_.panelBlocker, false);
            break;
        case Variant::Levels3to5:
            fillnull();
            setOphide(false);
            setFlag(spec.guard, false);
            selected_ = 0;
            selectedClip_.reset();
            show(p_.panelBlocker, false);
            applyIcons(spec);
            if (!flag(spec.keepOutFlag) && item) {
                item->setVisible(true);
                item->setAlpha(1);
            }
            setFlag(spec.clueFlag);
            slideOut();
            break;
        case Variant::Levels6to10:
            setOphide(false);
            setFlag(spec.guard, false);
            selected_ = 0;
            selectedClip_.reset();
            show(p_.panelBlocker, false);
            applyIcons(spec);
            if (spec.consumeFlag.empty() || !flag(spec.consumeFlag)) {
                if (item) {
                    item->setVisible(true);
                    item->setGlow(std::nullopt);
                }
            } else if (!flag(spec.onceFlag)) {
                setFlag(spec.onceFlag);
                consume(spec.item);
            }
            fillnull();
            slideOut();
            break;
    }
    onPanelClosed(index);
}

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
    if (pair.effect) pair.effect();
    if (pair.item > 0) fillnull();  // the number stays selected; the used item is gone
    if (pair.interAd) interAd();
    return true;
}

void Level::wireHotspot(DisplayObject* hotspot) {
    if (!hotspot) return;
    hotspot->on(p_.useEvent, this, &Level::useTap);
    hotspot->buttonMode = true;
}

void Level::wireHotspot(const std::string& path) { wireHotspot(part(path)); }

void Level::useTap(Event& e) {
    DisplayObject* target = e.currentTarget;
    if (!target) return;
    const int item = selected_;
    auto matches = [&](const UsePair& pr, int k) {
        return pr.item == item && (pr.hotspot == 0 || pr.hotspot == k) &&
               (pr.scene.empty() || pr.scene == currentLabel()) && (!pr.when || pr.when());
    };
    auto takeItem = [&](const UsePair& pr) {
        if (!pr.consume) return;
        if (DisplayObject* o = itemClip(pr.item)) o->setVisible(false);
        freeSlotOf(pr.item);
    };
    switch (p_.variant) {
        case Variant::Level1:
            for (const UsePair& pr : pairs_)
                if (use(pr, target)) return;
            return;
        case Variant::Level2: {
            DisplayObject* blocker = part(p_.panelBlocker);
            if ((blocker && blocker->visible()) || item == 0) return;
            for (const UsePair& pr : pairs_) {
                if (!matches(pr, 0)) continue;
                setFlag(pr.flag);
                takeItem(pr);
                if (pr.effect) pr.effect();
                if (pr.interAd) interAd();
                compact();
                deselect();
                return;
            }
            return;  // no match: the selection stays
        }
        case Variant::Levels3to5: {
            if (item == 0) return;
            const int k = numberAt(target->name, size_t(p_.hotspotOffset));
            for (const UsePair& pr : pairs_) {
                if (!matches(pr, k)) continue;
                takeItem(pr);
                if (pr.consume) compact();
                setFlag(pr.flag);
                if (pr.effect) pr.effect();
                if (pr.hideHotspot) target->setVisible(false);
                if (pr.interAd) interAd();
                break;
            }
            deselect();
            return;
        }
        case Variant::Levels6to10: {
            const int k = numberAt(target->name, size_t(p_.hotspotOffset));
            if (item == 0) return;
            // Every matching row applies, in the table's order; each row's condition is read
            // when its turn comes.
            std::weak_ptr<DisplayObject> alive = target->self();
            const std::vector<UsePair> rows = pairs_;
            for (const UsePair& pr : rows) {
                if (!matches(pr, k)) continue;
                if (pr.counter && (!flag(p_.counter.gateFlag) || count_ < 1)) continue;
                setFlag(pr.flag);
                if (pr.showStop) showStop(true);
                if (pr.counter) {
                    --count_;
                    setCounterText();
                }
                if (pr.effect) pr.effect();
                if (pr.hideHotspot)
                    if (auto t = alive.lock()) t->setVisible(false);
                const bool leaves = pr.counter ? count_ <= 0 : pr.consume;
                if (leaves) {
                    if (DisplayObject* o = itemClip(pr.item)) o->setVisible(false);
                    freeSlotOf(pr.item);
                }
                if (pr.afterFree) pr.afterFree();
                if (leaves) compact();
                if (pr.interAd) interAd();
            }
            deselect();
            return;
        }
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

// ====================================================================== in-place zoom

int Level::zoomView() const {
    const std::string label = currentLabel();
    for (size_t v = 0; v < p_.zoom.views.size(); ++v)
        if (p_.zoom.views[v].label == label) return int(v);
    return -1;
}

bool Level::zoomed(int v) const { return v >= 0 && v < int(zoomed_.size()) && zoomed_[size_t(v)]; }

void Level::showZoomHotspots(int v, bool visible) {
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = getChildByName(zv.hotspotPrefix, int(n))) h->setVisible(visible);
}

void Level::enterZoomView(int v) {
    if (v < 0 || v >= int(p_.zoom.views.size())) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    stop();
    // Every entry shows the view at rest, with a background made afresh.
    zoomed_[size_t(v)] = 0;
    if (DisplayObject* bg = part(p_.zoom.background)) {
        sx_ = bg->scaleX();
        sy_ = bg->scaleY();
    }
    if (DisplayObject* l = part(zv.link)) {
        const std::string target = zv.linkTarget;
        l->on(p_.linkEvent, "zoomlink:" + target, [this, target](Event&) { goScene(target); });
        l->buttonMode = true;
        l->setVisible(true);
    }
    callStart();
    wireControls();
    showStop(false);
    if (DisplayObject* b = part(zv.backButton)) {
        b->setVisible(false);
        b->on(p_.linkEvent, this, &Level::zoomBackTap);
        b->buttonMode = true;
    }
    for (size_t n = 1; n < zv.factors.size(); ++n)
        if (DisplayObject* h = getChildByName(zv.hotspotPrefix, int(n))) {
            h->mouseEnabled = true;
            h->mouseChildren = true;
            h->buttonMode = true;
            h->setVisible(true);
            h->on(p_.linkEvent, this, &Level::zoomTap);
        }
}

void Level::zoomTap(Event& e) {
    const int v = zoomView();
    if (v < 0 || !e.currentTarget) return;
    zoomIn(v, numberAt(e.currentTarget->name, size_t(p_.zoom.views[size_t(v)].hotspotOffset)));
}

void Level::zoomBackTap(Event&) {
    const int v = zoomView();
    if (v >= 0) zoomOut(v);
}

void Level::zoomIn(int v, int n) {
    if (v < 0 || v != zoomView()) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    if (n < 1 || n >= int(zv.factors.size())) return;
    DisplayObject* bg = part(p_.zoom.background);
    DisplayObject* spot = getChildByName(zv.hotspotPrefix, n);
    if (!bg || !spot) return;
    const double f = zv.factors[size_t(n)];
    zoomNumber_[size_t(v)] = n;
    show(zv.backButton, false);
    showStop(true);
    if (zv.linkHiddenWhileZoomed) show(zv.link, false);
    const engine::Rect r = centerOn(*bg, Point{spot->x(), spot->y()}, f, p_.zoom.areaW, p_.zoom.areaH);
    engine::TweenProps to;
    to.x = r.x;
    to.y = r.y;
    to.width = r.w;
    to.height = r.h;
    engine::Runtime::get().tweens().tween(bg, p_.zoom.inMs, to);
    showZoomHotspots(v, false);
    zoomed_[size_t(v)] = 1;
    // The blocker's delay belongs to the background: a change of view (a new background)
    // leaves nothing of it behind.
    const std::string back = zv.backButton;
    bg->after(p_.zoom.blockMs, [this, back] {
        showStop(false);
        show(back, true);
    });
}

void Level::zoomOut(int v) {
    if (v < 0 || v != zoomView()) return;
    const ZoomView& zv = p_.zoom.views[size_t(v)];
    show(zv.backButton, false);
    DisplayObject* bg = part(p_.zoom.background);
    if (!bg) return;
    engine::Tweens& tw = engine::Runtime::get().tweens();
    tw.cancelAll(bg);  // a zoom-in still under way gives up its width and height
    engine::TweenProps to;
    to.x = 0;
    to.y = 0;
    to.scaleX = sx_;
    to.scaleY = sy_;
    tw.tween(bg, p_.zoom.outMs, to, engine::Ease::QuadOut, [this, v] {
        const ZoomView& view = p_.zoom.views[size_t(v)];
        showZoomHotspots(v, true);
        if (view.linkHiddenWhileZoomed) show(view.link, true);
        zoomed_[size_t(v)] = 0;
    });
}

engine::Rect Level::centerOn(DisplayObject& clip, std::optional<Point> point, double f, double areaW, double areaH) {
    const double x = clip.x(), y = clip.y(), sx = clip.scaleX(), sy = clip.scaleY(), rot = clip.rotation();
    clip.setMatrix(engine::Matrix{});
    engine::Rect r;
    if (!point) {
        r = engine::Rect::make(0, 0, clip.width(), clip.height());
    } else {
        clip.setScaleX(f);
        clip.setScaleY(f);
        clip.setX(areaW / 2 - f * point->x);
        clip.setY(areaH / 2 - f * point->y);
        r = engine::Rect::make(clip.x(), clip.y(), clip.width(), clip.height());
    }
    clip.setRotation(rot);
    clip.setScaleX(sx);
    clip.setScaleY(sy);
    clip.setPos(x, y);
    return r;
}

void Level::interAd() {
    if (shell::Main* m = shell()) m->interAdFun();
}

// ====================================================================== end

void Level::runEndSequence() {
    if (ended_) return;
    ended_ = true;
    for (const std::string& n : p_.end.hide) show(n, false);
    if (p_.end.showStop) showStop(true);
    if (shell::Main* m = shell()) {
        if (DisplayObject* o = m->options()) o->setVisible(false);
        if (p_.end.incFunc) m->incFunc();
        m->scoreFunc(p_.level);
    }
    if (p_.end.delayMs > 0)
        after(p_.end.delayMs, [this] { endFunction(); });
    else
        endFunction();
}

void Level::endFunction() {
    if (shell::Main* m = shell()) m->gotoAndStop("escapepage");
}

// ====================================================================== Prop

Prop::Prop() = default;

Level* Prop::level() const {
    for (Container* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<Level*>(p)) return l;
    return Level::current();
}

bool Prop::flag(const std::string& name) const {
    Level* l = level();
    return l && l->flag(name);
}

void Prop::onFrame(int frame, std::function<void()> fn) {
    auto& list = frameFns_[frame];
    if (list.empty())
        addFrameScript(frame, [this, frame] {
            // The frame's work stops once a step of it has moved the clip on (a restore).
            auto fns = frameFns_[frame];
            for (auto& f : fns) {
                if (currentFrame() != frame) break;
                f();
            }
        });
    list.push_back(std::move(fn));
}

void Prop::step(int frame, double ms, int to) {
    const int target = to > 0 ? to : frame + 1;
    onFrame(frame, [this, frame, ms, target] {
        after(ms, [this, frame, target] {
            if (currentFrame() == frame) gotoAndStop(target);
        });
    });
}

void Prop::restore(int frame, std::vector<std::pair<std::string, int>> rules) {
    onFrame(frame, [this, rules = std::move(rules)] {
        for (const auto& [f, target] : rules)
            if (flag(f)) gotoAndStop(target);
    });
}

void Prop::restoreChild(int frame, const std::string& child, std::vector<std::pair<std::string, int>> rules) {
    onFrame(frame, [this, child, rules = std::move(rules)] {
        auto* c = dynamic_cast<Clip*>(find(child));
        if (!c) return;
        for (const auto& [f, target] : rules)
            if (flag(f)) c->gotoAndStop(target);
    });
}

void Prop::pickup(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->wirePickup(find(child));
    });
}

void Prop::hideIf(int frame, const std::string& child, const std::string& f) {
    onFrame(frame, [this, child, f] {
        if (flag(f))
            if (DisplayObject* o = find(child)) o->setVisible(false);
    });
}

void Prop::link(int frame, const std::string& child, const std::string& label) {
    onFrame(frame, [this, child, label] {
        if (Level* l = level()) l->wireSceneLink(find(child), label);
    });
}

void Prop::use(int frame, const std::string& child, UsePair pair) {
    onFrame(frame, [this, child, pair = std::move(pair)] {
        if (Level* l = level()) l->wireUse(find(child), pair);
    });
}

void Prop::hotspot(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->wireHotspot(find(child));
    });
}

void Prop::counterPiece(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->wireCounterPiece(find(child));
    });
}

void Prop::clueTap(int frame, const std::string& child, const std::string& f, int to) {
    onFrame(frame, [this, child, f, to] {
        DisplayObject* c = find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(engine::EventType::Press, "clue:" + child, [this, f, to](Event&) {
            if (Level* l = level()) l->setFlag(f);
            gotoAndStop(to);
        });
    });
}

void Prop::endFrame(int frame) {
    onFrame(frame, [this] {
        if (Level* l = level()) l->runEndSequence();
    });
}

}  // namespace framework

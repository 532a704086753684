/*
 * Builds the settings a level starts from: two functions fill a Params for the variants Levels3to5
 * and Levels6to10, and small builders make the icon rules, panel specs and label tables that go
 * with it. Results are returned by value, so a change to one level's copy leaves the others alone.
 * Several values must agree with one another: name prefixes with their offsets, and the slot count
 * with the page bound and the compaction passes.
 */
#include "levels/Layouts.h"

#include <utility>

namespace levels {

using engine::EventType;
using framework::IconRule;
using framework::PanelSpec;
using framework::Params;
using framework::Variant;

std::vector<std::string> table(std::initializer_list<const char*> labels) {
    // An empty entry 0 makes the labels count from 1: two labels give three entries, with the
    // first label at index 1.
    std::vector<std::string> t{""};
    for (const char* l : labels) t.emplace_back(l);
    return t;
}

IconRule icon(const std::string& flag, int frame, const std::string& child) {
    IconRule r;
    r.flag = flag;
    r.frame = frame;
    r.child = child;
    return r;
}

IconRule iconAnd(const std::string& flag, int frame, const std::string& prop, int propFrame) {
    IconRule r = icon(flag, frame);
    r.prop = prop;
    r.propFrame = propFrame;
    return r;
}

PanelSpec panel(int item, const std::string& name, const std::string& close, const std::string& guard) {
    PanelSpec s;
    s.item = item;
    s.panel = name;
    s.close = close;
    s.guard = guard;
    return s;
}

// Item and k are independent here: item 12 with k = 3 gets the clips panel3_mc and close3. The
// panels built this way share the guard panelvar1.
PanelSpec panel610(int item, int k, std::vector<IconRule> icons, const std::string& yields, const std::string& once) {
    PanelSpec s = panel(item, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k), "panelvar1");
    s.icons = std::move(icons);
    s.consumeFlag = yields;
    s.onceFlag = once;
    return s;
}

Params layout3to5(int level, int panels) {
    Params p;
    p.level = level;
    p.variant = Variant::Levels3to5;
    p.overview = "bg1";
    p.linkEvent = p.backEvent = EventType::Press;
    p.sceneLinkEvent = EventType::Click;
    p.backButton = "back_btn";
    p.backHiddenOnOverview = true;
    p.backAlphaOne = true;
    p.stopClip = "";
    p.families = {{"th", 1, 40}, {"use", 1, 40}, {"open", 1, 19}, {"cl", 1, 11}, {"fr", 1, 8}};
    p.named = {"panelvar1"};
    p.startDelayMs = 100;
    p.hideOnStart = {"ophide", "panel_stop_mc"};
    p.startGuard = "gamestart";
    p.strip = "storagedevice";
    p.slotPrefix = "pos";
    p.slots = 30;
    p.searchRange = 30;
    p.slotItemField = "objectId";
    p.itemPrefix = "stobj";
    p.itemOffset = 5;
    p.itemSlotField = "refid";
    p.pickupPrefix = "thing";
    // The offset is the length of the prefix, so the number is read right behind it: thing12 gives
    // 12. A changed prefix needs a changed offset.
    p.pickupOffset = 5;
    p.pickupEvent = EventType::Click;
    p.pickedFamily = "th";
    // Only pick-ups numbered up to 33 are recorded in the family and hidden again at a later
    // wiring.
    p.pickedLimit = 33;
    // Each pass moves at most one item one slot down, so a gap at slot 1 of 30 needs 29 passes to
    // reach the end; a value of 0 would choose level 1's single sweep instead.
    p.compactionPasses = 30;
    p.itemEvent = EventType::Press;
    p.nextArrow = "next_inv";
    p.prevArrow = "prev_inv";
    p.nextBlocker = "nhit";
    p.prevBlocker = "phit";
    p.arrowEvent = EventType::Press;
    // Pages count from 0: page 5 starts at slot 5 * 5 + 1 = 26 and shows the last of the 30 slots.
    p.pageBound = 5;
    // layoutPage puts the slots of pages turned past here, and their items follow them.
    p.park = {0.45, -428.6};
    p.disabledAlpha = framework::kPaleArrowAlpha;
    p.arrowsDisabledAtSetup = true;
    p.firstPageFlag = "h1";
    p.pageIndexField = "scount1";
    p.panelIn = {580, 330};
    p.panelOut = {580, 1500};
    p.panelsSlide = true;
    p.panelBlocker = "panel_stop_mc";
    p.closeEvent = EventType::Click;
    for (int k = 1; k <= panels; ++k)
        p.panels.push_back(panel(k, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k) + "_mc", "panelvar1"));
    p.useEvent = EventType::Click;
    p.hotspotPrefix = "hitstobj";
    p.hotspotOffset = 8;
    p.end = {{"back_btn", "storagedevice", "next_inv", "prev_inv"}, false, true, 0};
    p.exit.clip = "fdoor";
    p.exit.stepMs = 300;
    return p;
}

Params layout6to10(int level, int items) {
    Params p;
    p.level = level;
    p.variant = Variant::Levels6to10;
    p.overview = "bg1";
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Press;
    p.backButton = "backbtn";
    p.backOnScenes = true;
    p.stopClip = "stop_mc";
    p.families = {{"n", 1, 40}, {"use", 1, 88}, {"ph", 1, 50}, {"fr", 1, 7}, {"a", 1, 9}};
    p.named = {"panelvar1", "phx", "ph3x", "phm"};
    p.startDelayMs = 0;
    p.hideOnStart = {"stop_mc", "ophide"};
    p.startGuard = "gameStart";
    p.hideOnceAtStart = {"panel_stop"};
    p.strip = "inventory";
    p.slotPrefix = "pos";
    p.slots = 30;
    p.searchRange = 30;
    p.slotItemField = "objId";
    p.itemPrefix = "obj";
    p.items = items;
    p.itemOffset = 3;
    p.itemSlotField = "refid";
    p.pickupPrefix = "object";
    p.pickupOffset = 6;
    p.pickupEvent = EventType::Press;
    p.pickedFamily = "n";
    // Equal to the item count, so every pick-up that pickUp accepts is recorded.
    p.pickedLimit = items;
    p.compactAfterPick = true;
    p.compactionPasses = 30;
    p.itemEvent = EventType::Press;
    p.nextArrow = "next_inv";
    p.prevArrow = "prev_inv";
    p.nextBlocker = "next_hit";
    p.prevBlocker = "prev_hit";
    p.arrowEvent = EventType::Press;
    p.pageBound = 4;
    p.park = {0.45, -428.6};
    p.disabledAlpha = framework::kDimArrowAlpha;
    p.arrowsDisabledAtSetup = false;
    p.firstPageFlag = "";
    p.pageIndexField = "scount1";
    p.panelIn = {556.75, 365.55};
    // Same y as panelIn, so these panels slide sideways, where those of layout3to5 move
    // vertically.
    p.panelOut = {-675.25, 365.55};
    p.panelsSlide = true;
    p.panelBlocker = "panel_stop";
    p.closeEvent = EventType::Click;
    p.useEvent = EventType::Press;
    p.hotspotPrefix = "hitobj";
    p.hotspotOffset = 6;
    p.end = {{"backbtn"}, true, true, 0};
    return p;
}

}  // namespace levels

#include "levels/Layouts.h"

#include <utility>

namespace levels {

using engine::EventType;
using framework::IconRule;
using framework::PanelSpec;
using framework::Params;
using framework::Variant;

std::vector<std::string> table(std::initializer_list<const char*> labels) {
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
    p.scenes.overview = "bg1";
    p.scenes.linkEvent = p.scenes.backEvent = EventType::Press;
    p.scenes.sceneLinkEvent = EventType::Click;
    p.scenes.backButton = "back_btn";
    p.scenes.backHiddenOnOverview = true;
    p.scenes.backAlphaOne = true;
    p.scenes.stopClip = "";
    p.flags.families = {{"th", 1, 40}, {"use", 1, 40}, {"open", 1, 19}, {"cl", 1, 11}, {"fr", 1, 8}};
    p.flags.named = {"panelvar1"};
    p.start.delayMs = 100;
    p.start.hide = {"ophide", "panel_stop_mc"};
    p.start.guard = "gamestart";
    p.strip.clip = "storagedevice";
    p.strip.slotPrefix = "pos";
    p.strip.slots = 30;
    p.strip.searchRange = 30;
    p.strip.slotItemField = "objectId";
    p.strip.itemPrefix = "stobj";
    p.strip.itemOffset = 5;
    p.strip.itemSlotField = "refid";
    p.strip.pickupPrefix = "thing";
    p.strip.pickupOffset = 5;
    p.strip.pickupEvent = EventType::Click;
    p.strip.pickedFamily = "th";
    p.strip.pickedLimit = 33;
    p.strip.compactionPasses = 30;
    p.strip.itemEvent = EventType::Press;
    p.strip.nextArrow = "next_inv";
    p.strip.prevArrow = "prev_inv";
    p.strip.nextBlocker = "nhit";
    p.strip.prevBlocker = "phit";
    p.strip.arrowEvent = EventType::Press;
    p.strip.pageBound = 5;
    p.strip.park = {0.45, -428.6};
    p.strip.disabledAlpha = framework::kPaleArrowAlpha;
    p.strip.arrowsDisabledAtSetup = true;
    p.strip.firstPageFlag = "h1";
    p.strip.pageIndexField = "scount1";
    p.panels.in = {580, 330};
    p.panels.out = {580, 1500};
    p.panels.slide = true;
    p.panels.blocker = "panel_stop_mc";
    p.panels.closeEvent = EventType::Click;
    for (int k = 1; k <= panels; ++k)
        p.panels.list.push_back(panel(k, "panel" + std::to_string(k) + "_mc", "close" + std::to_string(k) + "_mc", "panelvar1"));
    p.uses.event = EventType::Click;
    p.uses.hotspotPrefix = "hitstobj";
    p.uses.hotspotOffset = 8;
    p.end = {{"back_btn", "storagedevice", "next_inv", "prev_inv"}, false, true, 0};
    p.exit.clip = "fdoor";
    p.exit.stepMs = 300;
    return p;
}

Params layout6to10(int level, int items) {
    Params p;
    p.level = level;
    p.variant = Variant::Levels6to10;
    p.scenes.overview = "bg1";
    p.scenes.linkEvent = p.scenes.sceneLinkEvent = p.scenes.backEvent = EventType::Press;
    p.scenes.backButton = "backbtn";
    p.scenes.backOnScenes = true;
    p.scenes.stopClip = "stop_mc";
    p.flags.families = {{"n", 1, 40}, {"use", 1, 88}, {"ph", 1, 50}, {"fr", 1, 7}, {"a", 1, 9}};
    p.flags.named = {"panelvar1", "phx", "ph3x", "phm"};
    p.start.delayMs = 0;
    p.start.hide = {"stop_mc", "ophide"};
    p.start.guard = "gameStart";
    p.start.hideOnce = {"panel_stop"};
    p.strip.clip = "inventory";
    p.strip.slotPrefix = "pos";
    p.strip.slots = 30;
    p.strip.searchRange = 30;
    p.strip.slotItemField = "objId";
    p.strip.itemPrefix = "obj";
    p.strip.items = items;
    p.strip.itemOffset = 3;
    p.strip.itemSlotField = "refid";
    p.strip.pickupPrefix = "object";
    p.strip.pickupOffset = 6;
    p.strip.pickupEvent = EventType::Press;
    p.strip.pickedFamily = "n";
    p.strip.pickedLimit = items;
    p.strip.compactAfterPick = true;
    p.strip.compactionPasses = 30;
    p.strip.itemEvent = EventType::Press;
    p.strip.nextArrow = "next_inv";
    p.strip.prevArrow = "prev_inv";
    p.strip.nextBlocker = "next_hit";
    p.strip.prevBlocker = "prev_hit";
    p.strip.arrowEvent = EventType::Press;
    p.strip.pageBound = 4;
    p.strip.park = {0.45, -428.6};
    p.strip.disabledAlpha = framework::kDimArrowAlpha;
    p.strip.arrowsDisabledAtSetup = false;
    p.strip.firstPageFlag = "";
    p.strip.pageIndexField = "scount1";
    p.panels.in = {556.75, 365.55};
    p.panels.out = {-675.25, 365.55};
    p.panels.slide = true;
    p.panels.blocker = "panel_stop";
    p.panels.closeEvent = EventType::Click;
    p.uses.event = EventType::Press;
    p.uses.hotspotPrefix = "hitobj";
    p.uses.hotspotOffset = 6;
    p.end = {{"backbtn"}, true, true, 0};
    return p;
}

}  // namespace levels

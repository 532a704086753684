#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row2() {
    framework::Params p;
    p.level = 2;
    p.variant = framework::Variant::Level2;
    p.scenes.overview = "bg1";
    p.scenes.links = {{"hit", 8, 3, table({"page1", "page2", "page3", "page4", "page5", "page6", "page7", "page8"})}};
    p.scenes.linkEvent = p.scenes.sceneLinkEvent = p.scenes.backEvent = EventType::Press;
    p.scenes.backButton = "back_btn";
    p.scenes.backHiddenOnOverview = true;
    p.scenes.stopClip = "";
    p.flags.families = {{"n", 1, 34}, {"h", 1, 5}, {"a", 1, 20}, {"hi", 1, 5}};
    p.flags.named = {"pc"};
    p.start.delayMs = -1;
    p.start.hide = {"panel_stop_mc", "ophide"};
    p.start.guard = "begin";
    p.start.hideOnce = {"panel_stop_mc", "hom_panel_mc", "stop_action_mc"};
    p.strip.clip = "inventory";
    p.strip.slotPrefix = "block";
    p.strip.slots = 15;
    p.strip.searchRange = 6;
    p.strip.slotItemField = "objectId";
    p.strip.itemPrefix = "obj";
    p.strip.items = 7;
    p.strip.itemOffset = 3;
    p.strip.itemSlotField = "blockid";
    p.strip.pickupPrefix = "object";
    p.strip.pickupOffset = 6;
    p.strip.pickupEvent = EventType::Press;
    p.strip.pickedFamily = "n";
    p.strip.pickedLimit = 34;
    p.strip.compactBeforeSearch = true;
    p.strip.compactionPasses = 15;
    p.strip.itemEvent = EventType::Press;
    p.strip.nextArrow = "next_inv";
    p.strip.prevArrow = "prev_inv";
    p.strip.nextBlocker = "down_hit";
    p.strip.prevBlocker = "up_hit";
    p.strip.arrowEvent = EventType::Press;
    p.strip.pageBound = 0;  // the strip never pages
    p.strip.park = {84.75, -815.3};
    p.strip.disabledAlpha = framework::kDimArrowAlpha;
    p.strip.arrowsDisabledAtSetup = true;
    p.strip.firstPageFlag = "";
    p.strip.pageIndexField = "s1";
    p.panels.in = {630.65, 315.75};
    p.panels.out = {630.65, 1200};
    p.panels.slide = false;
    p.panels.blocker = "panel_stop_mc";
    p.panels.closeEvent = EventType::Press;
    framework::PanelSpec a = panel(1, "panel1", "close1", "pc");
    a.keepOutFlag = "n3";
    framework::PanelSpec b = panel(4, "panel2", "close2", "pc");
    b.keepOutFlag = "n7";
    p.panels.list = {a, b};
    p.uses.event = EventType::Press;
    p.uses.hotspotPrefix = "";
    p.end = {{"inventory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

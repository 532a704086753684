/*
 * Fills in level 2's parameters field by field from a default object, without a shared layout. The
 * result is plain data: the names here must match the drawing's clips and the flags and scenes
 * that the level's code uses.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row2() {
    framework::Params p;
    p.level = 2;
    p.variant = framework::Variant::Level2;
    p.overview = "bg1";
    // The count 8 goes with the eight scenes listed, so change both together.
    p.links = {{"hit", 8, 3, table({"page1", "page2", "page3", "page4", "page5", "page6", "page7", "page8"})}};
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Press;
    p.backButton = "back_btn";
    p.backHiddenOnOverview = true;
    p.stopClip = "";
    // The five hi flags pair with the five entries of arr2, which setMarks walks.
    p.families = {{"n", 1, 34}, {"h", 1, 5}, {"a", 1, 20}, {"hi", 1, 5}};
    p.named = {"pc"};
    p.startDelayMs = -1;
    p.hideOnStart = {"panel_stop_mc", "ophide"};
    p.startGuard = "begin";
    p.hideOnceAtStart = {"panel_stop_mc", "hom_panel_mc", "stop_action_mc"};
    p.strip = "inventory";
    p.slotPrefix = "block";
    p.slots = 15;
    p.searchRange = 6;
    p.slotItemField = "objectId";
    p.itemPrefix = "obj";
    p.items = 7;
    p.itemOffset = 3;
    p.itemSlotField = "blockid";
    p.pickupPrefix = "object";
    p.pickupOffset = 6;
    p.pickupEvent = EventType::Press;
    p.pickedFamily = "n";
    // Equals the upper end of the n family above; keep the two in step.
    p.pickedLimit = 34;
    p.compactBeforeSearch = true;
    p.compactionPasses = 15;
    p.itemEvent = EventType::Press;
    p.nextArrow = "next_inv";
    p.prevArrow = "prev_inv";
    p.nextBlocker = "down_hit";
    p.prevBlocker = "up_hit";
    p.arrowEvent = EventType::Press;
    p.pageBound = 0;  // the strip never pages
    p.park = {84.75, -815.3};
    p.disabledAlpha = framework::kDimArrowAlpha;
    p.arrowsDisabledAtSetup = true;
    p.firstPageFlag = "";
    p.pageIndexField = "s1";
    p.panelIn = {630.65, 315.75};
    // Same x as panelIn, so the two places differ only in height, by 1200 - 315.75 = 884.25.
    p.panelOut = {630.65, 1200};
    p.panelsSlide = false;
    p.panelBlocker = "panel_stop_mc";
    p.closeEvent = EventType::Press;
    // Items 1 and 4 are also listed in arr1, whose selection sets a11 and a13.
    framework::PanelSpec a = panel(1, "panel1", "close1", "pc");
    // n3 belongs to item 3, not to this panel's item 1; likewise n7 below belongs to item 7, not
    // item 4.
    a.keepOutFlag = "n3";
    framework::PanelSpec b = panel(4, "panel2", "close2", "pc");
    b.keepOutFlag = "n7";
    p.panels = {a, b};
    p.useEvent = EventType::Press;
    p.hotspotPrefix = "";
    p.end = {{"inventory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

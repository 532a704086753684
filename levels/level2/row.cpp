/*
 * Fills in the parameter record for level 2's room mechanics: scene links, flag families, item
 * strip, panels, uses and end. It only builds data and returns it by value, and the level2
 * constructor passes its row to Level. The flag, scene and item names here have to agree with
 * those in level2.cpp.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row2() {
    framework::Params p;
    p.level = 2;
    p.variant = framework::Variant::Level2;
    p.scenes = {
        .overview = "bg1",
        .links = {{"hit", 8, 3, table({"page1", "page2", "page3", "page4", "page5", "page6", "page7", "page8"})}},
        .linkEvent = EventType::Press,
        .sceneLinkEvent = EventType::Press,
        .backButton = "back_btn",
        .backEvent = EventType::Press,
        .backHiddenOnOverview = true,
        .stopClip = "",
    };
    // The ranges cover what level2.cpp sets: its five uses set h1 to h5, and setMarks writes hi1
    // to hi5, one for each entry of arr2.
    p.flags = {
        .families = {{"n", 1, 34}, {"h", 1, 5}, {"a", 1, 20}, {"hi", 1, 5}},
        .named = {"pc"},
    };
    p.start = {
        .delayMs = -1,
        .hide = {"panel_stop_mc", "ophide"},
        .guard = "begin",
        .hideOnce = {"panel_stop_mc", "hom_panel_mc", "stop_action_mc"},
    };
    p.strip = {
        .clip = "inventory",
        .slotPrefix = "block",
        .slots = 15,
        .searchRange = 6,
        .slotItemField = "objectId",
        .itemPrefix = "obj",
        .items = 7,
        .itemOffset = 3,
        .itemSlotField = "blockid",
        .pickupPrefix = "object",
        .pickupOffset = 6,
        .pickupEvent = EventType::Press,
        .pickedFamily = "n",
        .pickedLimit = 34,
        .compactBeforeSearch = true,
        .compactionPasses = 15,
        .itemEvent = EventType::Press,
        .nextArrow = "next_inv",
        .prevArrow = "prev_inv",
        .nextBlocker = "down_hit",
        .prevBlocker = "up_hit",
        .arrowEvent = EventType::Press,
        .pageBound = 0,  // the strip never pages
        .park = {84.75, -815.3},
        .disabledAlpha = framework::kDimArrowAlpha,
        .arrowsDisabledAtSetup = true,
        .firstPageFlag = "",
        .pageIndexField = "s1",
    };
    // Items 1 and 4 are also arr1 in level2.h, for which onSelected sets a11 and a13, so both
    // places change together.
    framework::PanelSpec a = panel(1, "panel1", "close1", "pc");
    a.keepOutFlag = "n3";
    framework::PanelSpec b = panel(4, "panel2", "close2", "pc");
    b.keepOutFlag = "n7";
    p.panels = {
        .in = {630.65, 315.75},
        .out = {630.65, 1200},
        .slide = false,
        .blocker = "panel_stop_mc",
        .closeEvent = EventType::Press,
        .list = {a, b},
    };
    // The effect of item 3 in level2.cpp reads this event back to take the tap listener off
    // clk_hit.
    p.uses = {
        .event = EventType::Press,
        .hotspotPrefix = "",
    };
    p.end = {{"inventory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

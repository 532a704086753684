/*
 * Builds the parameters of level 1 field by field, taking only the table, icon and panel helpers
 * from the shared layouts. Its flag names must agree with those that the handlers in level1.cpp
 * set and test.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row1() {
    framework::Params p;
    p.level = 1;
    p.variant = framework::Variant::Level1;
    p.overview = "s1";
    // Link 1 leads to "s7" and link 8 to "s10". "s4" and "s5" are reached from "s3", and "s12"
    // through f7.
    p.links = {{"hq", 8, 2, table({"s7", "s9", "s6", "s3", "s11", "s2", "s8", "s10"})}};
    p.linkEvent = p.sceneLinkEvent = p.backEvent = EventType::Click;
    p.backButton = "bck_btn";
    p.backFixed = "s1";
    p.stopClip = "stop_mc";
    // One temp flag for each of the sixteen items; the a flags end with a19, the door's.
    p.families = {{"temp", 1, 16}, {"a", 1, 19}};
    p.named = {"p1", "p2", "p3"};
    p.startDelayMs = -1;
    p.hideOnStart = {"ophide"};
    p.startGuard = "game";
    p.hideOnceAtStart = {"stop_mc"};
    p.strip = "invantory";
    p.slotPrefix = "pos";
    p.slots = 15;
    p.searchRange = 15;
    p.slotItemField = "objId";
    p.itemPrefix = "obj";
    p.items = 16;
    p.itemOffset = 3;
    p.itemSlotField = "refId";
    p.pickupPrefix = "thinks";
    p.pickupOffset = 6;
    p.pickupEvent = EventType::Click;
    p.pickedFamily = "temp";
    p.pickedLimit = 16;
    p.compactionPasses = 0;  // one sweep
    p.itemEvent = EventType::Click;
    p.nextArrow = "next_inv";
    p.prevArrow = "prev_inv";
    p.nextBlocker = "nhit";
    p.prevBlocker = "phit";
    p.arrowEvent = EventType::Click;
    p.pageBound = 2;
    p.park = {84.75, -815.3};
    p.disabledAlpha = framework::kPaleArrowAlpha;
    p.arrowsDisabledAtSetup = true;
    p.firstPageFlag = "h1";
    p.pageIndexField = "scount1";
    p.panelIn = {569.1, 275.1};
    p.panelOut = {416.45, 1207.75};
    // The same clip as stopClip and hideOnceAtStart, so a new name has to go into all three.
    p.panelBlocker = "stop_mc";
    p.closeEvent = EventType::Click;
    framework::PanelSpec a = panel(2, "pan_mc", "close_mc", "p1");
    a.icons = {icon("a5", 2)};
    a.useFlag = "a5";
    // temp15 is set by taking item 15, which lies in this close-up; temp16 does the same for the
    // next panel.
    a.consumeFlag = "temp15";
    framework::PanelSpec b = panel(6, "pan1_mc", "close1_mc", "p2");
    b.icons = {icon("a8", 3)};
    b.useFlag = "a8";
    b.consumeFlag = "temp16";
    framework::PanelSpec c = panel(9, "pan2_mc", "close3_mc", "p3");
    c.icons = {icon("a9", 5)};
    c.useFlag = "a9";
    // This close-up yields no item, so the flag is a10, set by pressing the remote's button on
    // "s4".
    c.consumeFlag = "a10";
    p.panels = {a, b, c};
    p.useEvent = EventType::Click;
    p.end = {{"bck_btn", "invantory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

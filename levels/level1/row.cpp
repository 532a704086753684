#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row1() {
    framework::Params p;
    p.level = 1;
    p.variant = framework::Variant::Level1;
    p.scenes.overview = "s1";
    p.scenes.links = {{"hq", 8, 2, table({"s7", "s9", "s6", "s3", "s11", "s2", "s8", "s10"})}};
    p.scenes.linkEvent = p.scenes.sceneLinkEvent = p.scenes.backEvent = EventType::Click;
    p.scenes.backButton = "bck_btn";
    p.scenes.backFixed = "s1";
    p.scenes.stopClip = "stop_mc";
    p.flags.families = {{"temp", 1, 16}, {"a", 1, 19}};
    p.flags.named = {"p1", "p2", "p3"};
    p.start.delayMs = -1;
    p.start.hide = {"ophide"};
    p.start.guard = "game";
    p.start.hideOnce = {"stop_mc"};
    p.strip.clip = "invantory";
    p.strip.slotPrefix = "pos";
    p.strip.slots = 15;
    p.strip.searchRange = 15;
    p.strip.slotItemField = "objId";
    p.strip.itemPrefix = "obj";
    p.strip.items = 16;
    p.strip.itemOffset = 3;
    p.strip.itemSlotField = "refId";
    p.strip.pickupPrefix = "thinks";
    p.strip.pickupOffset = 6;
    p.strip.pickupEvent = EventType::Click;
    p.strip.pickedFamily = "temp";
    p.strip.pickedLimit = 16;
    p.strip.compactionPasses = 0;  // one sweep
    p.strip.itemEvent = EventType::Click;
    p.strip.nextArrow = "next_inv";
    p.strip.prevArrow = "prev_inv";
    p.strip.nextBlocker = "nhit";
    p.strip.prevBlocker = "phit";
    p.strip.arrowEvent = EventType::Click;
    p.strip.pageBound = 2;
    p.strip.park = {84.75, -815.3};
    p.strip.disabledAlpha = framework::kPaleArrowAlpha;
    p.strip.arrowsDisabledAtSetup = true;
    p.strip.firstPageFlag = "h1";
    p.strip.pageIndexField = "scount1";
    p.panels.in = {569.1, 275.1};
    p.panels.out = {416.45, 1207.75};
    p.panels.blocker = "stop_mc";
    p.panels.closeEvent = EventType::Click;
    framework::PanelSpec a = panel(2, "pan_mc", "close_mc", "p1");
    a.icons = {icon("a5", 2)};
    a.useFlag = "a5";
    a.consumeFlag = "temp15";
    framework::PanelSpec b = panel(6, "pan1_mc", "close1_mc", "p2");
    b.icons = {icon("a8", 3)};
    b.useFlag = "a8";
    b.consumeFlag = "temp16";
    framework::PanelSpec c = panel(9, "pan2_mc", "close3_mc", "p3");
    c.icons = {icon("a9", 5)};
    c.useFlag = "a9";
    c.consumeFlag = "a10";
    p.panels.list = {a, b, c};
    p.uses.event = EventType::Click;
    p.end = {{"bck_btn", "invantory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

/*
 * Fills the parameter block of level 1: scene links, flags, item strip, close-up panels and end.
 * It is plain data tied together by strings, so the flag and clip names here have to match those
 * in the use table, scene rows and restores of level1.cpp.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

using engine::EventType;

framework::Params row1() {
    framework::Params p;
    p.level = 1;
    p.variant = framework::Variant::Level1;
    // The eight link targets leave out "s4" and "s5", which the links of "s3" reach, and "s12",
    // where f7 goes.
    p.scenes = {
        .overview = "s1",
        .links = {{"hq", 8, 2, table({"s7", "s9", "s6", "s3", "s11", "s2", "s8", "s10"})}},
        .linkEvent = EventType::Click,
        .sceneLinkEvent = EventType::Click,
        .backButton = "bck_btn",
        .backEvent = EventType::Click,
        .backFixed = "s1",
        .stopClip = "stop_mc",
    };
    p.flags = {
        .families = {{"temp", 1, 16}, {"a", 1, 19}},
        .named = {"p1", "p2", "p3"},
    };
    p.start = {
        .delayMs = -1,
        .hide = {"ophide"},
        .guard = "game",
        .hideOnce = {"stop_mc"},
    };
    // Each offset equals the length of its prefix: in "thinks12" the number starts at character 6,
    // after "thinks", and in "obj12" at character 3.
    p.strip = {
        .clip = "invantory",
        .slotPrefix = "pos",
        .slots = 15,
        .searchRange = 15,
        .slotItemField = "objId",
        .itemPrefix = "obj",
        .items = 16,
        .itemOffset = 3,
        .itemSlotField = "refId",
        .pickupPrefix = "thinks",
        .pickupOffset = 6,
        .pickupEvent = EventType::Click,
        .pickedFamily = "temp",
        .pickedLimit = 16,
        .compactionPasses = 0,  // one sweep
        .itemEvent = EventType::Click,
        .nextArrow = "next_inv",
        .prevArrow = "prev_inv",
        .nextBlocker = "nhit",
        .prevBlocker = "phit",
        .arrowEvent = EventType::Click,
        .pageBound = 2,
        .park = {84.75, -815.3},
        .disabledAlpha = framework::kPaleArrowAlpha,
        .arrowsDisabledAtSetup = true,
        .firstPageFlag = "h1",
        .pageIndexField = "scount1",
    };
    // The use flags a5, a8 and a9 are set by the use rows whose targets lie inside these three
    // panels. The consume flags come later in play: temp15 and temp16 belong to the picked family,
    // and a10 is set when the TV goes on.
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
    p.panels = {
        .in = {569.1, 275.1},
        .out = {416.45, 1207.75},
        .blocker = "stop_mc",
        .closeEvent = EventType::Click,
        .list = {a, b, c},
    };
    p.uses = {
        .event = EventType::Click,
    };
    p.end = {{"bck_btn", "invantory", "next_inv", "prev_inv"}, false, true, 300};
    return p;
}

}  // namespace levels

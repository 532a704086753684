/*
 * Adapts the layout shared by levels 3 to 5 to level 3, overriding only what differs.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row3() {
    framework::Params p = layout3to5(3, 4);
    // Scenes, zss11 and hotspot 6 match zoom18 and zoom19 in level3.cpp; item 10 comes from the
    // opened clock.
    p.exit = {"zoom18", "zoom19", 10, 6, "use8", "zss11", "fdoor", 300};
    p.scenes.links = {{"hit", 7, 3, table({"zoom1", "zoom4", "zoom10", "zoom15", "zoom16", "zoom17", "zoom19"})}};
    p.strip.items = 12;
    p.panels.list[0].icons = {icon("open1", 2, "obj1")};
    p.panels.list[1].icons = {icon("open2", 2, "obj2")};
    p.panels.list[1].keepOutFlag = "th4";
    p.panels.list[2].clueFlag = "cl8";
    p.panels.list[3].clueFlag = "cl7";
    p.uses.clues = {{"open7", "fr2", {4}}, {"open5", "fr3", {3}}, {"open6", "fr4", {1}}};
    p.strip.pickSideEffects = {{4, "fr1", 2}};
    p.end.delayMs = 300;
    return p;
}

}  // namespace levels

/*
 * Takes a shared layout and overrides what is particular to level 4; its flags, item numbers and
 * scene names must agree with the tables in level4.cpp.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row4() {
    framework::Params p = layout3to5(4, 4);
    p.exit = {"zoom17", "zoom18", 9, 6, "use6", "zss6", "fdoor", 300};
    // The table holds nine scenes, matching the count 9, all children of "bg1"; "zoom12" is left
    // out because nothing leads there.
    p.scenes.links = {{"hit", 9, 3,
                       table({"zoom1", "zoom2", "zoom5", "zoom6", "zoom7", "zoom10", "zoom14", "zoom16", "zoom18"})}};
    p.strip.items = 11;
    p.panels.list[0].icons = {icon("open1", 2, "obj1")};
    p.panels.list[0].clueFlag = "cl4";
    p.panels.list[1].icons = {icon("open2", 2, "obj2")};
    p.panels.list[1].clueFlag = "cl3";
    p.panels.list[2].icons = {icon("open3", 2, "obj3")};
    p.panels.list[2].keepOutFlag = "th7";
    p.panels.list[3].icons = {icon("use1", 7, "obj4")};
    p.panels.list[3].keepOutFlag = "th5";
    p.uses.clues = {{"open11", "fr1", {2}}, {"open12", "fr2", {1}}};
    p.strip.pickSideEffects = {{7, "fr3", 3}, {5, "fr4", 4}};
    p.end.delayMs = 0;
    return p;
}

}  // namespace levels

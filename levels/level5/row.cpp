/*
 * Fills a shared layout with level 5's values, whose flags and scene names must match its use
 * table, props and puzzles.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row5() {
    framework::Params p = layout3to5(5, 5);
    p.exit = {"zoom17", "zoom18", 14, 9, "use9", "zss6", "fdoor", 300};
    // "zoom2" is also a child of "bg1" but absent here, since the opened crate links to it.
    p.scenes.links = {{"hit", 9, 3,
                       table({"zoom3", "zoom4", "zoom5", "zoom8", "zoom9", "zoom11", "zoom13", "zoom16", "zoom18"})}};
    p.strip.items = 14;
    p.panels.list[0].icons = {icon("open10", 2)};
    p.panels.list[0].keepOutFlag = "th10";
    p.panels.list[1].icons = {icon("open9", 2)};
    p.panels.list[1].keepOutFlag = "th11";
    // Index 4 is panel 5, whose bookmark sets open5.
    p.panels.list[4].icons = {icon("open5", 2)};
    p.uses.clues = {{"open8", "fr3", {4}}, {"open10", "fr4", {3}}, {"open12", "fr5", {5}}};
    p.strip.pickSideEffects = {{10, "fr1", 1}, {11, "fr2", 2}};
    p.end.delayMs = 0;
    return p;
}

}  // namespace levels

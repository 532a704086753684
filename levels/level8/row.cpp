/*
 * Fills in level 8's row on top of the layout it shares with other levels: overview links, panels,
 * puzzle clues, the coin counter and flags.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row8() {
    framework::Params p = layout6to10(8, 14);
    // Thirteen hits need thirteen targets; s23 stands twice because two hits lead there.
    p.scenes.links = {{"hit", 13, 3, table({"s1", "s2", "s4", "s5", "s8", "s10", "s11", "s15", "s16", "s21", "s23", "s23", "s17"})}};
    p.panels.list = {panel610(1, 1, {icon("ph1", 2)}, "n2", "a2"),
                     panel610(3, 2, {icon("use1", 2)}),
                     panel610(4, 3, {icon("ph5", 2)}),
                     panel610(5, 4, {icon("ph6", 2)}),
                     panel610(8, 5, {icon("ph7", 2)}),
                     panel610(7, 6, {iconAnd("ph8", 1, "roundbox", 1), iconAnd("openround", 2, "roundbox", 3)}, "n9", "a9"),
                     panel610(11, 7, {icon("ph9", 2)}),
                     panel610(14, 8, {iconAnd("ph10", 1, "blackbox", 1), iconAnd("openblack", 2, "blackbox", 3)}, "n12", "a12"),
                     panel610(12, 9, {iconAnd("ph11", 2, "pinkfile", 2)})};
    // The numbers in braces are first arguments of panel610 above: openpaper lists 3 and 4, the
    // panels showing use1 and ph5, its lock's gates. fr1 to fr5 follow the puzzles' freefun
    // numbers.
    p.uses.clues = {{"openpaper", "fr1", {3, 4}}, {"openblack", "fr2", {11}}, {"openfile", "fr3", {12}},
                    {"openround", "fr4", {8}}, {"openhouse", "fr5", {5}}};
    p.counter = {10, "coins", 5, 5, "k", "ggcout", "ggvar", "coin_txt"};
    // One flag per coin, k10 to k14, matching coins10 to coins14 in the photo frame.
    p.flags.families.push_back({"k", 10, 14});
    p.flags.named.insert(p.flags.named.end(), {"ggvar", "opendesign", "openpaper", "openblack", "openfile", "openround", "openhouse"});
    return p;
}

}  // namespace levels

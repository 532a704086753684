/*
 * Supplies the numbers and names that set level 6 apart from the layout it shares with levels 6 to
 * 10: links, panels, clue items, the button counter and flags.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row6() {
    framework::Params p = layout6to10(6, 14);
    p.scenes.links = {{"hit", 9, 3, table({"s2", "s3", "s5", "s7", "s8", "s11", "s14", "s18", "s14"})},
                      {"hitj", 7, 4, table({"s15", "s17", "s19", "s20", "s21", "s23", "s25"})}};
    // This scene's links are the "hitj" group above.
    p.scenes.secondOverview = "s1";
    p.panels.list = {panel610(2, 1, {icon("ph1", 2)}),
                     panel610(1, 2, {iconAnd("ph13", 1, "boxx", 1), iconAnd("opennumber", 2, "boxx", 3)}, "n3", "a3"),
                     panel610(6, 3, {icon("phx", 2)}, "n7", "a7"),
                     panel610(7, 4, {icon("ph4", 2)}),
                     panel610(11, 5, {icon("ph7", 2)}),
                     panel610(12, 6, {icon("ph8", 2)}),
                     panel610(13, 7, {iconAnd("ph14", 1, "matchh", 1), iconAnd("openmatch", 2, "matchh", 3)}, "n14", "a14")};
    // Each row ties a puzzle's flag to the item that carried its clue: "openfinal" goes with item
    // 12, the code card. The digit in "fr2" equals that puzzle's freefun number.
    p.uses.clues = {{"opennumber", "fr1", {2}}, {"openfinal", "fr2", {12}}, {"opendrag", "fr3", {7}}, {"openstar", "fr4", {11}}};
    p.counter = {10, "button", 6, 4, "k", "ggcout", "ggvar", "butt_txt"};
    // Adds k10 to k13, one flag for each button; "k11" hides button11 once taken.
    p.flags.families.push_back({"k", 10, 13});
    p.flags.named.insert(p.flags.named.end(), {"ggvar", "opennumber", "openlight", "openmaple", "openfinal", "openswap", "opendraw",
                                               "opendrag", "openstar", "openmatch"});
    return p;
}

}  // namespace levels

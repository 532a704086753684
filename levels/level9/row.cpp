/*
 * Builds the settings of level 9 from the base that layout6to10 returns, then replaces its scene
 * links, panels and clue uses and extends its named flags.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row9() {
    framework::Params p = layout6to10(9, 18);
    // The number after each name equals the length of its scene table, 9 and 7, so keep the two in
    // step.
    p.scenes.links = {{"hit", 9, 3, table({"s2", "s3", "s7", "s10", "s13", "s16", "s37", "s38", "s27"})},
                      {"hitj", 7, 4, table({"s17", "s21", "s25", "s29", "s30", "s33", "s35"})}};
    p.scenes.secondOverview = "s1";
    // The second numbers run 1, 2, 4 to 9 and skip 3, so they are not list positions.
    p.panels.list = {panel610(4, 1, {icon("ph12", 2)}),
                     panel610(1, 2, {icon("use2", 6)}, "n4", "a4"),
                     panel610(6, 4, {icon("ph5", 2)}, "n7", "a7"),
                     panel610(8, 5, {iconAnd("ph7", 1, "boxx", 1), iconAnd("openlamp", 2, "boxx", 3)}, "n9", "a9"),
                     panel610(10, 6, {icon("ph9", 2)}),
                     panel610(12, 7, {icon("ph10", 2)}),
                     panel610(13, 8, {icon("ph11", 2)}),
                     panel610(16, 9, {icon("use8", 2)}, "n18", "a18")};
    p.uses.clues = {{"opennum", "fr1", {10}}, {"opensymbol", "fr2", {12}}, {"opennums", "fr3", {13}}, {"openarrow", "fr4", {4}}};
    // Appended rather than assigned, so flags already named by the base layout stay.
    p.flags.named.insert(p.flags.named.end(), {"openshape", "opennumber", "openglass", "openlipstic", "openlamp", "opennum",
                                               "opensymbol", "opennums", "openarrow", "openswap", "a18"});
    p.end.showStop = false;
    return p;
}

}  // namespace levels

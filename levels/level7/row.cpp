/*
 * Supplies what sets level 7 apart from the shared layout: sixteen overview links, seven item
 * panels, the clue items and the puzzle flags.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row7() {
    framework::Params p = layout6to10(7, 18);
    p.start.hide = {"stop_mc", "ophide", "panel_stop"};
    p.scenes.links = {{"hit", 16, 3, table({"s1", "s2", "s3", "s4", "s5", "s6", "s10", "s11", "s16", "s17", "s21", "s23",
                                            "s24", "s26", "s27", "s29"})}};
    // Item number first, then panel number. The icon frames of panel 3 follow the black box:
    // "ph3x" 2, "use10" 3, "openwheel" 4.
    p.panels.list = {panel610(6, 1, {iconAnd("ph1", 1, "blbox", 1), iconAnd("openpan", 2, "blbox", 3)}, "n7", "a7"),
                     panel610(8, 2, {icon("ph2", 2)}),
                     panel610(10, 3, {icon("ph3x", 2), icon("use10", 3), icon("openwheel", 4)}, "n11", "a11"),
                     panel610(11, 4, {icon("ph4", 2), icon("ph6", 3)}, "n12", "a12"),
                     panel610(12, 5, {iconAnd("ph5", 2, "diarry", 2)}),
                     panel610(17, 6, {icon("ph9", 2)}),
                     panel610(18, 7, {icon("phm", 2)})};
    p.panels.hideOnSelect = {"panel_stop"};
    // Item 8 holds the note that "opendesign" needed; "fr1" matches that lock's freefun = 1.
    p.uses.clues = {{"opendesign", "fr1", {8}}, {"opendiary", "fr2", {12}}, {"openphone", "fr3", {18}}, {"openwheel", "fr4", {17}}};
    // Appended, so the layout's own names stay. A new puzzle's openFlag belongs here too.
    p.flags.named.insert(p.flags.named.end(), {"openpan", "opendesign", "opendiary", "opennumber", "opencolor", "openphone", "openwheel"});
    return p;
}

}  // namespace levels

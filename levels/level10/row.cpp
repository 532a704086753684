/*
 * Takes the layout shared with other levels and overrides what differs in level 10: two zooming
 * views in place of scenes, four panels with their own open positions, and extra flags. The
 * overrides have to follow the layout call, which fills the whole block.
 */
#include "levels/Layouts.h"
#include "levels/Rows.h"

namespace levels {

framework::Params row10() {
    framework::Params p = layout6to10(10, 13);
    // No scene layout: two views zoom in place; the views' own back buttons zoom out.
    p.scenes.backButton = "";
    p.scenes.backOnScenes = false;
    // Replaces the second family, so the layout must supply at least two.
    p.flags.families[1] = {"use", 1, 68};
    p.start.hide = {"ophide"};
    p.panels.out = {-724.35, 346.15};
    p.end = {{"pbackk_btn"}, false, false, 300};
    framework::PanelSpec paper = panel610(6, 2, {icon("use1", 2)});
    // n9, n10 and n8 are the flags of the items found inside the remote, the bottle and the pouch.
    framework::PanelSpec remote = panel610(2, 4, {icon("use2", 2), icon("use3", 3)}, "n9", "a4");
    framework::PanelSpec bottle = panel610(11, 3, {icon("g1", 2), icon("use4", 3)}, "n10", "a3");
    framework::PanelSpec pouch = panel610(7, 5, {icon("fd", 2)}, "n8", "a5");
    paper.in = {568.45, 315.05};
    remote.in = {604.55, 284.15};
    bottle.in = {618.85, 224.25};
    pouch.in = {515.7, 306.9};
    // This runs before the list is built, since the list holds copies.
    for (framework::PanelSpec* s : {&paper, &remote, &bottle, &pouch}) s->hasIn = true;
    p.panels.list = {paper, remote, bottle, pouch};
    p.uses.clues = {{"", "fr1", {6}}};
    const framework::ZoomView v1{.label = "bg1",
                                 .hotspotPrefix = "hit",
                                 .hotspotOffset = 3,
                                 .factors = {0, 8, 8, 3, 9, 4.8, 4, 9, 7, 6, 8, 3, 9},
                                 .backButton = "pback_btn",
                                 .link = "next_btn",
                                 .linkTarget = "s1",
                                 .numberField = "pzhbg1"};
    const framework::ZoomView v2{.label = "s1",
                                 .hotspotPrefix = "hit",
                                 .hotspotOffset = 3,
                                 .factors = {0, 5, 9, 4, 4, 4, 5, 7, 7},
                                 .backButton = "pbackk_btn",
                                 .link = "nxtbtn",
                                 .linkTarget = "bg1",
                                 .linkHiddenWhileZoomed = true,
                                 .numberField = "pchbg1"};
    // The order matters: level10's scene rows refer to these views by index, "bg1" as 0 and "s1"
    // as 1.
    p.zoom = {
        .views = {v1, v2},
        .background = "baseImage",
        .areaW = framework::kZoomAreaW,
        .areaH = framework::kZoomAreaH,
        .inMs = 1000,
        .outMs = 500,
        .blockMs = 1000,
    };
    // Appended, so the layout's own names stay. The puzzles set su and sb, the openers hh, g1 and
    // fd, and onPicked gg and gg1.
    p.flags.named.insert(p.flags.named.end(), {"su", "sb", "hh", "g1", "fd", "gg", "gg1"});
    return p;
}

}  // namespace levels

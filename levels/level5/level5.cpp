#include "levels/level5/level5.h"

#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room5 {

using framework::UsePair;

level5::level5() : Level(levels::row(5)) {
    // The use table: item on hotspot K in its scene, use flag, effect.
    uses().set({
        {.item = 12, .hotspot = 1, .scene = "bg1", .flag = "use1",
         .moves = {{"bgbox", 2}}},
        {.item = 7, .hotspot = 2, .scene = "zoom3", .flag = "use2",
         .moves = {{"clock.d1", 2}}},
        {.item = 11, .hotspot = 3, .scene = "zoom7", .flag = "use3",
         .moves = {{"lock", 2}}},
        {.item = 13, .hotspot = 4, .scene = "zoom8", .flag = "use4",
         .moves = {{"ch1", 2}}, .effect = [this] { applyRestores("panel2_mc.cluelamp"); }},
        {.item = 8, .hotspot = 5, .scene = "zoom14", .flag = "use5",
         .moves = {{"log", 2}}},
        {.item = 9, .hotspot = 6, .scene = "zoom19", .flag = "use6",
         .effect = [this] {
             setAlpha("cl.bigStroke", 1);
             applyRestores("handplace");
         },
         .hideHotspot = true},
        {.item = 6, .hotspot = 7, .scene = "zoom11", .flag = "use7",
         .effect = [this] { setAlpha("al", 1); }},
        {.item = 10, .hotspot = 8, .scene = "zoom11", .flag = "use8",
         .when = [this] { return flag("use7"); }, .effect = [this] { setAlpha("key", 1); }},
        framework::doorUse(*this),
    });

    scenes({
        {.label = "bg1", .overview = true, .pickups = {"thing4"}},
        {.label = "zoom2", .parent = "bg1"},
        {.label = "zoom3", .parent = "bg1"},
        {.label = "zoom4", .parent = "bg1"},
        {.label = "zoom5", .parent = "bg1", .links = {{"zss1", "zoom6", "open6"}, {"zss2", "zoom7", "use3"}}},
        {.label = "zoom6", .parent = "zoom5"},  // sol1
        {.label = "zoom7", .parent = "zoom5", .hotspots = {"hitstobj3"}},
        {.label = "zoom8", .parent = "bg1", .hotspots = {"hitstobj4"}},
        {.label = "zoom9", .parent = "bg1", .links = {{"zss3", "zoom10"}}},
        {.label = "zoom10", .parent = "zoom9"},
        {.label = "zoom11", .parent = "bg1", .links = {{"zss8", "zoom19", "open12"}},
         .hotspots = {"hitstobj7", "hitstobj8"}},
        {.label = "zoom13", .parent = "bg1", .links = {{"zss4", "zoom14", "use5"}, {"zss5", "zoom15", "open8"}}},
        {.label = "zoom14", .parent = "zoom13", .hotspots = {"hitstobj5"}},
        {.label = "zoom15", .parent = "zoom13"},  // sol2
        {.label = "zoom16", .parent = "bg1", .pickups = {"thing12"}},
        {.label = "zoom17", .parent = "zoom18", .hotspots = {"hitstobj9"}},
        {.label = "zoom18", .parent = "bg1", .links = {{"zss6", "zoom17"}},
         .script = [this] { framework::exitSceneRestore(*this); }},
        {.label = "zoom19", .parent = "zoom11", .hotspots = {"hitstobj6"}},
    });

    restores({
        {.path = "thing12", .hiddenWhen = "th12"},
        // the clock: its digits, then the crank key in
        {.path = "clock", .frames = {{"open1", 2}, {"use2", 3}}},
        {.path = "flow", .frames = {{"open2", 2}}},
        {.path = "screen.sc", .frames = {{"open3", 2}}},
        {.path = "cup.cu1", .frames = {{"open4", 2}}},
        {.path = "cup.cu3", .frames = {{"open8", 2}}},
        {.path = "cup.cu2", .frames = {{"use5", 4}}},
        {.path = "log", .frames = {{"use5", 3}}, .scenes = {"bg1"}},  // burnt to ashes in the overview
        {.path = "cp", .frames = {{"open4", 2}}},
        {.path = "shcup.s1", .frames = {{"open6", 2}}},
        {.path = "shcup.s2", .frames = {{"use3", 4}}},
        // the colour box's buttons dark until the monitor is on, its lock's gate
        {.path = "shcup.s1.unlit", .hiddenWhen = "open3"},
        {.path = "sol1.unlit", .hiddenWhen = "open3"},
        {.path = "bgbox", .frames = {{"use1", 2}}},
        // the tile panel's end picture (frame 5, no script); "zoom18" shows ch3 and ch4 of it
        {.path = "ch1", .frames = {{"use4", 5}}},
        {.path = "ch2", .frames = {{"use4", 5}}},
        {.path = "ch3", .frames = {{"use4", 5}}},
        {.path = "ch4", .frames = {{"use4", 5}}},
        // the wall clock: its parts until it opens; its view cl on "bg1" and "zoom18"
        {.path = "vn.jk.lm.bi", .opaqueWhen = "use6+!open12"},
        {.path = "al", .opaqueWhen = "use7+!open12"},
        {.path = "key", .opaqueWhen = "use8+!open12"},
        {.path = "vn", .frames = {{"open12", 2}}},
        {.path = "cl.vn.jk.lm.bi", .opaqueWhen = "use6+!open12"},
        {.path = "cl.al", .opaqueWhen = "use7+!open12"},
        {.path = "cl.key", .opaqueWhen = "use8+!open12"},
        {.path = "cl", .frames = {{"open12", 7}}, .scenes = {"bg1", "zoom18"}},
        {.path = "cl.bigStroke", .opaqueWhen = "use6", .scenes = {"zoom19"}},
        {.path = "handplace", .hiddenWhen = "use6", .scenes = {"zoom19"}},  // the hand's dashed place
        // the wall clock stands stopped, its face dark, until its key has wound it
        {.path = "vn.unlit", .hiddenWhen = "use8"},
        {.path = "cl.unlit", .hiddenWhen = "use8"},  // its view copy, and its hands up close
        // each lock's lamp, lit once what it waits for is there: the monitor on, the code note
        // taken, the diary's page read and the clock wound
        {.path = "cluelamp", .frames = {{"open3", 2}}, .scenes = {"zoom6"}},
        {.path = "cluelamp", .frames = {{"th4", 2}}, .scenes = {"zoom15"}},
        {.path = "cluelamp", .frames = {{"open5", 2}}, .scenes = {"zoom19"}},
        {.path = "cluelamp2", .frames = {{"use8", 2}}, .scenes = {"zoom19"}},
        // the panels' lamps: the puzzle box's tile chart, the letter case's tile panel turned
        {.path = "panel1_mc.cluelamp", .frames = {{"th3", 2}}},
        {.path = "panel2_mc.cluelamp", .frames = {{"use4", 2}}},
    });
}

void level5::onPicked(int n) {
    if (n == 3) applyRestores("panel1_mc.cluelamp");
}

void level5::setAlpha(const std::string& path, double a) {
    // A path that finds nothing in the current scene is skipped silently.
    if (engine::DisplayObject* o = part(path)) o->setAlpha(a);
}

}  // namespace room5

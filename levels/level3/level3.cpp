/*
 * Builds level 3's use, scene and restore tables in the constructor and hands them to the shared
 * Level code. A use sets its flag and moves a clip or lights the clock; the restores then rebuild
 * the same picture from the flags when a scene is shown again. A new use with a lasting visible
 * result therefore needs a matching restore entry.
 */
#include "levels/level3/level3.h"

#include "engine/library/Library.h"
#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room3 {

using framework::UsePair;

level3::level3() : Level(levels::row(3)) {
    // The uses, tried in this order.
    std::vector<UsePair> table = {
        {.item = 7, .hotspot = 1, .scene = "zoom3", .flag = "use1", .moves = {{"keycup", 2}}},
        {.item = 5, .hotspot = 2, .scene = "zoom4", .flag = "use2", .moves = {{"ba", 3}}, .hideHotspot = true},
        {.item = 8, .hotspot = 3, .scene = "zoom17", .flag = "use3", .moves = {{"window.wi", 3}}},
        {.item = 11, .hotspot = 4, .scene = "zoom15", .flag = "use4", .effect = [this] { light(1); }},
        {.item = 6, .hotspot = 4, .scene = "zoom15", .flag = "use5", .effect = [this] { light(2); }},
        {.item = 12, .hotspot = 4, .scene = "zoom15", .flag = "use6", .effect = [this] { light(3); }},
        {.item = 9, .hotspot = 5, .scene = "zoom15", .flag = "use7",
         .when = [this] { return allFlags({"use4", "use5", "use6"}); },
         .effect = [this] {
             // Reached only with use4, use5 and use6 set, so the three gems, in whatever order,
             // come before item 9.
             light(4);
             // The clock opens half a second later, if it is still shown then.
             if (engine::Clip* c = clipPart("clock")) c->after(500, [c] { c->gotoAndStop(2); });
         }},
    };
    // The door's use goes last, after the seven above; its item, hotspot and flag come from p.exit
    // in row3.
    table.push_back(framework::doorUse(*this));
    uses().set(std::move(table));

    // A link's third field retires it: zss1 leads to zoom2 until open3 is set, and zss3 to zoom6
    // until open4 or th9 is.
    scenes({
        {.label = "bg1", .overview = true, .pickups = {"thing5"}},
        {.label = "zoom1", .parent = "bg1", .links = {{"zss1", "zoom2", "open3"}, {"zss2", "zoom3", "use1"}},
         .pickups = {"thing1"}},
        {.label = "zoom2", .parent = "zoom1"},
        {.label = "zoom3", .parent = "zoom1", .hotspots = {"hitstobj1"}},
        {.label = "zoom4", .parent = "bg1",
         .links = {{"zss3", "zoom6", "open4|th9"}, {"zss4", "zoom8", "open6|th11"}, {"zss5", "zoom9", "open7"},
                   {"zss6", "zoom7", "open5"}},
         .hotspots = {"hitstobj2"}},
        {.label = "zoom5", .parent = "bg1"},  // nothing leads here
        {.label = "zoom6", .parent = "zoom4"},
        {.label = "zoom7", .parent = "zoom4"},
        {.label = "zoom8", .parent = "zoom4"},
        {.label = "zoom9", .parent = "zoom4"},
        {.label = "zoom10", .parent = "bg1",
         .links = {{"zss7", "zoom11"}, {"zss8", "zoom12"}, {"zss9", "zoom13"}, {"zss10", "zoom14"}}},
        {.label = "zoom11", .parent = "zoom10", .clue = "cl1"},
        {.label = "zoom12", .parent = "zoom10", .clue = "cl2"},
        {.label = "zoom13", .parent = "zoom10", .clue = "cl3"},
        {.label = "zoom14", .parent = "zoom10", .clue = "cl4"},
        {.label = "zoom15", .parent = "bg1", .hotspots = {"hitstobj4", "hitstobj5"}},
        {.label = "zoom16", .parent = "bg1"},
        {.label = "zoom17", .parent = "bg1"},
        {.label = "zoom18", .parent = "zoom19", .hotspots = {"hitstobj6"}},
        {.label = "zoom19", .parent = "bg1", .links = {{"zss11", "zoom18"}},
         .script = [this] { framework::exitSceneRestore(*this); }},
    });

    // Frames are listed in order of progress: with open4 and th9 both set, holecup.h1 belongs on
    // 3, the emptied hole. The brick goes straight to 4, past the timed steps from 3. The clock's
    // entry for use7 also covers a player who leaves before the half second is up.
    restores({
        {.path = "thing1", .hiddenWhen = "th1"},
        {.path = "cup.cu1", .frames = {{"open3", 2}}},
        {.path = "cup.cu2", .frames = {{"use1", 4}}},
        // the holes of the wall: open, then emptied
        {.path = "holecup.h1", .frames = {{"open4", 2}, {"th9", 3}}},
        {.path = "holecup.h4", .frames = {{"open5", 2}}},
        {.path = "holecup.h2", .frames = {{"open6", 2}, {"th11", 3}}},
        {.path = "holecup.h3", .frames = {{"open7", 2}}},
        {.path = "ba", .frames = {{"use2", 4}}},  // the brick
        {.path = "window.wi", .frames = {{"open9", 2}, {"use3", 3}}},
        // the clock: its lights until the fourth part opens it
        {.path = "clock.pv1", .opaqueWhen = "use4+!use7"},
        {.path = "clock.pv2", .opaqueWhen = "use5+!use7"},
        {.path = "clock.pv3", .opaqueWhen = "use6+!use7"},
        {.path = "clock", .frames = {{"use7", 2}}},
        {.path = "colorbox", .frames = {{"open11", 2}}},
    });
}

// The item number is ignored: the test is on th7, and fr6 keeps the hiding to one time. On later
// visits the brick's own rule in Props.cpp hides the mark on frame 4.
void level3::onPicked(int) {
    if (flag("th7") && !flag("fr6")) {
        setFlag("fr6");
        show("ba.thingks7", false);
    }
}

// Takes k from 1 to 4, so 2 lights clock.pv2. It does nothing if that part isn't found.
void level3::light(int k) {
    if (engine::DisplayObject* pv = part("clock.pv" + std::to_string(k))) pv->setAlpha(1);
}

}  // namespace room3

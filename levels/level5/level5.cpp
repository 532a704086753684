/*
 * Sets up the item uses and scenes of the room and redraws its props from flags. Uses start a
 * prop's animation or make a hidden part visible, while the restore methods go straight to the end
 * picture. The overview and the exit scene show many props at once, so they call most of the
 * shared restores; close-ups call those for the props they show. Some props have different clip
 * paths in different scenes, and these need a restore of their own for each path.
 */
#include "levels/level5/level5.h"

#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room5 {

using framework::UsePair;

level5::level5() : Level(levels::row(5)) {
    // The use table: item on hotspot K in its scene, use flag, effect.
    setUsePairs({
        {.item = 12, .hotspot = 1, .scene = "bg1", .flag = "use1",
         .effect = [this] { toFrame("bgbox", 2); }},
        {.item = 7, .hotspot = 2, .scene = "zoom3", .flag = "use2",
         .effect = [this] { toFrame("clock.d1", 2); }},
        {.item = 11, .hotspot = 3, .scene = "zoom7", .flag = "use3",
         .effect = [this] { toFrame("lock", 2); }},
        {.item = 13, .hotspot = 4, .scene = "zoom8", .flag = "use4",
         .effect = [this] { toFrame("ch1", 2); }},
        {.item = 8, .hotspot = 5, .scene = "zoom14", .flag = "use5",
         .effect = [this] { toFrame("log", 2); }},
        {.item = 9, .hotspot = 6, .scene = "zoom19", .flag = "use6",
         .effect = [this] { setAlpha("cl.bigStroke", 1); }, .hideHotspot = true},
        {.item = 6, .hotspot = 7, .scene = "zoom11", .flag = "use7",
         .effect = [this] { setAlpha("al", 1); }},
        {.item = 10, .hotspot = 8, .scene = "zoom11", .flag = "use8",
         .when = [this] { return flag("use7"); }, .effect = [this] { setAlpha("key", 1); }},
        framework::doorUse(*this),
    });

    scene({.label = "bg1"}, [this] {
        callStart();
        wireControls();
        wireLinks();
        wirePickup("thing4");
        // Item 12 is picked up on "zoom16"; the overview only hides its picture afterwards.
        if (flag("th12")) show("thing12", false);
        restoreClock(true);
        if (flag("open2")) toFrame("flow", 2);
        restoreScreen();
        restoreCupboard();
        restoreShelf();
        if (flag("use1")) toFrame("bgbox", 2);
        restoreTiles(1);
        restoreWallClockView();
    });
    scene({.label = "zoom2", .parent = "bg1"}, [this] {
        // The crate's clip has the same name here and on "bg1", so one flag and one frame serve
        // both.
        if (flag("use1")) toFrame("bgbox", 2);
    });
    scene({.label = "zoom3", .parent = "bg1"}, [this] { restoreClock(false); });
    scene({.label = "zoom4", .parent = "bg1"}, [this] {
        if (flag("open2")) toFrame("flow", 2);
    });
    scene({.label = "zoom5", .parent = "bg1"}, [this] {
        wireSceneLink("zss1", "zoom6");
        wireSceneLink("zss2", "zoom7");
        restoreShelf();
        // Each link goes once its puzzle is done: open6 closes the way to the colour box, use3 the
        // way to the padlock.
        if (flag("open6")) show("zss1", false);
        if (flag("use3")) show("zss2", false);
    });
    scene({.label = "zoom6", .parent = "zoom5"});  // sol1
    scene({.label = "zoom7", .parent = "zoom5"}, [this] { wireHotspot("hitstobj3"); });
    scene({.label = "zoom8", .parent = "bg1"}, [this] {
        wireHotspot("hitstobj4");
        restoreTiles(1);
        restoreScreen();
    });
    scene({.label = "zoom9", .parent = "bg1"}, [this] {
        wireSceneLink("zss3", "zoom10");
        restoreScreen();
    });
    scene({.label = "zoom10", .parent = "zoom9"}, [this] { restoreScreen(); });
    scene({.label = "zoom11", .parent = "bg1"}, [this] {
        wireSceneLink("zss8", "zoom19");
        wireHotspot("hitstobj7");
        wireHotspot("hitstobj8");
        // While the wall clock is unsolved, the parts put in so far are made visible one by one.
        // After open12 the opened clock on frame 2 takes their place, and the link to the hands
        // puzzle goes.
        if (!flag("open12")) {
            if (flag("use6")) setAlpha("vn.jk.lm.bi", 1);
            if (flag("use7")) setAlpha("al", 1);
            if (flag("use8")) setAlpha("key", 1);
        }
        if (flag("open12")) {
            toFrame("vn", 2);
            show("zss8", false);
        }
    });
    scene({.label = "zoom13", .parent = "bg1"}, [this] {
        wireSceneLink("zss4", "zoom14");
        wireSceneLink("zss5", "zoom15");
        restoreCupboard();
        if (flag("open8")) show("zss5", false);
        // After use5 "zoom14" can no longer be reached from here, so that scene does not restore
        // its log.
        if (flag("use5")) show("zss4", false);
    });
    scene({.label = "zoom14", .parent = "zoom13"}, [this] {
        wireHotspot("hitstobj5");
        if (flag("open4")) toFrame("cp", 2);
    });
    scene({.label = "zoom15", .parent = "zoom13"});  // sol2
    scene({.label = "zoom16", .parent = "bg1"}, [this] { wirePickup("thing12"); });
    scene({.label = "zoom17", .parent = "zoom18"}, [this] { wireHotspot("hitstobj9"); });
    scene({.label = "zoom18", .parent = "bg1"}, [this] {
        wireSceneLink("zss6", "zoom17");
        restoreWallClockView();
        restoreScreen();
        restoreCupboard();
        restoreShelf();
        // Only ch3 and ch4 are set in this scene.
        restoreTiles(3);
        framework::exitSceneRestore(*this);
    });
    scene({.label = "zoom19", .parent = "zoom11"}, [this] {
        wireHotspot("hitstobj6");
        // The use hides its hotspot when it happens; this repeats it on a later entry, along with
        // the hand that item 9 added.
        if (flag("use6")) {
            setAlpha("cl.bigStroke", 1);
            show("hitstobj6", false);
        }
    });
}

void level5::setAlpha(const std::string& path, double a) {
    // A path that finds nothing in the current scene is skipped silently.
    if (engine::DisplayObject* o = part(path)) o->setAlpha(a);
}

// On the overview the clock shows frame 2 only while the crank key is not in yet; frame 3
// once it is (the digits are not played again).
void level5::restoreClock(bool overview) {
    // With open1 and use2 both set, "zoom3" sends the clock to 2 and then 3, while the overview
    // goes to 3 alone. The second line must stay last so that 3 wins.
    if (flag("open1") && !(overview && flag("use2"))) toFrame("clock", 2);
    if (flag("use2")) toFrame("clock", 3);
}

void level5::restoreScreen() {
    if (flag("open3")) toFrame("screen.sc", 2);
}

void level5::restoreShelf() {
    if (flag("open6")) toFrame("shcup.s1", 2);
    // Frame 4 is the open drawer, the end of the 2 to 4 run that the use starts on the padlock's
    // side; going there directly skips the run.
    if (flag("use3")) toFrame("shcup.s2", 4);
}

void level5::restoreCupboard() {
    // The flags do not follow the door numbers: open8, the code lock, belongs to cu3, and use5 to
    // the middle door cu2.
    if (flag("open4")) toFrame("cup.cu1", 2);
    if (flag("open8")) toFrame("cup.cu3", 2);
    if (flag("use5")) toFrame("cup.cu2", 4);
}

// The tile panel's end picture (frame 5, no script): ch<from>..ch4.
void level5::restoreTiles(int from) {
    if (!flag("use4")) return;
    // from = 3 sets ch3 and ch4. Frame 5 is used because entering frame 2 would start the turning
    // chain again.
    for (int k = from; k <= 4; ++k) toFrame("ch" + std::to_string(k), 5);
}

void level5::restoreWallClockView() {
    // The same three flags as on "zoom11", but the parts sit under "cl" here, so "al" becomes
    // "cl.al". The solved picture is frame 7 of cl, not frame 2 of vn, and there the prop's own
    // rule hides item 14 once it is taken.
    if (!flag("open12")) {
        if (flag("use6")) setAlpha("cl.vn.jk.lm.bi", 1);
        if (flag("use7")) setAlpha("cl.al", 1);
        if (flag("use8")) setAlpha("cl.key", 1);
    }
    if (flag("open12")) toFrame("cl", 7);
}

}  // namespace room5

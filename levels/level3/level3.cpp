/*
 * Registers the room's item uses and scenes, then rebuilds the props from flags. The constructor
 * mostly stores callbacks, which do their work later. Progress is read from flags and not from the
 * clips: a scene script calls the restore methods, and these put a prop on the frame its flags
 * stand for. The overview and the close-ups share these methods, so a prop shown in both needs the
 * same clip path in both.
 */
#include "levels/level3/level3.h"

#include "engine/library/Library.h"
#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room3 {

using framework::UsePair;

level3::level3() : Level(levels::row(3)) {
    // The uses, tried in this order.
    std::vector<UsePair> uses = {
        {.item = 7, .hotspot = 1, .scene = "zoom3", .flag = "use1",
         .effect = [this] { toFrame("keycup", 2); }},
        {.item = 5, .hotspot = 2, .scene = "zoom4", .flag = "use2",
         .effect = [this] { toFrame("ba", 3); }, .hideHotspot = true},
        {.item = 8, .hotspot = 3, .scene = "zoom17", .flag = "use3",
         .effect = [this] { toFrame("window.wi", 3); }},
        {.item = 11, .hotspot = 4, .scene = "zoom15", .flag = "use4", .effect = [this] { light(1); }},
        {.item = 6, .hotspot = 4, .scene = "zoom15", .flag = "use5", .effect = [this] { light(2); }},
        {.item = 12, .hotspot = 4, .scene = "zoom15", .flag = "use6", .effect = [this] { light(3); }},
        {.item = 9, .hotspot = 5, .scene = "zoom15", .flag = "use7",
         .when = [this] { return allFlags({"use4", "use5", "use6"}); },
         .effect = [this] {
             // If the scene is left before the clock opens, use7 still makes restoreClock put it
             // straight on frame 2.
             light(4);
             // The clock opens half a second later, if it is still shown then.
             if (engine::Clip* c = clipPart("clock")) c->after(500, [c] { c->gotoAndStop(2); });
         }},
    };
    // Appended last, so the door is tried after the room's own uses. The vector is moved from on
    // the next line and must not be read after that.
    uses.push_back(framework::doorUse(*this));
    setUsePairs(std::move(uses));

    scene({"bg1"}, [this] {
        callStart();
        wireControls();
        wireLinks();
        wirePickup("thing5");
        // Item 1 is picked up on "zoom1"; here it is only hidden once th1 is set.
        if (flag("th1")) show("thing1", false);
        restoreCup();
        restoreHoles();
        restoreBrick();
        restoreWindow();
        restoreClock();
        restoreColorbox();
    });
    scene({.label = "zoom1", .parent = "bg1"}, [this] {
        wireSceneLink("zss1", "zoom2");
        wireSceneLink("zss2", "zoom3");
        wirePickup("thing1");
        restoreCup();
        if (flag("open3")) show("zss1", false);
        if (flag("use1")) show("zss2", false);
    });
    scene({.label = "zoom2", .parent = "zoom1"});
    scene({.label = "zoom3", .parent = "zoom1"}, [this] { wireHotspot("hitstobj1"); });
    scene({.label = "zoom4", .parent = "bg1"}, [this] {
        wireSceneLink("zss3", "zoom6");
        wireSceneLink("zss4", "zoom8");
        wireSceneLink("zss5", "zoom9");
        wireSceneLink("zss6", "zoom7");
        wireHotspot("hitstobj2");
        restoreHoles();
        restoreBrick();
        // Either flag is enough to hide the link to "zoom6". The two flags match the two later
        // states of h1 in restoreHoles: open4 alone gives frame 2, th9 gives frame 3.
        if (flag("open4") || flag("th9")) show("zss3", false);
        if (flag("open6") || flag("th11")) show("zss4", false);
        if (flag("open7")) show("zss5", false);
        if (flag("open5")) show("zss6", false);
        if (flag("use2")) show("hitstobj2", false);
    });
    scene({.label = "zoom5", .parent = "bg1"});  // nothing leads here
    for (const char* lock : {"zoom6", "zoom7", "zoom8", "zoom9"}) scene({.label = lock, .parent = "zoom4"});
    scene({.label = "zoom10", .parent = "bg1"}, [this] {
        wireSceneLink("zss7", "zoom11");
        wireSceneLink("zss8", "zoom12");
        wireSceneLink("zss9", "zoom13");
        wireSceneLink("zss10", "zoom14");
    });
    // k = 1 registers "zoom11" with clue "cl1", and k = 4 registers "zoom14" with "cl4".
    for (int k = 1; k <= 4; ++k)
        scene({.label = "zoom" + std::to_string(10 + k), .parent = "zoom10", .clue = "cl" + std::to_string(k)});
    scene({.label = "zoom15", .parent = "bg1"}, [this] {
        wireHotspot("hitstobj4");
        wireHotspot("hitstobj5");
        restoreClock();
    });
    scene({.label = "zoom16", .parent = "bg1"}, [this] { restoreColorbox(); });
    scene({.label = "zoom17", .parent = "bg1"}, [this] {
        restoreWindow();
        restoreColorbox();
    });
    // The parent is "zoom19" and not "bg1", matching the scene pair in the exit entry of row3.
    scene({.label = "zoom18", .parent = "zoom19"}, [this] { wireHotspot("hitstobj6"); });
    scene({.label = "zoom19", .parent = "bg1"}, [this] {
        wireSceneLink("zss11", "zoom18");
        restoreColorbox();
        framework::exitSceneRestore(*this);
    });
}

void level3::onPicked(int) {
    // Tests the flags instead of the item number, so a pick-up of another item after th7 does
    // nothing more once fr6 is set.
    if (flag("th7") && !flag("fr6")) {
        setFlag("fr6");
        show("ba.thingks7", false);
    }
}

void level3::restoreCup() {
    if (flag("open3")) toFrame("cup.cu1", 2);
    if (flag("use1")) toFrame("cup.cu2", 4);
}

void level3::restoreHoles() {
    // Holes with an item have three states. With open6 set and th11 not, h2 goes to frame 2; once
    // th11 is set the first test fails and h2 goes to frame 3. h4 and h3 have no such item flag
    // here and stay on frame 2.
    if (flag("open4") && !flag("th9")) toFrame("holecup.h1", 2);
    if (flag("th9")) toFrame("holecup.h1", 3);
    if (flag("open5")) toFrame("holecup.h4", 2);
    if (flag("open6") && !flag("th11")) toFrame("holecup.h2", 2);
    if (flag("th11")) toFrame("holecup.h2", 3);
    if (flag("open7")) toFrame("holecup.h3", 2);
}

void level3::restoreBrick() {
    // The use itself sends ba to frame 3; a restore goes to frame 4 instead.
    if (flag("use2")) toFrame("ba", 4);
}

void level3::restoreWindow() {
    // The order matters: with both flags set, the second call must win and leave the window on
    // frame 3.
    if (flag("open9")) toFrame("window.wi", 2);
    if (flag("use3")) toFrame("window.wi", 3);
}

void level3::restoreClock() {
    // The finished clock is a frame of its own, so the single lights are not restored after it.
    if (flag("use7")) {
        toFrame("clock", 2);
        return;
    }
    // The gem flags run three ahead of the lights: k = 1 tests use4 and lights pv1, k = 3 tests
    // use6 and lights pv3.
    for (int k = 1; k <= 3; ++k)
        if (flag("use", 3 + k)) light(k);
}

void level3::restoreColorbox() {
    if (flag("open11")) toFrame("colorbox", 2);
}

void level3::light(int k) {
    if (engine::DisplayObject* pv = part("clock.pv" + std::to_string(k))) pv->setAlpha(1);
}

}  // namespace room3

/*
 * Registers the scenes and item uses of the room and redraws its props from flags. A use or a
 * click changes the prop on show, and the restore methods bring back the matching state when a
 * scene script runs. The cuckoo clock is the centre of it: its parts go in through several uses,
 * the last of which depends on the earlier ones, and the solved clock then replaces the single
 * parts. Restores set later states after earlier ones, so the order of their calls counts.
 */
#include "levels/level4/level4.h"

#include "framework/Exit.h"
#include "levels/Rows.h"

namespace room4 {

using engine::Event;
using engine::EventType;
using framework::UsePair;

level4::level4() : Level(levels::row(4)) {
    // "bg1", the overview: start after 100 ms, the controls and the nine links; items 2 and 4
    // show here until taken elsewhere; the props as on their own scenes.
    scene({.label = "bg1"}, [this] {
        callStart();
        wireControls();
        wireLinks();
        if (flag("th2")) show("thing2", false);
        if (flag("th4")) show("thing4", false);
        restoreBoxx();
        restoreCup();
        restoreColorcup();
        restoreClock(true);
        restoreFan();
    });
    scene({.label = "zoom1", .parent = "bg1", .clue = "cl1"}, [this] { restoreColorcup(); });
    scene({.label = "zoom2", .parent = "bg1"}, [this] {
        wireSceneLink("zss1", "zoom3");
        wireSceneLink("zss2", "zoom4");
        if (flag("open9")) show("zss1", false);
        if (flag("open10")) show("zss2", false);
        restoreColorcup();
    });
    scene({.label = "zoom3", .parent = "zoom2"});  // solve2
    scene({.label = "zoom4", .parent = "zoom2"});  // solve1
    scene({.label = "zoom5", .parent = "bg1"}, [this] { wirePickup("thing4"); });
    // The switch stays live after the first click; clicking again sets the same flag and frames.
    // open13 is also the gate of the colour lock on "zoom3".
    scene({.label = "zoom6", .parent = "bg1"}, [this] {
        if (engine::DisplayObject* okp = part("okp")) {
            okp->on(EventType::Click, this, &level4::switchFanOn);
            okp->buttonMode = true;
        }
        restoreFan();
    });
    scene({.label = "zoom7", .parent = "bg1"}, [this] {
        wireSceneLink("zss3", "zoom8");
        wireSceneLink("zss4", "zoom9");
        // With use2 set the way to "zoom8" is closed, which is why that scene has no restore for
        // bocup.boxr.
        if (flag("use2")) show("zss3", false);
        restoreBoxx();
    });
    scene({.label = "zoom8", .parent = "zoom7"}, [this] {
        wireHotspot("hitstobj2");
        if (flag("open5")) toFrame("bocup.box", 2);
    });
    scene({.label = "zoom9", .parent = "zoom7", .clue = "cl7"});
    scene({.label = "zoom10", .parent = "bg1"}, [this] {
        wireHotspot("hitstobj5");
        wireSceneLink("zss7", "zoom13");
        wireSceneLink("zss8", "zoom11");
        // The solved clock needs neither close-up. Before that, use7 hides only the link to
        // "zoom11", and the clock face on "zoom13" stays within reach.
        if (flag("open12")) {
            show("zss7", false);
            show("zss8", false);
        }
        if (flag("use7")) show("zss8", false);
        restoreClock(true);
    });
    scene({.label = "zoom11", .parent = "zoom10"}, [this] {
        wireHotspot("hitstobj3");
        wireHotspot("hitstobj4");
        restoreClock(false);
    });
    scene({.label = "zoom12", .parent = "bg1"});  // nothing leads here
    scene({.label = "zoom13", .parent = "zoom10"}, [this] {
        // The slot is a direct part of this scene, not a child of cuckoo_clock, so restoreClock
        // would not find it.
        if (flag("use4")) toFrame("s2", 2);
    });
    scene({.label = "zoom14", .parent = "bg1"}, [this] {
        wireSceneLink("zss5", "zoom15");
        if (flag("open11")) show("zss5", false);
        restoreCup();
    });
    scene({.label = "zoom15", .parent = "zoom14"});  // solve3
    scene({.label = "zoom16", .parent = "bg1", .clue = "cl2"}, [this] { wirePickup("thing2"); });
    scene({.label = "zoom17", .parent = "zoom18"}, [this] { wireHotspot("hitstobj6"); });
    // The exit scene: once the door is open the level ends here.
    scene({.label = "zoom18", .parent = "bg1"}, [this] {
        wireSceneLink("zss6", "zoom17");
        restoreClock(true);
        framework::exitSceneRestore(*this);  // once use6: zss6 and back_btn hidden, fdoor to 4
    });

    // Makes the effect for one clock part: ("s1", 2) sends "cuckoo_clock.s1" to frame 2. The part
    // name is kept as a bare pointer until the effect runs, so pass string literals only.
    auto clockPart = [this](const char* part, int frame) {
        return [this, part, frame] { toFrame(std::string("cuckoo_clock.") + part, frame); };
    };
    // Items 6 and 8 share hotspot 4, and the item tells the two uses apart.
    setUsePairs({
        {.item = 10, .hotspot = 1, .flag = "use1", .effect = [this] { toFrame("panel4_mc.sh", 2); }},
        {.item = 5, .hotspot = 2, .flag = "use2", .effect = [this] { toFrame("bocup.boxr", 2); }},
        {.item = 7, .hotspot = 3, .flag = "use3", .effect = clockPart("s1", 2)},
        {.item = 6, .hotspot = 4, .flag = "use4", .effect = clockPart("s2", 2)},
        {.item = 8, .hotspot = 4, .flag = "use7",
         .when = [this] {
             // The spring goes in only while the gear slot rests on frame 2, with the pendulum
             // (use3) and the bird (use5) in place. The frame test stands in for use4, and a clock
             // that is not on show gives null and refuses the use.
             engine::Clip* s2 = clipPart("cuckoo_clock.s2");
             return s2 && s2->currentFrame() == 2 && flag("use3") && flag("use5");
         },
         .effect = clockPart("s2", 3)},
        {.item = 11, .hotspot = 5, .flag = "use5",
         .effect = [this] {
             if (engine::DisplayObject* sti = part("cuckoo_clock.sti")) sti->setAlpha(1);
         }},
        framework::doorUse(*this),  // item 9 on hitstobj6 ("zoom17"): use6, fdoor to 2, advert
    });
}

void level4::switchFanOn(Event&) {
    // The flag must come first, because restoreFan returns at once while open13 is not set.
    setFlag("open13");
    restoreFan();
}

void level4::restoreColorcup() {
    // Frame 2 offers the item and frame 3 is emptied. Without the th6 test the gear would be put
    // on offer for a moment before the second call.
    if (flag("open9") && !flag("th6")) toFrame("colorcup.co", 2);
    if (flag("th6")) toFrame("colorcup.co", 3);
    if (flag("open10") && !flag("th11")) toFrame("colorcup.num", 2);
    if (flag("th11")) toFrame("colorcup.num", 3);
}

void level4::restoreCup() {
    if (flag("open6")) toFrame("cup.box1", 2);
    if (flag("open11") && !flag("th3")) toFrame("cup.clo", 2);
    if (flag("th3")) toFrame("cup.clo", 3);
}

void level4::restoreBoxx() {
    if (flag("open5")) toFrame("boxx.box", 2);
    // Frame 4 is the back panel with its screws out, where the red book is offered.
    if (flag("use2")) toFrame("boxx.boxr", 4);
}

void level4::restoreFan() {
    if (!flag("open13")) return;
    toFrame("fan.fr", 15);
    toFrame("fan.sw", 2);
}

void level4::restoreClock(bool solvedRule) {
    // Callers that pass false keep the assembled parts even after open12.
    if (solvedRule && flag("open12")) {
        toFrame("cuckoo_clock", 2);
        return;
    }
    if (flag("use3")) toFrame("cuckoo_clock.s1", 2);
    // Frame 2 is also what the spring's condition tests, so the spring can still be used after the
    // scene is left and entered again.
    if (flag("use4")) toFrame("cuckoo_clock.s2", 2);
    if (flag("use5"))
        if (engine::DisplayObject* sti = part("cuckoo_clock.sti")) sti->setAlpha(1);
    // Must follow the use4 line: with both flags set, s2 goes to 2 and then 5. Frame 5 is the end
    // of the winding, so 3 and 4 are not played again.
    if (flag("use7")) toFrame("cuckoo_clock.s2", 5);
}

}  // namespace room4

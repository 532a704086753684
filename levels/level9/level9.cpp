/*
 * Sets up level 9's room: a table of what each item does when used, then the scenes, whose
 * handlers wire links, hotspots and pick-ups and put props back to match progress. Progress lives
 * in the flags alone, so a prop drawn in several scenes is set again from the same flag in each of
 * them. A use only sends its prop to the first frame of a movement; the frame rules in Props.cpp
 * play the rest. Restores of props such as sec_bg and glass skip that movement and name the frame
 * after it.
 */
#include "levels/level9/level9.h"
#include "levels/Rows.h"

namespace room9 {

using framework::UsePair;

level9::level9() : Level(levels::row(9)) {
    // The use table: item, hotspot, flag, stop_mc, the prop that moves.
    auto row = [this](int item, int k, const char* flag, bool stop, std::string prop, int frame,
                      bool hide = true) {
        // The effect runs long after this helper has gone, so it holds its own copies of prop and
        // frame.
        return UsePair{.item = item, .hotspot = k, .flag = flag,
                       .effect = [this, prop, frame] { toFrame(prop, frame); },
                       .hideHotspot = hide, .showStop = stop};
    };
    // Hotspots 2, 8 and 10 are wired by frame rules in Props.cpp, the others by the scene handlers
    // below. A new row needs one or the other, or its item has nowhere to be used.
    setUsePairs({
        row(2, 1, "use1", true, "draw3", 2),
        row(3, 2, "use2", true, "panel2_mc.chainbox", 2),
        row(5, 3, "use3", true, "sec_bg", 2),
        row(7, 4, "use4", true, "glass", 2),
        row(9, 5, "use5", false, "swappuz", 2),
        row(11, 6, "use6", true, "drawopen", 2),
        row(14, 7, "use7", true, "cutboxx", 2),
        row(15, 8, "use8", false, "panel9_mc.ropeset", 2),
        row(17, 9, "use9", true, "escapeway", 2),
        row(18, 10, "use10", true, "escapeway", 10, false),  // the end clip keeps its ring
    });

    scene({"bg1"}, [this] {
        callStart();
        wireControls();
        wireLinks(0);
        if (flag("n14")) show("object14", false);  // a picture of the shelf's knife
        restorePanel();
        restoreDesk();
        restoreClock();
        restoreBoard();
        // Later lines win: with both flags set the clip goes to 7 and then to 12, so use10 must
        // stay below use9.
        if (flag("use9")) toFrame("escapeway", 7);
        if (flag("use10")) toFrame("escapeway", 12);
    });
    scene({.label = "s1", .parent = "s13"}, [this] {
        // Group 1 is the second entry of p.links in row.cpp, the "hitj" links of this overview;
        // "bg1" takes group 0.
        wireLinks(1);
        if (flag("ph8")) toFrame("lamps", 2);
        if (flag("use4")) toFrame("glass", 5);
        restoreBox();
        if (flag("use6")) toFrame("drawopen", 6);
        if (flag("n10")) show("object10", false);
        restoreWardrobe();
    });
    scene({.label = "s2", .parent = "bg1", .clue = "ph1"});
    scene({.label = "s3", .parent = "bg1"}, [this] {
        // A full round: hita opens "s4", the lock there sets openshape and returns to "s3", and
        // this handler then hides hita while restoreDesk shows draw1 on frame 2.
        sceneLink("hita", "s4", "openshape");
        sceneLink("hita1", "s5", "opennumber");
        sceneLink("hita2", "s9", "use1");
        restoreDesk();
    });
    scene({.label = "s4", .parent = "s3"});
    scene({.label = "s5", .parent = "s3"});
    scene({.label = "s6", .parent = "s5"});   // nothing leads to this frame and the next
    scene({.label = "s43", .parent = "s6"});
    scene({.label = "s7", .parent = "bg1", .clue = "ph2"});
    scene({.label = "s8", .parent = "bg1"});  // nothing leads here
    scene({.label = "s9", .parent = "s3"}, [this] {
        wireHotspot("hitobj1");
        // This close-up of draw3 opens on frame 2; the desk's own draw3 in "s3" is open on frame
        // 3, where item 3 is picked up.
        if (flag("use1")) toFrame("draw3", 2);
    });
    scene({.label = "s10", .parent = "bg1"}, [this] {
        sceneLink("hita3", "s11", "openarrow");
        restoreClock();
        restorePanel();
    });
    scene({.label = "s11", .parent = "s10"});
    scene({.label = "s13", .parent = "bg1"}, [this] {
        sceneLink("hita4", "s14", "use3");
        restorePanel();
        restoreDesk();
        restoreClock();
    });
    scene({.label = "s14", .parent = "s13"}, [this] {
        wireHotspot("hitobj3");
        // Frames 2 to 12 of sec_bg step on by themselves and 13 changes the scene, so an opened
        // panel is put on 14, which stays and carries the link to "s1".
        if (flag("use3")) toFrame("sec_bg", 14);
    });
    scene({.label = "s15", .parent = "bg1"});  // nothing leads here
    scene({.label = "s16", .parent = "bg1", .clue = "ph4"});
    scene({.label = "s17", .parent = "s1"}, [this] {
        sceneLink("hita5", "s18", "openglass");
        sceneLink("hita6", "s19", "openlipstic");
        sceneLink("hita9", "s34", "opensymbol");
    });
    scene({.label = "s18", .parent = "s17"});
    scene({.label = "s19", .parent = "s17"});
    scene({.label = "s20", .parent = "s10"});  // nothing leads here
    scene({.label = "s21", .parent = "s1"}, [this] {
        wireHotspot("hitobj4");
        if (flag("use4")) toFrame("glass", 5);
        restoreWardrobe();
    });
    scene({.label = "s22", .parent = "s21"});
    scene({.label = "s23", .parent = "bg1"});  // nothing leads to this frame and the next
    scene({.label = "s24", .parent = "bg1"});
    scene({.label = "s25", .parent = "s1"}, [this] {
        if (flag("ph8")) toFrame("lamps", 2);
    });
    scene({.label = "s26", .parent = "s25"});
    scene({.label = "s27", .parent = "bg1"}, [this] {
        wireSceneLink("hita7", "s28");
        if (flag("use5")) toFrame("swappuz", 2);
        // Runs after the use5 test because a solved board has both flags: frame 2 is the puzzle,
        // frame 3 the solved board with item 15.
        if (flag("openswap")) {
            show("hita7", false);
            toFrame("swappuz", 3);
        }
    });
    scene({.label = "s28", .parent = "s27"}, [this] {
        wireHotspot("hitobj5");
        if (flag("use5")) toFrame("swappuz", 2);
        if (flag("openswap")) toFrame("swappuz", 3);
    });
    scene({.label = "s29", .parent = "s1"}, [this] { wirePickup("object10"); });
    scene({.label = "s30", .parent = "s1"}, [this] {
        sceneLink("hita8", "s31", "opennum");
        restoreWardrobe();
        restoreBox();
    });
    scene({.label = "s31", .parent = "s30"});
    scene({.label = "s32", .parent = "s23"});  // nothing leads here
    scene({.label = "s33", .parent = "s1"}, [this] {
        wireHotspot("hitobj6");
        if (flag("use6")) toFrame("drawopen", 6);
    });
    scene({.label = "s34", .parent = "s17"});
    scene({.label = "s35", .parent = "s1"}, [this] {
        wireHotspot("hitobj7");
        restoreBox();
    });
    scene({.label = "s36", .parent = "s35"});
    scene({.label = "s37", .parent = "bg1"}, [this] { wirePickup("object14"); });
    scene({.label = "s38", .parent = "bg1"}, [this] {
        wireSceneLink("hitb1", "s39");
        restoreBoard();
        // Once the door is open its link goes, and the clip waits on frame 7 for item 18.
        if (flag("use9")) {
            show("hitb1", false);
            toFrame("escapeway", 7);
        }
        if (flag("use10")) toFrame("escapeway", 12);
    });
    scene({.label = "s39", .parent = "s38"}, [this] {
        wireHotspot("hitobj9");
        // Frame 7 lies past frame 6, whose rule would send the player to "s38" again.
        if (flag("use9")) toFrame("escapeway", 7);
    });
}

// The flag is read when the scene's handler runs, so a flag set while the scene is showing hides
// the link at the next entry.
void level9::sceneLink(const std::string& link, const std::string& label, const std::string& done) {
    wireSceneLink(link, label);
    if (flag(done)) show(link, false);
}

void level9::restoreDesk() {
    if (flag("openshape")) toFrame("draw1", 2);
    if (flag("opennumber")) toFrame("draw2", 2);
    if (flag("use1")) toFrame("draw3", 3);
}

void level9::restoreClock() {
    if (flag("openarrow")) toFrame("arrowpuz", 6);
}

void level9::restorePanel() {
    if (flag("use3")) toFrame("sec_bg", 14);
}

void level9::restoreBoard() {
    if (flag("use5")) toFrame("swappuz", 2);
    if (flag("openswap")) toFrame("swappuz", 3);
}

// Frame 24 leads to the lock and 25 holds items 16 and 17. The lock is reached only through the
// cut box, so the opennums test comes second and overrides 24.
void level9::restoreBox() {
    if (flag("use7")) toFrame("cutboxx", 24);
    if (flag("opennums")) toFrame("cutboxx", 25);
}

void level9::restoreWardrobe() {
    if (flag("opennum")) toFrame("alamary.alamary1", 2);
}

}  // namespace room9

// The prop clips and view copies of level 5, as a table under the class names their drawings
// give them; levels/level5/Classes.cpp registers it.
#include "levels/level5/Classes.h"

namespace room5 {

using engine::Clip;
using framework::Level;
using framework::Prop;
using namespace framework::rules;

namespace {

// A digit wheel of the mantel clock: on entering `frame`, its sibling wheel `next` starts
// turning (goes to frame 2).
framework::FrameRule startsWheel(int frame, std::string next) {
    return onFrame(frame, [next](Prop& wheel) {
        if (auto* c = dynamic_cast<Clip*>(wheel.parent() ? wheel.parent()->find(next) : nullptr)) c->gotoAndStop(2);
    });
}

// On entering `frame`, the level sends its clip at `path` to `to`.
framework::FrameRule sends(int frame, std::string path, int to) {
    return onFrame(frame, [path, to](Prop& prop) {
        if (Level* l = prop.level()) l->toFrame(path, to);
    });
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // --- the crate
        // bgbox on "bg1": 1 nailed shut, its hotspot takes the crowbar; 2 open: item 2 and the
        // way into "zoom2".
        {"sfsxzdh_1641", {hotspot(1, "hitstobj1"), pickup(2, "thing2"), link(2, "zs", "zoom2")}},
        // bgbox on "zoom2": 2 open with item 2.
        {"xvxmvmxcvncv_1762", {pickup(2, "thing2")}},

        // --- the mantel clock
        // clock on "zoom3" (and its view copy on "bg1"): 1 glass shut, a click on it opens it
        // (open1); 2 the crank slot takes the crank key; 3 the drawer with item 9.
        {"iyu7l_1763", {opens({.part = "clock", .flag = "open1"}), hotspot(2, "hitstobj2"), pickup(3, "ar.thing9")}},
        // The digit wheels d1..d4 of the clock: 2 -> 3 -> 4, 100 ms apart; frame 4 starts the
        // next wheel, the last one sends the whole clock to frame 3.
        {"yiy_1764", {steps(2, 3, 100), startsWheel(4, "d2")}},
        {"uty_1765", {steps(2, 3, 100), startsWheel(4, "d3")}},
        {"rtyt_1767", {steps(2, 3, 100), startsWheel(4, "d4")}},
        {"tuyjyl_1766", {steps(2, 3, 100), sends(4, "clock", 3)}},
        // The clock's tick light: 2 -> 3 -> 4 at 100 ms, then it rests.
        {"vxcnvxcvmcv_1631", {steps(2, 3, 100)}},

        // --- flower pot, monitor
        // flow on "zoom4" (and "bg1"): 1 a click on the flower (open2); 2 item 8.
        {"xcvmxmvcvc_1646", {opens({.part = "flow", .flag = "open2"}), pickup(2, "thing8")}},
        // screen.sc: 1 a click on the power button (open3); 2 on, showing the colour code.
        {"xcvcxvcmv_1600", {opens({.part = "flow1", .flag = "open3"})}},

        // --- the shelf
        // shcup.s1, the colour box: 2 open with item 1.
        {"sfd_1611", {pickup(2, "thing1")}},
        // shcup.s2 on "zoom5", the drawer: 2 -> 3 -> 4, 300 ms apart; 4 open with items 5 and 6.
        {"jvxcmvnxmnvcv_1604", {steps(2, 3, 300), pickup(4, "thing5"), pickup(4, "thing6")}},
        // shcup.s2 on "bg1" and "zoom18", a view copy: 4 shows items 5 and 6 until taken.
        {"jvxcmvnxmnvcvcopy5_1807", {hideIf(4, "thing5", "th5"), hideIf(4, "thing6", "th6")}},
        // lock on "zoom7", the drawer's padlock: 2 -> 3 after 300 ms; 300 ms later the level
        // goes to "zoom5" (if the padlock is still shown).
        {"jvxcmvnxmnvcvcopy3_1773", {step(2, 300), sceneAfter(3, 300, "zoom5")}},

        // --- the tile panel
        // ch1..ch4 on "zoom8": 2 -> 3 -> 4, 200 ms apart; frame 4 turns the next tile. The first
        // hides the back button while the chain runs, the last shows it again. Frame 5 is the
        // end picture that the restores show.
        {"eter_1777", {backShown(2, false), steps(2, 3, 200), sends(4, "ch2", 2)}},
        {"rted_1778", {steps(2, 3, 200), sends(4, "ch3", 2)}},
        {"arf_1809", {steps(2, 3, 200), sends(4, "ch4", 2)}},
        {"trr_1780", {steps(2, 3, 200), backShown(4, true)}},

        // --- the cupboard, the fireplace
        // cup.cu1, the left door: 1 a click on its knob (open4); 2 item 13.
        {"vzvnxmnvxcvcopy_1688", {opens({.part = "flow7", .flag = "open4"}), pickup(2, "thing13")}},
        // cup.cu2, the middle door: 4 open with item 3.
        {"vzvnxmnvxcvcopy2_1673", {pickup(4, "thing3")}},
        // cup.cu3, the right door: 2 open with item 7.
        {"ADSAG_1790", {pickup(2, "thing7")}},
        // log on "zoom14": 2 -> 3 after 300 ms; 3 sends the level to "zoom13" at once.
        {"vzvnxmnvxcvcopy3_1794", {step(2, 300), sceneAfter(3, 0, "zoom13")}},

        // --- the wall clock
        // vn on "zoom11": 2 the opened clock with item 14.
        {"etryrj_1783", {pickup(2, "thing14")}},
        // cl on "bg1" and "zoom18", the view copy of "zoom11": 7 shows item 14 until taken.
        {"lj_nm_nm__1791", {hideIf(7, "thing14", "th14")}},

        // --- panel 5
        // panel5_mc, the diary: a click on the bookmark opens its page (open5); read at the wall
        // clock's hands, their diary lamp lights at once.
        {"erwt_1758", {opens({.part = "bookm1", .flag = "open5", .moved = "bookm1", .then = [](Prop& p) {
                           if (framework::Level* l = p.level()) l->applyRestores("cluelamp");
                       }})}},
    };
    return table;
}

}  // namespace room5

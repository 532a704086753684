// The prop clips and close-up panels of level 4, as a table under the class names their
// drawings give them; levels/level4/Classes.cpp registers it.
#include "levels/level4/Classes.h"

namespace room4 {

using engine::Clip;
using framework::Prop;
using namespace framework::rules;

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // --- the cuckoo clock
        // cuckoo_clock: parts s1, s2, sti and mouth on frame 1; frame 2 is the solved clock, its
        // mouth open.
        {"HRUU5HJ5555copy6_833", {onFrame(2, [](Prop& clock) {
             if (auto* m = dynamic_cast<Clip*>(clock.find("mouth"))) m->gotoAndStop(2);
         })}},
        // s1, the pendulum slot: frame 2 (item 7 going in) moves on to frame 3 after 200 ms.
        {"xnvmnxcmvxcv_839", {step(2, 200)}},
        // s2, the gear slot: frame 2 the gear in; 3 -> 4 -> 5 while the spring winds; 5 stays.
        {"xbmcvbcvbcopy9_840", {steps(3, 4, 200)}},
        // The clock's mouth: frame 2 offers the door key.
        {"jvxmcvnxcv_844", {pickup(2, "thing9")}},

        // --- the wooden box
        // boxx ("bg1", "zoom7") and bocup ("zoom8"): the lid `box` opens on a tap (open5).
        {"hvbcxbvmbvcbvccopy_788", {opens({.part = "box", .flag = "open5", .moved = "box"})}},
        // The lid: frame 2 offers the small key.
        {"hcvnxvcvcvcopy_789", {pickup(2, "thing10")}},
        // boxx's back panel: frame 4 (its screws out) offers the red book.
        {"jbvcbvbcopy_791", {pickup(4, "thing1")}},
        // bocup's back screws: frame 2 steps to 3 after 300 ms; 300 ms later the level goes
        // round to the front of the box, "zoom7".
        {"jbvcbvbcopy_954", {step(2, 300), sceneAfter(3, 300, "zoom7")}},

        // --- the cupboard
        // cup: the drawer `box1` opens on a tap (open6).
        {"nmbmcvbcnvbvcopy2_795", {opens({.part = "box1", .flag = "open6", .moved = "box1"})}},
        // The drawer: frame 2 offers the spring.
        {"xvcmvcvcopy7_796", {pickup(2, "thing8")}},
        // clo, the symbol compartment: 2 offers the green book; 3 emptied.
        {"fgyfj_969", {pickup(2, "thing3")}},

        // --- the cabinet
        // co, the colour compartment: 2 offers the gear; 3 emptied.
        {"sersdh_943", {pickup(2, "thing6")}},
        // num, the number compartment: 2 offers the cuckoo bird; 3 emptied.
        {"dasgfcopy_942", {pickup(2, "thing11")}},

        // --- the close-up panels
        // Panel 1: the red book opens on a tap (open1).
        {"adsegcopy_923", {opens({.part = "bookm", .flag = "open1", .moved = "bookm"})}},
        // Panel 2: the blue book (open2).
        {"qwear_927", {opens({.part = "bookm1", .flag = "open2", .moved = "bookm1"})}},
        // Panel 3: the green book (open3), hollow, holding the pendulum.
        {"QEWT_931", {opens({.part = "bookm2", .flag = "open3", .moved = "bookm2"})}},
        // The green book: frame 2 offers the pendulum.
        {"xcvmnxcmcv_933", {pickup(2, "thing7")}},
        // Panel 4: the keyhole hitstobj1 is a use hotspot of the level.
        {"awdst_934", {hotspot(1, "hitstobj1")}},
        // The chest sh in panel 4: frames 2 to 6 open it, 300 ms each; 7 offers the screwdriver.
        {"sfdsxh_898",
         {steps(2, 6, 300), pickup(7, "thing5")}},
    };
    return table;
}

}  // namespace room4

// The prop clips and view copies of level 2, as a table under the class names their drawings
// give them; levels/level2/Classes.cpp registers it.
#include "framework/PropTable.h"
#include "levels/level2/Classes.h"

namespace room2 {

using engine::Event;
using engine::EventType;
using framework::FrameRule;
using framework::Prop;
using namespace framework::rules;

namespace {

// On entering `frame`, a press on child `name` sends the prop to frame `to` (hand cursor).
FrameRule pressOpens(int frame, std::string name, int to) {
    return onFrame(frame, [name, to](Prop& prop) {
        if (engine::DisplayObject* c = prop.find(name)) {
            c->buttonMode = true;
            Prop* self = &prop;
            c->on(EventType::Press, "opens:" + name, [self, to](Event&) { self->gotoAndStop(to); });
        }
    });
}

// On entering `frame`, `flag` is set on the level (a box showing its puzzle).
FrameRule setsFlag(int frame, std::string flag) {
    return onFrame(frame, [flag](Prop& prop) {
        if (framework::Level* l = prop.level()) l->setFlag(flag);
    });
}

// On entering `frame`, the prop goes to `to`: stopped (`play` false) or playing on.
FrameRule goesTo(int frame, int to, bool play) {
    return onFrame(frame, [to, play](Prop& prop) {
        if (play)
            prop.gotoAndPlay(to);
        else
            prop.gotoAndStop(to);
    });
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- the shelf
        // slf on "bg1": the shelf top with item 1.
        {"nvxcvmxvncvcopy_1566", {pickup(1, "object1")}},
        // Its view copy on "page2": item 1 gone once taken.
        {"nvxcvmxvncv_1564", {hideIf(1, "object1", "n1")}},
        // Drawer 1 (dw1 in self and slf1): closed, then open with item 3.
        {"xvnxcvmcv_1483", {pickup(2, "object3")}},
        // Drawer 2 (dw2): closed, then open with item 4.
        {"xvnxcvmcvcopy_1477", {pickup(2, "object4")}},

        // ---------------------------------------------------------------- the nut panel
        // nut_mc on "scruw_bg": 1 the nut in place (nutt_mc takes item 2); 2 open, with item 5.
        {"vnvbnvbn_1551", {hotspot(1, "nutt_mc"), pickup(2, "object5")}},
        // nuts, the nut animation: 14 steps of 200 ms from frame 2 to 16, the back button
        // hidden meanwhile; frame 16 opens the panel.
        {"vxcnvxcvmcv_1469",
         {backShown(2, false), steps(2, 15, 200), backShown(16, true),
          onFrame(16, [](Prop& prop) {
              if (framework::Level* l = prop.level()) l->toFrame("nut_mc", 2);
          })}},
        // nutt ("bg1") and nutts_mc ("page2"): view copies of the nut panel.
        {"frgtryt5_1468", {hideIf(2, "object5", "n5")}},

        // ---------------------------------------------------------------- the boxes
        // line_puz on "page4": 1 closed, its child line_puz shows the lock; 2 the tile lock
        // (a7); 3 open, with item 2.
        {"vxcmvnxmnvcvcvxzcx_1562", {pressOpens(1, "line_puz", 2), setsFlag(2, "a7"), pickup(3, "object2")}},
        // line_mcc on "bg1": the green box's view copy (open once a8).
        {"erewrerwer_1509", {hideIf(3, "object2", "n2")}},
        // RB_mc on "page7": 1 closed, red_blue shows the puzzle; 2 the drawing puzzle (a14);
        // 3 open, with item 6.
        {"hvxcnbvcv_1556", {pressOpens(1, "red_blue", 2), setsFlag(2, "a14"), pickup(3, "object6")}},
        // RB_mc1 on "bg1": the red and blue box's view copy.
        {"hvxcnbvcv_1462", {hideIf(3, "object6", "n6")}},

        // ---------------------------------------------------------------- the cuckoo clock
        // cuckoo_clock1 ("page6") and cuckoo_clock11 ("bg1"): 1 shut, its lower part and
        // pendulum take items 5 and 6; 2 open.
        {"HRUU5HJ5555copy2_1570", {hotspot(1, "lower_hit"), hotspot(1, "pendulam")}},
        // The clock's pendulam: 1 none, 2 hung, 3.. swinging; once playing it swings for good
        // (its last frame, 62, plays on from 3).
        {"l2_pendulam", {goesTo(62, 3, true)}},
        // The holder of item 7 in "cooku_zoom": goes on to frame 2 at once, which offers the key.
        {"jvxmcvnxcv_1501", {goesTo(1, 2, false), pickup(2, "object7")}},
        // A second holder of item 7 (placed in no scene): a press on its flap pap opens it, and
        // 200 ms later it offers the key.
        {"_0copy_1544", {pressOpens(1, "pap", 2), step(2, 200), pickup(3, "object7")}},

        // ---------------------------------------------------------------- the door
        // door42 on "key_zoom": 2 the key turns, 3 unlocked, 200 ms each (back button hidden);
        // then the level goes to "page8".
        {"nmnmncopy2_1575",
         {backShown(2, false), step(2, 200), backShown(3, false), onFrame(3, [](Prop& prop) {
              Prop* self = &prop;
              prop.after(200, [self] {
                  if (framework::Level* l = self->level()) l->goScene("page8");
              });
          })}},
        // door421 on "page8", the end clip: 3 opening (back button hidden), 300 ms later the end
        // frame 4.
        {"nmnmncopy3_1458", {backShown(3, false), step(3, 300), endFrame(4)}},

        // ---------------------------------------------------------------- the close-up panels
        // panel1 (item 1, the purse) and panel2 (item 4, the photo); the level opens and closes
        // them.
        {"sdsdsd_1542", {}},
        {"wsfrewstrt_1548", {}},
    };
    return table;
}

}  // namespace room2

// The prop clips and panel contents of level 7, as a table under the class names its drawing
// gives them; levels/level7/Classes.cpp registers it.
#include <string>

#include "framework/PropTable.h"
#include "levels/level7/Classes.h"

namespace room7 {

using engine::Event;
using engine::EventType;
using framework::FrameRule;
using framework::Level;
using framework::Prop;
using namespace framework::rules;

namespace {

// The door close-up's call: on entering `frame`, a press on zoomw1 (hand cursor) sets ph12,
// rings the phone (phonee.clk plays from frame 2) and, 1500 ms later, sends the level to "s29".
FrameRule callsOut(int frame) {
    return onFrame(frame, [](Prop& prop) {
        engine::DisplayObject* z = prop.find("zoomw1");
        if (!z) return;
        z->buttonMode = true;
        Prop* self = &prop;
        z->on(EventType::Press, "call:zoomw1", [self](Event&) {
            Level* l = self->level();
            if (!l) return;
            l->setFlag("ph12");
            if (auto* clk = dynamic_cast<engine::Clip*>(self->find("phonee.clk"))) clk->gotoAndPlay(2);
            self->after(1500, [self] {
                if (Level* lv = self->level()) lv->goScene("s29");
            });
        });
    });
}

}  // namespace

const framework::PropTable& props() {
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- view copies (no input)
        // photoframe on "bg1" and "s43".
        {"gdfhgfh_2058", {hideIf(2, "object6", "n6")}},
        // draw1 on "bg1", "s17", "s24".
        {"fdgdfdsfdsacopy2_1944", {hideIf(6, "object8", "n8"), hideIf(6, "object9", "n9")}},
        // draws1 on "bg1", "s10", "s24".
        {"fdgdfdsfdsacopy_1948", {hideIf(2, "object17", "n17")}},
        // soffa on "bg1".
        {"gfdhdsff_2017", {hideIf(2, "object10", "n10")}},
        // phonedraw on "bg1", "s10", "s17", "s24".
        {"FDSFD_2002", {hideIf(2, "object13", "n13")}},
        // mancupboard on "bg1", "s10", "s17", "s21".
        {"FDSFDcopy_2005", {hideIf(2, "object14", "n14"), hideIf(2, "object15", "n15")}},
        // pillow on "bg1".
        {"dfhf_1939", {hideIf(4, "object16", "n16")}},
        // toycups on "bg1".
        {"fdgdfdsfdsacopy3_2052", {hideIf(2, "object18", "n18")}},

        // ---------------------------------------------------------------- openables
        {"kkyu_2153", {pickup(2, "object6")}},  // photoframe on "s6"
        // draws1 on "s17" (the level uses frame 3).
        {"_869_2181", {pickup(2, "object17"), pickup(3, "object17")}},
        {"kiyhk_2175", {pickup(2, "object10")}},  // soffa on "s11"
        // phonedraw on "s21" (the level uses frame 3).
        {"kilko_2193", {pickup(2, "object13"), pickup(3, "object13")}},
        {"iuol_2197", {pickup(2, "object14"), pickup(2, "object15")}},  // mancupboard on "s24"
        {"uiol_2202", {pickup(2, "object18")}},                         // toycups on "s27"

        // ---------------------------------------------------------------- animated props
        // draw1 on "s10": 2 -> 6 in 300 ms steps (key1..key4); 6 offers items 8 and 9, lifts stop_mc.
        {"kik_2172", {step(2, 300), step(3, 300), step(4, 300), step(5, 300), pickup(6, "object8"),
                      pickup(6, "object9"), stopShown(6, false)}},
        // pillow on "s26": 2 -> 4 in 300 ms steps (pin, pin1); 4 lifts stop_mc, then offers item 16.
        {"lkulo_2200", {step(2, 300), step(3, 300), stopShown(4, false), pickup(4, "object16")}},

        // ---------------------------------------------------------------- panel contents
        // A tap (pointer down, hand cursor) on the part named sets the flag and turns the prop on.
        // panel 1: the tile box blbox; frame 2 holds puzzlegbutt.
        {"juj_2120", {clueTap(1, "box1", "ph1", 2), pickup(3, "object7")}},
        // panel 2: the folded note, clue of puzzleg1.
        {"jtyuj_2132", {clueTap(1, "clues", "ph2", 2)}},
        // panel 3: the black box; frame 3 holds puzzleg6.
        {"EWTYcopy_2020", {clueTap(1, "yebox", "ph3x", 2), hotspot(2, "hitobj10"), pickup(4, "object11")}},
        // panel 4: the toy box, lid then inner lid.
        {"hycopy_2136", {clueTap(1, "toyy", "ph4", 2), clueTap(2, "toyy1", "ph6", 3), pickup(3, "object12")}},
        // panel 5: the diary diarry, clue of puzzleg2 (its second page sets no flag).
        {"l__2140", {clueTap(1, "diary1", "ph5", 2), clueTap(2, "diary2", "", 3)}},
        // panel 6: the arrow card, clue of puzzleg6.
        {"tyj_2144", {clueTap(1, "cluek", "ph9", 2)}},
        // panel 7: the matchbox, clue of puzzleg5.
        {"ju_2147", {clueTap(1, "numatch", "phm", 2)}},

        // ---------------------------------------------------------------- the door
        // escapeway on "s29" (and "bg1"): frame 4 ends the level.
        {"io_2207", {endFrame(4)}},
        // escapeway on "s30", the door close-up: 2 zoomw to the phone lock; 3 zoomw1 makes the call.
        {"uio_2209", {link(2, "zoomw", "s31"), callsOut(3)}},
    };
    return table;
}

}  // namespace room7

// The prop clips and view copies of level 1, as a table under the class names their drawings
// give them; levels/level1/Classes.cpp registers it.
#include "framework/PropTable.h"
#include "levels/level1/Classes.h"

namespace room1 {

using framework::FrameRule;
using framework::Prop;
using namespace framework::rules;

namespace {

// The lamp: 100 ms after entering `frame` it goes to frame `to` and stays there.
FrameRule settlesAt(int frame, int to) {
    return onFrame(frame, [to](Prop& prop) {
        Prop* self = &prop;
        prop.after(100, [self, to] { self->gotoAndStop(to); });
    });
}

}  // namespace

const framework::PropTable& props() {
    // The clock's view copies (hit3 on "s1", clock_mc on "s11"): the parts filled once in, then
    // assembled, opened, and done with the key hidden once taken.
    static const std::vector<FrameRule> clockCopy = {
        restoreChild(1, "pen_mc", {{"a13", 2}}),
        restoreChild(1, "hock_mc", {{"a14", 2}}),
        restoreChild(1, "ned_mc", {{"a12", 2}}),
        restore(1, {{"a15", 2}}),
        restore(2, {{"a16", 3}}),
        restore(3, {{"a18", 7}}),
        hideIf(7, "key", "temp11"),
    };
    static const framework::PropTable table = {
        // ---------------------------------------------------------------- the drawers ("s7")
        // The drawers draw_mc: wires both drawers and shows each open once its flag is set.
        {"d123103_1150",
         {hotspot(1, "draw1_mc"), hotspot(1, "draw2_mc"),
          restoreChild(1, "draw1_mc", {{"a2", 2}}), restoreChild(1, "draw2_mc", {{"a7", 2}})}},
        // Drawer 1: closed, then open with item 7.
        {"d12357_1155", {pickup(2, "thinks7")}},
        // Drawer 2: closed, then open with item 6.
        {"d12358_1151", {pickup(2, "thinks6")}},

        // ---------------------------------------------------------------- the box ("s2")
        // On the open frame of db_mc: items 1 and 2.
        {"d123121_1001", {pickup(1, "thinks1"), pickup(1, "thinks2")}},

        // ---------------------------------------------------------------- the stove ("s5")
        // smog1_mc: frames 1 and 2 still; 3 burning, with item 3.
        {"d12396_1140", {pickup(3, "thinks3")}},

        // ---------------------------------------------------------------- the table ("s6")
        // t1_mc: 1 still; 2 steps to 3 after 300 ms; 3 offers items 4, 13 and 5.
        {"d12351_1143",
         {step(2, 300), pickup(3, "thinks4"), pickup(3, "thinks13"), pickup(3, "thinks5")}},

        // ---------------------------------------------------------------- the pot ("s8")
        // pot_mc: 1 still; 2 -> 3 -> 4, 300 ms apart; 4 the flower with item 8; 5 the flower
        // after item 8 was taken (later visits).
        {"d12373_1157", {step(2, 300), step(3, 300)}},
        // The flower on the pot's frame 4: item 8.
        {"d123124_1158", {pickup(1, "thinks8")}},

        // ---------------------------------------------------------------- the sofa ("s9")
        // shofa_mc: wires the seat and shows it lifted once a11.
        {"d12371_1161", {hotspot(1, "seat_mc"), restoreChild(1, "seat_mc", {{"a11", 3}})}},
        // The seat: 1 still; 2 steps to 3 after 300 ms; 3 offers items 10 and 14.
        {"d12352_1162", {step(2, 300), pickup(3, "thinks10"), pickup(3, "thinks14")}},

        // ---------------------------------------------------------------- the clock ("s10")
        // clocks_mc, an item assembly. Frame 1: the three part places; 2: assembled, the pin;
        // 3: the cord slot; 4: passes on to 7; 7: the final state (5 and 6 are never shown). A
        // fresh clip cascades through the frames its flags allow.
        {"d12379_1164",
         {hotspot(1, "ned_mc"), hotspot(1, "pen_mc"),
          hotspot(1, "hock_mc"), restoreChild(1, "ned_mc", {{"a12", 2}}),
          restoreChild(1, "pen_mc", {{"a13", 2}}), restoreChild(1, "hock_mc", {{"a14", 2}}),
          restore(1, {{"a15", 2}}), hotspot(2, "hocpen_mc"), restore(2, {{"a16", 3}}),
          hotspot(3, "line_mc"), restore(3, {{"a18", 4}}), restore(4, {{"a18", 7}})}},

        // ---------------------------------------------------------------- inside the close-ups
        // niddle in the case's close-up: 1 still; 2 with item 15.
        {"d123123_1092", {pickup(2, "thinks15")}},
        // cars_mc in the toy box's close-up: 1 still; 2 with item 16.
        {"d123106_1096", {pickup(2, "thinks16")}},
        // The remote in its close-up: 1 still; 2 -> 3 -> 4, 300 ms apart (the panel is
        // level-wide, so the steps go on while it is closed); 4 offers its button.
        {"d123111_1100", {step(2, 300), step(3, 300), hotspot(4, "rem_btn")}},

        // ---------------------------------------------------------------- the door ("s11")
        // fdoor_mc, the end clip: 2 steps to 3 after 300 ms; 3 runs the end of the level.
        {"d12382_1169", {step(2, 300), endFrame(3)}},

        // ---------------------------------------------------------------- an animated prop
        // The lamp on the overview: plays on from frame 1; 100 ms after entering frame 1 it
        // goes to frame 13 and stays there.
        {"d123249_1175", {settlesAt(1, 13)}},

        // ---------------------------------------------------------------- view copies (no input)
        // hit8 on "s1", the stove: frame 2 once a3; there the screwdriver `m` hidden once taken.
        {"d12369_983", {restore(1, {{"a3", 2}}), hideIf(2, "m", "temp3")}},
        // smog_mc on "s3", the stove: frame 3 once a3; there its copy of item 3 hidden once taken.
        {"d12397_1128", {restore(1, {{"a3", 3}}), hideIf(3, "thinks3", "temp3")}},
        // Inside the pot's view copy: the copy of item 8.
        {"d123124copy_1008", {hideIf(1, "think8", "temp8")}},
        // hit3 on "s1" and clock_mc on "s11": the clock's view copies.
        {"d12377_1010", clockCopy},
        {"d12380_1168", clockCopy},
        // The drawers' view copy on "s1".
        {"bnmbmbmn_1046",
         {restoreChild(1, "draw1_mc", {{"a2", 2}}), restoreChild(1, "draw2_mc", {{"a7", 2}})}},
        // Its drawer 1: frame 1 still; on frame 2 the copy of item 7 hidden once taken.
        {"bnmbmbnmbnm_1055", {hideIf(2, "thinks7", "temp7")}},
        // Its drawer 2: frame 2 once a7; there the copy of item 6 hidden once taken.
        {"bnmbmbnmbnmcopy_1047", {restore(1, {{"a7", 2}}), hideIf(2, "thinks6", "temp6")}},
        // The sofa's view copy shoba_mc on "s1": its seat lifted once a11.
        {"shoba_1040", {restoreChild(1, "seat_mc", {{"a11", 3}})}},
        // The seat inside shoba_mc: on frame 3 the copies of items 10 and 14 hidden once taken.
        {"d12353_1041", {hideIf(3, "sobj10_mc", "temp10"), hideIf(3, "sobj14_mc", "temp14")}},
    };
    return table;
}

}  // namespace room1

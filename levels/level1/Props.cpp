// The prop clips and view copies of level 1, each under the name of its drawing.
#include "engine/library/Library.h"
#include "levels/level1/level1.h"

namespace room1 {

using framework::Prop;

namespace {

// Wires child `name` of `prop` to a handler of the level on entering `frame`.
void wireChild(Prop* prop, int frame, const char* name, level1::Handler h) {
    prop->onFrame(frame, [prop, name, h] {
        if (level1* l = levelOf(prop)) l->wire(prop->find(name), h);
    });
}

}  // namespace

// ------------------------------------------------------------------ the drawers ("s7")

// The drawers draw_mc: wires both drawers and shows each open once its flag is set.
class d123103_1150 : public Prop {
public:
    d123103_1150() {
        wireChild(this, 1, "draw1_mc", &level1::draw1_fun);
        wireChild(this, 1, "draw2_mc", &level1::draw2_fun);
        restoreChild(1, "draw1_mc", {{"a2", 2}});
        restoreChild(1, "draw2_mc", {{"a7", 2}});
    }
};

// Drawer 1: closed, then open with item 7.
class d12357_1155 : public Prop {
public:
    d12357_1155() { pickup(2, "thinks7"); }
};

// Drawer 2: closed, then open with item 6.
class d12358_1151 : public Prop {
public:
    d12358_1151() { pickup(2, "thinks6"); }
};

// ------------------------------------------------------------------ the box ("s2")

// On the open frame of db_mc: items 1 and 2.
class d123121_1001 : public Prop {
public:
    d123121_1001() {
        pickup(1, "thinks1");
        pickup(1, "thinks2");
    }
};

// ------------------------------------------------------------------ the stove ("s5")

// smog1_mc: frames 1 and 2 still; 3 burning, with item 3.
class d12396_1140 : public Prop {
public:
    d12396_1140() { pickup(3, "thinks3"); }
};

// ------------------------------------------------------------------ the table ("s6")

// t1_mc: 1 still; 2 steps to 3 after 300 ms; 3 offers items 4, 13 and 5.
class d12351_1143 : public Prop {
public:
    d12351_1143() {
        step(2, 300);
        pickup(3, "thinks4");
        pickup(3, "thinks13");
        pickup(3, "thinks5");
    }
};

// ------------------------------------------------------------------ the pot ("s8")

// pot_mc: 1 still; 2 -> 3 -> 4, 300 ms apart; 4 the flower with item 8; 5 the flower after
// item 8 was taken (later visits).
class d12373_1157 : public Prop {
public:
    d12373_1157() {
        step(2, 300);
        step(3, 300);
    }
};

// The flower on the pot's frame 4: item 8.
class d123124_1158 : public Prop {
public:
    d123124_1158() { pickup(1, "thinks8"); }
};

// ------------------------------------------------------------------ the sofa ("s9")

// shofa_mc: wires the seat and shows it lifted once a11.
class d12371_1161 : public Prop {
public:
    d12371_1161() {
        wireChild(this, 1, "seat_mc", &level1::seat_fun);
        restoreChild(1, "seat_mc", {{"a11", 3}});
    }
};

// The seat: 1 still; 2 steps to 3 after 300 ms; 3 offers items 10 and 14.
class d12352_1162 : public Prop {
public:
    d12352_1162() {
        step(2, 300);
        pickup(3, "thinks10");
        pickup(3, "thinks14");
    }
};

// ------------------------------------------------------------------ the clock ("s10")

// clocks_mc, an item assembly. Frame 1: the three part places; 2: assembled, the pin;
// 3: the cord slot; 4: passes on to 7; 7: the final state (5 and 6 are never shown). A fresh
// clip cascades through the frames its flags allow.
class d12379_1164 : public Prop {
public:
    d12379_1164() {
        wireChild(this, 1, "ned_mc", &level1::ned_fun);
        wireChild(this, 1, "pen_mc", &level1::ball_fun);
        wireChild(this, 1, "hock_mc", &level1::hock_fun);
        restoreChild(1, "ned_mc", {{"a12", 2}});
        restoreChild(1, "pen_mc", {{"a13", 2}});
        restoreChild(1, "hock_mc", {{"a14", 2}});
        restore(1, {{"a15", 2}});
        wireChild(this, 2, "hocpen_mc", &level1::hocpen_fun);
        restore(2, {{"a16", 3}});
        wireChild(this, 3, "line_mc", &level1::line_fun);
        restore(3, {{"a18", 4}});
        restore(4, {{"a18", 7}});
    }
};

// ------------------------------------------------------------------ inside the close-ups

// niddle in the case's close-up: 1 still; 2 with item 15.
class d123123_1092 : public Prop {
public:
    d123123_1092() { pickup(2, "thinks15"); }
};

// cars_mc in the toy box's close-up: 1 still; 2 with item 16.
class d123106_1096 : public Prop {
public:
    d123106_1096() { pickup(2, "thinks16"); }
};

// The remote in its close-up: 1 still; 2 -> 3 -> 4, 300 ms apart (the panel is level-wide, so
// the steps go on while it is closed); 4 offers its button.
class d123111_1100 : public Prop {
public:
    d123111_1100() {
        step(2, 300);
        step(3, 300);
        wireChild(this, 4, "rem_btn", &level1::rem_fun);
    }
};

// ------------------------------------------------------------------ the door ("s11")

// fdoor_mc, the end clip: 2 steps to 3 after 300 ms; 3 runs the end of the level.
class d12382_1169 : public Prop {
public:
    d12382_1169() {
        step(2, 300);
        endFrame(3);
    }
};

// ------------------------------------------------------------------ an animated prop

// The lamp on the overview: plays on from frame 1; 100 ms after entering frame 1 it goes to
// frame 13 and stays there.
class d123249_1175 : public Prop {
public:
    d123249_1175() {
        onFrame(1, [this] { after(100, [this] { gotoAndStop(13); }); });
    }
};

// ------------------------------------------------------------------ view copies (no input)

// hit8 on "s1", the stove: frame 2 once a3; there the screwdriver `m` hidden once taken.
class d12369_983 : public Prop {
public:
    d12369_983() {
        restore(1, {{"a3", 2}});
        hideIf(2, "m", "temp3");
    }
};

// smog_mc on "s3", the stove: frame 3 once a3; there its copy of item 3 hidden once taken.
class d12397_1128 : public Prop {
public:
    d12397_1128() {
        restore(1, {{"a3", 3}});
        hideIf(3, "thinks3", "temp3");
    }
};

// Inside the pot's view copy: the copy of item 8.
class d123124copy_1008 : public Prop {
public:
    d123124copy_1008() { hideIf(1, "think8", "temp8"); }
};

// The clock's view copies (hit3 on "s1", clock_mc on "s11"): the parts filled once in, then
// assembled, opened, and done with the key hidden once taken.
class ClockCopy : public Prop {
public:
    ClockCopy() {
        restoreChild(1, "pen_mc", {{"a13", 2}});
        restoreChild(1, "hock_mc", {{"a14", 2}});
        restoreChild(1, "ned_mc", {{"a12", 2}});
        restore(1, {{"a15", 2}});
        restore(2, {{"a16", 3}});
        restore(3, {{"a18", 7}});
        hideIf(7, "key", "temp11");
    }
};
class d12377_1010 : public ClockCopy {};
class d12380_1168 : public ClockCopy {};

// The drawers' view copy on "s1".
class bnmbmbmn_1046 : public Prop {
public:
    bnmbmbmn_1046() {
        restoreChild(1, "draw1_mc", {{"a2", 2}});
        restoreChild(1, "draw2_mc", {{"a7", 2}});
    }
};

// Its drawer 1: frame 1 still; on frame 2 the copy of item 7 hidden once taken.
class bnmbmbnmbnm_1055 : public Prop {
public:
    bnmbmbnmbnm_1055() { hideIf(2, "thinks7", "temp7"); }
};

// Its drawer 2: frame 2 once a7; there the copy of item 6 hidden once taken.
class bnmbmbnmbnmcopy_1047 : public Prop {
public:
    bnmbmbnmbnmcopy_1047() {
        restore(1, {{"a7", 2}});
        hideIf(2, "thinks6", "temp6");
    }
};

// The sofa's view copy shoba_mc on "s1": its seat lifted once a11.
class shoba_1040 : public Prop {
public:
    shoba_1040() { restoreChild(1, "seat_mc", {{"a11", 3}}); }
};

// The seat inside shoba_mc: on frame 3 the copies of items 10 and 14 hidden once taken.
class d12353_1041 : public Prop {
public:
    d12353_1041() {
        hideIf(3, "sobj10_mc", "temp10");
        hideIf(3, "sobj14_mc", "temp14");
    }
};

ENGINE_REGISTER_CLASS(d123103_1150);
ENGINE_REGISTER_CLASS(d12357_1155);
ENGINE_REGISTER_CLASS(d12358_1151);
ENGINE_REGISTER_CLASS(d123121_1001);
ENGINE_REGISTER_CLASS(d12396_1140);
ENGINE_REGISTER_CLASS(d12351_1143);
ENGINE_REGISTER_CLASS(d12373_1157);
ENGINE_REGISTER_CLASS(d123124_1158);
ENGINE_REGISTER_CLASS(d12371_1161);
ENGINE_REGISTER_CLASS(d12352_1162);
ENGINE_REGISTER_CLASS(d12379_1164);
ENGINE_REGISTER_CLASS(d123123_1092);
ENGINE_REGISTER_CLASS(d123106_1096);
ENGINE_REGISTER_CLASS(d123111_1100);
ENGINE_REGISTER_CLASS(d12382_1169);
ENGINE_REGISTER_CLASS(d123249_1175);
ENGINE_REGISTER_CLASS(d12369_983);
ENGINE_REGISTER_CLASS(d12397_1128);
ENGINE_REGISTER_CLASS(d123124copy_1008);
ENGINE_REGISTER_CLASS(d12377_1010);
ENGINE_REGISTER_CLASS(d12380_1168);
ENGINE_REGISTER_CLASS(bnmbmbmn_1046);
ENGINE_REGISTER_CLASS(bnmbmbnmbnm_1055);
ENGINE_REGISTER_CLASS(bnmbmbnmbnmcopy_1047);
ENGINE_REGISTER_CLASS(shoba_1040);
ENGINE_REGISTER_CLASS(d12353_1041);

}  // namespace room1

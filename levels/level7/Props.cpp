// The prop clips and panel contents of level 7, each under the name of its drawing.
#include <string>

#include "engine/library/Library.h"
#include "framework/Level.h"

namespace room7 {

using engine::Event;
using engine::EventType;
using framework::Prop;

namespace {

// On entering `frame`, `child` of `prop` takes taps (pointer down, hand cursor): a tap sets
// `flag` on the level ("" : none) and sends `prop` to `to`.
void tapTo(Prop* prop, int frame, const std::string& child, const std::string& flag, int to) {
    prop->onFrame(frame, [prop, child, flag, to] {
        engine::DisplayObject* c = prop->find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Press, "tapto:" + child, [prop, flag, to](Event&) {
            if (framework::Level* l = prop->level(); l && !flag.empty()) l->setFlag(flag);
            prop->gotoAndStop(to);
        });
    });
}

// On entering `frame`, the level's stop_mc is hidden (the last frame of an animation).
void liftStop(Prop* prop, int frame) {
    prop->onFrame(frame, [prop] {
        if (framework::Level* l = prop->level()) l->showStop(false);
    });
}

}  // namespace

// ------------------------------------------------------------------ view copies (no input)

// photoframe on "bg1" and "s43".
class gdfhgfh_2058 : public Prop {
public:
    gdfhgfh_2058() { hideIf(2, "object6", "n6"); }
};
// draw1 on "bg1", "s17", "s24".
class fdgdfdsfdsacopy2_1944 : public Prop {
public:
    fdgdfdsfdsacopy2_1944() {
        hideIf(6, "object8", "n8");
        hideIf(6, "object9", "n9");
    }
};
// draws1 on "bg1", "s10", "s24".
class fdgdfdsfdsacopy_1948 : public Prop {
public:
    fdgdfdsfdsacopy_1948() { hideIf(2, "object17", "n17"); }
};
// soffa on "bg1".
class gfdhdsff_2017 : public Prop {
public:
    gfdhdsff_2017() { hideIf(2, "object10", "n10"); }
};
// phonedraw on "bg1", "s10", "s17", "s24".
class FDSFD_2002 : public Prop {
public:
    FDSFD_2002() { hideIf(2, "object13", "n13"); }
};
// mancupboard on "bg1", "s10", "s17", "s21".
class FDSFDcopy_2005 : public Prop {
public:
    FDSFDcopy_2005() {
        hideIf(2, "object14", "n14");
        hideIf(2, "object15", "n15");
    }
};
// pillow on "bg1".
class dfhf_1939 : public Prop {
public:
    dfhf_1939() { hideIf(4, "object16", "n16"); }
};
// toycups on "bg1".
class fdgdfdsfdsacopy3_2052 : public Prop {
public:
    fdgdfdsfdsacopy3_2052() { hideIf(2, "object18", "n18"); }
};

// ------------------------------------------------------------------ openables

class kkyu_2153 : public Prop {  // photoframe on "s6"
public:
    kkyu_2153() { pickup(2, "object6"); }
};
class c869_2181 : public Prop {  // draws1 on "s17" (the level uses frame 3)
public:
    c869_2181() {
        pickup(2, "object17");
        pickup(3, "object17");
    }
};
class kiyhk_2175 : public Prop {  // soffa on "s11"
public:
    kiyhk_2175() { pickup(2, "object10"); }
};
class kilko_2193 : public Prop {  // phonedraw on "s21" (the level uses frame 3)
public:
    kilko_2193() {
        pickup(2, "object13");
        pickup(3, "object13");
    }
};
class iuol_2197 : public Prop {  // mancupboard on "s24"
public:
    iuol_2197() {
        pickup(2, "object14");
        pickup(2, "object15");
    }
};
class uiol_2202 : public Prop {  // toycups on "s27"
public:
    uiol_2202() { pickup(2, "object18"); }
};

// ------------------------------------------------------------------ animated props

// draw1 on "s10": 2 -> 6 in 300 ms steps (key1..key4); 6 offers items 8 and 9, lifts stop_mc.
class kik_2172 : public Prop {
public:
    kik_2172() {
        for (int f = 2; f <= 5; ++f) step(f, 300);
        pickup(6, "object8");
        pickup(6, "object9");
        liftStop(this, 6);
    }
};
// pillow on "s26": 2 -> 4 in 300 ms steps (pin, pin1); 4 lifts stop_mc, then offers item 16.
class lkulo_2200 : public Prop {
public:
    lkulo_2200() {
        step(2, 300);
        step(3, 300);
        liftStop(this, 4);
        pickup(4, "object16");
    }
};

// ------------------------------------------------------------------ panel contents

class juj_2120 : public Prop {  // panel 1: the tile box blbox; frame 2 holds puzzlegbutt
public:
    juj_2120() {
        tapTo(this, 1, "box1", "ph1", 2);
        pickup(3, "object7");
    }
};
class jtyuj_2132 : public Prop {  // panel 2: the folded note, clue of puzzleg1
public:
    jtyuj_2132() { tapTo(this, 1, "clues", "ph2", 2); }
};
class EWTYcopy_2020 : public Prop {  // panel 3: the black box; frame 3 holds puzzleg6
public:
    EWTYcopy_2020() {
        tapTo(this, 1, "yebox", "ph3x", 2);
        hotspot(2, "hitobj10");
        pickup(4, "object11");
    }
};
class hycopy_2136 : public Prop {  // panel 4: the toy box, lid then inner lid
public:
    hycopy_2136() {
        tapTo(this, 1, "toyy", "ph4", 2);
        tapTo(this, 2, "toyy1", "ph6", 3);
        pickup(3, "object12");
    }
};
class l_2140 : public Prop {  // panel 5: the diary diarry, clue of puzzleg2
public:
    l_2140() {
        tapTo(this, 1, "diary1", "ph5", 2);
        tapTo(this, 2, "diary2", "", 3);
    }
};
class tyj_2144 : public Prop {  // panel 6: the arrow card, clue of puzzleg6
public:
    tyj_2144() { tapTo(this, 1, "cluek", "ph9", 2); }
};
class ju_2147 : public Prop {  // panel 7: the matchbox, clue of puzzleg5
public:
    ju_2147() { tapTo(this, 1, "numatch", "phm", 2); }
};

// ------------------------------------------------------------------ the door

// escapeway on "s29" (and "bg1"): frame 4 ends the level.
class io_2207 : public Prop {
public:
    io_2207() { endFrame(4); }
};

// escapeway on "s30", the door close-up: 2 zoomw to the phone lock; 3 zoomw1 rings the phone
// and, 1500 ms later, sends the level to "s29".
class uio_2209 : public Prop {
public:
    uio_2209() {
        link(2, "zoomw", "s31");
        onFrame(3, [this] {
            engine::DisplayObject* z = find("zoomw1");
            if (!z) return;
            z->buttonMode = true;
            z->on(EventType::Press, this, &uio_2209::call);
        });
    }
    void call(Event&) {
        framework::Level* l = level();
        if (!l) return;
        l->setFlag("ph12");
        if (auto* clk = dynamic_cast<engine::Clip*>(find("phonee.clk"))) clk->gotoAndPlay(2);
        after(1500, [this] {
            if (framework::Level* lv = level()) lv->goScene("s29");
        });
    }
};

ENGINE_REGISTER_CLASS(gdfhgfh_2058);
ENGINE_REGISTER_CLASS(fdgdfdsfdsacopy2_1944);
ENGINE_REGISTER_CLASS(fdgdfdsfdsacopy_1948);
ENGINE_REGISTER_CLASS(gfdhdsff_2017);
ENGINE_REGISTER_CLASS(FDSFD_2002);
ENGINE_REGISTER_CLASS(FDSFDcopy_2005);
ENGINE_REGISTER_CLASS(dfhf_1939);
ENGINE_REGISTER_CLASS(fdgdfdsfdsacopy3_2052);
ENGINE_REGISTER_CLASS(kkyu_2153);
ENGINE_REGISTER_CLASS_NAMED("_869_2181", c869_2181);
ENGINE_REGISTER_CLASS(kiyhk_2175);
ENGINE_REGISTER_CLASS(kilko_2193);
ENGINE_REGISTER_CLASS(iuol_2197);
ENGINE_REGISTER_CLASS(uiol_2202);
ENGINE_REGISTER_CLASS(kik_2172);
ENGINE_REGISTER_CLASS(lkulo_2200);
ENGINE_REGISTER_CLASS(juj_2120);
ENGINE_REGISTER_CLASS(jtyuj_2132);
ENGINE_REGISTER_CLASS(EWTYcopy_2020);
ENGINE_REGISTER_CLASS(hycopy_2136);
ENGINE_REGISTER_CLASS_NAMED("l__2140", l_2140);
ENGINE_REGISTER_CLASS(tyj_2144);
ENGINE_REGISTER_CLASS(ju_2147);
ENGINE_REGISTER_CLASS(io_2207);
ENGINE_REGISTER_CLASS(uio_2209);

}  // namespace room7

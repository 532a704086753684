// The prop clips and close-up panel contents of level 8, each under the name of its drawing.
#include "engine/library/Library.h"
#include "framework/Level.h"
// The openables share level 6's carriers: the card cup (`cardcup`, item 13) is its _67u_2510,
// linked by name from the drawing; ged_2853 (the dollhouse, item 6) is in ged_2853.h, shared
// with level 9.
#include "levels/level6/Carriers.h"

namespace room8 {

using framework::Prop;

namespace {

// On entering `frame` the prop hides the level's stop_mc (a resting frame of an animation).
void hidesStop(Prop* prop, int frame) {
    prop->onFrame(frame, [prop] {
        if (framework::Level* l = prop->level()) l->showStop(false);
    });
}

// Steps frames from..to on one-shot delays of 300 ms each.
void animates(Prop* prop, int from, int to) {
    for (int f = from; f <= to; ++f) prop->step(f, 300);
}

}  // namespace

// ------------------------------------------------------------------ view copies (no taps)

class dfgsdfg_2251 : public Prop {  // the pink pillow
public:
    dfgsdfg_2251() { hideIf(2, "object3", "n3"); }
};
class fdgdfcopy_2226 : public Prop {  // the key drawer
public:
    fdgdfcopy_2226() { hideIf(6, "object7", "n7"); }
};
class hgfhgjf_2302 : public Prop {  // the photo frame
public:
    hgfhgjf_2302() {
        for (int k = 10; k <= 14; ++k) hideIf(6, "coins" + std::to_string(k), "k" + std::to_string(k));
    }
};
class sdfsgdf_2310 : public Prop {  // the coin box
public:
    sdfsgdf_2310() { hideIf(16, "object11", "n11"); }
};
class fdgdfcopy_2255 : public Prop {  // the openable of item 4
public:
    fdgdfcopy_2255() { hideIf(2, "object4", "n4"); }
};
class gfhfgfsfgs_2272 : public Prop {  // the openable of item 5
public:
    gfhfgfsfgs_2272() { hideIf(2, "object5", "n5"); }
};
class fdgsdf_2345 : public Prop {  // the openable of item 6
public:
    fdgsdf_2345() { hideIf(2, "object6", "n6"); }
};

// ------------------------------------------------------------------ openables

class kjyu7ik_2500 : public room6::PickupCarrier {  // draw1: item 4
public:
    kjyu7ik_2500() : PickupCarrier("object4") {}
};
class jutgj_2502 : public room6::PickupCarrier {  // draw2: item 5
public:
    jutgj_2502() : PickupCarrier("object5") {}
};
class kmyuk_2493 : public Prop {  // the pink pillow on "s2": ph2, then item 3
public:
    kmyuk_2493() {
        clueTap(1, "pillow1", "ph2");
        pickup(2, "object3");
    }
};

// ------------------------------------------------------------------ panel contents

class iol_2455 : public Prop {  // the wallet (panel 1): ph1, then item 2
public:
    iol_2455() {
        clueTap(1, "wallet", "ph1");
        pickup(2, "object2");
    }
};
class kuicopy_2457 : public Prop {  // panel 2 itself: the paper's use hotspot
public:
    kuicopy_2457() { hotspot(1, "hitobj1"); }
};
class lo_p_2458 : public Prop {  // the paper in panel 2
public:
    lo_p_2458() { clueTap(1, "paper1", ""); }
};
class luil_2462 : public Prop {  // the diary (panel 3)
public:
    luil_2462() { clueTap(1, "diary1", "ph5"); }
};
class iuo_2465 : public Prop {  // the colour note (panel 4)
public:
    iuo_2465() { clueTap(1, "clue1", "ph6"); }
};
class oip_2468 : public Prop {  // the disc note (panel 5)
public:
    oip_2468() { clueTap(1, "clues", "ph7"); }
};
class lkuol_2471 : public Prop {  // roundbox (panel 6): ph8, the discs, then item 9
public:
    lkuol_2471() {
        clueTap(1, "boxx", "ph8");
        pickup(3, "object9");
    }
};
class kiulk_2475 : public Prop {  // the flower note (panel 7)
public:
    kiulk_2475() { clueTap(1, "tulip1", "ph9"); }
};
class jujcopy_2478 : public Prop {  // blackbox (panel 8): ph10, the letter lock, then item 12
public:
    jujcopy_2478() {
        clueTap(1, "fibox", "ph10");
        pickup(3, "object12");
    }
};
class kiykcopy_2481 : public Prop {  // pinkfile (panel 9): ph11, then its page unfolds
public:
    kiykcopy_2481() {
        clueTap(1, "files", "ph11");
        clueTap(2, "files1", "", 3);
    }
};

// ------------------------------------------------------------------ animated props

class kyik_2509 : public Prop {  // keydraw: opened by the key, offers item 7
public:
    kyik_2509() {
        animates(this, 2, 5);
        pickup(6, "object7");
        hidesStop(this, 6);
    }
};
class jtgj_2516 : public Prop {  // photoframe: unscrewed, offers the five coins
public:
    jtgj_2516() {
        animates(this, 2, 5);
        for (int k = 10; k <= 14; ++k) counterPiece(6, "coins" + std::to_string(k));
        hidesStop(this, 6);
    }
};
class juytikj_2519 : public Prop {  // coinbox: five coins, one slot after the other; item 11
public:
    juytikj_2519() {
        for (int rest : {4, 7, 10, 13, 16}) {
            animates(this, rest - 2, rest - 1);
            hidesStop(this, rest);
            if (rest < 16) hotspot(rest, "hitobj" + std::to_string(4 + rest / 3));
        }
        pickup(16, "object11");
    }
};
class ki8iok_2521 : public Prop {  // swipemachine: reads the card; its screen leads to "s22"
public:
    ki8iok_2521() {
        animates(this, 2, 3);
        hidesStop(this, 4);
        link(4, "zoom1", "s22");
    }
};

// ------------------------------------------------------------------ the end clip

class ik_2526 : public Prop {  // escapeway on "s23"
public:
    ik_2526() { endFrame(2); }
};

ENGINE_REGISTER_CLASS(dfgsdfg_2251);
ENGINE_REGISTER_CLASS(fdgdfcopy_2226);
ENGINE_REGISTER_CLASS(hgfhgjf_2302);
ENGINE_REGISTER_CLASS(sdfsgdf_2310);
ENGINE_REGISTER_CLASS(fdgdfcopy_2255);
ENGINE_REGISTER_CLASS(gfhfgfsfgs_2272);
ENGINE_REGISTER_CLASS(fdgsdf_2345);
ENGINE_REGISTER_CLASS(kjyu7ik_2500);
ENGINE_REGISTER_CLASS(jutgj_2502);
ENGINE_REGISTER_CLASS(kmyuk_2493);
ENGINE_REGISTER_CLASS(iol_2455);
ENGINE_REGISTER_CLASS(kuicopy_2457);
ENGINE_REGISTER_CLASS(lo_p_2458);
ENGINE_REGISTER_CLASS(luil_2462);
ENGINE_REGISTER_CLASS(iuo_2465);
ENGINE_REGISTER_CLASS(oip_2468);
ENGINE_REGISTER_CLASS(lkuol_2471);
ENGINE_REGISTER_CLASS(kiulk_2475);
ENGINE_REGISTER_CLASS(jujcopy_2478);
ENGINE_REGISTER_CLASS(kiykcopy_2481);
ENGINE_REGISTER_CLASS(kyik_2509);
ENGINE_REGISTER_CLASS(jtgj_2516);
ENGINE_REGISTER_CLASS(juytikj_2519);
ENGINE_REGISTER_CLASS(ki8iok_2521);
ENGINE_REGISTER_CLASS(ik_2526);

}  // namespace room8

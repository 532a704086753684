// The prop clips and view copies of level 2, each under the name of its drawing.
#include "engine/library/Library.h"
#include "levels/level2/level2.h"

namespace room2 {

using engine::Event;
using engine::EventType;
using framework::Prop;

namespace {

// On entering `frame`, a press on child `name` sends `prop` to frame `to` (hand cursor).
void pressOpens(Prop* prop, int frame, const char* name, int to) {
    prop->onFrame(frame, [prop, name, to] {
        if (engine::DisplayObject* c = prop->find(name)) {
            c->buttonMode = true;
            c->on(EventType::Press, std::string("opens:") + name, [prop, to](Event&) { prop->gotoAndStop(to); });
        }
    });
}

void backVisible(const Prop* prop, bool v) {
    if (framework::Level* l = prop->level()) l->setBackVisible(v);
}

}  // namespace

// ------------------------------------------------------------------ the shelf

// slf on "bg1": the shelf top with item 1.
class nvxcvmxvncvcopy_1566 : public Prop {
public:
    nvxcvmxvncvcopy_1566() { pickup(1, "object1"); }
};

// Its view copy on "page2": item 1 gone once taken.
class nvxcvmxvncv_1564 : public Prop {
public:
    nvxcvmxvncv_1564() { hideIf(1, "object1", "n1"); }
};

// Drawer 1 (dw1 in self and slf1): closed, then open with item 3.
class xvnxcvmcv_1483 : public Prop {
public:
    xvnxcvmcv_1483() { pickup(2, "object3"); }
};

// Drawer 2 (dw2): closed, then open with item 4.
class xvnxcvmcvcopy_1477 : public Prop {
public:
    xvnxcvmcvcopy_1477() { pickup(2, "object4"); }
};

// ------------------------------------------------------------------ the nut panel

// nut_mc on "scruw_bg": 1 the nut in place (nutt_mc takes item 2); 2 open, with item 5.
class vnvbnvbn_1551 : public Prop {
public:
    vnvbnvbn_1551() {
        hotspot(1, "nutt_mc");
        pickup(2, "object5");
    }
};

// nuts, the nut animation: 14 steps of 200 ms from frame 2 to 16, the back button hidden
// meanwhile; frame 16 opens the panel.
class vxcnvxcvmcv_1469 : public Prop {
public:
    vxcnvxcvmcv_1469() {
        onFrame(2, [this] { backVisible(this, false); });
        for (int f = 2; f <= 15; ++f) step(f, 200);
        onFrame(16, [this] {
            backVisible(this, true);
            if (framework::Level* l = level()) l->toFrame("nut_mc", 2);
        });
    }
};

// nutt ("bg1") and nutts_mc ("page2"): view copies of the nut panel.
class frgtryt5_1468 : public Prop {
public:
    frgtryt5_1468() { hideIf(2, "object5", "n5"); }
};

// ------------------------------------------------------------------ the boxes

// line_puz on "page4": 1 closed, its child line_puz shows the lock; 2 the tile lock (a7);
// 3 open, with item 2.
class vxcmvnxmnvcvcvxzcx_1562 : public Prop {
public:
    vxcmvnxmnvcvcvxzcx_1562() {
        pressOpens(this, 1, "line_puz", 2);
        onFrame(2, [this] {
            if (framework::Level* l = level()) l->setFlag("a7");
        });
        pickup(3, "object2");
    }
};

// line_mcc on "bg1": the green box's view copy (open once a8).
class erewrerwer_1509 : public Prop {
public:
    erewrerwer_1509() { hideIf(3, "object2", "n2"); }
};

// RB_mc on "page7": 1 closed, red_blue shows the puzzle; 2 the drawing puzzle (a14); 3 open,
// with item 6.
class hvxcnbvcv_1556 : public Prop {
public:
    hvxcnbvcv_1556() {
        pressOpens(this, 1, "red_blue", 2);
        onFrame(2, [this] {
            if (framework::Level* l = level()) l->setFlag("a14");
        });
        pickup(3, "object6");
    }
};

// RB_mc1 on "bg1": the red and blue box's view copy.
class hvxcnbvcv_1462 : public Prop {
public:
    hvxcnbvcv_1462() { hideIf(3, "object6", "n6"); }
};

// ------------------------------------------------------------------ the cuckoo clock

// cuckoo_clock1 ("page6") and cuckoo_clock11 ("bg1"): 1 shut, its lower part and pendulum
// take items 5 and 6; 2 open.
class HRUU5HJ5555copy2_1570 : public Prop {
public:
    HRUU5HJ5555copy2_1570() {
        hotspot(1, "lower_hit");
        hotspot(1, "pendulam");
    }
};

// The clock's pendulam: 1 none, 2 hung, 3.. swinging; once playing it swings for good.
class l2_pendulam : public Prop {
public:
    static constexpr int kLast = 62;
    l2_pendulam() {
        onFrame(kLast, [this] { gotoAndPlay(3); });
    }
};

// The holder of item 7 in "cooku_zoom": goes on to frame 2 at once, which offers the key.
class jvxmcvnxcv_1501 : public Prop {
public:
    jvxmcvnxcv_1501() {
        onFrame(1, [this] { gotoAndStop(2); });
        pickup(2, "object7");
    }
};

// A second holder of item 7 (placed in no scene): a press on its flap pap opens it, and
// 200 ms later it offers the key.
class _0copy_1544 : public Prop {
public:
    _0copy_1544() {
        pressOpens(this, 1, "pap", 2);
        step(2, 200);
        pickup(3, "object7");
    }
};

// ------------------------------------------------------------------ the door

// door42 on "key_zoom": 2 the key turns, 3 unlocked, 200 ms each (back button hidden); then
// the level goes to "page8".
class nmnmncopy2_1575 : public Prop {
public:
    nmnmncopy2_1575() {
        onFrame(2, [this] { backVisible(this, false); });
        step(2, 200);
        onFrame(3, [this] {
            backVisible(this, false);
            after(200, [this] {
                if (framework::Level* l = level()) l->goScene("page8");
            });
        });
    }
};

// door421 on "page8", the end clip: 3 opening (back button hidden), 300 ms later the end
// frame 4.
class nmnmncopy3_1458 : public Prop {
public:
    nmnmncopy3_1458() {
        onFrame(3, [this] { backVisible(this, false); });
        step(3, 300);
        endFrame(4);
    }
};

// ------------------------------------------------------------------ the close-up panels

// panel1 (item 1, the purse) and panel2 (item 4, the photo); the level opens and closes them.
class sdsdsd_1542 : public Prop {};
class wsfrewstrt_1548 : public Prop {};

ENGINE_REGISTER_CLASS(nvxcvmxvncvcopy_1566);
ENGINE_REGISTER_CLASS(nvxcvmxvncv_1564);
ENGINE_REGISTER_CLASS(xvnxcvmcv_1483);
ENGINE_REGISTER_CLASS(xvnxcvmcvcopy_1477);
ENGINE_REGISTER_CLASS(vnvbnvbn_1551);
ENGINE_REGISTER_CLASS(vxcnvxcvmcv_1469);
ENGINE_REGISTER_CLASS(frgtryt5_1468);
ENGINE_REGISTER_CLASS(vxcmvnxmnvcvcvxzcx_1562);
ENGINE_REGISTER_CLASS(erewrerwer_1509);
ENGINE_REGISTER_CLASS(hvxcnbvcv_1556);
ENGINE_REGISTER_CLASS(hvxcnbvcv_1462);
ENGINE_REGISTER_CLASS(HRUU5HJ5555copy2_1570);
ENGINE_REGISTER_CLASS(l2_pendulam);
ENGINE_REGISTER_CLASS(jvxmcvnxcv_1501);
ENGINE_REGISTER_CLASS(_0copy_1544);
ENGINE_REGISTER_CLASS(nmnmncopy2_1575);
ENGINE_REGISTER_CLASS(nmnmncopy3_1458);
ENGINE_REGISTER_CLASS(sdsdsd_1542);
ENGINE_REGISTER_CLASS(wsfrewstrt_1548);

}  // namespace room2

// The prop clips and close-up panels of level 4, each under the name of its drawing.
#include "engine/library/Library.h"
#include "framework/Exit.h"
#include "levels/level4/level4.h"

namespace room4 {

using engine::Clip;
using engine::Event;
using engine::EventType;
using framework::Prop;

namespace {

// A prop whose frame 1 wires its part `child` on click: the level's `openFlag` is set and the
// part goes to frame 2 (a box, a drawer or a book opened by a tap).
class Opener : public Prop {
public:
    Opener(const char* child, const char* openFlag) {
        onFrame(1, [this, child, openFlag] {
            engine::DisplayObject* part = find(child);
            if (!part) return;
            part->buttonMode = true;
            part->on(EventType::Click, std::string("open:") + openFlag, [this, child, openFlag](Event&) {
                if (framework::Level* l = level()) l->setFlag(openFlag);
                if (auto* c = dynamic_cast<Clip*>(find(child))) c->gotoAndStop(2);
            });
        });
    }
};

}  // namespace

// ------------------------------------------------------------------ the cuckoo clock

// cuckoo_clock: parts s1, s2, sti and mouth on frame 1; frame 2 is the solved clock, its mouth
// open.
class HRUU5HJ5555copy6_833 : public Prop {
public:
    HRUU5HJ5555copy6_833() {
        onFrame(2, [this] {
            if (auto* m = dynamic_cast<Clip*>(find("mouth"))) m->gotoAndStop(2);
        });
    }
};

// s1, the pendulum slot: frame 2 (item 7 going in) moves on to frame 3 after 200 ms.
class xnvmnxcmvxcv_839 : public Prop {
public:
    xnvmnxcmvxcv_839() { step(2, 200); }
};

// s2, the gear slot: frame 2 the gear in; 3 -> 4 -> 5 while the spring winds; 5 stays.
class xbmcvbcvbcopy9_840 : public Prop {
public:
    xbmcvbcvbcopy9_840() {
        step(3, 200);
        step(4, 200);
    }
};

// The clock's mouth: frame 2 offers the door key.
class jvxmcvnxcv_844 : public Prop {
public:
    jvxmcvnxcv_844() { pickup(2, "thing9"); }
};

// ------------------------------------------------------------------ the wooden box

// boxx ("bg1", "zoom7") and bocup ("zoom8"): the lid `box` opens on a tap (open5).
class hvbcxbvmbvcbvccopy_788 : public Opener {
public:
    hvbcxbvmbvcbvccopy_788() : Opener("box", "open5") {}
};

// The lid: frame 2 offers the small key.
class hcvnxvcvcvcopy_789 : public Prop {
public:
    hcvnxvcvcvcopy_789() { pickup(2, "thing10"); }
};

// boxx's back panel: frame 4 (its screws out) offers the red book.
class jbvcbvbcopy_791 : public Prop {
public:
    jbvcbvbcopy_791() { pickup(4, "thing1"); }
};

// bocup's back screws: frame 2 steps to 3 after 300 ms; 300 ms later the level goes round to
// the front of the box, "zoom7".
class jbvcbvbcopy_954 : public Prop {
public:
    jbvcbvbcopy_954() {
        step(2, 300);
        onFrame(3, [this] {
            after(300, [this] {
                if (currentFrame() != 3) return;
                if (framework::Level* l = level()) l->goScene("zoom7");
            });
        });
    }
};

// ------------------------------------------------------------------ the cupboard

// cup: the drawer `box1` opens on a tap (open6).
class nmbmcvbcnvbvcopy2_795 : public Opener {
public:
    nmbmcvbcnvbvcopy2_795() : Opener("box1", "open6") {}
};

class xvcmvcvcopy7_796 : public Prop {
public:
    xvcmvcvcopy7_796() { pickup(2, "thing8"); }
};

// clo, the symbol compartment: 2 offers the green book; 3 emptied.
class fgyfj_969 : public Prop {
public:
    fgyfj_969() { pickup(2, "thing3"); }
};

// ------------------------------------------------------------------ the cabinet

// co, the colour compartment: 2 offers the gear; 3 emptied.
class sersdh_943 : public Prop {
public:
    sersdh_943() { pickup(2, "thing6"); }
};

// num, the number compartment: 2 offers the cuckoo bird; 3 emptied.
class dasgfcopy_942 : public Prop {
public:
    dasgfcopy_942() { pickup(2, "thing11"); }
};

// ------------------------------------------------------------------ the door

// The door clip on "zoom17": 2 -> 3 after 300 ms; 300 ms later the level is on "zoom18".
class nmnmncopy5_974 : public framework::DoorClip {};

// The end clip on "zoom18": frame 4 ends the level.
class nmnmncopy6_785 : public framework::EndClip {};

// ------------------------------------------------------------------ the close-up panels

// Panel 1: the red book opens on a tap (open1).
class adsegcopy_923 : public Opener {
public:
    adsegcopy_923() : Opener("bookm", "open1") {}
};

// Panel 2: the blue book (open2).
class qwear_927 : public Opener {
public:
    qwear_927() : Opener("bookm1", "open2") {}
};

// Panel 3: the green book (open3), hollow, holding the pendulum.
class QEWT_931 : public Opener {
public:
    QEWT_931() : Opener("bookm2", "open3") {}
};

class xcvmnxcmcv_933 : public Prop {
public:
    xcvmnxcmcv_933() { pickup(2, "thing7"); }
};

// Panel 4: the keyhole hitstobj1 is a use hotspot of the level.
class awdst_934 : public Prop {
public:
    awdst_934() { hotspot(1, "hitstobj1"); }
};

// The chest sh in panel 4: frames 2 to 6 open it, 300 ms each; 7 offers the screwdriver.
class sfdsxh_898 : public Prop {
public:
    sfdsxh_898() {
        for (int f = 2; f <= 6; ++f) step(f, 300);
        pickup(7, "thing5");
    }
};

ENGINE_REGISTER_CLASS(HRUU5HJ5555copy6_833);
ENGINE_REGISTER_CLASS(xnvmnxcmvxcv_839);
ENGINE_REGISTER_CLASS(xbmcvbcvbcopy9_840);
ENGINE_REGISTER_CLASS(jvxmcvnxcv_844);
ENGINE_REGISTER_CLASS(hvbcxbvmbvcbvccopy_788);
ENGINE_REGISTER_CLASS(hcvnxvcvcvcopy_789);
ENGINE_REGISTER_CLASS(jbvcbvbcopy_791);
ENGINE_REGISTER_CLASS(jbvcbvbcopy_954);
ENGINE_REGISTER_CLASS(nmbmcvbcnvbvcopy2_795);
ENGINE_REGISTER_CLASS(xvcmvcvcopy7_796);
ENGINE_REGISTER_CLASS(fgyfj_969);
ENGINE_REGISTER_CLASS(sersdh_943);
ENGINE_REGISTER_CLASS(dasgfcopy_942);
ENGINE_REGISTER_CLASS(nmnmncopy5_974);
ENGINE_REGISTER_CLASS(nmnmncopy6_785);
ENGINE_REGISTER_CLASS(adsegcopy_923);
ENGINE_REGISTER_CLASS(qwear_927);
ENGINE_REGISTER_CLASS(QEWT_931);
ENGINE_REGISTER_CLASS(xcvmnxcmcv_933);
ENGINE_REGISTER_CLASS(awdst_934);
ENGINE_REGISTER_CLASS(sfdsxh_898);

}  // namespace room4

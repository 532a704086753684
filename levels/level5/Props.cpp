// The prop clips and view copies of level 5, each under the name of its drawing.
#include "engine/library/Library.h"
#include "framework/Exit.h"
#include "levels/level5/level5.h"

namespace room5 {

using engine::Clip;
using engine::DisplayObject;
using engine::EventType;
using framework::Level;
using framework::Prop;

namespace {

level5* levelOf(const Prop* prop) { return dynamic_cast<level5*>(prop->level()); }

// On entering `frame`, a click on child `part` sets `flag` and sends `prop` to `to`.
void opens(Prop* prop, int frame, const char* part, const char* flag, int to) {
    prop->onFrame(frame, [prop, part, flag, to] {
        DisplayObject* o = prop->find(part);
        if (!o) return;
        o->buttonMode = true;
        o->on(EventType::Click, std::string("opens:") + flag, [prop, flag, to](engine::Event&) {
            if (level5* l = levelOf(prop)) l->openTap(prop, flag, to);
        });
    });
}

}  // namespace

// ------------------------------------------------------------------ the crate

// bgbox on "bg1": 1 nailed shut, its hotspot takes the crowbar; 2 open: item 2 and the way
// into "zoom2".
class sfsxzdh_1641 : public Prop {
public:
    sfsxzdh_1641() {
        hotspot(1, "hitstobj1");
        pickup(2, "thing2");
        link(2, "zs", "zoom2");
    }
};

// bgbox on "zoom2": 2 open with item 2.
class xvxmvmxcvncv_1762 : public Prop {
public:
    xvxmvmxcvncv_1762() { pickup(2, "thing2"); }
};

// ------------------------------------------------------------------ the mantel clock

// clock on "zoom3" (and its view copy on "bg1"): 1 glass shut, a click on it opens it (open1);
// 2 the crank slot takes the crank key; 3 the drawer with item 9.
class iyu7l_1763 : public Prop {
public:
    iyu7l_1763() {
        opens(this, 1, "clock", "open1", 2);
        hotspot(2, "hitstobj2");
        pickup(3, "ar.thing9");
    }
};

// A digit wheel of the clock: 2 -> 3 -> 4, 100 ms apart; frame 4 starts the next wheel, the
// last one sends the whole clock to frame 3 (through the level).
class ClockDigit : public Prop {
public:
    explicit ClockDigit(const char* next) {
        step(2, 100);
        step(3, 100);
        onFrame(4, [this, next] {
            if (next) {
                if (auto* c = dynamic_cast<Clip*>(parent() ? parent()->find(next) : nullptr)) c->gotoAndStop(2);
            } else if (Level* l = level()) {
                l->toFrame("clock", 3);
            }
        });
    }
};
class yiy_1764 : public ClockDigit {
public:
    yiy_1764() : ClockDigit("d2") {}
};
class uty_1765 : public ClockDigit {
public:
    uty_1765() : ClockDigit("d3") {}
};
class rtyt_1767 : public ClockDigit {
public:
    rtyt_1767() : ClockDigit("d4") {}
};
class tuyjyl_1766 : public ClockDigit {
public:
    tuyjyl_1766() : ClockDigit(nullptr) {}
};

// ------------------------------------------------------------------ flower pot, monitor

// flow on "zoom4" (and "bg1"): 1 a click on the flower (open2); 2 item 8.
class xcvmxmvcvc_1646 : public Prop {
public:
    xcvmxmvcvc_1646() {
        opens(this, 1, "flow", "open2", 2);
        pickup(2, "thing8");
    }
};

// screen.sc: 1 a click on the power button (open3); 2 on, showing the colour code.
class xcvcxvcmv_1600 : public Prop {
public:
    xcvcxvcmv_1600() { opens(this, 1, "flow1", "open3", 2); }
};

// ------------------------------------------------------------------ the shelf

// shcup.s1, the colour box: 2 open with item 1.
class sfd_1611 : public Prop {
public:
    sfd_1611() { pickup(2, "thing1"); }
};

// shcup.s2 on "zoom5", the drawer: 2 -> 3 -> 4, 300 ms apart; 4 open with items 5 and 6.
class jvxcmvnxmnvcv_1604 : public Prop {
public:
    jvxcmvnxmnvcv_1604() {
        step(2, 300);
        step(3, 300);
        pickup(4, "thing5");
        pickup(4, "thing6");
    }
};

// shcup.s2 on "bg1" and "zoom18", a view copy: 4 shows items 5 and 6 until taken.
class jvxcmvnxmnvcvcopy5_1807 : public Prop {
public:
    jvxcmvnxmnvcvcopy5_1807() {
        hideIf(4, "thing5", "th5");
        hideIf(4, "thing6", "th6");
    }
};

// lock on "zoom7", the drawer's padlock: 2 -> 3 after 300 ms; 300 ms later the level goes to
// "zoom5" (if the padlock is still shown).
class jvxcmvnxmnvcvcopy3_1773 : public Prop {
public:
    jvxcmvnxmnvcvcopy3_1773() {
        step(2, 300);
        onFrame(3, [this] {
            after(300, [this] {
                if (currentFrame() != 3) return;
                if (Level* l = level()) l->goScene("zoom5");
            });
        });
    }
};

// ------------------------------------------------------------------ the tile panel

// ch1..ch4 on "zoom8": 2 -> 3 -> 4, 200 ms apart; frame 4 turns the next tile. The first
// hides the back button while the chain runs, the last shows it again. Frame 5 is the end
// picture that the restores show.
class ChTile : public Prop {
public:
    ChTile(bool first, const char* next) {
        if (first)
            onFrame(2, [this] {
                if (Level* l = level()) l->setBackVisible(false);
            });
        step(2, 200);
        step(3, 200);
        onFrame(4, [this, next] {
            Level* l = level();
            if (!l) return;
            if (next)
                l->toFrame(next, 2);
            else
                l->setBackVisible(true);
        });
    }
};
class eter_1777 : public ChTile {
public:
    eter_1777() : ChTile(true, "ch2") {}
};
class rted_1778 : public ChTile {
public:
    rted_1778() : ChTile(false, "ch3") {}
};
class arf_1809 : public ChTile {
public:
    arf_1809() : ChTile(false, "ch4") {}
};
class trr_1780 : public ChTile {
public:
    trr_1780() : ChTile(false, nullptr) {}
};

// ------------------------------------------------------------------ the cupboard, the fireplace

// cup.cu1, the left door: 1 a click on its knob (open4); 2 item 13.
class vzvnxmnvxcvcopy_1688 : public Prop {
public:
    vzvnxmnvxcvcopy_1688() {
        opens(this, 1, "flow7", "open4", 2);
        pickup(2, "thing13");
    }
};

// cup.cu2, the middle door: 4 open with item 3.
class vzvnxmnvxcvcopy2_1673 : public Prop {
public:
    vzvnxmnvxcvcopy2_1673() { pickup(4, "thing3"); }
};

// cup.cu3, the right door: 2 open with item 7.
class ADSAG_1790 : public Prop {
public:
    ADSAG_1790() { pickup(2, "thing7"); }
};

// log on "zoom14": 2 -> 3 after 300 ms; 3 sends the level to "zoom13" at once.
class vzvnxmnvxcvcopy3_1794 : public Prop {
public:
    vzvnxmnvxcvcopy3_1794() {
        step(2, 300);
        onFrame(3, [this] {
            if (Level* l = level()) l->goScene("zoom13");
        });
    }
};

// ------------------------------------------------------------------ the wall clock

// vn on "zoom11": 2 the opened clock with item 14.
class etryrj_1783 : public Prop {
public:
    etryrj_1783() { pickup(2, "thing14"); }
};

// cl on "bg1" and "zoom18", the view copy of "zoom11": 7 shows item 14 until taken.
class lj_nm_nm__1791 : public Prop {
public:
    lj_nm_nm__1791() { hideIf(7, "thing14", "th14"); }
};

// ------------------------------------------------------------------ panel 5, the door

// panel5_mc, the diary: a click on the bookmark opens its page (open5).
class erwt_1758 : public Prop {
public:
    erwt_1758() {
        onFrame(1, [this] {
            auto* mark = dynamic_cast<Clip*>(find("bookm1"));
            if (!mark) return;
            mark->buttonMode = true;
            mark->on(EventType::Click, "bookm1", [this, mark](engine::Event&) {
                if (level5* l = levelOf(this)) l->openTap(mark, "open5", 2);
            });
        });
    }
};

class vxcvmnxmvcvcopy2_1802 : public framework::DoorClip {};
class vxcvmnxmvcvcopy_1808 : public framework::EndClip {};

// The clock's tick light: 2 -> 3 -> 4 at 100 ms, then it rests.
class vxcnvxcvmcv_1631 : public Prop {
public:
    vxcnvxcvmcv_1631() {
        step(2, 100);
        step(3, 100);
    }
};

ENGINE_REGISTER_CLASS(sfsxzdh_1641);
ENGINE_REGISTER_CLASS(xvxmvmxcvncv_1762);
ENGINE_REGISTER_CLASS(iyu7l_1763);
ENGINE_REGISTER_CLASS(yiy_1764);
ENGINE_REGISTER_CLASS(uty_1765);
ENGINE_REGISTER_CLASS(rtyt_1767);
ENGINE_REGISTER_CLASS(tuyjyl_1766);
ENGINE_REGISTER_CLASS(xcvmxmvcvc_1646);
ENGINE_REGISTER_CLASS(xcvcxvcmv_1600);
ENGINE_REGISTER_CLASS(sfd_1611);
ENGINE_REGISTER_CLASS(jvxcmvnxmnvcv_1604);
ENGINE_REGISTER_CLASS(jvxcmvnxmnvcvcopy5_1807);
ENGINE_REGISTER_CLASS(jvxcmvnxmnvcvcopy3_1773);
ENGINE_REGISTER_CLASS(eter_1777);
ENGINE_REGISTER_CLASS(rted_1778);
ENGINE_REGISTER_CLASS(arf_1809);
ENGINE_REGISTER_CLASS(trr_1780);
ENGINE_REGISTER_CLASS(vzvnxmnvxcvcopy_1688);
ENGINE_REGISTER_CLASS(vzvnxmnvxcvcopy2_1673);
ENGINE_REGISTER_CLASS(ADSAG_1790);
ENGINE_REGISTER_CLASS(vzvnxmnvxcvcopy3_1794);
ENGINE_REGISTER_CLASS(etryrj_1783);
ENGINE_REGISTER_CLASS(lj_nm_nm__1791);
ENGINE_REGISTER_CLASS(erwt_1758);
ENGINE_REGISTER_CLASS(vxcvmnxmvcvcopy2_1802);
ENGINE_REGISTER_CLASS(vxcvmnxmvcvcopy_1808);
ENGINE_REGISTER_CLASS(vxcnvxcvmcv_1631);

}  // namespace room5

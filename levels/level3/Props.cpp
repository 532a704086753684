// The prop clips, close-up panels and puzzles of level 3, each under the name of its drawing.
#include "engine/library/Library.h"
#include "framework/Exit.h"
#include "puzzles/colourrow/ColourRow.h"
#include "puzzles/diallock/DialLock.h"

namespace room3 {

using engine::Event;
using engine::EventType;
using framework::Prop;

namespace {

// On entering `frame`, `child` of `prop` gets the hand cursor; a click sets `openFlag` on the
// level and sends `moved` (a child of `prop`; "" : `prop` itself) to frame 2. The books in the
// panels, the window's latch.
void opensOnClick(Prop* prop, int frame, const std::string& child, const std::string& openFlag,
                  const std::string& moved) {
    prop->onFrame(frame, [prop, child, openFlag, moved] {
        engine::DisplayObject* c = prop->find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Click, "opens:" + openFlag, [prop, openFlag, moved](Event&) {
            if (framework::Level* l = prop->level()) l->setFlag(openFlag);
            auto* m = moved.empty() ? prop : dynamic_cast<engine::Clip*>(prop->find(moved));
            if (m) m->gotoAndStop(2);
        });
    });
}

}  // namespace

// ------------------------------------------------------------------ the cupboard ("zoom1")

// The three openables (cu1, h3, h4): shut, then open with their item.
class fhgk_183 : public Prop {
public:
    fhgk_183() { pickup(2, "thing6"); }
};
class dfvxb_176 : public Prop {
public:
    dfvxb_176() { pickup(2, "thing8"); }
};
class jbxvxcvcmvcvcopy4_69 : public Prop {
public:
    jbxvxcvcmvcvcopy4_69() { pickup(2, "thing12"); }
};

// cu2: rests; 2 -> 3 -> 4, 300 ms apart; 4 offers item 2 (the restores go straight to 4).
class nxcvmncmvncvcopy2_57 : public Prop {
public:
    nxcvmncmvncvcopy2_57() {
        step(2, 300);
        step(3, 300);
        pickup(4, "thing2");
    }
};

// ------------------------------------------------------------------ the key cup ("zoom3")

// keycup: rests; 2 -> 3 after 400 ms; 300 ms later the level goes back to the cupboard.
class nxcvmncmvncvcopy5_179 : public Prop {
public:
    nxcvmncmvncvcopy5_179() {
        step(2, 400);
        onFrame(3, [this] {
            after(300, [this] {
                if (framework::Level* l = level()) l->goScene("zoom1");
            });
        });
    }
};

// ------------------------------------------------------------------ the wall of holes ("zoom4")

// h1 and h2: shut; 2 offers the item; 3 the empty hole.
class SDGTDRJUH_71 : public Prop {
public:
    SDGTDRJUH_71() { pickup(2, "thing9"); }
};
class SDGTDRJUHcopy_72 : public Prop {
public:
    SDGTDRJUHcopy_72() { pickup(2, "thing11"); }
};

// ba, the loose brick: rests; 2 -> 3 -> 4, 300 ms apart; 4 offers item 7 beside its mark.
class xvcvmvncv_50 : public Prop {
public:
    xvcvmvncv_50() {
        step(2, 300);
        step(3, 300);
        pickup(4, "thing7");
        hideIf(4, "thingks7", "th7");
    }
};

// ------------------------------------------------------------------ the window ("zoom17")

// wi: 1 the latch `df` (open9, to frame 2); 2 the crank socket hitstobj3; 3 open (no script).
class fgnmvbvcb_45 : public Prop {
public:
    fgnmvbvcb_45() {
        opensOnClick(this, 1, "df", "open9", "");
        hotspot(2, "hitstobj3");
    }
};

// ------------------------------------------------------------------ the clock ("zoom15")

// clock: 1 the four lights; 2 open, item 10 in its part sd.
class lj_nm_nm_30 : public Prop {
public:
    lj_nm_nm_30() { pickup(2, "sd.thing10"); }
};

// ------------------------------------------------------------------ the close-up panels

// Panel 1 holds the diary bookm1: a tap opens it and sets open1.
class adseg_156 : public Prop {
public:
    adseg_156() { opensOnClick(this, 1, "bookm1", "open1", "bookm1"); }
};

// Panel 2 holds the notebook bookm2: a tap sets open2 and opens it.
class qwear_161 : public Prop {
public:
    qwear_161() { opensOnClick(this, 1, "bookm2", "open2", "bookm2"); }
};

// bookm2: shut; 2 offers item 4.
class hsdgfdfcopy_164 : public Prop {
public:
    hsdgfdfcopy_164() { pickup(2, "thing4"); }
};

// ------------------------------------------------------------------ door and exit

class nmnmncopy_198 : public framework::DoorClip {};
class nmnmncopy4_23 : public framework::EndClip {};

// ------------------------------------------------------------------ the puzzles

using puzzles::DialLock;

class puz1 : public DialLock {
public:
    puz1() : DialLock({.cellPrefix = "n", .frames = 10, .answers = {6, 8, 3, 10},
                       .gates = {"cl1", "cl2", "cl3", "cl4"},
                       .success = {.openFlag = "open3", .scene = "zoom1"}}) {}
};
class puz2 : public DialLock {
public:
    puz2() : DialLock({.cellPrefix = "a", .frames = 10, .answers = {6, 8, 4, 2}, .gates = {"use3"},
                       .success = {.openFlag = "open4", .scene = "zoom4"}}) {}
};
class puz3 : public DialLock {
public:
    puz3() : DialLock({.cellPrefix = "c", .frames = 10, .answers = {3, 8, 5, 6}, .gates = {"th3"},
                       .success = {.openFlag = "open5", .freefun = 2, .scene = "zoom4"}}) {}
};
class puz4 : public DialLock {
public:
    puz4() : DialLock({.cellPrefix = "d", .frames = 10, .answers = {9, 8}, .gates = {"open1"},
                       .success = {.openFlag = "open6", .freefun = 3, .scene = "zoom4"}}) {}
};
class puz5 : public DialLock {
public:
    puz5() : DialLock({.cellPrefix = "s", .frames = 4, .answers = {4, 3, 1, 2}, .gates = {"cl7"},
                       .success = {.openFlag = "open7", .freefun = 1, .scene = "zoom4"}}) {}
};

// The colour box: the family's defaults are this board (open11, frame 2 after 400 ms, thing3).
class puz6 : public puzzles::ColourRow {
public:
    puz6() : ColourRow({}) {}
};

ENGINE_REGISTER_CLASS(fhgk_183);
ENGINE_REGISTER_CLASS(dfvxb_176);
ENGINE_REGISTER_CLASS(jbxvxcvcmvcvcopy4_69);
ENGINE_REGISTER_CLASS(nxcvmncmvncvcopy2_57);
ENGINE_REGISTER_CLASS(nxcvmncmvncvcopy5_179);
ENGINE_REGISTER_CLASS(SDGTDRJUH_71);
ENGINE_REGISTER_CLASS(SDGTDRJUHcopy_72);
ENGINE_REGISTER_CLASS(xvcvmvncv_50);
ENGINE_REGISTER_CLASS(fgnmvbvcb_45);
ENGINE_REGISTER_CLASS_NAMED("lj_nm_nm__30", lj_nm_nm_30);
ENGINE_REGISTER_CLASS(adseg_156);
ENGINE_REGISTER_CLASS(qwear_161);
ENGINE_REGISTER_CLASS(hsdgfdfcopy_164);
ENGINE_REGISTER_CLASS(nmnmncopy_198);
ENGINE_REGISTER_CLASS(nmnmncopy4_23);
ENGINE_REGISTER_CLASS(puz1);
ENGINE_REGISTER_CLASS(puz2);
ENGINE_REGISTER_CLASS(puz3);
ENGINE_REGISTER_CLASS(puz4);
ENGINE_REGISTER_CLASS(puz5);
ENGINE_REGISTER_CLASS(puz6);

}  // namespace room3

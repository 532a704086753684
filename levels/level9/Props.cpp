// The prop clips and close-up panels of level 9, each under the name of its drawing. Three
// openables are shared with other levels and live there: ged_2853 (levels/level8), gety_2854
// and _67u_2510 (levels/level6); the drawing links them by name.
#include <string>

#include "engine/library/Library.h"
#include "framework/Level.h"

namespace room9 {

using engine::Event;
using engine::EventType;
using framework::Level;
using framework::Prop;

namespace {

// On entering `frame`, the level's blocker stop_mc goes away (an animation has ended).
void hidesStop(Prop* p, int frame) {
    p->onFrame(frame, [p] {
        if (Level* l = p->level()) l->showStop(false);
    });
}

// On entering `frame`, `ms` later the level goes to `label` (if the clip still shows it).
void sceneAfter(Prop* p, int frame, double ms, const std::string& label) {
    p->onFrame(frame, [p, frame, ms, label] {
        p->after(ms, [p, frame, label] {
            if (p->currentFrame() != frame) return;
            if (Level* l = p->level()) l->goScene(label);
        });
    });
}

// Steps frames from..to, each `ms` after the last.
void steps(Prop* p, int from, int to, double ms) {
    for (int f = from; f <= to; ++f) p->step(f, ms);
}

// A clue card: on frame 1 a press on `child` sets `clue` on the level and shows frame 2.
void clueCard(Prop* p, const std::string& child, const std::string& clue) {
    p->onFrame(1, [p, child, clue] {
        engine::DisplayObject* c = p->find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Press, "clue:" + clue, [p, clue](Event&) {
            if (Level* l = p->level()) l->setFlag(clue);
            p->gotoAndStop(2);
        });
    });
}

}  // namespace

// ------------------------------------------------------------------ openables with a pick-up

class hjtyju_2823 : public Prop {
public:
    hjtyju_2823() { pickup(2, "object1"); }
};
class yr_2824 : public Prop {
public:
    yr_2824() { pickup(2, "object2"); }
};
class gfretg_2884 : public Prop {
public:
    gfretg_2884() { pickup(2, "object11"); }
};

// ------------------------------------------------------------------ view copies (no input)

// A copy of a prop shown in another scene: on `frame` the picture of item n goes once taken.
template <int Frame, int... Items>
class ViewCopy : public Prop {
public:
    ViewCopy() { (hideIf(Frame, "object" + std::to_string(Items), "n" + std::to_string(Items)), ...); }
};
class dsffgdh_2556 : public ViewCopy<2, 1> {};
class fdgfg_2577 : public ViewCopy<2, 2> {};
class gffg_2807 : public ViewCopy<2, 11> {};
class dfhgfsdfsdf_2588 : public ViewCopy<3, 3> {};
class fgj_2622 : public ViewCopy<6, 5> {};
class fgdf_2762 : public ViewCopy<6, 12> {};
class g_2608 : public ViewCopy<3, 15> {};
class ghdsff_2788 : public ViewCopy<25, 16, 17> {};

// ------------------------------------------------------------------ props opened by an item

// draw3 in "s9": the key turns, and 300 ms later the level shows the desk.
class o9il_2841 : public Prop {
public:
    o9il_2841() { sceneAfter(this, 2, 300, "s3"); }
};
// draw3 in "s3": frame 3 is open with item 3.
class hyrtucopy_2831 : public Prop {
public:
    hyrtucopy_2831() {
        pickup(3, "object3");
        hidesStop(this, 3);
    }
};
// chainbox in item 1's panel: the chain is cut in four steps; frame 6 holds item 4.
class gfk_2557 : public Prop {
public:
    gfk_2557() {
        steps(this, 2, 5, 300);
        pickup(6, "object4");
        hidesStop(this, 6);
    }
};
// sec_bg in "s14" (and the views in "bg1" and "s10"): unscrewed in 100 ms steps, then the
// level shows the panel in "s13".
class hgcopy3_2848 : public Prop {
public:
    hgcopy3_2848() {
        steps(this, 2, 12, 100);
        sceneAfter(this, 13, 100, "s13");
    }
};
// sec_bg in "s13": the open panel leads to the second overview.
class jtyujcopy_2845 : public Prop {
public:
    jtyujcopy_2845() {
        link(14, "clickse", "s1");
        hidesStop(this, 14);
    }
};
// glass in "s21" (and the view in "s1"): rubbed clear; frame 5 looks behind it.
class dfwerf_2869 : public Prop {
public:
    dfwerf_2869() {
        steps(this, 2, 4, 300);
        hidesStop(this, 5);
        link(5, "zoomno", "s22");
    }
};
// drawopen in "s33": prised open; frame 6 holds item 12.
class grt6y_2888 : public Prop {
public:
    grt6y_2888() {
        steps(this, 2, 5, 300);
        pickup(6, "object12");
        hidesStop(this, 6);
    }
};
// cutboxx in "s35": the tape is cut in 100 ms steps; frame 24 leads to the lock inside,
// frame 25 (once the lock is open) holds items 16 and 17.
class ty54_2890 : public Prop {
public:
    ty54_2890() {
        steps(this, 2, 23, 100);
        hidesStop(this, 24);
        link(24, "hitb", "s36");
        pickup(25, "object16");
        pickup(25, "object17");
    }
};
// ropeset in item 16's panel: the rope cut, item 18 free.
class kyucopy_2729 : public Prop {
public:
    kyucopy_2729() { pickup(2, "object18"); }
};
// escapeway in "s39": the exit door opens, and 300 ms after the last step the level shows
// the exit corridor.
class ghfsd_copy5_2908 : public Prop {
public:
    ghfsd_copy5_2908() {
        steps(this, 2, 5, 300);
        sceneAfter(this, 6, 300, "s38");
    }
};
// escapeway in "s38" (and the view in "bg1"): the end clip. Frame 7 waits for item 18 on
// its ring; frames 10 to 12 step; frame 13 ends the level.
class g547y_2893 : public Prop {
public:
    g547y_2893() {
        hidesStop(this, 7);
        hotspot(7, "hitobj10");
        steps(this, 10, 12, 300);
        endFrame(13);
    }
};

// ------------------------------------------------------------------ props opened by a puzzle

// The wall clock arrowpuz: open (frame 6) once the needle puzzle is solved, with item 5.
class juyk_2843 : public Prop {
public:
    juyk_2843() { pickup(6, "object5"); }
};
// The board swappuz: solved (frame 3), with item 15.
class fewt_2879 : public Prop {
public:
    fewt_2879() { pickup(3, "object15"); }
};

// ------------------------------------------------------------------ clue cards

class uiklocopy_2702 : public Prop {
public:
    uiklocopy_2702() { clueCard(this, "arclue", "ph12"); }
};
class yukcopy_2707 : public Prop {
public:
    yukcopy_2707() {
        clueCard(this, "makeup", "ph5");
        pickup(2, "object7");
    }
};
class juycopy_2711 : public Prop {
public:
    juycopy_2711() {
        clueCard(this, "box1", "ph7");
        pickup(3, "object9");
    }
};
class card_6y5u_2719 : public Prop {
public:
    card_6y5u_2719() { clueCard(this, "cluee", "ph9"); }
};
class jujcopy2_2723 : public Prop {
public:
    jujcopy2_2723() { clueCard(this, "cldesi", "ph10"); }
};
class liul_2726 : public Prop {
public:
    liul_2726() { clueCard(this, "noclue", "ph11"); }
};
// The lamps in "s25" (and the view in "s1"): the switch lights them; frame 2 looks closer.
class r45_2875 : public Prop {
public:
    r45_2875() {
        clueCard(this, "light1", "ph8");
        link(2, "lights", "s26");
    }
};

// ------------------------------------------------------------------ close-up panel classes

class try_2704 : public Prop {
public:
    try_2704() { hotspot(1, "hitobj2"); }
};
class y6h_2728 : public Prop {
public:
    y6h_2728() { hotspot(1, "hitobj8"); }
};

// ------------------------------------------------------------------ cupboard walls

// Every frame opens the cupboards whose locks are solved; frame 1 stops.
template <int Frames>
class CupboardWall : public Prop {
public:
    CupboardWall() {
        for (int f = 1; f <= Frames; ++f) {
            restoreChild(f, "cupboard1", {{"openglass", 2}});
            restoreChild(f, "cupboard2", {{"openlipstic", 2}});
            restoreChild(f, "cupboard3", {{"opensymbol", 2}});
        }
    }
};
class fsdfsdcopy_2733 : public CupboardWall<5> {};
class juygk_2852 : public CupboardWall<4> {};

// ------------------------------------------------------------------ the tile picture

class Symbol1copy12_2610 : public Prop {
public:
    Symbol1copy12_2610() {
        onFrame(1, [this] {
            static const int frames[] = {3, 5, 8, 2, 9, 7, 4, 6, 1};
            for (int k = 1; k <= 9; ++k)
                if (auto* t = dynamic_cast<engine::Clip*>(getChildByName("s", k))) t->gotoAndStop(frames[k - 1]);
        });
    }
};

ENGINE_REGISTER_CLASS(hjtyju_2823);
ENGINE_REGISTER_CLASS(yr_2824);
ENGINE_REGISTER_CLASS(gfretg_2884);
ENGINE_REGISTER_CLASS(dsffgdh_2556);
ENGINE_REGISTER_CLASS(fdgfg_2577);
ENGINE_REGISTER_CLASS(gffg_2807);
ENGINE_REGISTER_CLASS(dfhgfsdfsdf_2588);
ENGINE_REGISTER_CLASS(fgj_2622);
ENGINE_REGISTER_CLASS(fgdf_2762);
ENGINE_REGISTER_CLASS(g_2608);
ENGINE_REGISTER_CLASS(ghdsff_2788);
ENGINE_REGISTER_CLASS(o9il_2841);
ENGINE_REGISTER_CLASS(hyrtucopy_2831);
ENGINE_REGISTER_CLASS(gfk_2557);
ENGINE_REGISTER_CLASS(hgcopy3_2848);
ENGINE_REGISTER_CLASS(jtyujcopy_2845);
ENGINE_REGISTER_CLASS(dfwerf_2869);
ENGINE_REGISTER_CLASS(grt6y_2888);
ENGINE_REGISTER_CLASS(ty54_2890);
ENGINE_REGISTER_CLASS(kyucopy_2729);
ENGINE_REGISTER_CLASS(ghfsd_copy5_2908);
ENGINE_REGISTER_CLASS(g547y_2893);
ENGINE_REGISTER_CLASS(juyk_2843);
ENGINE_REGISTER_CLASS(fewt_2879);
ENGINE_REGISTER_CLASS(uiklocopy_2702);
ENGINE_REGISTER_CLASS(yukcopy_2707);
ENGINE_REGISTER_CLASS(juycopy_2711);
ENGINE_REGISTER_CLASS_NAMED("_6y5u_2719", card_6y5u_2719);
ENGINE_REGISTER_CLASS(jujcopy2_2723);
ENGINE_REGISTER_CLASS(liul_2726);
ENGINE_REGISTER_CLASS(r45_2875);
ENGINE_REGISTER_CLASS(try_2704);
ENGINE_REGISTER_CLASS(y6h_2728);
ENGINE_REGISTER_CLASS(fsdfsdcopy_2733);
ENGINE_REGISTER_CLASS(juygk_2852);
ENGINE_REGISTER_CLASS(Symbol1copy12_2610);

}  // namespace room9

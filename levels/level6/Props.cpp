// The prop clips of level 6, each under the name of its drawing.
#include <string>
#include <vector>

#include "engine/library/Library.h"
#include "levels/level6/Carriers.h"
#include "levels/level6/level6.h"

namespace room6 {

using engine::Clip;
using engine::DisplayObject;
using engine::EventType;
using framework::Level;
using framework::Prop;

namespace {

void hideStop(Prop* prop) {
    if (Level* l = prop->level()) l->showStop(false);
}

// On entering `frame`, a press on `child` runs `fn` (hand cursor).
void onPress(Prop* prop, int frame, const std::string& child, std::function<void()> fn) {
    prop->onFrame(frame, [prop, child, fn] {
        DisplayObject* c = prop->find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Press, "press:" + child, [fn](engine::Event&) { fn(); });
    });
}

// Sends children prefix1..prefixN to the frames given, in order.
void setFrames(Prop* prop, const std::string& prefix, const std::vector<int>& frames) {
    for (size_t k = 0; k < frames.size(); ++k)
        if (auto* c = dynamic_cast<Clip*>(prop->find(prefix + std::to_string(k + 1)))) c->gotoAndStop(frames[k]);
}

}  // namespace

// ------------------------------------------------------------------ view copies

// puxx's view ("bg1", "s5"): 4 shows what is left of items 4 and 5.
class fdsfdgdfgcopy3_420 : public Prop {
public:
    fdsfdgdfgcopy3_420() {
        hideIf(4, "object4", "n4");
        hideIf(4, "object5", "n5");
    }
};
// draw1's view ("bg1", "s2", "s8").
class dgfhfgcopy2_406 : public Prop {
public:
    dgfhfgcopy2_406() { hideIf(4, "object6", "n6"); }
};
// draw2's view ("bg1", "s2", "s7").
class fdghcopy2_413 : public Prop {
public:
    fdghcopy2_413() { hideIf(2, "button13", "k13"); }
};
// The views of the second overview "s1".
class fdhdfcopy_581 : public Prop {
public:
    fdhdfcopy_581() { hideIf(2, "button12", "k12"); }
};
class dgfhfgcopy_564 : public Prop {
public:
    dgfhfgcopy_564() { hideIf(6, "button10", "k10"); }
};
class fghgh_591 : public Prop {
public:
    fghgh_591() { hideIf(2, "object12", "n12"); }
};
class vfdgf_577 : public Prop {
public:
    vfdgf_577() { hideIf(3, "object9", "n9"); }
};
class gfdgfdf_552 : public Prop {
public:
    gfdgfdf_552() { hideIf(2, "object11", "n11"); }
};
// pipepuz's view ("bg1").
class fdsfdgdfgcopy5_428 : public Prop {
public:
    fdsfdgdfgcopy5_428() { hideIf(2, "object8", "n8"); }
};

// ------------------------------------------------------------------ board mirror, board pictures

// The card game's last board, on frame 3 of matchh: the cards as the level's myvar1..12 hold them.
class _765ui_547 : public Prop {
public:
    _765ui_547() {
        onFrame(1, [this] {
            auto* l = dynamic_cast<level6*>(level());
            if (!l) return;
            std::vector<int> frames;
            for (int k = 1; k <= 12; ++k) frames.push_back(std::max(1, l->myvar(k)));
            setFrames(this, "s", frames);
        });
    }
};

// Two jumbled sixteen-piece boards, seen where they cannot be played.
class GFDJHcopy_422 : public Prop {
public:
    GFDJHcopy_422() {
        onFrame(1, [this] { setFrames(this, "s", {16, 7, 13, 4, 10, 2, 3, 14, 8, 11, 6, 1, 15, 5, 9, 12}); });
    }
};
class gsfcopy_430 : public Prop {
public:
    gsfcopy_430() {
        onFrame(1, [this] { setFrames(this, "s", {11, 14, 6, 8, 4, 13, 7, 2, 12, 1, 16, 3, 9, 5, 15, 10}); });
    }
};

// ------------------------------------------------------------------ clue cards (panels 1, 4, 5, 6)

class kil_523 : public Prop {
public:
    kil_523() { clueTap(1, "clue1", "ph1", 2); }
};
class kyuk_533 : public Prop {
public:
    kyuk_533() { clueTap(1, "waycl", "ph4", 2); }
};
class kiu_536 : public Prop {
public:
    kiu_536() { clueTap(1, "cluepus", "ph7", 2); }
};
class kyk_540 : public Prop {
public:
    kyk_540() { clueTap(1, "numclue", "ph8", 2); }
};

// ------------------------------------------------------------------ tap openables

// books on "s19": the loose book (ph6) shows button 3.
class hytrrf_675 : public Prop {
public:
    hytrrf_675() {
        clueTap(1, "book1", "ph6", 2);
        counterPiece(2, "button12");
    }
};
// bagg on "s15": the clasp (ph5); it opens by itself in 300 ms, the blocker up meanwhile.
class kiuhk__668 : public Prop {
public:
    kiuhk__668() {
        clueTap(1, "bag1", "ph5", 2);
        onFrame(2, [this] {
            if (Level* l = level()) l->showStop(true);
        });
        step(2, 300);
        pickup(3, "object9");
        onFrame(3, [this] { hideStop(this); });
    }
};
// The yellow box in panel 3 (item 6): it opens on a tap (phx) and offers item 7.
class uyikj_530 : public Prop {
public:
    uyikj_530() {
        clueTap(1, "yebox", "phx", 2);
        pickup(2, "object7");
    }
};
// boxx in panel 2 (item 1): the lid (ph13), the dial lock puzzlef1, then item 3.
class iol_526 : public Prop {
public:
    iol_526() {
        clueTap(1, "orange1", "ph13", 2);
        pickup(3, "object3");
    }
};
// matchh in panel 7 (item 13): the deck (ph14), the card game, then the board and item 14.
class iy_543 : public Prop {
public:
    iy_543() {
        clueTap(1, "mat", "ph14", 2);
        pickup(3, "object14");
    }
};

// ------------------------------------------------------------------ flag openables

// puxx on "s6": 2 the swap box, 3 the maze, 4 open with items 4 and 5.
class i8ko_645 : public Prop {
public:
    i8ko_645() {
        pickup(4, "object4");
        pickup(4, "object5");
    }
};
// draw2 on "s8", opened by the shape lock: button 4.
class jutyjcopy_652 : public Prop {
public:
    jutyjcopy_652() { counterPiece(2, "button13"); }
};
// cupboard2 on "s17", opened by the letter lock: item 12.
class kluiko_694 : public Prop {
public:
    kluiko_694() { pickup(2, "object12"); }
};
// tubeclue on "s21", opened once its four sockets hold a button: item 11.
class kiu7lo_679 : public Prop {
public:
    kiu7lo_679() {
        pickup(2, "object11");
        onFrame(2, [this] { hideStop(this); });
    }
};
// sec_bg on "s14": 6 is the open door, whose dr1 leads to the second overview.
class kikly_661 : public Prop {
public:
    kikly_661() {
        onFrame(6, [this] { hideStop(this); });
        link(6, "dr1", "s1");
    }
};
// The paper tray on "s7", the second place of item 2.
class gfdghfcopy3_674 : public Prop {
public:
    gfdghfcopy3_674() { pickup(1, "object2"); }
};

// ------------------------------------------------------------------ animated props

// draw1 on "s7": unscrewed in 300 ms; the small box (ph2) shows item 6.
class hrtfyhcopy_650 : public Prop {
public:
    hrtfyhcopy_650() {
        step(2, 300);
        onFrame(3, [this] { hideStop(this); });
        clueTap(3, "box1", "ph2", 4);
        pickup(4, "object6");
    }
};
// cupboard1 on "s17": four steps of 300 ms to the open door with button 1.
class tt_670 : public Prop {
public:
    tt_670() {
        for (int f = 2; f <= 5; ++f) step(f, 300);
        counterPiece(6, "button10");
        onFrame(6, [this] { hideStop(this); });
    }
};
// bulbconn on "s20": two steps to the lit lamp, whose zoom1 leads to "s31".
class _876_677 : public Prop {
public:
    _876_677() {
        step(2, 300);
        step(3, 300);
        onFrame(4, [this] { hideStop(this); });
        link(4, "zoom1", "s31");
    }
};
// sec_bg on "s30": three steps, then the level goes to "s14" (its sec_bg shows the open door).
class ui7i6_705 : public Prop {
public:
    ui7i6_705() {
        for (int f = 2; f <= 4; ++f) step(f, 300);
        onFrame(5, [this] {
            after(300, [this] {
                if (Level* l = level()) l->goScene("s14");
            });
        });
    }
};
// The four sockets of "s22": the button goes in within 300 ms.
class Socket : public Prop {
public:
    Socket() {
        step(2, 300);
        onFrame(3, [this] { hideStop(this); });
        onFrame(4, [this] { hideStop(this); });
    }
};
class hghcopy3_681 : public Socket {};
class kyihk_686 : public Socket {};
class kiy_687 : public Socket {};
class kyi_688 : public Socket {};
// The locker on "s29": two steps to its inner door; the handle ends the level once the
// three-digit lock is open.
class y54y67_698 : public Prop {
public:
    y54y67_698() {
        step(2, 300);
        step(3, 300);
        onFrame(4, [this] { hideStop(this); });
        onPress(this, 4, "esca", [this] {
            Level* l = level();
            if (!l || !l->flag("openfinal")) return;
            l->setFlag("ph15");
            l->goScene("s14");
        });
    }
};

// ------------------------------------------------------------------ the end clip

// escapeway on "s14": frame 2 ends the level.
class kilk_664 : public Prop {
public:
    kilk_664() { endFrame(2); }
};

ENGINE_REGISTER_CLASS(fdsfdgdfgcopy3_420);
ENGINE_REGISTER_CLASS(dgfhfgcopy2_406);
ENGINE_REGISTER_CLASS(fdghcopy2_413);
ENGINE_REGISTER_CLASS(fdhdfcopy_581);
ENGINE_REGISTER_CLASS(dgfhfgcopy_564);
ENGINE_REGISTER_CLASS(fghgh_591);
ENGINE_REGISTER_CLASS(vfdgf_577);
ENGINE_REGISTER_CLASS(gfdgfdf_552);
ENGINE_REGISTER_CLASS(fdsfdgdfgcopy5_428);
ENGINE_REGISTER_CLASS(_765ui_547);
ENGINE_REGISTER_CLASS(GFDJHcopy_422);
ENGINE_REGISTER_CLASS(gsfcopy_430);
ENGINE_REGISTER_CLASS(kil_523);
ENGINE_REGISTER_CLASS(kyuk_533);
ENGINE_REGISTER_CLASS(kiu_536);
ENGINE_REGISTER_CLASS(kyk_540);
ENGINE_REGISTER_CLASS(hytrrf_675);
ENGINE_REGISTER_CLASS(kiuhk__668);
ENGINE_REGISTER_CLASS(uyikj_530);
ENGINE_REGISTER_CLASS(iol_526);
ENGINE_REGISTER_CLASS(iy_543);
ENGINE_REGISTER_CLASS(i8ko_645);
ENGINE_REGISTER_CLASS(jutyjcopy_652);
ENGINE_REGISTER_CLASS(kluiko_694);
ENGINE_REGISTER_CLASS(kiu7lo_679);
ENGINE_REGISTER_CLASS(kikly_661);
ENGINE_REGISTER_CLASS(gfdghfcopy3_674);
ENGINE_REGISTER_CLASS(gety_2854);
ENGINE_REGISTER_CLASS(_67u_2510);
ENGINE_REGISTER_CLASS(hrtfyhcopy_650);
ENGINE_REGISTER_CLASS(tt_670);
ENGINE_REGISTER_CLASS(_876_677);
ENGINE_REGISTER_CLASS(ui7i6_705);
ENGINE_REGISTER_CLASS(hghcopy3_681);
ENGINE_REGISTER_CLASS(kyihk_686);
ENGINE_REGISTER_CLASS(kiy_687);
ENGINE_REGISTER_CLASS(kyi_688);
ENGINE_REGISTER_CLASS(y54y67_698);
ENGINE_REGISTER_CLASS(kilk_664);

}  // namespace room6

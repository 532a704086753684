// The prop clips, panel contents and puzzles of level 10, each under the name of its drawing.
#include "engine/library/Library.h"
#include "levels/level10/level10.h"
#include "puzzles/diallock/DialLock.h"
#include "puzzles/keypad/Keypad.h"

namespace room10 {

using engine::Event;
using engine::EventType;
using framework::Prop;

namespace {

level10* room(const Prop* p) { return dynamic_cast<level10*>(p->level()); }

// An opener: on entering `frame`, `child` of `prop` gets the hand cursor; a press sets `flag`
// on the level ("" : none), hides the opener when `hideSelf`, sends `moved` (a dotted path
// below `prop`; "" : `prop` itself) to `to`, then runs `then`.
void opener(Prop* prop, int frame, const std::string& child, const std::string& flag, bool hideSelf,
            const std::string& moved, int to, std::function<void()> then = {}) {
    prop->onFrame(frame, [=] {
        engine::DisplayObject* c = prop->find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Press, "opener:" + child, [=](Event& e) {
            if (framework::Level* l = prop->level()) l->setFlag(flag);
            if (hideSelf && e.currentTarget) e.currentTarget->setVisible(false);
            auto* m = moved.empty() ? prop : dynamic_cast<engine::Clip*>(prop->find(moved));
            if (m) m->gotoAndStop(to);
            if (then) then();
        });
    });
}

// On entering `frame`, the level's inventory item `obj<item>` shows its icon frame `to`.
void iconTo(Prop* prop, int frame, int item, int to) {
    prop->onFrame(frame, [prop, item, to] {
        if (framework::Level* l = prop->level())
            if (auto* icon = dynamic_cast<engine::Clip*>(l->itemClip(item))) icon->gotoAndStop(to);
    });
}

}  // namespace

// ------------------------------------------------------------------ view 1

// View 1's background: pick-ups 1 and 2, the cabinet's openers, the power socket, the TV.
class Symbol16copy4_2920 : public Prop {
public:
    Symbol16copy4_2920() {
        pickup(1, "object1");
        pickup(1, "object2");
        opener(this, 1, "hita1", "hh", true, "tv.tv1", 2, [this] { offer(); });
        opener(this, 1, "hita2", "", true, "tv.tv1", 3, [this] { offer(); });
        hotspot(1, "hitobj6");
        onFrame(1, [this] {
            auto* tv = dynamic_cast<engine::Clip*>(find("tv"));
            if (flag("use6")) {
                if (auto* h = find("hitobj6")) h->setVisible(false);
                if (tv) tv->gotoAndStop(2);
            }
            if (flag("use7") && tv) tv->gotoAndStop(3);
            if (flag("use8") && tv) tv->gotoAndStop(5);
            offer();
        });
    }

private:
    void offer() {
        if (level10* l = room(this)) l->offerCabinet();
    }
};

// The TV: 2 the antenna socket; 3 the card slot; 4 -> 5 after 300 ms.
class fdhgjhfkjgk_2965 : public Prop {
public:
    fdhgjhfkjgk_2965() {
        hotspot(2, "hitobj7");
        hotspot(3, "hitobj8");
        step(4, 300);
    }
};

// The TV cabinet: 1 closed; 2 the left side with items 3 and 4; 3 the right side with item 5.
class TvCabinet : public Prop {
public:
    TvCabinet() {
        pickup(2, "object3");
        pickup(2, "object4");
        pickup(3, "object5");
    }
};

// ------------------------------------------------------------------ view 2

// View 2's background: the lamp's switch, the bottle, the wire, the door, the case, the box.
class fghdgdtjh_3061 : public Prop {
public:
    fghdgdtjh_3061() {
        opener(this, 1, "hita3", "", true, "lamp", 2);
        pickup(1, "object11");
        hotspot(1, "hitobj5");
        hotspot(1, "hitobj9");
        onFrame(1, [this] {
            auto go = [this](const char* path, int frame) {
                if (auto* c = dynamic_cast<engine::Clip*>(find(path))) c->gotoAndStop(frame);
            };
            if (flag("use5")) {
                if (auto* h = find("hitobj5")) h->setVisible(false);
                go("wire", 3);
            }
            if (flag("use9")) {
                if (auto* h = find("hitobj9")) h->setVisible(false);
                go("dor", 3);
            }
            if (flag("su")) go("cse", 2);
            if (flag("sb")) go("bro", 2);
        });
    }
};

// The lamp: 2 lit, the paper (item 6).
class qmmqjwjwwwwcopy3_3094 : public Prop {
public:
    qmmqjwjwwwwcopy3_3094() { pickup(2, "object6"); }
};

// The case: 1 shut, with its dial lock; 2 open, the pouch (item 7).
class boxcopy2_3102 : public Prop {
public:
    boxcopy2_3102() { pickup(2, "object7"); }
};

// The wire: 2 -> 3 after 300 ms; 3 the power cable (item 12).
class wirecopy2_3091 : public Prop {
public:
    wirecopy2_3091() {
        step(2, 300);
        pickup(3, "object12");
    }
};

// The door, the level's end clip: 2 -> 3 after 300 ms; 3 the end.
class Symbol2ff_3082 : public Prop {
public:
    Symbol2ff_3082() {
        step(2, 300);
        endFrame(3);
    }
};

// ------------------------------------------------------------------ panel contents

// The paper (item 6's panel): 1 the ink's hotspot; 2 -> 3 -> 4, 500 ms apart; 4 paints the icon.
class papercopy2_3034 : public Prop {
public:
    papercopy2_3034() {
        hotspot(1, "hitobj1");
        step(2, 500);
        step(3, 500);
        iconTo(this, 4, 6, 2);
    }
};

// The remote (item 2's panel): 1 its cover; 2, 3 the battery slots; 4 -> 5 after 300 ms; 5 the
// memory card (item 9), and the icon back on frame 1 while the panel is open.
class remotecopy5_3046 : public Prop {
public:
    remotecopy5_3046() {
        opener(this, 1, "clk", "", false, "", 2);
        hotspot(2, "hitobj2");
        hotspot(3, "hitobj3");
        step(4, 300);
        iconTo(this, 5, 2, 1);
        pickup(5, "object9");
    }
};

// The bottle (item 11's panel): 1 the cork (g1); 2 the stuck cork's hotspot; 3 the dropper.
class dfgh_3054 : public Prop {
public:
    dfgh_3054() {
        opener(this, 1, "bt", "g1", false, "", 2);
        hotspot(2, "hitobj4");
        pickup(3, "object10");
    }
};

// The pouch (item 7's panel): 1 the knot (fd); 2 the battery (item 8).
class huyuiuityiyuiy7uiyuicopy2_3040 : public Prop {
public:
    huyuiuityiyuiy7uiyuicopy2_3040() {
        opener(this, 1, "hita5", "fd", false, "", 2);
        pickup(2, "object8");
    }
};

// ------------------------------------------------------------------ puzzles

// The case's dial lock: 4 1 4 1 once the paper is painted; the case opens on view 2.
class numPzl1_lvl1 : public puzzles::DialLock {
public:
    numPzl1_lvl1()
        : DialLock({.cellPrefix = "s", .frames = 10, .answers = {4, 1, 4, 1}, .gates = {"use1"},
                    .test = puzzles::Test::RunningCount, .wireDelayMs = 300,
                    .success = {.openFlag = "su", .freefun = 1, .prop = "baseImage.cse", .propFrame = 2}}) {}
};

// The keypad box: "882" once the card has been read by the TV; 2 the door key (item 13).
class rerrcopy8_3062 : public puzzles::Keypad {
public:
    rerrcopy8_3062()
        : Keypad({.digitPrefix = "n", .clear = "clr", .display = "letter_txt", .maxDigits = 10, .code = "882",
                  .gates = {"use8"}, .counting = puzzles::KeypadCount::EveryTap,
                  .compare = puzzles::KeypadCompare::Display, .replaceAtFirst = false, .countField = "ccnt",
                  .success = {.delayMs = 0, .openFlag = "sb", .selfFrame = 2, .interAd = puzzles::Ad::None}}) {
        pickup(2, "object13");
    }
};

ENGINE_REGISTER_CLASS(Symbol16copy4_2920);
ENGINE_REGISTER_CLASS(fdhgjhfkjgk_2965);
ENGINE_REGISTER_CLASS_NAMED("_223323copy2_2967", TvCabinet);
ENGINE_REGISTER_CLASS(fghdgdtjh_3061);
ENGINE_REGISTER_CLASS(qmmqjwjwwwwcopy3_3094);
ENGINE_REGISTER_CLASS(boxcopy2_3102);
ENGINE_REGISTER_CLASS(wirecopy2_3091);
ENGINE_REGISTER_CLASS(Symbol2ff_3082);
ENGINE_REGISTER_CLASS(papercopy2_3034);
ENGINE_REGISTER_CLASS(remotecopy5_3046);
ENGINE_REGISTER_CLASS(dfgh_3054);
ENGINE_REGISTER_CLASS(huyuiuityiyuiy7uiyuicopy2_3040);
ENGINE_REGISTER_CLASS(numPzl1_lvl1);
ENGINE_REGISTER_CLASS(rerrcopy8_3062);

}  // namespace room10

/*
 * Sets up the scene scripts of level 1 and answers clicks on its use targets. A script wires its
 * targets and moves clips to the frames that the progress flags call for, so a scene looks right
 * when it is entered again. A click goes through wire to a handler, which describes the use as a
 * UsePair and hands it to the framework through useOn. The clock is a chain: its three parts lead
 * to func, then come the pin, the cord and f7, which opens the scene with the key for the door.
 */
#include "levels/level1/level1.h"

#include "levels/Rows.h"

namespace room1 {

using engine::Event;
using engine::EventType;
using framework::UsePair;

level1::level1() : Level(levels::row(1)) {
    // "s1", the overview: start function, links, controls, the panels' hotspots, restores.
    scene({.label = "s1", .back = 0}, [this] {
        startFunction();
        wireLinks();
        wireControls();
        wire("pan_mc.niddle", &level1::pan_fun);
        wire("pan1_mc.cars_mc", &level1::cars_fun);
        wire("pan2_mc.remote_mc", &level1::remote_fun);
        if (flag("a1")) toFrame("hit4", 2);
        if (flag("a3")) toFrame("hit8", 2);
        if (flag("a4")) toFrame("hit9", 3);
        // The order matters where two flags move one clip: with both a6 and temp8 set, hit2 goes
        // to 4 and then to 5, the pot without item 8.
        if (flag("a6")) toFrame("hit2", 4);
        if (flag("temp8")) toFrame("hit2", 5);
        if (flag("a10")) toFrame("hit7", 2);
        // Items 9 and 12 are picked up on "s9", so their copies on the overview go once taken.
        if (flag("temp9")) show("sobj9_mc", false);
        if (flag("temp12")) show("sobj12_mc", false);
    });
    scene({.label = "s2", .back = 1}, [this] {
        wire("db_mc", &level1::db_fun);
        if (flag("a1")) toFrame("db_mc", 2);
    });
    scene({.label = "s3", .back = 1}, [this] {
        wireSceneLink("zhit1", "s5");
        wireSceneLink("zhit2", "s4");
        if (flag("a3")) toFrame("smog_mc", 3);
        if (flag("a10")) toFrame("tv_mc", 2);
    });
    scene({.label = "s4", .back = 1}, [this] {
        if (flag("a10")) toFrame("tvs_mc", 2);
    });
    scene({.label = "s5", .back = 1}, [this] {
        wire("smog1_mc", &level1::smog1_fun);
        if (flag("a3")) toFrame("smog1_mc", 3);
    });
    scene({.label = "s6", .back = 1}, [this] {
        wire("t1_mc", &level1::t_fun);
        // Restores go straight to frame 3, while the use itself goes to frame 2, which steps on to
        // 3 by itself after 300 ms. A later visit thus skips the transition.
        if (flag("a4")) toFrame("t1_mc", 3);
    });
    scene({.label = "s7", .back = 1});  // the drawers wire themselves
    scene({.label = "s8", .back = 1}, [this] {
        wire("pot_mc", &level1::pot_fun);
        if (flag("a6")) toFrame("pot_mc", 4);
        if (flag("temp8")) toFrame("pot_mc", 5);
    });
    scene({.label = "s9", .back = 1}, [this] {
        wirePickup("thinks9");
        wirePickup("thinks12");
    });
    scene({.label = "s10", .back = 1}, [this] {
        // Only frame 3 is set here: if a18 is set too, the clip's own rules in Props.cpp take it
        // on through 4 to 7.
        if (flag("a16")) toFrame("clocks_mc", 3);
    });
    scene({.label = "s11", .back = 1}, [this] {
        wire("fdoor_mc", &level1::fdoor_fun);
        if (flag("a1")) toFrame("hit4", 2);
        if (flag("a16")) toFrame("clock_mc", 3);
        if (flag("a18")) toFrame("clock_mc", 7);
    });
    scene({.label = "s12", .back = 0}, [this] { wirePickup("thinks11"); });
}

// A null target is ignored, so a path that finds no clip wires nothing.
void level1::wire(engine::DisplayObject* target, Handler h) {
    if (!target) return;
    target->buttonMode = true;
    // The key identifies the listener by object and method, because the lambda is a new object on
    // every call and could not be compared.
    target->addEventListener(EventType::Click, engine::HandlerKey::member(this, h),
                             [this, h](Event& e) { (this->*h)(e); });
}

void level1::wire(const std::string& path, Handler h) { wire(part(path), h); }

// The test is on temp11 and not on the number passed in, so the flag must already be set when this
// runs.
void level1::onPicked(int) {
    // Taking the key on "s12" brings the back button back.
    if (flag("temp11")) setBackVisible(true);
}

// currentTarget is the clip the handler was wired to, even if the click landed on a child of it.
void level1::useOn(Event& e, UsePair pair) { use(pair, e.currentTarget); }

// A tap on the box or on drawer 1 tests nothing: on the open clip it sets the flag again and
// leaves the frame as it is.
void level1::db_fun(Event& e) {
    useOn(e, {.flag = "a1", .flagUnset = false, .targetAtFrame1 = false,
              .effect = [this] { toFrame("db_mc", 2); }, .consume = false});
}

void level1::draw1_fun(Event& e) {
    useOn(e, {.flag = "a2", .flagUnset = false, .targetAtFrame1 = false,
              .effect = [this] { toFrame("draw_mc.draw1_mc", 2); }, .consume = false});
}

void level1::smog1_fun(Event& e) {
    useOn(e, {.item = 7, .scene = "s5", .flag = "a3",
              .effect = [this] { toFrame("smog1_mc", 3); }});
}

void level1::t_fun(Event& e) {
    useOn(e, {.item = 3, .scene = "s6", .flag = "a4",
              .effect = [this] { toFrame("t1_mc", 2); }});
}

// No scene is given, since the target sits in a close-up panel that belongs to the level and not
// to one view.
void level1::pan_fun(Event& e) {
    useOn(e, {.item = 5, .flag = "a5", .effect = [this] { toFrame("pan_mc.niddle", 2); }});
}

void level1::pot_fun(Event& e) {
    useOn(e, {.item = 15, .flag = "a6", .effect = [this] { toFrame("pot_mc", 2); }});
}

void level1::draw2_fun(Event& e) {
    useOn(e, {.item = 8, .scene = "s7", .flag = "a7",
              .effect = [this] { toFrame("draw_mc.draw2_mc", 2); }});
}

void level1::cars_fun(Event& e) {
    useOn(e, {.item = 4, .flag = "a8", .effect = [this] { toFrame("pan1_mc.cars_mc", 2); }});
}

void level1::remote_fun(Event& e) {
    useOn(e, {.item = 16, .flag = "a9", .effect = [this] { toFrame("pan2_mc.remote_mc", 2); }});
}

void level1::rem_fun(Event& e) {
    useOn(e, {.scene = "s4", .flag = "a10", .targetAtFrame1 = false,
              .effect = [this] { toFrame("tvs_mc", 2); }, .consume = false});
}

void level1::seat_fun(Event& e) {
    useOn(e, {.item = 13, .scene = "s9", .flag = "a11",
              .effect = [this] { toFrame("shofa_mc.seat_mc", 2); }});
}

// The clock's three parts take their items only on "s10" and once the TV is on; each part
// that goes in starts the completion check 100 ms later (a delay of the level, so it runs
// even when the scene is left meanwhile).
void level1::clockPart(Event& e, int item, const char* flagName) {
    // The clicked part is kept for the effect, so one function serves all three places; if it is
    // not a Clip, the frame change is skipped.
    auto* target = dynamic_cast<engine::Clip*>(e.currentTarget);
    useOn(e, {.item = item, .scene = "s10", .flag = flagName,
              .when = [this] { return flag("a10"); },
              .effect = [this, target] {
                  after(100, [this] { func(); });
                  if (target) target->gotoAndStop(2);
              }});
}

void level1::ned_fun(Event& e) { clockPart(e, 12, "a12"); }
void level1::ball_fun(Event& e) { clockPart(e, 1, "a13"); }
void level1::hock_fun(Event& e) { clockPart(e, 10, "a14"); }

// The pin is wired on the clock's frame 2 only, which is reached through a15, so all three parts
// come first.
void level1::hocpen_fun(Event& e) {
    useOn(e, {.flag = "a16", .targetAtFrame1 = false,
              .effect = [this] { toFrame("clocks_mc", 3); }, .consume = false});
}

void level1::line_fun(Event& e) {
    useOn(e, {.item = 14, .scene = "s10", .flag = "a18", .effect = [this] {
                  // The 300 ms leave the closed clock in view before the scene changes; frame 4
                  // passes on to 7 once a18 is set.
                  after(300, [this] { f7(); });
                  toFrame("clocks_mc", 4);
              }});
}

void level1::fdoor_fun(Event& e) {
    useOn(e, {.item = 11, .scene = "s11", .flag = "a19", .effect = [this] {
                  toFrame("fdoor_mc", 2);
                  // The end runs when the door reaches frame 3, 300 ms later; hiding the button
                  // takes away that way out of "s11" meanwhile.
                  setBackVisible(false);
              }});
}

void level1::func() {
    // The parts may go in in any order: the first checks find a flag missing and do nothing. If
    // all three go in within 100 ms, the first check already succeeds and a15 stops the other two.
    if (flag("a12") && flag("a13") && flag("a14") && !flag("a15")) {
        setFlag("a15");
        toFrame("clocks_mc", 2);
    }
}

void level1::f7() { goScene("s12"); }

// The prop itself must not be null, as it is dereferenced before the cast.
level1* levelOf(const framework::Prop* prop) { return dynamic_cast<level1*>(prop->level()); }

}  // namespace room1

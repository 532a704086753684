/*
 * Runs a puzzle in which two clock hands are dragged round to their targets. Each hand goes from
 * armed to held on a press, turns with the pointer, and is tested when let go; its mark records a
 * drop on target. Both marks and the gate flags lead to the success step, and any other outcome
 * arms the hands again. Press is heard on the hand itself, but moves and releases on the stage, so
 * a drag goes on when the pointer leaves the hand.
 */
#include "puzzles/clockhands/ClockHands.h"

#include <cmath>
#include <numbers>

#include "engine/display/Stage.h"

namespace puzzles {

using engine::Clip;
using engine::Event;
using engine::EventType;

ClockHands::ClockHands(ClockHandsParams p) : p_(std::move(p)) {
    // The marks are exposed by address, so this object must stay where it was built.
    exposeField("count1", &s_[Big].mark);
    exposeField("count2", &s_[Small].mark);
    onFrame(1, [this] {
        // Frame 1 can be entered again; wiring and arming happen the first time only.
        if (created_) return;
        created_ = true;
        if (!p_.useHotspot.empty()) {
            framework::Level* l = level();
            if (l && (p_.useHotspotUnless.empty() || !l->flag(p_.useHotspotUnless)))
                l->wireHotspot(find(p_.useHotspot));
        }
        if (p_.armDelayMs > 0)
            after(p_.armDelayMs, [this] { startfun(); });
        else
            startfun();
    });
}

Clip* ClockHands::hand(Hand h) const { return dynamic_cast<Clip*>(find(h == Big ? p_.big : p_.small)); }

double ClockHands::rotationFor(double dx, double dy, double offset) {
    // Adding 0.5 and flooring rounds halves upwards: -10.5 gives -10, where std::round would give
    // -11. For dx 0, dy 10 and offset -105 the angle is 90 and the result -15.
    const double a = std::floor(std::atan2(dy, dx) * 180.0 / std::numbers::pi + 0.5);
    return a + offset;
}

void ClockHands::startfun() {
    if (finished_) return;
    arm(Big);
    arm(Small);
}

void ClockHands::arm(Hand h) {
    Clip* c = hand(h);
    if (!c || finished_) return;
    c->buttonMode = true;
    if (h == Big)
        c->on(EventType::Press, this, &ClockHands::bigStrokeFunc);
    else
        c->on(EventType::Press, this, &ClockHands::smallStrokeFunc);
    s_[h].armed = true;
}

void ClockHands::disarm(Hand h) {
    s_[h].armed = false;
    Clip* c = hand(h);
    if (!c) return;
    c->buttonMode = false;
    if (h == Big)
        c->off(EventType::Press, this, &ClockHands::bigStrokeFunc);
    else
        c->off(EventType::Press, this, &ClockHands::smallStrokeFunc);
}

void ClockHands::bigStrokeFunc(Event&) { take(Big); }
void ClockHands::smallStrokeFunc(Event&) { take(Small); }
void ClockHands::Movefunbig(Event& e) { follow(Big, e); }
void ClockHands::Movefunsmall(Event& e) { follow(Small, e); }
void ClockHands::Upfunbig(Event&) { letGo(Big); }
void ClockHands::Upfunsmall(Event&) { letGo(Small); }

void ClockHands::take(Hand h) {
    engine::Stage* st = stage();
    if (!s_[h].armed || finished_ || !st) return;
    // Lifting a hand cancels its earlier success, so it must be dropped on target again to count.
    s_[h].mark = false;
    disarm(h);
    s_[h].held = true;
    s_[h].moved = false;
    if (h == Big)
        st->onStage(EventType::Move, this, &ClockHands::Movefunbig);
    else
        st->onStage(EventType::Move, this, &ClockHands::Movefunsmall);
}

void ClockHands::follow(Hand h, Event& e) {
    Clip* c = hand(h);
    engine::Stage* st = stage();
    if (!s_[h].held || !c || !st) return;
    // Pivot and pointer are both brought into the puzzle's own coordinates, so the angle holds
    // however the puzzle is placed or scaled on the stage.
    const engine::Point origin = globalToLocal(c->localToGlobal({0, 0}));
    const engine::Point at = globalToLocal({e.stageX, e.stageY});
    c->setRotation(rotationFor(at.x - origin.x, at.y - origin.y, h == Big ? p_.bigOffset : p_.smallOffset));
    // Release is listened for from the first move on, and this flag keeps later moves of the same
    // drag from adding the listener again.
    if (s_[h].moved) return;
    s_[h].moved = true;
    if (h == Big)
        st->onStage(EventType::Release, this, &ClockHands::Upfunbig);
    else
        st->onStage(EventType::Release, this, &ClockHands::Upfunsmall);
}

void ClockHands::letGo(Hand h) {
    if (!s_[h].held || !s_[h].moved) return;
    s_[h].held = false;
    s_[h].moved = false;
    if (engine::Stage* st = stage()) {
        if (h == Big) {
            st->offStage(EventType::Move, this, &ClockHands::Movefunbig);
            st->offStage(EventType::Release, this, &ClockHands::Upfunbig);
        } else {
            st->offStage(EventType::Move, this, &ClockHands::Movefunsmall);
            st->offStage(EventType::Release, this, &ClockHands::Upfunsmall);
        }
    }
    if (!onTarget(h)) {
        incfun();  // the mark stays false: the test arms both hands again
        return;
    }
    s_[h].mark = true;
    if (s_[h == Big ? Small : Big].mark)
        incfun();
    else
        startfun();
}

bool ClockHands::onTarget(Hand h) const {
    Clip* c = hand(h);
    if (!c) return false;
    const engine::DisplayObject* tested = c->find(h == Big ? p_.bigTested : p_.smallTested);
    const engine::DisplayObject* target = find(h == Big ? p_.bigTarget : p_.smallTarget);
    return tested && target && tested->hitTestObject(*target);
}

// When only the gates fail, both marks stay true. Setting the missing flag does not solve the
// puzzle by itself; a hand has to be lifted and dropped on target once more to repeat this test.
void ClockHands::incfun() {
    if (s_[Big].mark && s_[Small].mark && gatesHold(p_.gates))
        finalfun();
    else
        startfun();
}

void ClockHands::finalfun() {
    if (finished_) return;
    // Set before anything else, so that arm, take and a second call here all turn back, including
    // a delayed startfun.
    finished_ = true;
    for (Hand h : {Big, Small}) {
        disarm(h);
        s_[h].held = false;
    }
    // Either hand may have been the last one dragged, so the stage listeners of both are removed.
    if (engine::Stage* st = stage()) {
        st->offStage(EventType::Move, this, &ClockHands::Movefunbig);
        st->offStage(EventType::Release, this, &ClockHands::Upfunbig);
        st->offStage(EventType::Move, this, &ClockHands::Movefunsmall);
        st->offStage(EventType::Release, this, &ClockHands::Upfunsmall);
    }
    takeOut(p_.takeOut);
    win(p_.success);
}

}  // namespace puzzles

/*
 * Turns discs by a fixed angle per press and solves when all of them are right. A press starts a
 * tween; its end calls check(), which records whether that disc is on target and sets its lamp. A
 * disc found right schedules outfun1(), which looks at all the discs together and wins.
 */
#include "puzzles/disc/Disc.h"

#include "engine/Runtime.h"

namespace puzzles {

using engine::Clip;
using engine::DisplayObject;
using engine::Event;
using engine::EventType;

Disc::Disc(DiscParams p) : p_(std::move(p)), right_(size_t(p_.discs) + 1, false), turns_(size_t(p_.discs) + 1, 0) {
    for (int i = 1; i <= p_.discs; ++i)
        exposeField("myvar" + std::to_string(i),
                    engine::Field{[this, i] { return std::string(right_[size_t(i)] ? "true" : "false"); }, {}});
    exposeField("armed", &armed_);
    exposeField("solved", &solved_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        if (p_.wireDelayMs > 0)
            after(p_.wireDelayMs, [this] { buttonfunc(); });
        else
            buttonfunc();
    });
}

Clip* Disc::disc(int i) const { return dynamic_cast<Clip*>(getChildByName(p_.discPrefix, i)); }

bool Disc::right(int i) const { return i >= 1 && i <= p_.discs && right_[size_t(i)]; }

// turns_ holds the id of the disc's tween, 0 when it has none; the runtime is asked too, so an id
// whose tween has ended does not block the disc.
bool Disc::turning(int i) const {
    return i >= 1 && i <= p_.discs && turns_[size_t(i)] != 0 && engine::Runtime::get().tweens().active(turns_[size_t(i)]);
}

void Disc::buttonfunc() {
    if (solved_) return;
    for (int i = 1; i <= p_.discs; ++i)
        if (Clip* d = disc(i)) {
            d->buttonMode = true;
            d->on(EventType::Press, this, &Disc::click_fun1);
        }
    armed_ = true;
}

void Disc::unwire() {
    for (int i = 1; i <= p_.discs; ++i)
        if (Clip* d = disc(i)) {
            d->buttonMode = false;
            d->off(EventType::Press, this, &Disc::click_fun1);
        }
    armed_ = false;
}

void Disc::click_fun1(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    turn(framework::numberAt(e.currentTarget->name, p_.discPrefix.size()));
}

void Disc::turn(int i) {
    Clip* d = disc(i);
    // A press during a turn is dropped. The new angle is built on the current rotation, so
    // starting halfway would leave the disc between its stops.
    if (!d || !armed_ || turning(i)) return;
    turns_[size_t(i)] = engine::Runtime::get().tweens().tween(d, p_.turnMs, {.rotation = d->rotation() + p_.stepDeg},
                                                              p_.ease, [this, i] {
                                                                  turns_[size_t(i)] = 0;
                                                                  check(i);
                                                              });
}

// The mark is a child of the disc and turns with it, while the target is a child of the puzzle and
// stays put. Overlap decides, not the angle; a missing clip counts as off target.
bool Disc::onTarget(int i) const {
    Clip* d = disc(i);
    const DisplayObject* mark = d ? d->getChildByName(p_.markPrefix, i) : nullptr;
    const DisplayObject* target = getChildByName(p_.targetPrefix, i);
    return mark && target && mark->hitTestObject(*target);
}

// A disc is judged only when its own turn ends. If a gate flag is set later, a disc already on
// target must be turned round again before it counts as right.
void Disc::check(int i) {
    if (i < 1 || i > p_.discs || solved_) return;
    Clip* lamp = dynamic_cast<Clip*>(getChildByName(p_.lampPrefix, i));
    if (onTarget(i) && gatesHold(p_.gates)) {
        right_[size_t(i)] = true;
        if (lamp) lamp->gotoAndStop(2);
        after(p_.checkDelayMs, [this] { outfun1(); });
    } else {
        right_[size_t(i)] = false;
        if (lamp) lamp->gotoAndStop(1);
    }
}

void Disc::outfun1() {
    // Several checks may be pending at once; the first to succeed sets solved_ and the others stop
    // here.
    if (solved_) return;
    for (int i = 1; i <= p_.discs; ++i)
        if (!right_[size_t(i)]) return;
    // The gates are tested again because they may have changed since the discs were judged.
    if (!gatesHold(p_.gates)) return;
    solved_ = true;
    unwire();
    win(p_.success);
}

}  // namespace puzzles

/*
 * Turns a needle by dragging and checks that its drops land on a list of marks in order. Entering
 * frame 1 arms the needle; a press then hands the drag to stage listeners, moves turn it, and the
 * release is judged against the step that cnt_ points to. A hit advances cnt_ and starts a timed
 * glow; the timer of the last glow runs the success step, which disarms the needle.
 */
#include "puzzles/needle/Needle.h"

#include <cmath>
#include <numbers>

#include "engine/display/Stage.h"

namespace puzzles {

using engine::Clip;
using engine::DisplayObject;
using engine::Event;
using engine::EventType;

Needle::Needle(NeedleParams p) : p_(std::move(p)) {
    exposeField("cnt", &cnt_);
    exposeField("dragging", &dragging_);
    exposeField("solved", &solved_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        fun();
    });
}

Clip* Needle::needle() const { return dynamic_cast<Clip*>(find(p_.needle)); }

// Rounds to whole degrees, halves upwards, before adding the offset. With the default offset of
// 90, a pointer at (10, 0) gives 0 + 90 = 90 and one at (0, -10) gives -90 + 90 = 0.
double Needle::rotationFor(double x, double y) const {
    return std::floor(std::atan2(y, x) * 180.0 / std::numbers::pi + 0.5) + p_.offset;
}

bool Needle::onMark(const std::string& mark) const {
    Clip* n = needle();
    const DisplayObject* tip = n ? n->find(p_.tip) : nullptr;
    const DisplayObject* m = find(mark);
    return tip && m && tip->hitTestObject(*m);
}

void Needle::fun() {
    Clip* n = needle();
    if (!n || solved_) return;
    n->buttonMode = true;
    n->on(EventType::Press, this, &Needle::smalldragFun);
    armed_ = true;
}

// Ends a running drag too, because the glow timer can lead here while the needle is held.
void Needle::disarm() {
    armed_ = false;
    endDrag();
    if (Clip* n = needle()) {
        n->buttonMode = false;
        n->off(EventType::Press, this, &Needle::smalldragFun);
        n->off(EventType::Release, this, &Needle::upsmallFun);
    }
}

void Needle::smalldragFun(Event&) {
    engine::Stage* st = stage();
    if (!armed_ || !st) return;
    dragging_ = true;
    st->onStage(EventType::Move, this, &Needle::movesmallFun);
    st->onStage(EventType::Release, this, &Needle::upsmallFun);
}

void Needle::movesmallFun(Event& e) {
    Clip* n = needle();
    if (!dragging_ || !n) return;
    const engine::Point at = globalToLocal({e.stageX, e.stageY});
    n->setRotation(rotationFor(at.x, at.y));
    // From the first move on, a release over the needle itself is judged as well.
    n->on(EventType::Release, this, &Needle::upsmallFun);
}

void Needle::upsmallFun(Event&) {
    // One release reaches the needle first and the stage afterwards: the first judges and
    // ends the drag, which takes the stage's handler off before it runs.
    if (!armed_) return;
    judge();
    endDrag();
}

void Needle::endDrag() {
    dragging_ = false;
    if (engine::Stage* st = stage()) {
        st->offStage(EventType::Move, this, &Needle::movesmallFun);
        st->offStage(EventType::Release, this, &Needle::upsmallFun);
    }
}

// cnt_ is both the number of steps done and the index of the next one. A miss goes back to 0
// without being tried as step one, so a drop on the first mark in mid-sequence only resets. After
// the last step cnt_ equals n, and at < n keeps the index in range.
void Needle::judge() {
    const size_t n = p_.steps.size();
    const size_t at = size_t(cnt_);
    if (at < n && onMark(p_.steps[at].mark) && gatesHold(p_.gates)) {
        cnt_ = int(at) + 1;
        const std::vector<std::string> lights = p_.steps[at].lights;
        const bool last = at + 1 == n;
        glowLights(lights, true);
        after(p_.glowMs, [this, lights, last] {
            glowLights(lights, false);
            if (last) callfn();
        });
        return;
    }
    cnt_ = 0;
}

void Needle::glowLights(const std::vector<std::string>& lights, bool on) {
    for (const std::string& l : lights)
        if (DisplayObject* o = find(l)) o->setGlow(on ? std::optional<engine::Glow>(p_.glow) : std::nullopt);
}

void Needle::callfn() {
    if (solved_) return;
    solved_ = true;
    disarm();
    win(p_.success);
}

}  // namespace puzzles

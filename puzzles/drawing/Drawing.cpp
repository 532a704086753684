/*
 * Runs one finger stroke at a time: the frame 1 script prepares the line shape and, after the
 * configured delays, arms the press. A press hooks the stage's move and release handlers; each
 * move extends the line and tests the marker's box against the named clips; the last checkpoint or
 * the release then decides the outcome. The step count and trap flag carry progress between these
 * handlers and are exposed as fields. Every way out of a stroke goes through endStroke, which
 * unhooks them again.
 */
#include "puzzles/drawing/Drawing.h"

#include "engine/Runtime.h"
#include "engine/display/Stage.h"

namespace puzzles {

using engine::DisplayObject;
using engine::Event;
using engine::EventType;

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i));
    return v;
}

Drawing::Drawing(DrawingParams p) : p_(std::move(p)) {
    exposeField(p_.stepField, &step_);
    exposeField("finVar", &trap_);
    exposeField("solved", &solved_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        // The line and the marker never take the pointer from what lies beneath them.
        if (DisplayObject* c = find(p_.canvas)) {
            c->mouseEnabled = false;
            c->mouseChildren = false;
        }
        if (DisplayObject* m = marker()) {
            m->mouseEnabled = false;
            m->mouseChildren = false;
        }
        ensureLine();
        auto test = [this] {
            framework::Level* l = level();
            // The flag is read once, when armDelayMs ends; setting it during the further
            // armAfterTestMs wait no longer stops the arming.
            if (!p_.armUnless.empty() && l && l->flag(p_.armUnless)) return;
            if (p_.armAfterTestMs > 0)
                after(p_.armAfterTestMs, [this] { arm(); });
            else
                arm();
        };
        if (p_.armDelayMs > 0)
            after(p_.armDelayMs, test);
        else
            test();
    });
}

engine::Shape* Drawing::line() const { return line_.lock().get(); }

DisplayObject* Drawing::marker() const { return find(p_.marker); }

void Drawing::ensureLine() {
    // The holder owns the shape and line_ only watches it, so if the shape is gone the next press
    // builds a new one. Without a canvas clip the line goes on the puzzle itself, the same
    // fallback as in canvasPoint.
    if (!line_.expired()) return;
    auto* holder = dynamic_cast<engine::Container*>(find(p_.canvas));
    if (!holder) holder = this;
    auto s = std::make_shared<engine::Shape>();
    s->name = "line";
    holder->addChild(s);
    line_ = s;
}

engine::Point Drawing::canvasPoint(engine::Point stagePt) const {
    const DisplayObject* c = find(p_.canvas);
    return (c ? c : this)->globalToLocal(stagePt);
}

void Drawing::arm() {
    if (solved_ || armed_) return;
    if (p_.start.empty()) {
        engine::Stage* st = stage();
        if (!st) return;
        st->onStage(EventType::Press, this, &Drawing::pressFun);
    } else {
        DisplayObject* s = find(p_.start);
        if (!s) return;
        s->buttonMode = true;
        s->on(EventType::Press, this, &Drawing::pressFun);
    }
    // Reached only with a press handler in place: a missing stage or start clip leaves the puzzle
    // unarmed, and a later call can try again.
    armed_ = true;
}

void Drawing::pressFun(Event& e) {
    engine::Stage* st = stage();
    if (!armed_ || solved_ || stroking_ || !st) return;
    stroking_ = true;
    showIdle(false);
    ensureLine();
    engine::Shape* l = line();
    l->lineStyle(p_.lineWidth, engine::Color::rgb(p_.lineColor));
    const engine::Point at = canvasPoint({e.stageX, e.stageY});
    l->moveTo(at.x, at.y);
    st->onStage(EventType::Move, this, &Drawing::moveFun);
    st->onStage(EventType::Release, this, &Drawing::upFun);
    for (const std::string& r : p_.resets)
        if (DisplayObject* o = find(r)) o->on(EventType::Move, this, &Drawing::resetAreaMove);
    if (p_.dragMarker)
        if (DisplayObject* m = marker()) {
            m->setVisible(true);
            engine::Runtime::get().startDrag(m);
        }
}

bool Drawing::over(const std::string& name) const {
    const DisplayObject* m = marker();
    const DisplayObject* o = find(name);
    return m && o && m->hitTestObject(*o);
}

void Drawing::moveFun(Event& e) {
    if (!stroking_) return;
    const engine::Point at = canvasPoint({e.stageX, e.stageY});
    if (engine::Shape* l = line()) l->lineTo(at.x, at.y);
    DisplayObject* m = marker();
    if (!p_.dragMarker && m && m->parent()) {
        const engine::Point mp = m->parent()->globalToLocal({e.stageX, e.stageY});
        m->setPos(mp.x, mp.y);
    }
    const int n = int(p_.sequence.size());
    if (n == 0) return;
    // Until the first checkpoint is passed, the marker tests for resets, traps and walls are
    // skipped; the pointer moving on a reset area's own art still resets.
    if (p_.firstAlone && step_ == 0) {
        if (over(p_.sequence[0])) step_ = 1;
        return;
    }
    // Only the next entry of the sequence can count; one move may pass several in a row.
    const int counted = p_.solveOnMove ? n - 1 : n;
    // step_ rises inside the loop: from 0, with the marker over entries 0 and 1, i = 0 makes it 1
    // and i = 1 makes it 2.
    for (int i = 0; i < counted; ++i)
        if (step_ == i && !trap_ && over(p_.sequence[size_t(i)])) step_ = i + 1;
    if (p_.solveOnMove && step_ == n - 1 && !trap_ && over(p_.sequence[size_t(n - 1)])) {
        succeed();
        return;
    }
    for (const std::string& r : p_.resets)
        if (over(r)) {
            erase();
            break;
        }
    // Traps and walls come after the checkpoints: a checkpoint touched in the same move as a trap
    // still counts, while a wall takes the count back to 0 even then.
    for (const std::string& t : p_.traps)
        if (over(t)) trap_ = true;
    for (const std::string& w : p_.walls)
        if (over(w)) step_ = 0;
}

void Drawing::upFun(Event&) {
    if (!stroking_) return;
    if (p_.solveOnMove) {
        reset();
        return;
    }
    erase();
    if (p_.dragMarker) {
        auto& rt = engine::Runtime::get();
        if (rt.dragging() == marker()) rt.stopDrag();
    }
    endStroke();
    // An empty sequence would match at 0 == 0, so the count must also be above 0 or any release
    // would solve it.
    if (step_ == int(p_.sequence.size()) && step_ > 0)
        succeed();
    else
        step_ = 0;
}

void Drawing::resetAreaMove(Event&) {
    if (stroking_) reset();
}

void Drawing::erase() {
    if (engine::Shape* l = line()) l->clear();
}

void Drawing::reset() {
    erase();
    trap_ = false;
    parkMarker(false);
    step_ = 0;
    endStroke();
}

void Drawing::parkMarker(bool hide) {
    DisplayObject* m = marker();
    if (!p_.park || !m || !m->parent()) return;
    if (hide) m->setVisible(false);
    // The park point is in puzzle space but a position is relative to the parent, hence the
    // conversion through stage space.
    const engine::Point mp = m->parent()->globalToLocal(localToGlobal(*p_.park));
    m->setPos(mp.x, mp.y);
}

void Drawing::showIdle(bool shown) {
    if (p_.idle.empty()) return;
    if (DisplayObject* w = find(p_.idle)) w->setVisible(shown);
}

void Drawing::endStroke() {
    stroking_ = false;
    showIdle(!solved_);
    if (engine::Stage* st = stage()) {
        st->offStage(EventType::Move, this, &Drawing::moveFun);
        st->offStage(EventType::Release, this, &Drawing::upFun);
    }
    for (const std::string& r : p_.resets)
        if (DisplayObject* o = find(r)) o->off(EventType::Move, this, &Drawing::resetAreaMove);
}

void Drawing::succeed() {
    // Set before endStroke, which would otherwise show the idle picture again.
    solved_ = true;
    armed_ = false;
    parkMarker(true);
    endStroke();
    if (p_.start.empty()) {
        if (engine::Stage* st = stage()) st->offStage(EventType::Press, this, &Drawing::pressFun);
    } else if (DisplayObject* s = find(p_.start)) {
        s->off(EventType::Press, this, &Drawing::pressFun);
    }
    win(p_.success);
    erase();
}

}  // namespace puzzles

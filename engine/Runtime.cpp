/*
 * Drives a program through time and input. Clock ticks and pointer events run inside handle(),
 * which counts nesting in depth_; when the outermost call returns, settle() runs due timers and
 * frees removed objects. advance() turns elapsed milliseconds into ticks, and a tick works through
 * timers, tweens, timelines and enter-frame listeners before drawing. Removed display objects wait
 * in graveyard_, so a handler can detach the object it is running on without destroying it
 * mid-call. The pressed and dragged objects are held weakly and must be locked before use.
 */
#include "engine/Runtime.h"

#include <SDL2/SDL_log.h>

#include <cassert>

#include "engine/input/HitTest.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;

}  // namespace

Runtime::Runtime(Services services) : services_(std::move(services)), stage_(std::make_shared<Stage>()) {
    assert(!g_current && "one Runtime at a time");
    g_current = this;
}

Runtime::~Runtime() {
    // The raised depth keeps a handle() call made by a destructor from settling during teardown.
    // g_current stays set until the end because removing children calls deferRelease() on this
    // runtime.
    ++depth_;
    stage_->removeAllChildren();
    while (!graveyard_.empty()) {
        auto g = std::move(graveyard_);
        graveyard_.clear();
    }
    stage_.reset();
    g_current = nullptr;
}

Runtime& Runtime::get() {
    assert(g_current && "no Runtime");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

void Runtime::deferRelease(DisplayPtr p) { graveyard_.push_back(std::move(p)); }

void Runtime::settle() {
    ++depth_;
    // Timers run before the release loop, so what they remove is freed in the same pass. depth_ is
    // raised around both, so a nested handle() cannot re-enter settle().
    scheduler_.runDue(now_);
    --depth_;
    while (!graveyard_.empty()) {
        // The batch is moved out first because destructors may push into graveyard_, which must
        // not happen to a vector that is being cleared. The loop ends when a batch adds nothing.
        auto g = std::move(graveyard_);
        graveyard_.clear();
        ++depth_;
        g.clear();  // destructors may remove more
        --depth_;
    }
}

void Runtime::handle(const std::function<void()>& fn) {
    ++depth_;
    fn();
    --depth_;
    if (depth_ == 0) settle();
}

void Runtime::advance(double ms) {
    // Negative ms counts as 0. On a fresh runtime advance(20) ticks at 0 and about 16.67, stops
    // before 33.33 and leaves now_ at 20.
    const double target = now_ + std::max(0.0, ms);
    for (;;) {
        // Tick k at k * 1000 / 60, from the whole number k (no sum of steps that drifts).
        const double t = double(ticks_) * 1000.0 / 60.0;
        // The tolerance admits a tick whose computed time rounds just above the target. now_ may
        // then already be slightly past target, so it is raised with max and not simply assigned.
        if (t > target + 1e-6) break;
        now_ = std::max(now_, t);
        tick();
    }
    now_ = std::max(now_, target);
    // What happens before the next tick (input, service events) starts its delays from now,
    // not from the last tick's time.
    scheduler_.setNow(std::max(scheduler_.now(), now_));
}

void Runtime::collect(DisplayObject* o, std::vector<std::weak_ptr<DisplayObject>>& clips,
                      std::vector<std::weak_ptr<DisplayObject>>& enter) {
    if (auto* c = dynamic_cast<Clip*>(o))
        if (c->isPlaying()) clips.push_back(c->weak_from_this());
    if (o->hasEventListener(EventType::EnterFrame)) enter.push_back(o->weak_from_this());
    if (auto* c = dynamic_cast<Container*>(o))
        for (const auto& ch : c->children()) collect(ch.get(), clips, enter);
}

void Runtime::tick() {
    ++ticks_;
    handle([&] {
        scheduler_.setNow(now_);
        scheduler_.runDue(now_);
        tweens_.step(now_);
        // Both lists are snapshots, so scripts may reshape the tree while they are walked. An
        // object new to the stage waits for the next tick, and one removed meanwhile fails the
        // onStage() test.
        std::vector<std::weak_ptr<DisplayObject>> clips, enter;
        collect(stage_.get(), clips, enter);
        for (auto& w : clips) {
            auto o = w.lock();
            if (o && o->onStage()) static_cast<Clip*>(o.get())->tickTimeline();
        }
        for (auto& w : enter) {
            auto o = w.lock();
            if (!o || !o->onStage()) continue;
            Event e;
            e.type = EventType::EnterFrame;
            e.target = o.get();
            o->dispatch(e);
        }
        if (services_.http) services_.http->poll();
        if (services_.ads) services_.ads->poll(now_);
        if (onTick) onTick();
    });
    // Drawing comes after handle() has returned, so an outermost tick shows the settled state.
    if (onDraw) onDraw();
}

DisplayObject* Runtime::hitTarget(Point p) const {
    DisplayObject* t = hitTargetAt(*stage_, p);
    return t == stage_.get() ? nullptr : t;
}

void Runtime::dispatchBubbling(EventType type, DisplayObject* target, Point p) {
    // The route is fixed with strong pointers before any handler runs, so listeners that remove or
    // move objects change neither the route nor the lifetimes along it. A null target starts at
    // the stage.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = target ? target : stage_.get(); o; o = o->parent()) path.push_back(o->self());
    Event e;
    e.type = type;
    e.target = path.front().get();
    e.stageX = p.x;
    e.stageY = p.y;
    for (auto& o : path) {
        o->dispatch(e);
        if (e.propagationStopped) break;
    }
    // Stage listeners get a copy with the stop flag cleared, so they hear the event even when
    // bubbling was stopped.
    Event se = e;
    se.propagationStopped = false;
    stage_->dispatchStage(se);
}

void Runtime::pointerDown(double x, double y) {
    handle([&] {
        pointer_ = {x, y};
        down_ = true;
        DisplayObject* t = hitTarget(pointer_);
        // A press on the bare stage leaves this empty, so the matching release makes no click.
        pressed_ = t ? t->weak_from_this() : std::weak_ptr<DisplayObject>();
        dispatchBubbling(EventType::Press, t, pointer_);
    });
}

void Runtime::pointerMove(double x, double y) {
    handle([&] {
        pointer_ = {x, y};
        if (auto d = drag_.lock()) {
            // A dragged object that has left the stage ends the drag. Otherwise it moves before
            // Move is dispatched, so listeners see its new position.
            if (d->onStage() && d->parent()) {
                Point l = d->parent()->globalToLocal(pointer_);
                d->setPos(l.x, l.y);
            } else {
                drag_.reset();
            }
        }
        dispatchBubbling(EventType::Move, hitTarget(pointer_), pointer_);
    });
}

void Runtime::pointerUp(double x, double y) {
    handle([&] {
        pointer_ = {x, y};
        down_ = false;
        DisplayObject* t = hitTarget(pointer_);
        auto pressed = pressed_.lock();
        pressed_.reset();
        dispatchBubbling(EventType::Release, t, pointer_);
        // A click needs the same object under press and release, still on stage after the Release
        // handlers. Pressing one button and releasing over another gives only a Release on the
        // second.
        if (pressed && t == pressed.get() && pressed->onStage()) dispatchBubbling(EventType::Click, t, pointer_);
    });
}

void Runtime::pointerCancel() {
    handle([&] {
        down_ = false;
        pressed_.reset();
        dispatchBubbling(EventType::Release, hitTarget(pointer_), pointer_);
    });
}

void Runtime::startDrag(DisplayObject* obj) {
    if (!obj) return;
    drag_ = obj->weak_from_this();
    if (obj->parent()) {
        // The object jumps to the last known pointer position at once, without waiting for a move.
        Point l = obj->parent()->globalToLocal(pointer_);
        obj->setPos(l.x, l.y);
    }
}

void Runtime::stopDrag() { drag_.reset(); }

DisplayObject* Runtime::dragging() const {
    auto d = drag_.lock();
    return d ? d.get() : nullptr;
}

}  // namespace engine

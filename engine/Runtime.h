#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/library/Library.h"
#include "engine/services/Services.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace engine {

constexpr double kTickMs = 1000.0 / 60.0;

// The one runtime of a run (or of a test): the stage, the clock, timers, tweens, the drawing
// library, the services and the pointer. Making one makes it current; destroying it clears it.
class Runtime {
public:
    explicit Runtime(Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();
    static bool exists();

    Stage& stage() { return *stage_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Library& library() { return library_; }
    Services& services() { return services_; }
    double now() const { return now_; }
    uint64_t tickCount() const { return ticks_; }

    // Moves the clock on by `ms`, running one tick at each 1000/60 ms step reached.
    void advance(double ms);
    // One tick at the current time: due timers, tweens, playing timelines, enter-frame
    // listeners, then drawing (onDraw).
    void tick();
    std::function<void()> onDraw;
    std::function<void()> onTick;  // after enter-frame listeners, before drawing (services poll)

    // Pointer in design coordinates. Press / release / click / move, bubbling to the root.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    // A press that ends without its release (the window lost focus, the app went to the
    // background, another press took over): a release where the pointer was last, so drags
    // and held buttons end, but no click, since the player never let go there.
    void pointerCancel();
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }
    // The object a press at p would target (topmost visible hit, mouseEnabled and
    // mouseChildren honoured), or nullptr for the bare stage.
    DisplayObject* hitTarget(Point p) const;

    // Drag with the registration point locked to the pointer.
    void startDrag(DisplayObject* obj);
    void stopDrag();
    DisplayObject* dragging() const;

    // Runs fn as an outermost handler: afterwards 0 ms delays run and removed objects are
    // released. Every entry point from outside (input, ticks, services) goes through here.
    void handle(const std::function<void()>& fn);
    void deferRelease(DisplayPtr p);

private:
    void dispatchBubbling(EventType type, DisplayObject* target, Point p);
    void settle();
    void collect(DisplayObject* o, std::vector<std::weak_ptr<DisplayObject>>& clips,
                 std::vector<std::weak_ptr<DisplayObject>>& enter);

    Services services_;
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    Tweens tweens_;
    Library library_;
    double now_ = 0;
    double nextTick_ = 0;
    uint64_t ticks_ = 0;
    Point pointer_;
    bool down_ = false;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> drag_;
    int depth_ = 0;
    std::vector<DisplayPtr> graveyard_;
};

}  // namespace engine

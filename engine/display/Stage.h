#pragma once
#include <memory>
#include <vector>

#include "engine/display/Container.h"

namespace engine {

constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 800;

// The root of the tree. Also the home of stage-wide pointer listeners (move and up anywhere),
// which end when their owner leaves the stage.
class Stage : public Container {
public:
    Stage();
    ~Stage() override;
    Rect localContentBounds() const override;
    bool hitTestPoint(Point) const { return true; }

    // `owner` must be on the stage; the listener is dropped once it leaves.
    void addStageListener(EventType type, DisplayObject* owner, const HandlerKey& key, Handler fn);
    void removeStageListener(EventType type, const HandlerKey& key);
    template <class T>
    void onStage(EventType type, T* obj, void (T::*method)(Event&)) {
        addStageListener(type, obj, HandlerKey::member(obj, method), [obj, method](Event& e) { (obj->*method)(e); });
    }
    template <class T>
    void offStage(EventType type, T* obj, void (T::*method)(Event&)) {
        removeStageListener(type, HandlerKey::member(obj, method));
    }
    void dispatchStage(Event& e);  // runs the stage listeners of e.type

    // Sinks told of every change of what an object on the stage shows (renderers).
    void addDamageSink(DamageSink* sink);
    void removeDamageSink(DamageSink* sink);
    // `o`, on this stage, changed: each sink is told, and for each the path above it is marked
    // (a glowing ancestor changes with what it glows around). Nothing is told of an object
    // under a hidden or faded-out ancestor.
    void report(DisplayObject& o, Change c);

private:
    std::vector<DamageSink*> sinks_;
    struct StageListener {
        EventType type;
        HandlerKey key;
        std::weak_ptr<DisplayObject> owner;
        uint64_t epoch;
        std::shared_ptr<Handler> fn;
    };
    std::vector<StageListener> stageListeners_;
};

}  // namespace engine

#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {

Stage::Stage() { name = "stage"; }

Stage::~Stage() {
    for (DamageSink* s : sinks_) s->stageGone();
}

void Stage::addDamageSink(DamageSink* sink) {
    if (std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void Stage::removeDamageSink(DamageSink* sink) { std::erase(sinks_, sink); }

void Stage::report(DisplayObject& o, Change c) {
    // Under a hidden or faded-out ancestor nothing of it shows: when the ancestor shows
    // again, all of it is drawn anew.
    for (const Container* p = o.parent(); p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return;
    for (DamageSink* s : sinks_) {
        s->changed(o, o.drawn(*s), c);
        for (Container* p = o.parent(); p; p = p->parent()) {
            Drawn& d = p->drawn(*s);
            if (p->glow) s->changed(*p, d, Change::Place);
            if (d.below) break;  // marked on up by an earlier change
            d.below = true;
        }
    }
}

Rect Stage::localContentBounds() const { return Rect::make(0, 0, kDesignWidth, kDesignHeight); }

void Stage::addStageListener(EventType type, DisplayObject* owner, const HandlerKey& key, Handler fn) {
    for (auto it = stageListeners_.begin(); it != stageListeners_.end(); ++it) {
        if (it->type == type && it->key == key && it->fn) {
            // Same listener again: one call only; it now belongs to the latest owner.
            it->owner = owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>();
            // The stored handler stays as it was and `fn` is dropped; only the owner and its epoch
            // are renewed.
            it->epoch = owner ? owner->detachEpoch() : 0;
            return;
        }
    }
    // A null owner gives an empty weak pointer, so such a listener is purged at the next dispatch
    // without being called.
    StageListener l{type, key, owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>(),
                    owner ? owner->detachEpoch() : 0, std::make_shared<Handler>(std::move(fn))};
    stageListeners_.push_back(std::move(l));
}

void Stage::removeStageListener(EventType type, const HandlerKey& key) {
    for (auto it = stageListeners_.begin(); it != stageListeners_.end(); ++it) {
        // Emptied before erasing, because a dispatch under way may share this handler and tests it
        // before calling.
        if (it->type == type && it->key == key) {
            *it->fn = nullptr;
            stageListeners_.erase(it);
            return;
        }
    }
}

void Stage::dispatchStage(Event& e) {
    // Drop listeners whose owner left the stage, then call the rest of this type.
    std::vector<std::pair<std::shared_ptr<DisplayObject>, std::shared_ptr<Handler>>> calls;
    for (auto it = stageListeners_.begin(); it != stageListeners_.end();) {
        auto owner = it->owner.lock();
        if (!owner || !owner->onStage() || owner->detachEpoch() != it->epoch) {
            *it->fn = nullptr;
            it = stageListeners_.erase(it);
            continue;
        }
        // The strong owner pointer keeps the owner alive until the whole round of calls is over.
        if (it->type == e.type) calls.emplace_back(owner, it->fn);
        ++it;
    }
    for (auto& [owner, fn] : calls) {
        if (!*fn || !owner->onStage()) continue;
        e.currentTarget = this;
        // Calls a copy, so a handler that removes itself does not destroy the function it is
        // running in.
        Handler h = *fn;
        h(e);
    }
}

}  // namespace engine

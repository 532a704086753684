/*
 * Animates numeric display properties over time. tween() stores the start and end values of each
 * wanted property in an item, and step() writes the values between them until the item is done or
 * its target has gone. A new item starts at now_, the time last given to step() or setNow().
 * Properties are known by an index from 0 to 7, so read, write, the want table and the step order
 * must agree on it.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine {

// Maps progress 0..1 to eased progress 0..1. At t = 0.5 QuadIn gives 0.25, QuadOut 0.75 and
// StrongOut 1 - 0.5^5 = 0.96875.
double applyEase(Ease e, double t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::QuadIn: return t * t;
        // The two halves meet at t = 0.5: the second gives -1 + (4 - 1) * 0.5 = 0.5, as 2 * 0.25
        // does.
        case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::StrongOut: { double u = 1 - t; return 1 - u * u * u * u * u; }
    }
    return t;
}

namespace {

double read(const DisplayObject& o, int p) {
    switch (p) {
        case 0: return o.x();
        case 1: return o.y();
        case 2: return o.scaleX();
        case 3: return o.scaleY();
        case 4: return o.width();
        case 5: return o.height();
        case 6: return o.rotation();
        default: return o.alpha();
    }
}

void write(DisplayObject& o, int p, double v) {
    switch (p) {
        case 0: o.setX(v); break;
        case 1: o.setY(v); break;
        case 2: o.setScaleX(v); break;
        case 3: o.setScaleY(v); break;
        case 4: o.setWidth(v); break;
        case 5: o.setHeight(v); break;
        case 6: o.setRotation(v); break;
        default: o.setAlpha(v); break;
    }
}

}  // namespace

int Tweens::tween(DisplayObject* target, double ms, const TweenProps& to, Ease ease, std::function<void()> onComplete) {
    if (!target) return 0;
    const std::optional<double>* want[PCOUNT] = {&to.x, &to.y, &to.scaleX, &to.scaleY, &to.width, &to.height, &to.rotation, &to.alpha};
    // Take the properties from running tweens of the same target.
    for (auto it = list_.begin(); it != list_.end();) {
        Item& other = **it;
        // A new object may sit at the address of a dead one; the weak pointer tells them apart.
        if (other.raw == target && !other.target.expired()) {
            bool any = false, took = false;
            for (int p = 0; p < PCOUNT; ++p) {
                if (other.tracks[p].on && want[p]->has_value()) {
                    other.tracks[p].on = false;
                    took = true;
                }
                any = any || other.tracks[p].on;
            }
            // Losing one property is enough to void the completion: if an x and alpha tween loses
            // alpha, x still runs to its end but the callback does not.
            if (took) other.completionVoid = true;
            if (!any) {
                it = list_.erase(it);
                continue;
            }
        }
        ++it;
    }
    auto item = std::make_shared<Item>();
    item->id = nextId_++;
    item->target = target->weak_from_this();
    item->raw = target;
    // step() compares this epoch, so a target detached and put back still loses its tween.
    item->epoch = target->detachEpoch();
    item->start = now_;
    item->duration = std::max(0.0, ms);
    item->ease = ease;
    for (int p = 0; p < PCOUNT; ++p) {
        if (want[p]->has_value()) {
            item->tracks[p].on = true;
            item->tracks[p].from = read(*target, p);
            item->tracks[p].to = **want[p];
        }
    }
    item->onComplete = std::move(onComplete);
    list_.push_back(item);
    return item->id;
}

void Tweens::cancel(int id) {
    list_.erase(std::remove_if(list_.begin(), list_.end(), [id](const auto& i) { return i->id == id; }), list_.end());
}

void Tweens::cancelAll(DisplayObject* target) {
    list_.erase(std::remove_if(list_.begin(), list_.end(), [target](const auto& i) { return i->raw == target; }), list_.end());
}

bool Tweens::active(int id) const {
    return std::any_of(list_.begin(), list_.end(), [id](const auto& i) { return i->id == id; });
}

void Tweens::step(double now) {
    now_ = now;
    // Completion callbacks may start or cancel tweens and so change list_. The copy keeps the loop
    // valid, and tweens started by a callback wait for the next step.
    auto snapshot = list_;
    for (auto& item : snapshot) {
        if (std::find(list_.begin(), list_.end(), item) == list_.end()) continue;  // replaced meanwhile
        auto target = item->target.lock();
        if (!target || !target->onStage() || target->detachEpoch() != item->epoch) {
            list_.erase(std::find(list_.begin(), list_.end(), item));
            continue;
        }
        // A zero duration finishes on its first step and avoids the division.
        double t = item->duration > 0 ? (now - item->start) / item->duration : 1.0;
        bool done = t >= 1.0;
        // With start 100, duration 200 and now 150, t is 0.25 and QuadOut gives 0.4375, so a move
        // from 10 to 50 stands at 27.5.
        double k = done ? 1.0 : applyEase(item->ease, std::clamp(t, 0.0, 1.0));
        // width/height after scale so that an explicit size wins
        static const int order[PCOUNT] = {0, 1, 2, 3, 6, 4, 5, 7};
        for (int p : order) {
            const Track& tr = item->tracks[p];
            if (!tr.on) continue;
            write(*target, p, done ? tr.to : tr.from + (tr.to - tr.from) * k);
        }
        if (done) {
            // Removed before the callback runs, so the callback sees this tween as inactive.
            list_.erase(std::find(list_.begin(), list_.end(), item));
            if (!item->completionVoid && item->onComplete) {
                auto fn = std::move(item->onComplete);
                fn();
            }
        }
    }
}

}  // namespace engine

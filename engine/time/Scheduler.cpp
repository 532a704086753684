#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine {

int Scheduler::after(DisplayObject* owner, double ms, std::function<void()> fn) {
    Entry e{nextId_++, now_ + std::max(0.0, ms), 0, seq_++,
            owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>(), owner != nullptr,
            owner ? owner->detachEpoch() : 0, std::make_shared<std::function<void()>>(std::move(fn))};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

int Scheduler::every(DisplayObject* owner, double ms, std::function<void()> fn) {
    double interval = std::max(1.0, ms);
    Entry e{nextId_++, now_ + interval, interval, seq_++,
            owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>(), owner != nullptr,
            owner ? owner->detachEpoch() : 0, std::make_shared<std::function<void()>>(std::move(fn))};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void Scheduler::cancel(int id) {
    if (id <= 0) return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->id == id) {
            entries_.erase(it);
            return;
        }
    }
}

bool Scheduler::active(int id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return true;
    return false;
}

bool Scheduler::ownerGone(const Entry& e) const {
    if (!e.hasOwner) return false;
    auto o = e.owner.lock();
    return !o || !o->onStage() || o->detachEpoch() != e.epoch;
}

size_t Scheduler::pending() const { return entries_.size(); }

double Scheduler::nextDue() const {
    double best = -1;
    for (const Entry& e : entries_)
        if (best < 0 || e.due < best) best = e.due;
    return best;
}

namespace {
// Due times are sums of clock readings and delays in floating point, and a tick's time
// (k * 1000 / 60) is not exact either: a call due "at" a tick may come out a few units in the
// last place after it. Times this close count as the same time, so that such a call runs in
// that tick and not one tick late, and such calls keep their creation order.
constexpr double kSameTime = 1e-6;
}  // namespace

void Scheduler::runDue(double now) {
    now_ = std::max(now_, now);
    for (;;) {
        // Drop callbacks whose owner has gone, then take the earliest due one.
        constexpr size_t none = size_t(-1);
        size_t best = none;
        for (size_t i = 0; i < entries_.size();) {
            if (ownerGone(entries_[i])) {
                entries_.erase(entries_.begin() + i);
                continue;
            }
            const Entry& e = entries_[i];
            if (e.due <= now_ + kSameTime) {
                const Entry* b = best == none ? nullptr : &entries_[best];
                if (!b || e.due < b->due - kSameTime || (std::fabs(e.due - b->due) <= kSameTime && e.seq < b->seq))
                    best = i;
            }
            ++i;
        }
        if (best == none) return;
        auto fn = entries_[best].fn;
        if (entries_[best].interval > 0) {
            entries_[best].due += entries_[best].interval;
            entries_[best].seq = seq_++;
        } else {
            entries_.erase(entries_.begin() + best);
        }
        if (*fn) (*fn)();
    }
}

}  // namespace engine

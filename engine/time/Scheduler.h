#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DisplayObject;

// One-shot delays and repeating intervals in clock milliseconds. Callbacks run in due order,
// ties in creation order. Ids start at 1 and are never reused. A callback whose owner has
// left the stage (or was removed since the call was scheduled) is dropped; a null owner lives
// for the run.
class Scheduler {
public:
    int after(DisplayObject* owner, double ms, std::function<void()> fn);
    int every(DisplayObject* owner, double ms, std::function<void()> fn);
    void cancel(int id);           // 0 or a stale id does nothing
    bool active(int id) const;
    // Runs every callback due at or before `now`, in order. Callbacks scheduled meanwhile with
    // a due time <= now run too (a 0 ms delay runs after the handler that made it).
    void runDue(double now);
    double now() const { return now_; }
    void setNow(double t) { now_ = t; }
    size_t pending() const;
    // Earliest due time, or a negative value when nothing is pending.
    double nextDue() const;

private:
    struct Entry {
        int id;
        double due;
        double interval;  // 0 for one-shot
        uint64_t seq;
        std::weak_ptr<DisplayObject> owner;
        bool hasOwner;
        uint64_t epoch;
        std::shared_ptr<std::function<void()>> fn;
    };
    bool ownerGone(const Entry& e) const;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    uint64_t seq_ = 0;
    double now_ = 0;
};

}  // namespace engine

/*
 * Runs a colouring puzzle where a press on a region moves its clips on to their next colour frame,
 * and the picture is solved when the target clips show their wanted frames. A press on a swatch
 * only changes the indicator; it does not choose the colour a region gets. Both kinds of press
 * schedule the same delayed check, which tests the picture and the gates, then unwires everything
 * and wins.
 */
#include "puzzles/colouring/Colouring.h"

namespace puzzles {

using engine::Clip;
using engine::Event;
using engine::EventType;

// Builds target rows for clips that share one wanted frame: prefix "c" with frame 5 pairs each
// numbered name, such as "c2", with 5.
std::vector<std::pair<std::string, int>> targetFrames(const std::string& prefix, int from, int to, int frame) {
    std::vector<std::pair<std::string, int>> v;
    for (const std::string& n : numbered(prefix, from, to)) v.emplace_back(n, frame);
    return v;
}

Colouring::Colouring(ColouringParams p) : p_(std::move(p)) {
    exposeField("armed", &armed_);
    exposeField("solved", &solved_);
    onFrame(1, [this] {
        if (created_) return;
        created_ = true;
        buttonfunc();
    });
}

Clip* Colouring::clip(const std::string& path) const { return dynamic_cast<Clip*>(find(path)); }

void Colouring::buttonfunc() {
    for (size_t k = 1; k <= p_.swatchFrames.size(); ++k)
        if (Clip* s = dynamic_cast<Clip*>(getChildByName(p_.swatchPrefix, int(k)))) {
            s->gotoAndStop(int(k));
            s->buttonMode = true;
            s->on(EventType::Press, this, &Colouring::swatchTap);
        }
    for (const ColourRegion& r : p_.regions)
        if (Clip* t = clip(r.trigger)) {
            t->buttonMode = true;
            t->on(EventType::Press, this, &Colouring::regionTap);
        }
    armed_ = true;
}

// Mirrors buttonfunc; a listener added there has to be removed here too.
void Colouring::unwire() {
    for (size_t k = 1; k <= p_.swatchFrames.size(); ++k)
        if (auto* s = getChildByName(p_.swatchPrefix, int(k))) {
            s->buttonMode = false;
            s->off(EventType::Press, this, &Colouring::swatchTap);
        }
    for (const ColourRegion& r : p_.regions)
        if (auto* t = find(r.trigger)) {
            t->buttonMode = false;
            t->off(EventType::Press, this, &Colouring::regionTap);
        }
    armed_ = false;
}

void Colouring::swatchTap(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    // The swatch number is read from the clip's name after the prefix: with prefix "s", "s3" gives
    // 3.
    swatch(framework::numberAt(e.currentTarget->name, p_.swatchPrefix.size()));
}

void Colouring::regionTap(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    for (size_t r = 0; r < p_.regions.size(); ++r)
        if (find(p_.regions[r].trigger) == e.currentTarget) {
            stepRegion(r);
            return;
        }
}

void Colouring::swatch(int k) {
    if (k >= 1 && size_t(k) <= p_.swatchFrames.size())
        if (Clip* ind = clip(p_.indicator)) ind->gotoAndStop(p_.swatchFrames[size_t(k - 1)]);
    // The check is scheduled even for a number outside the swatches, which leaves the indicator
    // alone.
    after(p_.checkDelayMs, [this] { callfun(); });
}

void Colouring::stepRegion(size_t r) {
    if (r < p_.regions.size()) {
        const ColourRegion& reg = p_.regions[r];
        Clip* trigger = clip(reg.trigger);
        std::vector<Clip*> group;
        for (const std::string& g : reg.group)
            if (Clip* c = clip(g)) group.push_back(c);
        Clip* test = reg.group.empty() ? nullptr : clip(reg.group.front());
        // The group's first clip decides for all: with 4 colours, a first clip on 3 moves on to 4,
        // and on the next press everything returns to 1.
        if (test && test->currentFrame() >= p_.colours) {
            for (Clip* c : group) c->gotoAndStop(1);
            if (trigger) trigger->gotoAndStop(1);
        } else if (reg.rule == ColourStep::FollowTrigger) {
            // Here the group copies the trigger's next frame and so falls into step with it, while
            // the other rule moves each clip on from its own frame and keeps their differences.
            // Without a trigger clip, next is 1.
            const int next = (trigger ? trigger->currentFrame() : 0) + 1;
            for (Clip* c : group) c->gotoAndStop(next);
            if (trigger) trigger->gotoAndStop(next);
        } else {
            for (Clip* c : group) c->gotoAndStop(c->currentFrame() + 1);
            if (trigger) trigger->gotoAndStop(trigger->currentFrame() + 1);
        }
    }
    after(p_.checkDelayMs, [this] { callfun(); });
}

// A target clip that can't be found counts as a mismatch, while an empty target matches at once.
bool Colouring::matches() const {
    for (const auto& [path, frame] : p_.target) {
        Clip* c = clip(path);
        if (!c || c->currentFrame() != frame) return false;
    }
    return true;
}

void Colouring::callfun() {
    // Quick presses leave several checks waiting, and each judges the frames as they are when it
    // runs. The solved flag lets only the first success through.
    if (solved_ || !matches() || !gatesHold(p_.gates)) return;
    solved_ = true;
    unwire();
    win(p_.success);
}

}  // namespace puzzles

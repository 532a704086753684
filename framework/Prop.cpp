// The end sequence of a level, and the prop clips of its scenes.
#include "framework/LevelParts.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/Rules.h"
#include "shell/Main.h"

namespace framework {

// ====================================================================== end

void Level::runEndSequence() {
    // A prop's end frame can be entered more than once; this latch keeps the score and counter
    // calls from being repeated.
    if (ended_) return;
    ended_ = true;
    for (const std::string& n : p_.end.hide) show(n, false);
    if (p_.end.showStop) showStop(true);
    if (shell::Main* m = shell()) {
        if (DisplayObject* o = m->options()) o->setVisible(false);
        if (p_.end.incFunc) m->incFunc();
        m->scoreFunc(p_.level);
    }
    // A delay of 0 or less calls endFunction before this method returns; 2000 would call it two
    // seconds later.
    if (p_.end.delayMs > 0)
        after(p_.end.delayMs, [this] { endFunction(); });
    else
        endFunction();
}

void Level::endFunction() {
    if (shell::Main* m = shell()) m->gotoAndStop("escapepage");
}

// ====================================================================== Prop

Prop::Prop() = default;

Level* Prop::level() const {
    for (Container* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<Level*>(p)) return l;
    // A prop with no Level among its ancestors, such as one not yet attached, falls back to the
    // current level.
    return Level::current();
}

bool Prop::flag(const std::string& name) const {
    Level* l = level();
    // Without a level every flag reads as false, so rules that depend on one do nothing.
    return l && l->flag(name);
}

void Prop::onFrame(int frame, std::function<void()> fn) {
    auto& list = frameFns_[frame];
    // Only the first step for a frame installs a script; later ones join the list that script
    // reads on entry. The script runs a copy, so a step may add to the list without upsetting the
    // loop, and the addition first runs on the next entry.
    if (list.empty())
        addFrameScript(frame, [this, frame] {
            // The frame's work stops once a step of it has moved the clip on (a restore).
            auto fns = frameFns_[frame];
            for (auto& f : fns) {
                if (currentFrame() != frame) break;
                f();
            }
        });
    list.push_back(std::move(fn));
}

void Prop::step(int frame, double ms, int to) {
    // With to left at 0, step(2, 300) leads to frame 3.
    const int target = to > 0 ? to : frame + 1;
    onFrame(frame, [this, frame, ms, target] {
        after(ms, [this, frame, target] {
            // If a tap or a restore has moved the clip on during the delay, the timer must not
            // pull it to target.
            if (currentFrame() == frame) gotoAndStop(target);
        });
    });
}

void Prop::restore(int frame, std::vector<std::pair<std::string, int>> rules) {
    onFrame(frame, [this, rules = std::move(rules)] {
        // The loop doesn't stop at a match: with {a, 3} and {b, 5} both set, the clip goes to 3
        // and then 5. List a restore before the frame's other rules, since the move makes onFrame
        // skip those that follow.
        for (const auto& [f, target] : rules)
            if (flag(f)) gotoAndStop(target);
    });
}

void Prop::restoreChild(int frame, const std::string& child, std::vector<std::pair<std::string, int>> rules) {
    onFrame(frame, [this, child, rules = std::move(rules)] {
        auto* c = dynamic_cast<Clip*>(find(child));
        if (!c) return;
        // Only the child moves here, so the remaining steps of the prop's own frame still run.
        for (const auto& [f, target] : rules)
            if (flag(f)) c->gotoAndStop(target);
    });
}

void Prop::pickup(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->strip().wirePickup(find(child));
    });
}

void Prop::hideIf(int frame, const std::string& child, const std::string& f) {
    onFrame(frame, [this, child, f] {
        if (flag(f))
            if (DisplayObject* o = find(child)) o->setVisible(false);
    });
}

void Prop::link(int frame, const std::string& child, const std::string& label) {
    onFrame(frame, [this, child, label] {
        if (Level* l = level()) l->wireSceneLink(find(child), label);
    });
}

void Prop::use(int frame, const std::string& child, UsePair pair) {
    onFrame(frame, [this, child, pair = std::move(pair)] {
        if (Level* l = level()) l->uses().wireOwn(find(child), pair);
    });
}

void Prop::hotspot(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->wireHotspot(find(child));
    });
}

void Prop::counterPiece(int frame, const std::string& child) {
    onFrame(frame, [this, child] {
        if (Level* l = level()) l->strip().wireCounterPiece(find(child));
    });
}

void Prop::clueTap(int frame, const std::string& child, const std::string& f, int to) {
    onFrame(frame, [this, child, f, to] {
        DisplayObject* c = find(child);
        if (!c) return;
        c->buttonMode = true;
        c->on(engine::EventType::Press, "clue:" + child, [this, f, to](Event&) {
            // The flag is set before the move, so rules on the target frame that test it find it
            // set.
            if (Level* l = level()) l->setFlag(f);
            gotoAndStop(to);
        });
    });
}

void Prop::endFrame(int frame) {
    onFrame(frame, [this] {
        if (Level* l = level()) l->runEndSequence();
    });
}

}  // namespace framework

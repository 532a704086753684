/*
 * Runs a lock of stepping cells from creation to opening. Entering frame 1 sets the start frames
 * and then wires the taps, at once or after a delay. A tap turns a cell and tests the lock, or
 * only selects a cell when the lock has a button, whose press then turns and tests. A passed test
 * calls open, which drops the listeners if asked and starts the success step inherited from
 * Puzzle.
 */
#include "puzzles/diallock/DialLock.h"

#include <algorithm>

namespace puzzles {

using engine::Clip;
using engine::Container;
using engine::Event;

bool Answer::accepts(int frame) const { return std::find(frames.begin(), frames.end(), frame) != frames.end(); }

// Overwrites these four fields whatever the caller put in them; all others pass through unchanged.
DialLockParams runningCountLock(DialLockParams p) {
    p.cellPrefix = "z";
    p.test = Test::RunningCount;
    p.wireDelayMs = 300;
    p.dropCursor = false;
    return p;
}

DialLockParams runningCountLock(int frames, std::vector<Answer> answers, std::vector<std::string> gates,
                                Success success) {
    return runningCountLock({.frames = frames, .answers = std::move(answers), .gates = std::move(gates),
                             .success = std::move(success)});
}

// counts_ is sized from p_, which is declared before it and so already built. Cells are numbered
// from 1, so slot 0 is spare.
DialLock::DialLock(DialLockParams p) : p_(std::move(p)), counts_(p_.answers.size() + 1, 1) {
    exposeField("count", &count_);
    exposeField("armed", &armed_);
    exposeField("opened", &opened_);
    exposeField("st1", &selected_);
    if (p_.ownCounts)
        for (int k = 1; k <= cells(); ++k)
            exposeField("countu" + std::to_string(k), &counts_[size_t(k)]);
    onFrame(1, [this] {
        // Frame 1 can be entered again; without this guard the start frames would be reset and the
        // cells wired twice.
        if (created_) return;
        created_ = true;
        for (size_t k = 0; k < p_.startFrames.size(); ++k)
            if (Clip* c = cell(int(k) + 1)) c->gotoAndStop(p_.startFrames[k]);
        showMark(cellHolder(), p_.mark, nullptr);
        if (p_.wireDelayMs > 0)
            after(p_.wireDelayMs, [this] { wire(); });
        else
            wire();
    });
}

Container* DialLock::cellHolder() const {
    if (p_.holder.empty()) return const_cast<DialLock*>(this);
    return dynamic_cast<Container*>(find(p_.holder));
}

Clip* DialLock::cell(int k) const {
    const Container* in = cellHolder();
    return in ? dynamic_cast<Clip*>(in->getChildByName(p_.cellPrefix, k)) : nullptr;
}

// The clip that steps may differ from the one tapped. turn and right both go through here, so the
// clip that moves is the clip that is tested; a missing one gives nullptr, which turn ignores and
// right counts as wrong.
Clip* DialLock::face(int k) const {
    Clip* base = cell(k);
    if (!p_.display.empty()) {
        const Container* in = this;
        if (!p_.holder.empty()) in = dynamic_cast<const Container*>(find(p_.holder));
        base = in ? dynamic_cast<Clip*>(in->getChildByName(p_.display, k)) : nullptr;
    }
    if (base && !p_.inner.empty()) base = dynamic_cast<Clip*>(base->find(p_.inner));
    return base;
}

int DialLock::ownCount(int k) const { return k >= 1 && k <= cells() ? counts_[size_t(k)] : 0; }

int DialLock::frameCount(int k) const {
    if (p_.frames > 0) return p_.frames;
    Clip* f = face(k);
    return f ? f->totalFrames() : 1;
}

void DialLock::wire() {
    // The flag is read when wiring happens, so after any delay. If it is set, armed_ stays false
    // and later taps do nothing.
    if (!p_.wireUnless.empty()) {
        framework::Level* l = level();
        if (l && l->flag(p_.wireUnless)) return;
    }
    for (int k = 1; k <= cells(); ++k)
        if (Clip* c = cell(k)) {
            c->buttonMode = true;
            c->on(p_.tapEvent, this, &DialLock::tapCell);
        }
    if (!p_.button.empty())
        if (auto* b = find(p_.button)) {
            b->buttonMode = true;
            b->on(engine::EventType::Press, this, &DialLock::tapButton);
        }
    armed_ = true;
}

void DialLock::unwire() {
    for (int k = 1; k <= cells(); ++k)
        if (Clip* c = cell(k)) {
            c->off(p_.tapEvent, this, &DialLock::tapCell);
            if (p_.dropCursor) c->buttonMode = false;
        }
    if (!p_.button.empty())
        if (auto* b = find(p_.button)) {
            b->off(engine::EventType::Press, this, &DialLock::tapButton);
            if (p_.dropCursor) b->buttonMode = false;
        }
    showMark(cellHolder(), p_.mark, nullptr);
    armed_ = false;
}

void DialLock::tapCell(Event& e) {
    if (!armed_ || !e.currentTarget) return;
    const int k = framework::numberAt(e.currentTarget->name, 1);
    // Keeps k valid as an index into counts_ and, less one, into the answers.
    if (k < 1 || k > cells()) return;
    if (!p_.button.empty()) {
        selected_ = k;  // the disc lock: a disc tap only selects, and the mark shows which
        showMark(cellHolder(), p_.mark, cell(k));
        return;
    }
    turn(k);
    check();
}

void DialLock::tapButton(Event&) {
    if (!armed_) return;
    // With nothing selected yet no cell turns, but the test still runs.
    if (selected_ > 0) turn(selected_);
    check();
}

void DialLock::turn(int k) {
    Clip* f = face(k);
    if (!f) return;
    const int last = frameCount(k);
    if (p_.ownCounts) {
        int& c = counts_[size_t(k)];
        // With last = 10 a count goes 9, 10, 1. The count decides the frame here, so the frame the
        // clip showed before does not matter.
        c = c >= last ? 1 : c + 1;
        f->gotoAndStop(c);
        return;
    }
    const int cur = f->currentFrame();
    f->gotoAndStop(cur >= last ? 1 : cur + 1);
}

bool DialLock::right(int k) const {
    if (p_.ownCounts) return p_.answers[size_t(k - 1)].accepts(counts_[size_t(k)]);
    Clip* f = face(k);
    return f && p_.answers[size_t(k - 1)].accepts(f->currentFrame());
}

bool DialLock::check() {
    const int n = cells();
    // Without this a lock with no answers would pass the all-at-once loop and open.
    if (n == 0) return false;
    const bool gates = gatesHold(p_.gates);
    if (p_.test == Test::RunningCount) {
        // The count carries over between taps; with one cell changed per tap it reaches K on
        // exactly the tap that leaves every cell right while the gates hold.
        for (int i = 1; i <= n; ++i) {
            if (gates && right(i)) {
                // With four cells and only the first wrong, a walk ends with count_ at 3; the tap
                // that corrects cell 1 makes it 4 at i = 1 and opens the lock.
                if (++count_ >= n) {
                    open();
                    return true;
                }
            } else {
                // A wrong cell or an unset gate restarts the run, so between taps count_ holds the
                // number of right cells at the end of the row.
                count_ = 0;
            }
        }
        return false;
    }
    if (!gates) return false;
    for (int i = 1; i <= n; ++i)
        if (!right(i)) return false;
    open();
    return true;
}

void DialLock::open() {
    opened_ = true;
    // Comes before win, so that taps during the success delay find the lock disarmed and cannot
    // open it again.
    if (p_.disarm) unwire();
    takeOut(p_.takeOut);
    win(p_.success);
}

}  // namespace puzzles

/*
 * Shifts lines of a tile grid cyclically and tests the result against a goal layout. The board's
 * state is the tiles' own frames: a press reads them all into c_, writes one line back from that
 * copy, then compares the whole grid. Entering a frame wires its buttons, while the start layout
 * is set once, so coming back to frame 1 keeps the player's board.
 */
#include "puzzles/shift/Shift.h"

#include "framework/Level.h"

namespace puzzles {

Shift::Shift(ShiftSpec spec) : spec_(std::move(spec)) {
    onFrame(1, [this] {
        stop();
        if (laidOut_) return;
        laidOut_ = true;
        setLayout(spec_.start);
    });
    if (spec_.success.selfFrame > 1 && !spec_.pickup.empty()) pickup(spec_.success.selfFrame, spec_.pickup);
}

void Shift::onFrameEntered(int frame) {
    Puzzle::onFrameEntered(frame);
    wireButtons();
}

void Shift::wireButtons() {
    for (int n = 1; n <= buttonCount(); ++n)
        if (DisplayObject* b = find(spec_.buttonPrefix + std::to_string(n))) {
            b->on(spec_.event, this, &Shift::puzfun);
            b->buttonMode = true;
        }
}

// The range check matters because names run on across rows: with 4 columns, row 1 column 5 would
// otherwise give f5, the first tile of row 2.
engine::Clip* Shift::tile(int row, int col) const {
    if (row < 1 || row > spec_.rows || col < 1 || col > spec_.cols) return nullptr;
    return dynamic_cast<engine::Clip*>(find(spec_.tilePrefix + std::to_string((row - 1) * spec_.cols + col)));
}

std::vector<int> Shift::layout() const {
    std::vector<int> v;
    for (int r = 1; r <= spec_.rows; ++r)
        for (int c = 1; c <= spec_.cols; ++c) {
            engine::Clip* t = tile(r, c);
            v.push_back(t ? t->currentFrame() : 0);
        }
    return v;
}

void Shift::setLayout(const std::vector<int>& values) {
    for (int r = 1; r <= spec_.rows; ++r)
        for (int c = 1; c <= spec_.cols; ++c) {
            const size_t i = size_t((r - 1) * spec_.cols + (c - 1));
            if (i >= values.size()) return;
            if (engine::Clip* t = tile(r, c)) t->gotoAndStop(values[i]);
        }
}

bool Shift::atGoal() const { return layout() == spec_.goal; }

void Shift::puzfun(engine::Event& e) {
    if (e.currentTarget) press(framework::numberAt(e.currentTarget->name, size_t(spec_.buttonOffset)));
}

void Shift::press(int n) {
    const int R = spec_.rows, C = spec_.cols;
    if (n < 1 || n > buttonCount()) return;
    // The shift reads from this copy, since writing the line tile by tile would overwrite values
    // still to be moved.
    c_ = layout();
    for (int v : c_)
        if (v == 0) return;  // a tile is missing: nothing to shift
    auto at = [&](int r, int c) { return c_[size_t((r - 1) * C + (c - 1))]; };
    auto put = [&](int r, int c, int v) {
        if (engine::Clip* t = tile(r, c)) t->gotoAndStop(v);
    };
    // Brings a 1-based index one step outside the line back to its other end: with count 3, 4
    // becomes 1 and 0 becomes 3. Adding count keeps the remainder from going negative.
    auto wrap = [](int i, int count) { return (i - 1 + count) % count + 1; };
    if (n <= C) {  // column n up
        // Each tile takes the value below it, so a column showing 1, 3, 1 becomes 3, 1, 1.
        for (int r = 1; r <= R; ++r) put(r, n, at(wrap(r + 1, R), n));
    } else if (n <= C + R) {  // row right
        const int row = n - C;
        for (int c = 1; c <= C; ++c) put(row, c, at(row, wrap(c - 1, C)));
    } else if (n <= 2 * C + R) {  // column down, from the last column
        // Counts backwards: on the 3 by 4 board, button 8 gives 8 + 3 + 1 - 8 = column 4 and
        // button 11 gives column 1.
        const int col = 2 * C + R + 1 - n;
        for (int r = 1; r <= R; ++r) put(r, col, at(wrap(r - 1, R), col));
    } else {  // row left, from the last row
        const int row = 2 * C + 2 * R + 1 - n;
        for (int c = 1; c <= C; ++c) put(row, c, at(row, wrap(c + 1, C)));
    }
    framework::Level* l = level();
    // The level is checked for null before its flags are read. A failed gate leaves the shifted
    // tiles as they are.
    if (!atGoal() || !l || !l->allFlags(spec_.gates)) return;
    win(spec_.success);
}

}  // namespace puzzles

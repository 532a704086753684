/*
 * Steps colour cells on taps and decides when the board is solved. Entering frame 1 wires the
 * cells and reads the row flags from what is drawn; after that each tap refreshes the flag of its
 * own row, and test() trusts those flags instead of reading every cell again. Once solved_ is set,
 * taps and rewiring do nothing.
 */
#include "puzzles/colourrow/ColourRow.h"

#include <algorithm>

namespace puzzles {

namespace {
const char* const kCellTag = "colourrow.cell";
}

ColourRow::ColourRow(ColourRowSpec spec) : spec_(std::move(spec)) {
    // Rows count from 1, so slot 0 is spare: 4 rows take 5 entries. A negative row count is
    // treated as 0.
    rowFlags_.assign(size_t(std::max(spec_.rows, 0) + 1), 1);
    for (int r = 1; r <= spec_.rows; ++r)
        exposeField("t" + std::to_string(r),
                    engine::Field{[this, r] { return std::string(rowDone(r) ? "true" : "false"); }, {}});
    onFrame(1, [this] {
        stop();
        wireCells();
    });
    if (spec_.success.selfFrame > 1 && !spec_.pickup.empty()) pickup(spec_.success.selfFrame, spec_.pickup);
}

engine::Clip* ColourRow::cellClip(int row, int cell) const {
    auto* r = dynamic_cast<engine::Container*>(find(spec_.rowPrefix + std::to_string(row)));
    return r ? r->child<engine::Clip>(spec_.cellPrefix + std::to_string(cell)) : nullptr;
}

int ColourRow::cellFrame(int row, int cell) const {
    engine::Clip* c = cellClip(row, cell);
    return c ? c->currentFrame() : 0;
}

bool ColourRow::rowDone(int row) const {
    return row >= 1 && row <= spec_.rows && rowFlags_[size_t(row)] != 0;
}

void ColourRow::wireCells() {
    // Coming back to frame 1 after the win must not make the cells live again.
    if (solved_) return;
    for (int r = 1; r <= spec_.rows; ++r) {
        // The flags follow the drawn cells, so a row drawn mixed is not taken as done.
        rowFlags_[size_t(r)] = rowAlike(r) ? 1 : 0;
        for (int k = 1; k <= spec_.cells; ++k) {
            engine::Clip* c = cellClip(r, k);
            if (!c) continue;
            c->addEventListener(spec_.event, engine::HandlerKey{c, kCellTag},
                                [this, r, k](engine::Event&) { tapCell(r, k); });
            c->buttonMode = true;
        }
    }
}

void ColourRow::disarm() {
    for (int r = 1; r <= spec_.rows; ++r)
        for (int k = 1; k <= spec_.cells; ++k)
            if (engine::Clip* c = cellClip(r, k)) {
                c->removeEventListener(spec_.event, engine::HandlerKey{c, kCellTag});
                c->buttonMode = false;
            }
}

void ColourRow::puzfun(engine::Event& e) {
    for (int r = 1; r <= spec_.rows; ++r)
        for (int k = 1; k <= spec_.cells; ++k)
            if (cellClip(r, k) == e.currentTarget) {
                tapCell(r, k);
                return;
            }
}

void ColourRow::tapCell(int row, int cell) {
    if (solved_ || row < 1 || row > spec_.rows) return;
    engine::Clip* c = cellClip(row, cell);
    if (!c) return;
    // A cell with fewer frames than `colours` wraps at its own end: with 4 colours and 3 frames,
    // frame 3 goes back to 1.
    const int last = std::max(1, std::min(spec_.colours, c->totalFrames()));
    c->gotoAndStop(c->currentFrame() >= last ? 1 : c->currentFrame() + 1);
    if (!rowAlike(row)) {
        rowFlags_[size_t(row)] = 0;
        return;
    }
    rowFlags_[size_t(row)] = 1;
    if (!test()) return;
    // Set before win(), so no tap during the success delay can win a second time.
    solved_ = true;
    disarm();
    win(spec_.success);
}

bool ColourRow::rowAlike(int row) const {
    const int first = cellFrame(row, 1);
    // A missing cell reads as frame 0. Without its first cell a row is never alike, and a later
    // gap differs from the first cell.
    if (first == 0) return false;
    for (int k = 2; k <= spec_.cells; ++k)
        if (cellFrame(row, k) != first) return false;
    return true;
}

// One cell per row is enough to compare, because a set flag means the whole row shows that frame.
// Rows showing 1, 2, 3, 2 fail when row 4 meets row 2.
bool ColourRow::test() const {
    for (int r = 1; r <= spec_.rows; ++r) {
        if (!rowDone(r)) return false;
        for (int q = 1; q < r; ++q)
            if (cellFrame(q, 1) == cellFrame(r, 1)) return false;
    }
    return true;
}

}  // namespace puzzles

#pragma once
// The colour-row board: rows of colour cells; a tap steps a cell to its next colour (the last
// back to the first). Solved when every row shows one colour and the rows all differ. It needs
// no gate flag.
//
// A level gives the family its board's data in a row of its class table (level 3's `colorbox`):
//
//   {"puz6", framework::made<puzzles::ColourRow>(puzzles::ColourRowSpec{
//        .success = {.delayMs = 400, .openFlag = "open11",
//                    .selfFrame = 2, .flagAtWin = true},
//        .pickup = "thing3"})},
//
// (The defaults of ColourRowSpec are exactly that board, so `made<puzzles::ColourRow>(ColourRowSpec{})`
// does the same.) The drawing names the row ("class": "puz6"); every instance of it is a
// board of its own, made afresh on each entry of the scene that shows it.
//
// Drawing, instance names:
//   - frame 1: the rows `rec1`..`rec<rows>` as children of the board, each holding the cells
//     `r1`..`r<cells>`; a cell is a clip of `colours` frames, one colour each (its value is its
//     frame). The rows are placed on frame 1 only.
//   - frame 2 (`success.selfFrame`): the opened box holding the pick-up `thing3` (`pickup`),
//     wired to the level's pick-up handler and hidden once its item was taken.
//   A row prefix or cell prefix may carry a dotted path ("board.rec") to reach into a holder.
//
// Behaviour: the cells are wired on entering frame 1 (hand cursor, `event`, press by
// default). A tap steps the cell and tests its row: a row whose cells all show one frame sets
// its row flag and runs the success test, a mixed row clears it. The success test wants every
// row flag and pairwise different first cells. On success: the open flag at once, every cell
// loses its listener and hand cursor, `delayMs` later the board goes to its frame 2, and the
// shell is asked for an interstitial at the winning tap (puzzles/common/Puzzle.h).
// The row flags `t1`..`t<rows>` are fields (`expect level..colorbox.t1 true`); they are read
// from the drawn cells when the board is made, so a drawing that starts a row mixed starts
// with that row's flag clear.
// The level's scene scripts send a board to frame 2 while the open flag is set (restores).
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct ColourRowSpec {
    int rows = 4;                   // rec1..rec4
    int cells = 4;                  // r1..r4 in each row
    int colours = 4;                // frames of a cell
    std::string rowPrefix = "rec";
    std::string cellPrefix = "r";
    engine::EventType event = engine::EventType::Press;
    Success success{.delayMs = 400, .openFlag = "open11", .selfFrame = 2, .flagAtWin = true};
    std::string pickup = "thing3";  // on success.selfFrame; "" : none
};

class ColourRow : public Puzzle {
public:
    explicit ColourRow(ColourRowSpec spec);

    const ColourRowSpec& spec() const { return spec_; }
    // A tap on cell `cell` of row `row` (1-based), as a press on that cell does.
    void tapCell(int row, int cell);
    void puzfun(engine::Event& e);  // the cells' tap handler (the cell is e.currentTarget)
    bool rowDone(int row) const;    // the row flag t<row>
    bool solved() const { return solved_; }
    int cellFrame(int row, int cell) const;  // 0 when the cell is missing
    engine::Clip* cellClip(int row, int cell) const;

protected:
    void disarm();

private:
    void wireCells();
    bool rowAlike(int row) const;
    bool test() const;

    ColourRowSpec spec_;
    std::vector<char> rowFlags_;  // index 1..rows
    bool solved_ = false;
};

}  // namespace puzzles

#pragma once
// The shift puzzle: a grid of tiles, each showing one of a few values, with a button per line
// and direction that shifts one row or one column by one place, cyclically. Solved when the
// tiles show the goal layout while the level's gate flags hold.
//
// A level gives the family its puzzle's data in a row of its class table (level 5's `cbox` in panel 1):
//
//   {"sol5", framework::made<puzzles::Shift>(puzzles::ShiftSpec{
//        .gates = {"th3"},
//        .success = {.delayMs = 0, .openFlag = "open10", .freefun = 2,
//                    .selfFrame = 2, .interAd = puzzles::Ad::InStep},
//        .pickup = "thing10"})},
//
// (The defaults of ShiftSpec are exactly that puzzle, start and goal layouts included, so
// `made<puzzles::Shift>(ShiftSpec{})` does the same.) The drawing names the row ("class":
// "sol5").
//
// Drawing, instance names (direct children of the puzzle; a dotted prefix reaches into a
// holder):
//   - tiles `f1`..`f<rows*cols>`, row by row, left to right (row 1 is f1..f4, row 2 f5..f8,
//     row 3 f9..f12); a tile is a clip of as many frames as there are values (4); its value is
//     its frame;
//   - buttons `b1`..`b<2*(rows+cols)>`, numbered once around the lines: columns 1..cols up
//     (b1..b4), rows 1..rows right (b5..b7), columns cols..1 down (b8..b11), rows rows..1 left
//     (b12..b14). The wrapping value goes to the other end of its line;
//   - frame 1: the board (tiles and buttons); frame 2 (`success.selfFrame`): the opened box with
//     the pick-up `thing10` (`pickup`), wired to the level's pick-up handler and hidden once
//     its item was taken. Whether frame 2 still shows tiles and buttons is the drawing's
//     choice; buttons shown there keep working.
//
// Behaviour: entering a frame wires every button there (on `event`, press by default, hand
// cursor); the first entry of frame 1 sets the start layout. A press takes every tile's value,
// shifts the button's line from those values, then tests: goal layout and every gate flag set
// runs the success step (puzzles/common/Puzzle.h) at once: the open flag, freefun<K> (the
// clue item leaves, once), the puzzle to frame 2, the interstitial. The buttons stay wired, so
// forming the goal again repeats the step (the flag and the clue item are done by then; the
// shell is asked for another interstitial). A press while a tile is missing shifts nothing.
// The puzzle lives as long as its holder (a close-up panel: as long as the level), and keeps
// its layout between openings.
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace puzzles {

struct ShiftSpec {
    int rows = 3;
    int cols = 4;
    std::string tilePrefix = "f";
    std::string buttonPrefix = "b";
    int buttonOffset = 1;  // the button number follows the first letter of its name
    // Layouts, row by row (rows * cols values, each 1..the tiles' frame count).
    std::vector<int> start{1, 2, 3, 4,  3, 4, 4, 3,  1, 4, 2, 3};
    std::vector<int> goal{3, 4, 1, 3,  2, 4, 4, 2,  3, 1, 4, 3};
    std::vector<std::string> gates{"th3"};  // room flags of the level needed besides the goal
    engine::EventType event = engine::EventType::Press;
    Success success{.delayMs = 0, .openFlag = "open10", .freefun = 2, .selfFrame = 2, .interAd = Ad::InStep};
    std::string pickup = "thing10";  // on success.selfFrame; "" : none
};

class Shift : public Puzzle {
public:
    explicit Shift(ShiftSpec spec);

    const ShiftSpec& spec() const { return spec_; }
    int buttonCount() const { return 2 * (spec_.rows + spec_.cols); }
    // A press of button n (1..buttonCount()), as a press on `b<n>` does; others do nothing.
    void press(int n);
    void puzfun(engine::Event& e);  // the buttons' press handler (number from the name)
    // The tiles' values row by row (0 for a missing tile).
    std::vector<int> layout() const;
    void setLayout(const std::vector<int>& values);
    bool atGoal() const;
    engine::Clip* tile(int row, int col) const;  // 1-based

protected:
    void onFrameEntered(int frame) override;

private:
    void wireButtons();

    ShiftSpec spec_;
    std::vector<int> c_;  // the values taken at the start of the last press (c1..)
    bool laidOut_ = false;
};

}  // namespace puzzles

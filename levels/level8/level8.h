#pragma once
// Level 8: the overview "bg1" with thirteen links, its zoom scenes (frames 2..26, "s1".."s25"),
// fourteen items, nine close-up panels, the coins (a counter item of five), four dial locks,
// the disc box, the dollhouse colouring, the coin box, the card reader and the door keypad.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level8/row.cpp). The keypad of "s25" is a puzzles::KeypadPad owned by the level.
#include "framework/Level.h"
#include "puzzles/keypad/Keypad.h"

namespace room8 {

class level8 : public framework::Level {
public:
    level8();

private:
    puzzles::KeypadPad pad_;
};

}  // namespace room8

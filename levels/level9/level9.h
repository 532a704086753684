#pragma once
// Level 9: the overview "bg1" and its zoom scenes, the screwed panel `sec_bg` that item 5
// opens, and behind it the second overview "s1" with the second area; 18 items, 8 close-up
// panels (items 4, 1, 6, 8, 10, 12, 13, 16), 10 use hotspots, eight dial locks, the needle
// clock and the tile board; the exit door in "s39" and the end clip in "s38".
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level9/row.cpp).
#include "framework/Level.h"

namespace room9 {

class level9 : public framework::Level {
public:
    level9();
};

}  // namespace room9

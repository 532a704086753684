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

private:
    // Restores shared by the scenes that show the same prop.
    void restoreDesk();     // draw1, draw2, draw3 (a view or the openables)
    void restoreClock();    // arrowpuz
    void restorePanel();    // sec_bg
    void restoreBoard();    // swappuz
    void restoreBox();      // cutboxx
    void restoreWardrobe(); // alamary.alamary1
    // Wires `link` to `label` and hides it once `done` is set.
    void sceneLink(const std::string& link, const std::string& label, const std::string& done);
};

}  // namespace room9

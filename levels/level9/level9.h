#pragma once
// Level 9: the overview "bg1" and its zoom scenes, the screwed panel `sec_bg` that item 5
// opens, and behind it the second overview "s1" with the second area; 18 items, 8 close-up
// panels (items 4, 1, 6, 8, 10, 12, 13, 16), 10 use hotspots, eight dial locks, the needle
// clock and the tile board; the exit door in "s39" and the end clip in "s38".
//
// The shared room mechanics come from framework::Level; the level's own names map onto it:
//   startGame -> startFunction, hitfun / hitjfun -> linkTap, backfun -> backTap, addfun ->
//   pickUpTap, selectfn -> selectTap, hitfunction -> useTap, stagefix -> deselect,
//   freefun1..4 -> freefun(k), tweeningFunc9 -> endFunction.
#include "framework/Level.h"

namespace room9 {

class level9 : public framework::Level {
public:
    level9();

    void startGame() { startFunction(); }
    void freefun1() { freefun(1); }
    void freefun2() { freefun(2); }
    void freefun3() { freefun(3); }
    void freefun4() { freefun(4); }
    void tweeningFunc9() { endFunction(); }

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

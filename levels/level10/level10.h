#pragma once
// Level 10: the living room in two views ("bg1" and "s1") that zoom in place, thirteen items,
// four close-up panels (the paper, the remote, the bottle, the pouch), a dial lock in the case,
// the keypad box and the door.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level10/row.cpp).
#include "framework/Level.h"

namespace room10 {

class level10 : public framework::Level {
public:
    level10();

    // The TV cabinet's first opener `hita1` is offered whenever the cabinet is not showing its
    // left side and items 3 and 4 are not both taken, so an item left behind there can always
    // be reached again. View 1's script and the cabinet's openers call it.
    void offerCabinet();

protected:
    // The cabinet closes the first time items 3 and 4 are both taken (gg) and the first time
    // item 5 is taken (gg1).
    void onPicked(int n) override;
};

}  // namespace room10

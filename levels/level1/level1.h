#pragma once
// Level 1: one room of twelve scenes ("s1" overview, "s2".."s12" close views), sixteen items,
// three close-up panels (items 2, 6 and 9), a TV switched on with a remote and a clock
// assembled from items, which gives the key of the door.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level1/row.cpp).
// What is the level's own lives here: its use table, scene rows and restores, the clock's
// completion check `func` and `f7`, and the back button coming back with the key.
#include <string>
#include <vector>

#include "framework/Level.h"

namespace room1 {

class level1 : public framework::Level {
public:
    level1();

    // The clock's completion check, 100 ms after each part: all three parts in and a15
    // unset -> a15, clock to frame 2 (when "s10" is shown).
    void func();
    // 300 ms after the cord: the level goes to "s12", where the key lies.
    void f7();

protected:
    void onPicked(int n) override;
};

}  // namespace room1

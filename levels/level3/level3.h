#pragma once
// Level 3: the overview "bg1" and nineteen zoom scenes "zoom1".."zoom19", twelve items, four
// close-up panels (items 1 to 4), five dial locks, the colour box, a clock that takes three
// gems and a hand and releases the door key, and the door with its exit hall.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level3/row.cpp). The exit chain is framework/Exit.h.
#include <string>

#include "framework/Level.h"

namespace room3 {

class level3 : public framework::Level {
public:
    level3();

protected:
    // Taking item 7 also takes its mark `thingks7` out of the brick (once, fr6).
    void onPicked(int n) override;

private:
    // The clock's light pv<k> at full opacity.
    void light(int k);
};

}  // namespace room3

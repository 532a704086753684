#pragma once
// Level 4, the room of the cuckoo clock: the overview "bg1" and the zoom scenes "zoom1" to
// "zoom18", eleven items (1 to 4 open close-ups), three dial locks (solve1..solve3), the
// clock-hands puzzle solve4 and a cuckoo clock assembled from four items, whose mouth holds the
// door key.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level4/row.cpp).
// What is the level's own lives here: the scene scripts and restores, the use table, the fan
// switch; the props' rules (Props.cpp) and its four puzzles (Puzzles.cpp) are tables
// (levels/level4/Classes.h).
#include <string>

#include "framework/Level.h"

namespace room4 {

class level4 : public framework::Level {
public:
    level4();

private:
    // The fan switch okp on "zoom6" (on click): the fan runs, its ribbons show the colours.
    void switchFanOn(engine::Event& e);
};

}  // namespace room4

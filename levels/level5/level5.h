#pragma once
// Level 5, the clockmaker's study: the overview "bg1" and the zoom scenes "zoom2".."zoom19"
// (frame 21 and "zoom1", "zoom12" are never reached), fourteen items, five close-up panels
// (items 1 to 5), three dial locks (sol1, sol2, sol3), the wall clock's hands (sol4) and the
// puzzle box's shift board (sol5). Item 14, the door key, opens the door on "zoom17".
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level5/row.cpp).
// What is the level's own lives here: the scene scripts with their restores and the use table;
// its props and puzzles are tables (levels/level5/Classes.h).
#include <string>

#include "framework/Level.h"

namespace room5 {

class level5 : public framework::Level {
public:
    level5();

protected:
    void onPicked(int n) override;  // the tile chart taken lights the puzzle box's lamp

private:
    void setAlpha(const std::string& path, double a);
};

}  // namespace room5

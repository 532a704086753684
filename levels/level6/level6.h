#pragma once
// Level 6: the flat with the hidden door. The overview "bg1" and its zoom scenes; the key
// opens the door on "s14" to the second area, whose overview is "s1"; the locker on "s29"
// is the way out. Fourteen items (item 10 the counter of four buttons), seven close-up panels,
// four dial locks, the swap box, the maze, the pipe board, the star board and the card game.
//
// The room mechanics every level shares come from framework::Level, told by the level's row
// (levels/level6/row.cpp).
#include <array>
#include <string>

#include "framework/Level.h"

namespace room6 {

class level6 : public framework::Level {
public:
    level6();

    // The card game's last board (myvar1..myvar12), drawn again by the board mirror.
    int myvar(int k) const { return k >= 1 && k <= 12 ? myvar_[size_t(k)] : 0; }

private:
    // The locker's lock once open: its displays show the code, its buttons take no taps.
    void showOpenCode();
    // A counter piece used on socket k (1..4): the level moves on to "s21" after 800 ms.
    void socketUsed();

    std::array<int, 13> myvar_{};
};

}  // namespace room6

#pragma once
// The rows of the levels: each level's row lives in its own folder (levels/levelN/row.cpp);
// levels::row(n) is the one list of them.
#include "framework/Params.h"

namespace levels {

// The row of level n. A level the game does not have is an error: std::out_of_range.
framework::Params row(int n);
// How many levels the game has: they are 1..count().
int count();

framework::Params row1();
framework::Params row2();
framework::Params row3();
framework::Params row4();
framework::Params row5();
framework::Params row6();
framework::Params row7();
framework::Params row8();
framework::Params row9();
framework::Params row10();

}  // namespace levels

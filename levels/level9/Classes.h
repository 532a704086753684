#pragma once
// Level 9's tables (Props.cpp, Puzzles.cpp).
#include "framework/PropTable.h"

namespace room9 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the dial locks, the needle clock, the tile board

}  // namespace room9

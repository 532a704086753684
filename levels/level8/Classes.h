#pragma once
// Level 8's tables (Props.cpp, Puzzles.cpp).
#include "framework/PropTable.h"

namespace room8 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the dial locks, the disc box, the dollhouse colouring

}  // namespace room8

#pragma once
// Level 7's tables (Props.cpp, Puzzles.cpp).
#include "framework/PropTable.h"

namespace room7 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();

}  // namespace room7

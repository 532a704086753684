#pragma once
// Level 6's tables (Props.cpp, Puzzles.cpp).
#include "framework/PropTable.h"

namespace room6 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();

}  // namespace room6

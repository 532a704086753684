#pragma once
// Level 3's tables (Props.cpp).
#include "framework/PropTable.h"

namespace room3 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the door and end clips and the puzzles

}  // namespace room3

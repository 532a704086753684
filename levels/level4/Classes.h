#pragma once
// Level 4's tables: the props (Props.cpp) and the classes its drawing names (Puzzles.cpp).
#include "framework/PropTable.h"

namespace room4 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the door and end clips and the four puzzles

}  // namespace room4

#pragma once
// Level 5's tables: the props (Props.cpp) and the classes its drawing names (Puzzles.cpp).
#include "framework/PropTable.h"

namespace room5 {

const framework::PropTable& props();
const framework::ClassTable& puzzles();  // the door and end clips and the five puzzles

}  // namespace room5

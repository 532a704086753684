#pragma once
// Level 2's tables (Props.cpp, Puzzles.cpp).
#include "framework/PropTable.h"

namespace room2 {

const framework::PropTable& props();       // the prop clips, view copies and panels
const framework::ClassTable& puzzles();    // the five puzzles

}  // namespace room2
